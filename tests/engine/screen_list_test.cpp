// The screen reader: random whole screens written as sites write them read back as drawn, the
// texts it refuses whole with their reasons, and the rows it reports.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "screen_generator.h"
#include "tallyrun/screen_list.h"

namespace tallyrun::testing {
namespace {

TEST(GeneratedScreens, ReadBackAsDrawn) {
    int bigAmounts = 0, coupled = 0, wide = 0, titled = 0, unheadedNames = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        SeededChoices choices(static_cast<std::uint64_t>(seed) * 104729 + 29);
        const GeneratedScreen screen = GenerateScreen(choices);
        ASSERT_EQ(CheckScreen(screen), "") << "seed " << seed << " (" << screen.writer << ")\n"
                                           << screen.text;
        bigAmounts += screen.text.find(",") != std::string::npos ? 1 : 0;
        coupled += screen.text.find("A\t") != std::string::npos ||
                           screen.text.find("A ") != std::string::npos
                       ? 1
                       : 0;
        wide += screen.field > 14 ? 1 : 0;
        titled += screen.leftOut.empty() ? 0 : 1;
        unheadedNames += screen.writer.find("names the heading lacks") != std::string::npos ? 1 : 0;
    }
    // The draws reach what the reader must take: commas, coupled rows, fields past 14, titles
    // above the heading, names the heading has no column for.
    EXPECT_GT(bigAmounts, 1000);
    EXPECT_GT(coupled, 500);
    EXPECT_GT(wide, 1000);
    EXPECT_GT(titled, 800);
    EXPECT_GT(unheadedNames, 100);
}

struct RefusedCase {
    const char* name;
    const char* text;
    const char* why;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedScreens : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedScreens, SaysWhy) {
    const Expected<Screen> read = ReadScreen(GetParam().text, 14);
    ASSERT_FALSE(read) << "read " << read->pools.size() << " pools";
    EXPECT_EQ(read.why(), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedScreens,
    ::testing::Values(
        RefusedCase{"NoUnit", "#\tDBL\t$1 PK3\n1\t$24.60\t$100\n",
                    "line 1: the \"DBL\" column names no unit of the Daily Double"},
        RefusedCase{"UnitTheWagerHasNot", "#\t$2 DBL\t$5 Pick 6\n1\t$24.60\t$100\n",
                    "line 1: the \"$5 Pick 6\" column names a unit the Pick-6 has not"},
        RefusedCase{"DimeDouble", "#\t10c DBL\t$1 PK3\n1\t$24.60\t$100\n",
                    "line 1: the \"10c DBL\" column names a unit the Daily Double has not"},
        RefusedCase{"TwoUnits", "#\t$2 DBL ($1)\t$1 PK3\n1\t$24.60\t$100\n",
                    "line 1: the \"$2 DBL ($1)\" column names two units"},
        RefusedCase{"SamePoolTwice", "#\t$2 DBL\t$1 Daily Double\n1\t$24.60\t$100\n",
                    "line 1: the Daily Double is named twice, \"$2 DBL\" and \"$1 Daily "
                    "Double\""},
        RefusedCase{"SamePoolOtherWords", "Pgm  $0.50 PK4  Pick 4 ($1)\n1  $24.60  $100\n",
                    "line 1: the Pick-4 is named twice, \"$0.50 PK4\" and \"Pick 4 ($1)\""},
        RefusedCase{"NotAPool", "#\t$2 Exacta\t$1 PK3\n1\t$24.60\t$100\n",
                    "line 1: the \"$2 Exacta\" column names no pool that ends in the race"},
        RefusedCase{"NoWager", "#\t$2 DBL\tPrice\n1\t$24.60\t$100\n",
                    "line 1: the \"Price\" column names no wager"},
        RefusedCase{"UnnamedWillPay", "#\t$2 DBL\t$2 Will Pay\n1\t$24.60\t$100\n",
                    "line 1: the \"$2 Will Pay\" column names no pool that ends in the race"},
        RefusedCase{"OneColumnTwoPools", "#\t$2 DBL $1 PK3\t$.50 PK4\n1\t$24.60\t$100\n",
                    "line 1: the \"$2 DBL $1 PK3\" column names more than one pool"},
        RefusedCase{"NoHeading", "1 $24.60\n2 $30\n",
                    "no heading names the pools: a screen's heading names the runner's column "
                    "and each pool with its unit (\"#  $2 DBL  $1 PK3\")"},
        RefusedCase{"HeadingOfNoPool", "#\tHorse\n1\tTop Hat\n",
                    "no heading names the pools: a screen's heading names the runner's column "
                    "and each pool with its unit (\"#  $2 DBL  $1 PK3\")"},
        RefusedCase{"SecondHeadingOtherColumns",
                    "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n#\t$2 DBL\t$1 PK3\t$.50 PK4\n",
                    "line 3: a second heading names other columns than the first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenReader, FieldOutsideOneToTwentyFourIsRefused) {
    EXPECT_EQ(ReadScreen("#\t$2 DBL\n1\t$5\n", 0).why(), "a field of 0 is outside 1 to 24");
    EXPECT_EQ(ReadScreen("#\t$2 DBL\n1\t$5\n", 25).why(), "a field of 25 is outside 1 to 24");
}

TEST(ScreenReader, TextOverTheLimitIsRefusedUnread) {
    const std::string text = "#\t$2 DBL\t$1 PK3\n" + std::string(kListTextLimit, ' ');
    EXPECT_EQ(ReadScreen(text, 14).why(),
              "the text is over 64 KiB, more than any will-pays screen");
}

struct ReportedCase {
    const char* name;
    const char* text;
    int field;
    int line;
    const char* why;
};

void PrintTo(const ReportedCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportedRows : public ::testing::TestWithParam<ReportedCase> {};

// The row is left out with its reason; the rows around it are read.
TEST_P(ReportedRows, LeftOutWithTheReason) {
    const ReportedCase& c = GetParam();
    const Expected<Screen> read = ReadScreen(c.text, c.field);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->reported.size(), 1u);
    EXPECT_EQ(read->reported[0].line, c.line);
    EXPECT_EQ(read->reported[0].why, c.why);
    EXPECT_EQ(read->pools.at(0).willPays[1], 2460);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReportedRows,
    ::testing::Values(
        ReportedCase{"RunnerAboveTheField", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n9\t$5\t$6\n", 8, 3,
                     "runner 9 is outside the field of 8"},
        ReportedCase{"RunnerAboveTwentyFour", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n25\t$5\t$6\n",
                     24, 3, "runner 25 is outside the field of 24"},
        ReportedCase{"AboveTheMost", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n2\t$5\t$1,000,000\n", 14,
                     3, "\"$1,000,000\" is above the most, $999,999.99"},
        ReportedCase{"BelowTheLeast", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n2\t$2.90\t$6\n", 14, 3,
                     "\"$2.90\" is below the least will pay, $3"},
        ReportedCase{"PastTheCent", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n2\t$5.125\t$6\n", 14, 3,
                     "\"$5.125\" is not an amount to the cent"},
        // With one blank between, a plain number after a name's word is the name's or the will
        // pay; so is one in a cell of its own before "$" amounts: the row is left out.
        ReportedCase{"NameDigitsBeforeAScratch",
                     "# Horse $2 DBL $1 Pick 3\n1 Catch 22 $24.60 $120.50\n2 Route 66 SCR\n", 14, 3,
                     "\"66\" is the name's or the will pay, which is not clear"},
        ReportedCase{"NameDigitsBeforeAWillPay",
                     "# $2 DBL $1 PK3\n1 Catch 22 $24.60 $120.50\n3 Apollo 11 $60.30\n", 14, 3,
                     "\"11\" is the name's or the will pay, which is not clear"},
        ReportedCase{"NameDigitsAfterADoubledBlank",
                     "#  Horse  $2 DBL  $1 PK3\n1  Catch 22  $24.60  $120\n3  Route  66  $60\n", 14,
                     3, "\"66\" is the name's or the will pay, which is not clear"},
        ReportedCase{"CoupledDisagrees", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n1A\t$24.60\t$90\n",
                     14, 3, "runner 1 has another value on line 2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameDigitsCase {
    const char* name;
    const char* row;
};

void PrintTo(const NameDigitsCase& c, std::ostream* os) {
    *os << c.name;
}

class NameDigitsRows : public ::testing::TestWithParam<NameDigitsCase> {};

// In a padded screen, a row one cell short whose name ends in digits is reported: the digits are
// the name's, never the first pool's will pay with the others moved one pool on.
TEST_P(NameDigitsRows, AreReportedNotShifted) {
    const std::string text = std::string("Pgm  Horse  $2 DBL  $1 PK3  $1 PK4\n") +
                             "1    Sea Bird    $24.60    $40.00    $80.00\n" + GetParam().row +
                             "\n" + "4    Blue Moon    $12.00    $24.00    $48.00\n";
    const Expected<Screen> read = ReadScreen(text, 14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->reported.size(), 1u);
    EXPECT_EQ(read->reported[0].line, 3);
    EXPECT_EQ(read->reported[0].why, "has 2 will pays for 3 columns");
    ASSERT_EQ(read->pools.size(), 3u);
    for (const ScreenPool& pool : read->pools) {
        EXPECT_EQ(pool.willPays[3], 0) << pool.column;
    }
    EXPECT_FALSE(read->scratched[3]);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    EXPECT_EQ(read->pools[2].willPays[4], 4800);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameDigitsRows,
    ::testing::Values(NameDigitsCase{"EmptyCell", "3    Apollo 11    $30.00    $60.00"},
                      NameDigitsCase{"Scratch", "3    Track 29        SCR       SCR"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
    const char* name;
    const char* title;
    bool leftOut;  // said left out; the program's own titles are read past unsaid
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class TitlesAboveTheHeading : public ::testing::TestWithParam<TitleCase> {};

// A title naming no pool and no unit heads nothing: the pools under it are read as without it.
TEST_P(TitlesAboveTheHeading, AreReadPast) {
    const TitleCase& c = GetParam();
    const std::string text =
        std::string(c.title) + "\n#\t$2 DBL\t$.50 PK4\n1\t$24.60\t$1,200\n2\tSCR\tSCR\n3\t$8\t\n";
    const Expected<Screen> read = ReadScreen(text, 14);
    ASSERT_TRUE(read) << read.why();
    if (c.leftOut) {
        ASSERT_EQ(read->reported.size(), 1u);
        EXPECT_EQ(read->reported[0].line, 1);
        EXPECT_EQ(read->reported[0].why, "not a will-pay line");
    } else {
        EXPECT_TRUE(read->reported.empty()) << read->reported[0].why;
    }
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].wager, WagerKind::kDailyDouble);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    EXPECT_EQ(read->pools[0].willPays[3], 800);
    EXPECT_EQ(read->pools[1].wager, WagerKind::kPick4);
    EXPECT_EQ(read->pools[1].unit, 50);
    EXPECT_EQ(read->pools[1].willPays[1], 120'000);
    EXPECT_EQ(read->pools[1].willPays[3], 0);
    EXPECT_TRUE(read->scratched[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TitlesAboveTheHeading,
    ::testing::Values(
        TitleCase{"OneText", "Race 7 Will Pays", true},
        TitleCase{"RaceAndWillPaysPadded", "Race 12  Will Pays", true},
        TitleCase{"WillPaysOfPages", "Will Pays  (1 of 2)", true},
        TitleCase{"RaceNameTabbed", "Kentucky Derby\tWill Pays", true},
        TitleCase{"TrackAndPostTime", "Churchill Downs\tRace 11\tPost 6:57 PM", true},
        TitleCase{"ProbablesPadded", "Probable Payoffs    Race 9", true},
        TitleCase{"OwnDouble", "Daily Double, $2 Double, leg 1 payoff 8.40", false},
        TitleCase{"OwnPick3Tabbed", "Pick-3\t$1 Pick-3\tleg 1 payoff 8.40\tleg 2 payoff 5.00",
                  false},
        TitleCase{"OwnPick4",
                  "Pick-4, $.50 Pick-4, leg 1 payoff 4.00, leg 2 payoff 4.00, leg 3 "
                  "payoff 4.00",
                  false},
        TitleCase{"OwnPick5Tabbed",
                  "Pick-5\t$.20 Pick-5\tleg 1 payoff 4.00\tleg 2 payoff 4.00\tleg 3 payoff "
                  "4.00\tleg 4 payoff 9.00",
                  false},
        TitleCase{"OwnPick6",
                  "Pick-6, $1 Pick-6, leg 1 payoff 4.00, leg 2 payoff 4.00, target 1.20", false},
        TitleCase{"OwnRace", "Race of 14 runners, leg payoffs 4.00 5.00", false},
        TitleCase{"OwnRaceOfOne", "Race of 1 runner\tleg payoffs 4.00 5.00\ttarget 1.20", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct NamedRowCase {
    const char* name;
    const char* row;  // runner 2's, under "Pgm\t$2 DBL\t$1 PK3"
    Cents daily;      // what runner 2 is read to hold in each pool; 0 for nothing
    Cents pick3;
    const char* why;  // the row's report, or empty
};

void PrintTo(const NamedRowCase& c, std::ostream* os) {
    *os << c.name;
}

class NamesTheHeadingLacks : public ::testing::TestWithParam<NamedRowCase> {};

// A tabbed row may name its runner where the heading has no column for names: the name is the
// row's one cell more and is passed over. A row whose extra cell is not clear is left out with
// the reason, and no will pay moves into another pool's column.
TEST_P(NamesTheHeadingLacks, SkippedOrLeftOut) {
    const NamedRowCase& c = GetParam();
    const std::string text = std::string("Pgm\t$2 DBL\t$1 PK3\n1\tCatch 22\t$10.00\t$20.00\n") +
                             c.row + "\n3\tRed Fox\t$12.40\t$30.00\n";
    const Expected<Screen> read = ReadScreen(text, 14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].willPays[1], 1000);
    EXPECT_EQ(read->pools[1].willPays[1], 2000);
    EXPECT_EQ(read->pools[0].willPays[3], 1240);
    EXPECT_EQ(read->pools[1].willPays[3], 3000);
    EXPECT_EQ(read->pools[0].willPays[2], c.daily);
    EXPECT_EQ(read->pools[1].willPays[2], c.pick3);
    if (std::string(c.why).empty()) {
        EXPECT_TRUE(read->reported.empty()) << read->reported[0].why;
    } else {
        ASSERT_EQ(read->reported.size(), 1u);
        EXPECT_EQ(read->reported[0].line, 3);
        EXPECT_EQ(read->reported[0].why, c.why);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamesTheHeadingLacks,
    ::testing::Values(
        NamedRowCase{"Named", "2\tMr. O'Brien\t$8.20\t$16.40", 820, 1640, ""},
        NamedRowCase{"NamedTrailingTabs", "2\tMr. O'Brien\t$8.20\t$16.40\t\t", 820, 1640, ""},
        NamedRowCase{"NamedLastCellEmpty", "2\tTop Hat\t$8.20\t", 820, 0, ""},
        NamedRowCase{"NamedScratch", "2\tTop Hat\tSCR\tSCR", 0, 0, ""},
        NamedRowCase{"Unnamed", "2\t$8.20\t$16.40", 820, 1640, ""},
        NamedRowCase{"NamedNoCellMore", "2\tTop Hat\t$8.20", 0, 0,
                     "\"Top Hat\" is a name the heading has no column for, and the row has no "
                     "cell more than the heading's 3: which column's value is missing is not "
                     "clear"},
        NamedRowCase{"NamedTwoCellsMore", "2\tTop Hat\t$8.20\t$16.40\t$5", 0, 0,
                     "\"Top Hat\" is a name the heading has no column for, and the row has 5 "
                     "cells for the heading's 3: which cell is extra is not clear"},
        NamedRowCase{"UnnamedCellMore", "2\t$8.20\t$16.40\t$5", 0, 0,
                     "the row has 4 cells for the heading's 3: which cell is extra is not clear"},
        NamedRowCase{"NameAfterTheAmounts", "2\t$8.20\t$16.40\tTop Hat", 0, 0,
                     "the row has 4 cells for the heading's 3: which cell is extra is not clear"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the heading has a column for the names, the row's cells lie under the heading's.
TEST(ScreenReader, NamesUnderTheirOwnColumn) {
    const Expected<Screen> read =
        ReadScreen("Pgm\tHorse\t$2 DBL\t$1 PK3\n1\tCatch 22\t$10.00\t$20.00\n", 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_EQ(read->pools[0].willPays[1], 1000);
    EXPECT_EQ(read->pools[1].willPays[1], 2000);
    EXPECT_TRUE(read->reported.empty());
}

TEST(ScreenReader, SixFigureWillPaysWithCommasAndTheTopOfTheRange) {
    const Expected<Screen> read = ReadScreen(
        "Pgm   $.20 PK5    $1 PK6\n1     $15,566.10  $999,999.99\n20    15566.1     $120,000\n",
        24);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].wager, WagerKind::kPick5);
    EXPECT_EQ(read->pools[0].unit, 20);
    EXPECT_EQ(read->pools[0].willPays[1], 1'556'610);
    EXPECT_EQ(read->pools[0].willPays[20], 1'556'610);
    EXPECT_EQ(read->pools[1].wager, WagerKind::kPick6);
    EXPECT_EQ(read->pools[1].unit, 100);
    EXPECT_EQ(read->pools[1].willPays[1], 99'999'999);
    EXPECT_EQ(read->pools[1].willPays[20], 12'000'000);
    EXPECT_TRUE(read->reported.empty());
}

// The figures Tallyrun writes beside its pools are read past, and its board read as odds.
TEST(ScreenReader, OwnOutputsColumnsAndTheBoard) {
    const Expected<Screen> read = ReadScreen(
        "#\t$2 Daily Double\tOdds\t$1 Pick-3\tOdds\tChance\tFair odds\tBoard\tEdge\n"
        "1\t$24.60\t11.30\t$120\t29.00\t0.4\t1.50\t5-2\t+14%\n"
        "2\tSCR\t-\tSCR\t-\t-\t-\t-\t-\n"
        "3\t-\t-\t$8\t1.00\t0.6\t0.67\tEVN\t-5%\n",
        14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    EXPECT_EQ(read->pools[0].willPays[3], 0);
    EXPECT_EQ(read->pools[1].willPays[3], 800);
    EXPECT_TRUE(read->scratched[2]);
    ASSERT_TRUE(read->board[1]);
    EXPECT_EQ(read->board[1]->caption, "5-2");
    ASSERT_TRUE(read->board[3]);
    EXPECT_EQ(read->board[3]->toOne, 1);
    EXPECT_FALSE(read->board[2]);
    EXPECT_TRUE(read->reported.empty());
}

// A heading with single blanks between its words names the pools in order, its units before
// each ("# $2 DBL $1 PK3").
TEST(ScreenReader, HeadingWithoutCells) {
    const Expected<Screen> read = ReadScreen("# $2 DBL $1 PK3\n1 $24.60 $100\n2 SCR SCR\n", 14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].unit, 200);
    EXPECT_EQ(read->pools[1].unit, 100);
    EXPECT_EQ(read->pools[1].willPays[1], 10000);
    EXPECT_TRUE(read->scratched[2]);
}

struct NoteCase {
    const char* name;
    const char* text;
};

void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.name;
}

class NotesAfterWillPays : public ::testing::TestWithParam<NoteCase> {};

// A note after a will pay ("(also eligible)", "(AE)") is read past, whatever the layout.
TEST_P(NotesAfterWillPays, AreReadPast) {
    const Expected<Screen> read = ReadScreen(GetParam().text, 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    EXPECT_EQ(read->pools[1].willPays[1], 12000);
    EXPECT_EQ(read->pools[0].willPays[2], 820);
    EXPECT_EQ(read->pools[1].willPays[2], 4000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotesAfterWillPays,
    ::testing::Values(
        NoteCase{"Padded",
                 "#  Horse  $2 DBL  $1 PK3\n1  Catch 22  $24.60 (also eligible)  $120\n2  Big "
                 "Red  $8.20  $40 (AE)\n"},
        NoteCase{"Tabbed",
                 "#\t$2 DBL\t$1 PK3\n1\t$24.60 (AE)\t$120\n2\t$8.20\t$40 (also eligible)\n"},
        NoteCase{"SingleSpaced",
                 "# Horse $2 DBL $1 PK3\n1 Catch 22 $24.60 (AE) $120\n2 Big Red $8.20 $40 (also "
                 "eligible)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun::testing
