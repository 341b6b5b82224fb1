// The straight-parlay reading beside the projected one, through the same book: each case
// gives the last caption every runner 1..4 received, and both totals.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "recording_display.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/pick3.h"

namespace tallyrun {
namespace {

using testing::RecordingDisplay;

// What the display shows once a projection has finished. A caption that was never sent stays
// empty, which differs from "-", the caption sent for a runner without odds.
struct Book {
    std::array<std::string, 4> odds;  // runners 1..4
    std::string total;
    std::string total2;
    // EXPECT_EQ compares whole books through this, so one failure shows all the captions side by
    // side.
    bool operator==(const Book&) const = default;
};

void PrintTo(const Book& b, std::ostream* os) {
    *os << b.odds[0] << " | " << b.odds[1] << " | " << b.odds[2] << " | " << b.odds[3] << " total "
        << b.total << " total2 " << b.total2;
}

// Replays the recorded events in order and lets each caption overwrite the one before it, so
// figures shown along the way and later replaced do not count.
Book LastCaptions(const RecordingDisplay& display) {
    Book book;
    for (const std::string& e : display.events) {
        for (int r = 1; r <= 4; ++r) {
            // The blank at the end is needed: without it "odds 1" would also match the events of
            // runner 10.
            const std::string prefix = "odds " + std::to_string(r) + " ";
            // rfind from position 0 matches at the start of the text only. Runners count from 1
            // and the array from 0.
            if (e.rfind(prefix, 0) == 0) book.odds[r - 1] = e.substr(prefix.size());
        }
        // 6 and 7 are the lengths of the two prefixes. The blank after "total" keeps "total2"
        // events out of this one.
        if (e.rfind("total ", 0) == 0) book.total = e.substr(6);
        if (e.rfind("total2 ", 0) == 0) book.total2 = e.substr(7);
    }
    return book;
}

struct ReadingCase {
    const char* name;
    // Chooses the projection. The Double cases leave leg2 at 0, as the Double branch does not use
    // it.
    bool pick3;
    float unit;  // the Daily Double's option number, or the Pick-3's dollars
    float leg1;
    float leg2;
    // For runners 1 to 4 in order; each 0 in the table goes with an expected "-".
    std::array<float, 4> willPays;
    OddsReading reading;
    float target;  // 0: not adjusted
    bool betLines;
    Book expected;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.name;
}

class Reading : public ::testing::TestWithParam<ReadingCase> {};

// Fills the state of one wager from the case, runs its projection into a recording display and
// compares the final captions. The state and the display are new for each case, so nothing carries
// over.
TEST_P(Reading, ShowsItsOddsThroughTheBook) {
    const ReadingCase& c = GetParam();
    RecordingDisplay display;
    // Both switches are set before the projection is called, since it is handed the display along
    // with the state.
    display.adjust = c.target != 0;
    display.textOdds = c.betLines;
    if (c.pick3) {
        Pick3State state;
        state.P3WagerUnit = c.unit;
        state.P3Leg1WinPay = c.leg1;
        state.P3Leg2WinPay = c.leg2;
        // A case that is not adjusted puts 1 in the state, so the 0 that marks it in the table
        // never reaches the projection as a target.
        state.P3PercentTarget = display.adjust ? c.target : 1.0f;
        for (int r = 1; r <= 4; ++r) state.P3WillPay[r] = c.willPays[r - 1];
        ProjectPick3(state, display, 0, c.reading);
    } else {
        DailyDoubleState state;
        // The cast cuts off any fraction, so Double cases need whole units and will pays; an 8.8,
        // as in Pick3AtZero, would become 8 here.
        state.DDWagerUnit = static_cast<std::int16_t>(c.unit);
        state.DDLeg1WinPay = c.leg1;
        state.DDPercentTarget = display.adjust ? c.target : 1.0f;
        for (int r = 1; r <= 4; ++r) {
            state.DDWillPay[r] = static_cast<std::int16_t>(c.willPays[r - 1]);
        }
        ProjectDailyDouble(state, display, 0, c.reading);
    }
    EXPECT_EQ(LastCaptions(display), c.expected);
}

constexpr auto kParlay = OddsReading::kStraightParlay;
constexpr auto kProjected = OddsReading::kProjected;

INSTANTIATE_TEST_SUITE_P(
    Cases, Reading,
    ::testing::Values(
        // A $2 Double over an $8.40 winner: the straight parlay, and rescaled to 1 / (1 - 0.16)
        // the pool-share figures of a 16 percent takeout; then the projected reading.
        ReadingCase{"DoubleParlay",
                    false,
                    2,
                    8.4f,
                    0,
                    {20, 40, 80, 0},
                    kParlay,
                    0,
                    false,
                    {{"1.38", "3.76", "8.52", "-"}, "0.73", "0.00"}},
        ReadingCase{"DoubleParlayPoolShare",
                    false,
                    2,
                    8.4f,
                    0,
                    {20, 40, 80, 0},
                    kParlay,
                    1.19f,
                    false,
                    {{"0.47", "1.94", "4.88", "-"}, "0.73", "1.19"}},
        ReadingCase{"DoubleProjected",
                    false,
                    2,
                    8.4f,
                    0,
                    {20, 40, 80, 0},
                    kProjected,
                    0,
                    false,
                    {{"1.14", "3.52", "8.29", "-"}, "0.80", "0.00"}},
        ReadingCase{"DoubleProjectedRescaled",
                    false,
                    2,
                    8.4f,
                    0,
                    {20, 40, 80, 0},
                    kProjected,
                    1.19f,
                    false,
                    {{"0.43", "2.02", "5.21", "-"}, "0.80", "1.19"}},
        // The worked Double ($6.20 winner; 20, 45, 7): runner 4's $7 now has odds.
        ReadingCase{"WorkedDoubleParlay",
                    false,
                    2,
                    6.2f,
                    0,
                    {20, 45, 0, 7},
                    kParlay,
                    0,
                    false,
                    {{"2.23", "6.26", "-", "0.13"}, "1.33", "0.00"}},
        ReadingCase{"WorkedDoubleParlayBetLines",
                    false,
                    2,
                    6.2f,
                    0,
                    {20, 45, 0, 7},
                    kParlay,
                    0,
                    true,
                    {{"2-1 ", "6-1 odds", "-", "1-10"}, "1.33", "0.00"}},
        // At or below the winner's payoff a Double parlays to no odds: "-", out of the book.
        ReadingCase{"DoubleAtOrBelowZero",
                    false,
                    2,
                    8.0f,
                    0,
                    {8, 7, 24, 0},
                    kParlay,
                    0,
                    false,
                    {{"-", "-", "2.00", "-"}, "0.33", "0.00"}},
        ReadingCase{"DoubleOneDollarUnit",
                    false,
                    1,
                    8.4f,
                    0,
                    {10, 20, 40, 0},
                    kParlay,
                    0,
                    false,
                    {{"1.38", "3.76", "8.52", "-"}, "0.73", "0.00"}},
        // The worked Pick-3 ($1; $5.00 and $8.40 winners; 150, 60, 3): 1 off each figure,
        // and the $3 runner, whose parlay pays less than its stake, out of the book.
        ReadingCase{"WorkedPick3Parlay",
                    true,
                    1,
                    5,
                    8.4f,
                    {150, 60, 3, 0},
                    kParlay,
                    0,
                    false,
                    {{"13.29", "4.71", "-", "-"}, "0.24", "0.00"}},
        ReadingCase{"WorkedPick3ParlayAdjusted",
                    true,
                    1,
                    5,
                    8.4f,
                    {150, 60, 3, 0},
                    kParlay,
                    1.0f,
                    false,
                    {{"2.50", "0.40", "-", "-"}, "0.24", "1.00"}},
        ReadingCase{"Pick3TwentyCents",
                    true,
                    0.2f,
                    5,
                    8.4f,
                    {30, 12, 0, 0},
                    kParlay,
                    0,
                    false,
                    {{"13.29", "4.71", "-", "-"}, "0.24", "0.00"}},
        ReadingCase{"Pick3AtZero",
                    true,
                    2,
                    4,
                    4,
                    {8, 8.8f, 0, 0},
                    kParlay,
                    0,
                    false,
                    {{"-", "0.10", "-", "-"}, "0.91", "0.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun
