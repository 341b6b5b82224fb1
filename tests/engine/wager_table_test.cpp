// The table of wagers: its rows against the tabs' units and captions, and the tabs' own
// projections against the figures worked through the table.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>

#include "tallyrun/daily_double.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/pick3.h"
#include "tallyrun/wager_table.h"
#include "wager_cases.h"

namespace tallyrun {
namespace {

// The two tabs' rows are checked index by index against the tabs' own unit and caption arrays, so
// the units must stand in the order of the buttons. UnitNumber counts from 1, hence i + 1.
TEST(WagerTable, RowsOfTheTabsListTheirButtons) {
    const Wager& dd = WagerOf(WagerKind::kDailyDouble);
    // The loop below indexes the tab's captions by the row's size, so a difference in length has
    // to stop the test before it reads past the shorter array.
    ASSERT_EQ(dd.units.size(), kDailyDoubleUnitCaptions.size());
    for (std::size_t i = 0; i < dd.units.size(); ++i) {
        EXPECT_EQ(UnitCaption(dd, dd.units[i]), kDailyDoubleUnitCaptions[i]);
        // The table holds cents and the Double's tab whole dollars: the $2 unit is 200 here and 2
        // there.
        EXPECT_EQ(dd.units[i], kDailyDoubleUnits[i] * 100);
        EXPECT_EQ(UnitNumber(dd, dd.units[i]), static_cast<int>(i) + 1);
    }
    const Wager& p3 = WagerOf(WagerKind::kPick3);
    ASSERT_EQ(p3.units.size(), kPick3UnitCaptions.size());
    for (std::size_t i = 0; i < p3.units.size(); ++i) {
        EXPECT_EQ(UnitCaption(p3, p3.units[i]), kPick3UnitCaptions[i]);
        // EXPECT_EQ on floats is exact. The cents are divided as a double and then narrowed, as
        // Dollars in wager_cases.h does: 20 cents left as the double 0.2 would not equal the
        // single nearest 0.2.
        EXPECT_EQ(static_cast<float>(static_cast<double>(p3.units[i]) / 100), kPick3Units[i]);
        EXPECT_EQ(UnitNumber(p3, p3.units[i]), static_cast<int>(i) + 1);
    }
    // Ten cents is a unit of the longer wagers but not of the Pick-3. The answer 0 cannot be taken
    // for a button, as the numbers start at 1.
    EXPECT_EQ(UnitNumber(p3, 10), 0);
    EXPECT_EQ(dd.legs, 2);
    EXPECT_EQ(p3.legs, 3);
    // The tabs start on their $2 buttons.
    EXPECT_EQ(dd.defaultUnit, 200);
    EXPECT_EQ(p3.defaultUnit, 200);
}

// The longer wagers' units in dollars, as a reader or the command line names them.
TEST(WagerTable, LongerWagersTakeTheirOwnUnits) {
    for (const WagerKind kind : {WagerKind::kPick4, WagerKind::kPick5, WagerKind::kPick6}) {
        const Wager& wager = WagerOf(kind);
        // Ties the legs to the order of the enumerators: a Pick-4 with 4 legs needs the value 2.
        // Moving an enumerator breaks this.
        EXPECT_EQ(wager.legs, static_cast<int>(kind) + 2);
        // UnitOption takes dollars and gives the 1-based place among the wager's units, or nothing
        // for an amount such as $0.30 that is not one of them.
        EXPECT_EQ(UnitOption(kind, 0.1), 1);
        EXPECT_EQ(UnitOption(kind, 0.5), 3);
        EXPECT_EQ(UnitOption(kind, 2), 5);
        EXPECT_EQ(UnitOption(kind, 0.3), std::nullopt);
        EXPECT_EQ(UnitCaption(wager, 10), "$.10 " + std::string(wager.unitWord));
        EXPECT_NE(UnitNumber(wager, wager.defaultUnit), 0);
        // Each unit has to scale to $2 without a remainder: 10 cents needs a factor of 20, 50
        // cents a factor of 4.
        for (const Cents unit : wager.units) EXPECT_EQ(TwoDollarFactor(unit) * unit, 200);
    }
}

struct GroupedCase {
    Cents cents;
    const char* text;
};

class Grouped : public ::testing::TestWithParam<GroupedCase> {};

TEST_P(Grouped, WritesThousandsAsTheScreensDo) {
    EXPECT_EQ(GroupedDollars(GetParam().cents), GetParam().text);
}

// 100'000'005 needs its cents padded to ".05". The least Cents value has no positive counterpart
// in 64 bits, so plain negation before writing the digits would overflow.
INSTANTIATE_TEST_SUITE_P(Amounts, Grouped,
                         ::testing::Values(GroupedCase{999'901, "$9,999.01"},
                                           GroupedCase{1'556'610, "$15,566.10"},
                                           GroupedCase{10'000'000, "$100,000.00"},
                                           GroupedCase{99'999'999, "$999,999.99"},
                                           GroupedCase{100'000'005, "$1,000,000.05"},
                                           GroupedCase{-250, "-$2.50"},
                                           GroupedCase{std::numeric_limits<Cents>::min(),
                                                       "-$92,233,720,368,547,758.08"}));

// The window's tabs project through their state and BookDisplay; the value API through the
// table. Over the generator both show the same caption, total and odds to the bit.
TEST(WagerTable, TabsProjectAsTheTable) {
    // The seed is fixed, so a failing case number names the same inputs on each run. Even cases
    // are Doubles and odd ones Pick-3s, 300 of each.
    testing::Seeded random(2027);
    for (std::size_t i = 0; i < 600; ++i) {
        const WagerInputs in = testing::GeneratedInputs(random, i);
        const WagerFigures figures = FiguresOf(in);
        BookOptions options;
        options.adjust = in.target.has_value();
        options.betLines = in.betLines;
        options.reading = in.reading;
        BookCaptions captions;
        OddsTable odds{};
        if (in.wager == WagerKind::kDailyDouble) {
            DailyDoubleState state;
            // unitOption counts from 1 and the array from 0; at() throws on a number outside the
            // tab's units instead of reading beyond them.
            state.DDWagerUnit = kDailyDoubleUnits.at(static_cast<std::size_t>(in.unitOption - 1));
            state.DDLeg1WinPay = in.payoffs[0];
            state.DDPercentTarget = in.target.value_or(1.0f);
            for (std::size_t r = 1; r <= kRunnerCount; ++r) {
                state.DDWillPay[r] = RoundToPosition(in.willPays[r]);
            }
            // The captions have to be settled before the projected odds are copied out: until then
            // this state has been given only its inputs.
            captions = SettleCaptions(state, options);
            odds = state.DDProjOdds;
        } else {
            Pick3State state;
            state.P3WagerUnit = kPick3Units.at(static_cast<std::size_t>(in.unitOption - 1));
            state.P3Leg1WinPay = in.payoffs[0];
            state.P3Leg2WinPay = in.payoffs[1];
            state.P3PercentTarget = in.target.value_or(1.0f);
            state.P3WillPay = in.willPays;
            captions = SettleCaptions(state, options);
            odds = state.P3ProjOdds;
        }
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(figures.totalPercentCaption, captions.totalPercent);
        EXPECT_EQ(figures.adjustedTotalCaption, captions.totalPercent2);
        for (std::size_t r = 1; r <= kRunnerCount; ++r) {
            EXPECT_EQ(figures.runners[r].caption, captions.odds[r]) << "runner " << r;
            // The tabs mark a runner without odds by 0, the value API by an absent optional, so
            // the two are matched by presence first and by value after.
            if (odds[r] > 0.0f) {
                ASSERT_TRUE(figures.runners[r].odds.has_value());
                EXPECT_EQ(*figures.runners[r].odds, odds[r]) << "runner " << r;
            } else {
                EXPECT_FALSE(figures.runners[r].odds.has_value());
            }
        }
    }
}

}  // namespace
}  // namespace tallyrun
