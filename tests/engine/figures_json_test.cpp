// The names the figures' JSON gives wagers and readings, read back, and every other name
// refused; the rows of the page (all fourteen) beside the command line's (those held).
#include "tallyrun/figures_json.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyrun {
namespace {

// Checks that wagers and readings survive the trip through their JSON names, and that the figures'
// JSON lists the rows asked for. The name tests need no inputs. The row test fills one set of
// inputs, computes its figures once and writes them in both row modes, so the mode alone accounts
// for the difference. Count then tallies fixed fragments in the two texts.
TEST(FiguresJsonNames, ReadBackAndNothingElse) {
    for (const WagerKind wager : {WagerKind::kDailyDouble, WagerKind::kPick3}) {
        EXPECT_EQ(WagerNamed(WagerName(wager)), wager);
    }
    for (const OddsReading reading : {OddsReading::kProjected, OddsReading::kStraightParlay}) {
        EXPECT_EQ(ReadingNamed(ReadingName(reading)), reading);
    }
    for (const char* other : {"", "double", "pick3", "Daily Double", "daily double ", "Pick-3"}) {
        EXPECT_FALSE(WagerNamed(other).has_value()) << other;
    }
    for (const char* other : {"", "parlay", "Projected", "straight-parlay"}) {
        EXPECT_FALSE(ReadingNamed(other).has_value()) << other;
    }
}

// The search resumes one character past each hit, so overlapping hits would count too.
std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

TEST(FiguresJsonRows, HeldOrEvery) {
    WagerInputs inputs;
    inputs.willPays[3] = 20;
    inputs.compared = true;
    // Board odds without a will pay are enough for a held row: runner 5 is listed with will_pay 0.
    inputs.board[5] = ReadBoardOdds("5-2").value_or_none();
    const WagerFigures figures = FiguresOf(inputs);
    const std::string held = FiguresJson(inputs, figures, JsonRows::kHeld);
    // The brace belongs to the fragment, so the count is of objects that open with a runner.
    EXPECT_EQ(Count(held, "{\"runner\""), 2u) << held;
    EXPECT_NE(held.find("{\"runner\": 3, \"will_pay\": 20,"), std::string::npos) << held;
    EXPECT_NE(held.find("{\"runner\": 5, \"will_pay\": 0,"), std::string::npos) << held;
    const std::string every = FiguresJson(inputs, figures, JsonRows::kEvery);
    EXPECT_EQ(Count(every, "{\"runner\""), 14u) << every;
    EXPECT_EQ(Count(every, "\"overlay\": "), 14u) << every;
    EXPECT_NE(every.find("\"wager\": \"daily double\""), std::string::npos);
}

}  // namespace
}  // namespace tallyrun
