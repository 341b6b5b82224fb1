/*
 * Works small Daily Double and Pick-3 states through ProjectDailyDouble and ProjectPick3, then
 * checks both things they leave behind: the odds and total stored in the state, and the ordered
 * captions that RecordingDisplay collects in events. A test fills a state, sets the display's
 * adjust and textOdds switches where it needs them, and projects runner 0, meaning the whole
 * field, or one runner from 1 to 14. Captions come first for the runners being projected, then the
 * total, then the runners with odds above 0, then total2. State and events both outlast a call, so
 * tests that project twice clear the events in between.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording_display.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/pick3.h"

namespace tallyrun {
namespace {

using Events = std::vector<std::string>;
using testing::RecordingDisplay;

void AppendDashes(Events& events, std::initializer_list<int> runners) {
    for (const int r : runners) events.push_back("odds " + std::to_string(r) + " -");
}

// Runner 14 is the last of the field in both wagers, so DashesFrom(1) stands for a field in which
// no runner has odds.
Events DashesFrom(int first) {
    Events events;
    for (int r = first; r <= 14; ++r) events.push_back("odds " + std::to_string(r) + " -");
    return events;
}

// The worked Daily Double: $2 unit, leg-1 payoff 6.20, will pays 20, 45 and 7.
DailyDoubleState WorkedDailyDouble(float target) {
    DailyDoubleState state;
    state.DDWagerUnit = 2;
    state.DDLeg1WinPay = 6.2f;
    state.DDPercentTarget = target;
    state.DDWillPay[1] = 20;
    state.DDWillPay[2] = 45;
    state.DDWillPay[4] = 7;
    return state;
}

// runner1, runner2 and total2 are the captions that follow the first total. They are what the
// switches alter; the first total reads 0.49 in all the cases.
struct BookCase {
    const char* name;
    bool adjust;
    bool textOdds;
    float target;
    const char* runner1;
    const char* runner2;
    const char* total2;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter. Without
// it a failure would print the struct as raw bytes.
void PrintTo(const BookCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyDoubleBook : public ::testing::TestWithParam<BookCase> {};

TEST_P(DailyDoubleBook, ShowsEveryCaptionInOrder) {
    const BookCase& c = GetParam();
    DailyDoubleState state = WorkedDailyDouble(c.target);
    RecordingDisplay display;
    display.adjust = c.adjust;
    display.textOdds = c.textOdds;

    ProjectDailyDouble(state, display, 0);

    // Pass 1: "-" for every runner without odds above 0, runner 4 (will pay 7) included.
    Events expected;
    // Runners 1 and 2 are missing here because a Daily Double's first pass writes dashes only.
    // Their odds appear once the total has been shown.
    AppendDashes(expected, {3, 4});
    for (const auto& e : DashesFrom(5)) expected.push_back(e);
    expected.push_back("total 0.49");
    expected.push_back(std::string("odds 1 ") + c.runner1);
    expected.push_back(std::string("odds 2 ") + c.runner2);
    expected.push_back(std::string("total2 ") + c.total2);
    EXPECT_EQ(display.events, expected);

    // At a $2 unit the odds are (will pay - 2) / 6.2 - 1, so runner 1 gets 18 / 6.2 - 1 = 1.9032
    // and runner 4 gets 5 / 6.2 - 1 = -0.1935. The adjusted cases expect the same values:
    // adjusting alters captions, not stored odds.
    EXPECT_NEAR(state.DDProjOdds[1], 1.9032, 1e-4);
    EXPECT_NEAR(state.DDProjOdds[2], 5.9355, 1e-4);
    EXPECT_NEAR(state.DDProjOdds[4], -0.1935, 1e-4);
    EXPECT_EQ(state.DDProjOdds[3], 0.0f);
    // The total sums 1 / (odds + 1) over the runners above 0: 0.3444 + 0.1442 = 0.4886. Runner 4
    // stays out of it although its negative odds are stored.
    EXPECT_NEAR(state.DDTotalPercent, 0.4886, 1e-4);
    // Bit for bit: (45 - 2) converted to single, over 6.2f, less 1, all in singles.
    EXPECT_EQ(state.DDProjOdds[2], 43.0f / 6.2f - 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExample, DailyDoubleBook,
    ::testing::Values(BookCase{"Plain", false, false, 1.0f, "1.90", "5.94", "0.00"},
                      BookCase{"BetLines", false, true, 1.0f, "2-1 ", "5-1 odds", "0.00"},
                      BookCase{"AdjustedToOne", true, false, 1.0f, "0.42", "2.39", "1.00"},
                      BookCase{"AdjustedBetLines", true, true, 1.0f, "2-5 ", "2-1 ", "1.00"},
                      BookCase{"AdjustedToTwo", true, false, 2.0f, "-0.29", "0.69", "0.59"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyDouble, TotalsAreRebuiltWhenOneRunnerIsProjected) {
    DailyDoubleState state = WorkedDailyDouble(1.0f);
    RecordingDisplay display;
    ProjectDailyDouble(state, display, 0);

    state.DDWillPay[5] = 30;
    display.events.clear();
    // Only runner 5 is projected, so the other runners' dashes are not repeated. The total is
    // summed again from the stored odds, 0.4886 + 1 / 4.516 = 0.71; adding to the old total would
    // have given 1.20.
    ProjectDailyDouble(state, display, 5);

    const float odds5 = 28.0f / 6.2f - 1.0f;
    EXPECT_EQ(state.DDProjOdds[5], odds5);
    EXPECT_EQ(display.events,
              (Events{"total 0.71", "odds 1 1.90", "odds 2 5.94", "odds 5 3.52", "total2 0.00"}));
}

TEST(DailyDouble, RunnerWhoseWillPayNoLongerProjectsShowsADash) {
    DailyDoubleState state = WorkedDailyDouble(1.0f);
    RecordingDisplay display;
    ProjectDailyDouble(state, display, 0);

    state.DDWillPay[1] = 8;  // $8 over a $6.20 winner: odds below 0
    display.events.clear();
    ProjectDailyDouble(state, display, 1);

    // The outer parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(display.events, (Events{"odds 1 -", "total 0.14", "odds 2 5.94", "total2 0.00"}));
    EXPECT_LT(state.DDProjOdds[1], 0.0f);
}

TEST(DailyDouble, OneDollarUnitDoublesTheWillPay) {
    DailyDoubleState one = WorkedDailyDouble(1.0f);
    one.DDWagerUnit = 1;
    one.DDWillPay[1] = 10;
    DailyDoubleState two = WorkedDailyDouble(1.0f);
    RecordingDisplay display;
    ProjectDailyDouble(one, display, 0);
    ProjectDailyDouble(two, display, 0);
    EXPECT_EQ(one.DDProjOdds[1], two.DDProjOdds[1]);
}

TEST(DailyDouble, SmallestProjectedWillPayIsThree) {
    DailyDoubleState state;
    state.DDWagerUnit = 1;
    state.DDLeg1WinPay = 2.1f;
    state.DDPercentTarget = 1;
    state.DDWillPay[1] = 3;
    // If it were projected, this will pay would give 2 / 2.1 - 1, about -0.05, so the exact 0
    // expected below shows that it was passed over.
    state.DDWillPay[2] = 2;  // never stored by the window, but must read as no will pay
    RecordingDisplay display;
    ProjectDailyDouble(state, display, 0);
    EXPECT_EQ(state.DDProjOdds[1], 4.0f / 2.1f - 1.0f);
    EXPECT_EQ(state.DDProjOdds[2], 0.0f);
}

TEST(DailyDouble, NoRunnerAboveZeroShowsZeroTotalsAndNoRunnerCaption) {
    DailyDoubleState state = WorkedDailyDouble(1.0f);
    state.DDWillPay = {};
    RecordingDisplay display;
    // With adjusting on, a total of 0 reaches the adjusted captions too. They must come out as a
    // plain 0.00 with no runner between the totals.
    display.adjust = true;
    ProjectDailyDouble(state, display, 0);
    Events expected = DashesFrom(1);
    expected.push_back("total 0.00");
    expected.push_back("total2 0.00");
    EXPECT_EQ(display.events, expected);
}

struct RunnerCase {
    const char* name;
    std::int16_t runner;
    bool changes;
};

void PrintTo(const RunnerCase& c, std::ostream* os) {
    *os << c.name;
}

class RunnerNumber : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(RunnerNumber, OutsideZeroToFourteenDoesNothing) {
    DailyDoubleState dd = WorkedDailyDouble(1.0f);
    // 7 is a marker that neither projection can produce from these will pays, so finding it
    // afterwards means that the call returned before touching the total.
    dd.DDTotalPercent = 7;
    Pick3State p3;
    p3.P3WagerUnit = 2;
    p3.P3Leg1WinPay = p3.P3Leg2WinPay = 2.1f;
    p3.P3PercentTarget = 1;
    p3.P3WillPay[14] = 50;
    p3.P3TotalPercent = 7;
    RecordingDisplay display;

    ProjectDailyDouble(dd, display, GetParam().runner);
    ProjectPick3(p3, display, GetParam().runner);

    EXPECT_EQ(display.events.empty(), !GetParam().changes);
    EXPECT_EQ(dd.DDTotalPercent == 7, !GetParam().changes);
    EXPECT_EQ(p3.P3TotalPercent == 7, !GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RunnerNumber,
                         ::testing::Values(RunnerCase{"MinusOne", -1, false},
                                           RunnerCase{"Fifteen", 15, false},
                                           RunnerCase{"Large", 32767, false},
                                           RunnerCase{"Zero", 0, true},
                                           RunnerCase{"Fourteen", 14, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The worked Pick-3: $1 unit, leg payoffs 5.00 and 8.40, will pays 150, 60 and 3.
Pick3State WorkedPick3() {
    Pick3State state;
    state.P3WagerUnit = 1;
    state.P3Leg1WinPay = 5;
    state.P3Leg2WinPay = 8.4f;
    state.P3PercentTarget = 1;
    state.P3WillPay[1] = 150;
    state.P3WillPay[2] = 60;
    state.P3WillPay[3] = 3;
    return state;
}

struct Pick3Case {
    const char* name;
    bool adjust;
    bool textOdds;
    // Unlike the Daily Double, a Pick-3 captions its odds in the first pass as well. That pass
    // comes before the total is known, so it shows unadjusted odds even when adjust is on.
    std::vector<std::string> pass1;  // runners 1..3
    std::vector<std::string> pass3;
    const char* total2;
};

void PrintTo(const Pick3Case& c, std::ostream* os) {
    *os << c.name;
}

class Pick3Book : public ::testing::TestWithParam<Pick3Case> {};

TEST_P(Pick3Book, ShowsEveryCaptionInOrder) {
    const Pick3Case& c = GetParam();
    Pick3State state = WorkedPick3();
    RecordingDisplay display;
    display.adjust = c.adjust;
    display.textOdds = c.textOdds;

    ProjectPick3(state, display, 0);

    Events expected;
    for (int r = 1; r <= 3; ++r)
        expected.push_back("odds " + std::to_string(r) + " " + c.pass1[r - 1]);
    for (const auto& e : DashesFrom(4)) expected.push_back(e);
    expected.push_back("total 0.99");
    for (int r = 1; r <= 3; ++r)
        expected.push_back("odds " + std::to_string(r) + " " + c.pass3[r - 1]);
    expected.push_back(std::string("total2 ") + c.total2);
    EXPECT_EQ(display.events, expected);

    // Runner 1's $150 at a $1 unit counts as $300 at $2, and 300 / 2.5 / 4.2 / 2 = 14.2857. No 2
    // is taken off first and no 1 afterwards, as the Daily Double does.
    EXPECT_NEAR(state.P3ProjOdds[1], 14.2857, 1e-4);
    EXPECT_NEAR(state.P3TotalPercent, 0.9921, 1e-4);
    // Left to right, every division a single: 300 / 2.5 / 4.2 / 2.
    EXPECT_EQ(state.P3ProjOdds[1], 300.0f / (5.0f / 2.0f) / (8.4f / 2.0f) / 2.0f);
}

const std::vector<std::string> kPlain{"14.29", "5.71", "0.29"};
const std::vector<std::string> kBetLines{"14-1 odds", "5-1 odds", "1-5 "};

INSTANTIATE_TEST_SUITE_P(
    WorkedExample, Pick3Book,
    ::testing::Values(Pick3Case{"Plain", false, false, kPlain, kPlain, "0.00"},
                      Pick3Case{"BetLines", false, true, kBetLines, kBetLines, "0.00"},
                      Pick3Case{
                          "AdjustedToOne", true, false, kPlain, {"14.17", "5.66", "0.28"}, "1.00"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnitCase {
    const char* name;
    float unit;
    float willPay;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class Pick3Unit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(Pick3Unit, GivesTheOddsOfTheEquivalentTwoDollarWillPay) {
    Pick3State state = WorkedPick3();
    state.P3WagerUnit = GetParam().unit;
    state.P3WillPay[1] = GetParam().willPay;
    Pick3State reference = WorkedPick3();
    reference.P3WagerUnit = 2;
    reference.P3WillPay[1] = 300;
    RecordingDisplay display;
    ProjectPick3(state, display, 1);
    ProjectPick3(reference, display, 1);
    // The three units scale by 10, 4 and 2 to reach $300. Equality is exact, although 0.2 has no
    // exact float, so a change in how the will pay is scaled can show up here as a last-bit
    // difference.
    EXPECT_EQ(state.P3ProjOdds[1], reference.P3ProjOdds[1]);
}

INSTANTIATE_TEST_SUITE_P(Units, Pick3Unit,
                         ::testing::Values(UnitCase{"TwentyCents", 0.2f, 30},
                                           UnitCase{"FiftyCents", 0.5f, 75},
                                           UnitCase{"OneDollar", 1.0f, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pick3, WillPayWithCentsIsProjectedFromItsExactValue) {
    Pick3State state = WorkedPick3();
    // Held to the dollar this will pay would be 46 and the caption 4.38 in place of 4.34.
    state.P3WillPay[4] = 45.6f;
    RecordingDisplay display;
    ProjectPick3(state, display, 4);
    EXPECT_EQ(state.P3ProjOdds[4], 45.6f * 2.0f / 2.5f / 4.2f / 2.0f);
    EXPECT_EQ(display.events.front(), "odds 4 4.34");
}

TEST(Pick3, WillPayBelowThreeHasNoOdds) {
    Pick3State state = WorkedPick3();
    // A cent under the limit is enough to lose the odds. Projected, it would give 5.98 / 2.5 / 4.2
    // / 2 = 0.28, which is above 0, so the dash comes from the limit of 3 and not from the sign of
    // the odds.
    state.P3WillPay[3] = 2.99f;
    RecordingDisplay display;
    ProjectPick3(state, display, 3);
    EXPECT_EQ(state.P3ProjOdds[3], 0.0f);
    EXPECT_EQ(display.events.front(), "odds 3 -");
}

}  // namespace
}  // namespace tallyrun
