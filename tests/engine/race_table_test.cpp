// A race's values typed in a cell or box, taken to the cent or refused with the reason, and the
// race's table read back as a screen.
#include <gtest/gtest.h>

#include <string>

#include "tallyrun/race_table.h"
#include "tallyrun/screen_list.h"

namespace tallyrun {
namespace {

// An empty reason marks a case that must be taken, and then cents counts. Otherwise reason is a
// fragment to look for in the refusal, so the rest of the message can be reworded without touching
// the table.
struct TypedCase {
    const char* name;
    const char* typed;
    Cents cents;           // taken; ignored where refused
    const char* reason;    // part of the refusal; empty where taken
    bool scratch = false;  // a will pay's cell taken as the runner scratched
};

// Taken to the cent as the case says, or refused with its reason.
void ExpectRead(const Expected<Cents>& read, const TypedCase& c) {
    // An ASSERT in a helper leaves the helper, not the test that called it. That is enough here to
    // keep *read from being used on a refusal, but the caller carries on and must check for itself
    // before it reads the value.
    if (*c.reason == '\0') {
        ASSERT_TRUE(read.has_value()) << read.why();
        EXPECT_EQ(*read, c.cents);
    } else {
        ASSERT_FALSE(read.has_value()) << *read;
        EXPECT_NE(read.why().find(c.reason), std::string::npos) << read.why();
    }
}

class RaceWillPayTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(RaceWillPayTest, TakenToTheCentOrRefused) {
    const TypedCase& c = GetParam();
    const Expected<RaceWillPay> read = ReadRaceWillPay(c.typed);
    // The cents are wrapped again as an Expected<Cents>, with the reason carried over on a
    // refusal, so that will pays and payoffs go through the same helper. The scratch mark is
    // compared separately, since a refused text has none.
    ExpectRead(read ? Expected<Cents>(read->cents) : Expected<Cents>::Refused(read.why()), c);
    if (read) {
        EXPECT_EQ(read->scratch, c.scratch);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RaceWillPayTest,
    ::testing::Values(TypedCase{"Blank", "  ", 0, ""}, TypedCase{"Plain", "24.6", 2460, ""},
                      TypedCase{"DollarAndCommas", " $1,410.20 ", 141020, ""},
                      TypedCase{"Least", "3", 300, ""},
                      TypedCase{"Most", "$999,999.99", 99999999, ""},
                      TypedCase{"LeadingZeros", "0007.50", 750, ""},
                      TypedCase{"BelowTheLeast", "2.99", 0, "below the least will pay, $3"},
                      TypedCase{"AboveTheMost", "1000000", 0, "above the most, $999,999.99"},
                      TypedCase{"ManyDigits", "12345678901234", 0, "above the most"},
                      TypedCase{"PastTheCentHalfUp", "12.345", 1235, ""},
                      TypedCase{"PastTheCentDown", "12.3449", 1234, ""},
                      TypedCase{"RoundedIntoTheLeast", "2.995", 300, ""},
                      TypedCase{"EnDashIsNoMinus", "\u20135", 0, "not an amount"},
                      TypedCase{"MistypedComma", "6,20", 0, "mistyped"},
                      TypedCase{"SecondPoint", "5.60.4", 0, "mistyped"},
                      TypedCase{"Negative", "-5", 0, "not an amount"},
                      TypedCase{"Words", "abc", 0, "not an amount"},
                      TypedCase{"TextAfterTheNumber", "12 dollars", 1200, ""},
                      TypedCase{"LettersAfterTheNumber", "45abc", 4500, ""},
                      TypedCase{"BlankAfterTheDollar", "$ 24.60", 2460, ""},
                      TypedCase{"BlanksAfterTheDollarGrouped", " $  1,410.20", 141020, ""},
                      TypedCase{"DollarAlone", "$ ", 0, "not an amount"},
                      TypedCase{"MistypedAfterTheDollar", "$ 6,20", 0, "mistyped"},
                      TypedCase{"DollarBelowTheLeast", "$ 2.99", 0, "below the least will pay"},
                      // The screens' none and scratch, as a screen's cell writes them.
                      TypedCase{"DashIsNone", "-", 0, ""},
                      TypedCase{"DashWithBlanksIsNone", "  - ", 0, ""},
                      TypedCase{"EnDashAloneIsNone", "\u2013", 0, ""},
                      TypedCase{"MinusSignAloneIsNone", " \u2212", 0, ""},
                      TypedCase{"TwoDashes", "--", 0, "not an amount"},
                      TypedCase{"DashThenAmount", "- 24", 0, "not an amount"},
                      TypedCase{"Scratch", "SCR", 0, "", true},
                      TypedCase{"ScratchAnyCaseWithBlanks", "  sCr\t", 0, "", true},
                      TypedCase{"ScratchedWord", "Scratched", 0, "", true},
                      TypedCase{"ScratchAfterNoBreakSpace", "\u00a0SCR", 0, "", true},
                      TypedCase{"ScratchWithAnAmount", "SCR 24", 0, "not an amount"},
                      TypedCase{"DollarScratch", "$SCR", 0, "not an amount"}),
    [](const auto& info) { return std::string(info.param.name); });

class RacePayoffTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(RacePayoffTest, TakenToTheCentOrRefused) {
    const TypedCase& c = GetParam();
    ExpectRead(ReadRacePayoff(c.typed), c);
}

// A payoff has no way to say none, so the blank that a will pay's cell accepts is refused here.
// The least is 2.10 rather than 3, and 8.405 goes up to 8.41 by the same rounding.
INSTANTIATE_TEST_SUITE_P(
    Typed, RacePayoffTest,
    ::testing::Values(TypedCase{"Least", "2.10", 210, ""}, TypedCase{"Dollar", "$8.40", 840, ""},
                      TypedCase{"Blank", "", 0, "not an amount"},
                      TypedCase{"BelowTheLeast", "2.05", 0, "below the least payoff, 2.10"},
                      TypedCase{"PastTheCent", "8.405", 841, ""},
                      TypedCase{"AboveTheMost", "1,000,000", 0, "above the most"}),
    [](const auto& info) { return std::string(info.param.name); });

// The table of a race, tabbed or aligned, read back as a screen gives its pools, will pays,
// board and scratches, and a pool that counts in no consensus still counts in none.
struct ReadBackCase {
    const char* name;
    bool tabbed;
    // False marks the Pick-4 as a pool that counts in no consensus. The Double beside it is left
    // whole, so the two must be told apart again from the text alone.
    bool pick4Whole;
    bool target;
};

class RaceTableReadBackTest : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(RaceTableReadBackTest, ReadsBackAsTheScreen) {
    const ReadBackCase& c = GetParam();
    Race race;
    race.field = 18;
    // Three payoffs are the fewest that a Pick-4 accepts, one for each earlier leg. The Double
    // uses just the last of them.
    race.payoffs = {640, 1260, 380};
    if (c.target) race.target = 1.0;
    race.pools.push_back({WagerKind::kDailyDouble, 100, {}});
    race.pools.push_back({WagerKind::kPick4, 50, {}, c.pick4Whole});
    race.pools[0].willPays[1] = 2500;  // the Double holds dollars, so writes and reads back these
    race.pools[0].willPays[4] = 1800;
    // Runner 17 lies beyond the tabs' fourteen, which exercises the wider field, and runner 18 has
    // no will pay at all.
    race.pools[0].willPays[17] = 11200;
    race.pools[1].willPays[1] = 141020;
    race.pools[1].willPays[4] = 1556610;
    race.pools[1].willPays[17] = 99999999;
    race.board[4] = *ReadBoardOdds("9-2");
    FieldTable<bool> scratched{};
    // The scratches go to RaceTableOf as an argument of their own and are not set in the race.
    // Runner 6 has no will pay, as a scratched runner must not have one.
    scratched[6] = true;
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_TRUE(figures.has_value()) << figures.why();
    const TextTable table = RaceTableOf(race, *figures, scratched);
    // The field is handed to the reader along with the text. Both layouts are written from the
    // same table, so a case that fails in one of them alone points at that layout.
    const Expected<Screen> back =
        ReadScreen(c.tabbed ? ToTabSeparated(table) : ToAligned(table), race.field);
    ASSERT_TRUE(back.has_value()) << back.why();
    EXPECT_TRUE(back->reported.empty()) << SummarizeReported(back->reported);
    ASSERT_EQ(back->pools.size(), race.pools.size());
    // The copy keeps the field, payoffs, target and board of the first race, and only the pools
    // are replaced by what was read. The board and scratches are compared on their own further
    // down.
    Race again = race;
    for (std::size_t p = 0; p < race.pools.size(); ++p) {
        EXPECT_EQ(back->pools[p].wager, race.pools[p].wager);
        EXPECT_EQ(back->pools[p].unit, race.pools[p].unit);
        EXPECT_EQ(back->pools[p].willPays, race.pools[p].willPays);
        EXPECT_EQ(back->pools[p].Whole(), race.pools[p].whole) << p;
        // The note has to be empty exactly when the pool is whole; a pool left out of the
        // consensus must say so.
        EXPECT_EQ(ConsensusNote(back->pools[p]).empty(), race.pools[p].whole) << p;
        again.pools[p] = {back->pools[p].wager, back->pools[p].unit, back->pools[p].willPays,
                          back->pools[p].Whole()};
    }
    EXPECT_EQ(back->board, race.board);
    EXPECT_EQ(back->scratched, scratched);
    const Expected<RaceFigures> reread = FiguresOf(again);
    ASSERT_TRUE(reread.has_value()) << reread.why();
    // The strictest check of the round trip: a table built from the pools and scratches read back
    // must equal the first one cell for cell, captions and adjusted figures included.
    EXPECT_EQ(RaceTableOf(again, *reread, back->scratched), table);
}

// The last case adds a target of 1.0, so the table that is read back carries adjusted figures
// while one of its pools is out of the consensus.
INSTANTIATE_TEST_SUITE_P(
    Race, RaceTableReadBackTest,
    ::testing::Values(ReadBackCase{"Tabbed", true, true, false},
                      ReadBackCase{"Aligned", false, true, false},
                      ReadBackCase{"TabbedPoolOutOfTheConsensus", true, false, false},
                      ReadBackCase{"AlignedPoolOutOfTheConsensus", false, false, false},
                      ReadBackCase{"AdjustedPoolOutOfTheConsensus", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The heading and a will pay's cell, as the command line prints them for a screen.
struct HeadingCase {
    const char* name;
    int field;
    Cents willPay;  // runner 1's in a Pick-4 at $.50
    const char* heading;
    const char* cell;
};

class RaceTableHeadingTest : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(RaceTableHeadingTest, WritesTheFieldAndTheWillPay) {
    const HeadingCase& c = GetParam();
    Race race;
    race.field = c.field;
    race.payoffs = {840, 500, 1260};
    race.pools.push_back({WagerKind::kPick4, 50, {}});
    race.pools[0].willPays[1] = c.willPay;
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_TRUE(figures.has_value()) << figures.why();
    const TextTable table = RaceTableOf(race, *figures, FieldTable<bool>{});
    // The sizes are asserted before the cells are read, since indexing past the end of a vector is
    // undefined. Row 0 is the heading and row 2 the first runner with a will pay.
    ASSERT_GE(table.size(), 3U);
    ASSERT_GE(table[0].size(), 2U);
    EXPECT_EQ(table[0][0] + ", " + table[0][1], c.heading);
    ASSERT_GE(table[2].size(), 2U);
    EXPECT_EQ(table[2][0], "1");
    EXPECT_EQ(table[2][1], c.cell);
}

// One runner is written in the singular. $9999.00 is the largest amount without a comma; fifty
// cents more and the thousands are grouped, as $9,999.50.
INSTANTIATE_TEST_SUITE_P(
    Race, RaceTableHeadingTest,
    ::testing::Values(HeadingCase{"OneRunner", 1, 2460,
                                  "Race of 1 runner, leg payoffs 8.40 5.00 12.60", "$24.60"},
                      HeadingCase{"FourFigures", 20, 999900,
                                  "Race of 20 runners, leg payoffs 8.40 5.00 12.60", "$9999.00"},
                      HeadingCase{"PastFourFigures", 20, 999950,
                                  "Race of 20 runners, leg payoffs 8.40 5.00 12.60", "$9,999.50"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun
