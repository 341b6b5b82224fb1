// The screen reader: random whole screens written as sites write them read back as drawn, the
// texts it refuses whole with their reasons, and the rows it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "screen_generator.h"
#include "tallyrun/screen_list.h"

namespace tallyrun::testing {
namespace {

// Runs one read-back check over 3000 generated screens and counts what the draws contained. The
// counts matter as much as the check: if the generator stopped drawing coupled rows or wide
// fields, the read-back would still pass while covering less, and the floors after the loop would
// fail instead.
TEST(GeneratedScreens, ReadBackAsDrawn) {
    // Each counter goes up by at most one per screen, so it counts screens that show a feature and
    // not how often the feature occurs. Its highest possible value is therefore 3000.
    int bigAmounts = 0, coupled = 0, wide = 0, titled = 0, unheadedNames = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        // Each seed gets its own fixed starting value: seed 1 gives 104758 and seed 3000 gives
        // 314187029. A failing seed can thus be run again by itself and draws the same screen.
        // Changing the factor or the offset redraws all the screens, so the floors after the loop
        // would have to be checked again.
        SeededChoices choices(static_cast<std::uint64_t>(seed) * 104729 + 29);
        const GeneratedScreen screen = GenerateScreen(choices);
        // CheckScreen answers with a text, and an empty one means the screen read back as drawn.
        // Since this is an ASSERT inside the loop, the first mismatch ends the whole test; the
        // message carries the seed, the writer and the full text, which is what is needed to
        // reproduce it.
        ASSERT_EQ(CheckScreen(screen), "") << "seed " << seed << " (" << screen.writer << ")\n"
                                           << screen.text;
        bigAmounts += screen.text.find(",") != std::string::npos ? 1 : 0;
        // The search looks for a capital A directly before a tab or a blank anywhere in the text,
        // as in "1A\t$24.60". It is a rough count over the raw text, good enough for a floor but
        // not a parse of the runner's column.
        coupled += screen.text.find("A\t") != std::string::npos ||
                           screen.text.find("A ") != std::string::npos
                       ? 1
                       : 0;
        // 14 is the field most tests in this file read against, so this counts the screens whose
        // runners go beyond it.
        wide += screen.field > 14 ? 1 : 0;
        // A screen counts as titled when the generator lists at least one line as left out. The
        // count relies on that list and not on a search of the text.
        titled += screen.leftOut.empty() ? 0 : 1;
        // The feature is recognised by a phrase in the writer's own description. If the generator
        // words that description differently, this count drops to 0 and the last floor below
        // fails, although the screens themselves may be unchanged.
        unheadedNames += screen.writer.find("names the heading lacks") != std::string::npos ? 1 : 0;
    }
    // The draws reach what the reader must take: commas, coupled rows, fields past 14, titles
    // above the heading, names the heading has no column for.
    EXPECT_GT(bigAmounts, 1000);
    // The floors are strict and sit on 3000 draws: more than 500 screens with coupled rows means
    // at least 501, about one in six. They are EXPECTs, so a single run reports all the floors
    // that are missed.
    EXPECT_GT(coupled, 500);
    EXPECT_GT(wide, 1000);
    EXPECT_GT(titled, 800);
    EXPECT_GT(unheadedNames, 100);
}

// One text that must be refused as a whole. The name becomes the suffix of the test's name, and
// why is the complete reason, compared word for word, so rewording a message in the reader means
// changing it here too.
struct RefusedCase {
    const char* name;
    const char* text;
    const char* why;
};

// GoogleTest finds this function by the argument's type when it prints a parameter. It has to stay
// in the same namespace as the struct; without it a failure would show the struct's raw bytes
// instead of the case's name.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture holds no state. GoogleTest builds a new one for each case, so the cases can run in
// any order or singly through a filter.
class RefusedScreens : public ::testing::TestWithParam<RefusedCase> {};

// Reads the case's text against a field of 14 and expects no screen at all, only the reason. A
// reader that returned the usable columns and dropped the doubtful one would fail here even if its
// message were right.
TEST_P(RefusedScreens, SaysWhy) {
    const Expected<Screen> read = ReadScreen(GetParam().text, 14);
    // The message looks inside the result, which is valid because a streamed message is evaluated
    // only when the assertion fails, that is, when a screen was returned after all.
    ASSERT_FALSE(read) << "read " << read->pools.size() << " pools";
    EXPECT_EQ(read.why(), GetParam().why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedScreens,
    ::testing::Values(
        // A pool's list copied above another's screen: its rows are no title.
        RefusedCase{"ListAboveTheHeading",
                    "$2 Daily Double\n1 $24\n2 $30\n#\t$1 PK3\n1\t$100\n2\t$120\n",
                    "line 2: a runner's row above line 4's heading, which no pool takes: paste "
                    "the screen alone, or the list alone"},
        RefusedCase{"ScratchAboveTheHeading", "2  Bravo  SCR\n#\t$2 DBL\n1\t$24\n",
                    "line 1: a runner's row above line 2's heading, which no pool takes: paste "
                    "the screen alone, or the list alone"},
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
                    "line 1: the \"Price\" column is not known as a runner, post or wager "
                    "column"},
        RefusedCase{"UnknownColumnBesideTheRunner", "Pgm\tWt\t$2 DBL\n1\t122\t$24.60\n",
                    "line 1: the \"Wt\" column is not known as a runner, post or wager column"},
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
        RefusedCase{"OnlyAJackpot", "#\t$.20 Pick 6 Jackpot\n1\t$50,000.00\n2\t$88,000.00\n",
                    "the heading names no pool but a jackpot, whose figures are no will pays"},
        RefusedCase{"TwoProgramNumbers", "Pgm\t#\tHorse\t$2 DBL\t$1 PK3\n1\t2\tA\t$24.60\t$100\n",
                    "line 1: the \"Pgm\" and \"#\" columns are both program numbers: which is "
                    "the runner is not clear"},
        RefusedCase{"TwoPostPositions", "PP  Post  $2 DBL  $1 PK3\n1  2  $24.60  $100\n",
                    "line 1: the \"PP\" and \"Post\" columns are both post positions: which is "
                    "the runner is not clear"},
        RefusedCase{"SecondHeadingOtherColumns",
                    "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n#\t$2 DBL\t$1 PK3\t$.50 PK4\n",
                    "line 3: a second heading names other columns than the first"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tests the two numbers just outside the range, 0 and 25, with a text that is otherwise readable,
// so the refusal can come only from the field. The 24 itself is accepted elsewhere, in the
// six-figure test and in "RunnerAboveTwentyFour".
TEST(ScreenReader, FieldOutsideOneToTwentyFourIsRefused) {
    EXPECT_EQ(ReadScreen("#\t$2 DBL\n1\t$5\n", 0).why(), "a field of 0 is outside 1 to 24");
    EXPECT_EQ(ReadScreen("#\t$2 DBL\n1\t$5\n", 25).why(), "a field of 25 is outside 1 to 24");
}

TEST(ScreenReader, TextOverTheLimitIsRefusedUnread) {
    // The heading takes 16 bytes and the blanks alone fill the limit, so the text is 16 bytes over
    // it. Blanks add no rows or amounts, which leaves the size as the reason to refuse.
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

// Shares the shape of its texts with the check below: the first pool is a Daily Double and runner
// 1 holds $24.60 in it. A new case has to keep that, or the last expectation fails for a reason
// that has nothing to do with the reported row.
class ReportedRows : public ::testing::TestWithParam<ReportedCase> {};

// The row is left out with its reason; the rows around it are read.
TEST_P(ReportedRows, LeftOutWithTheReason) {
    const ReportedCase& c = GetParam();
    const Expected<Screen> read = ReadScreen(c.text, c.field);
    // The result must be tested before it is used, since the lines after it read the screen
    // inside. An ASSERT stops the test here and prints the reason for the refusal.
    ASSERT_TRUE(read) << read.why();
    // Exactly one report is demanded, not at least one. This guards the index used next and also
    // catches a reader that reports the same row once per pool.
    ASSERT_EQ(read->reported.size(), 1u);
    EXPECT_EQ(read->reported[0].line, c.line);
    EXPECT_EQ(read->reported[0].why, c.why);
    // Runner 1's $24.60 is held as 2460 cents, at the index that is the runner's own number. It
    // shows that the neighbouring row survived the one left out; at() would throw if no pool had
    // been read.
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
        ReportedCase{"NotAnAmount", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n2\t$5,12\t$6\n", 14, 3,
                     "\"$5,12\" is not an amount"},
        ReportedCase{"PastTheCentBelowTheLeast",
                     "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n2\t$2.999\t$6\n", 14, 3,
                     "\"$2.999\" is below the least will pay, $3"},
        // With one blank between, a plain number after a name's word is the name's or the will
        // pay; so is one in a cell of its own before "$" amounts: the row is left out.
        ReportedCase{"NameDigitsBeforeAWillPay",
                     "# $2 DBL $1 PK3\n1 Catch 22 $24.60 $120.50\n3 Apollo 11 $60.30\n", 14, 3,
                     "\"11\" is the name's or the will pay, which is not clear"},
        ReportedCase{"NameDigitsAfterADoubledBlank",
                     "#  Horse  $2 DBL  $1 PK3\n1  Catch 22  $24.60  $120\n3  Route  66  $60\n", 14,
                     3, "\"66\" is the name's or the will pay, which is not clear"},
        ReportedCase{"EmptyProgramCell",
                     "PP\tPgm\t$2 DBL\t$1 PK3\n2\t1\t$24.60\t$100\n1\t\t$30\t$40\n", 14, 3,
                     "the \"Pgm\" cell is empty: the row names no runner"},
        ReportedCase{"CoupledDisagrees", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n1A\t$24.60\t$90\n",
                     14, 3, "runner 1 has another value on line 2"},
        // A tabbed row short of the heading's cells: its value may be either pool's.
        ReportedCase{"TabbedRowShortOfACell", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n2\t$45.10\n", 14,
                     3,
                     "the row has 2 cells for the heading's 3: which column's value is missing is "
                     "not clear"}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the cent, a will pay is rounded as the two tabs' lists round it: on its third decimal,
// a half cent up; a Double's to the dollar from the amount as written, a half to even.
TEST(ScreenReader, WillPaysPastTheCentAreRoundedAsTheTabsLists) {
    // Adjacent string literals are joined by the compiler, so runner 3's Pick-3 cell, split across
    // two source lines, is "$12.0050". Neither pool is a Double, so the cent rule applies to all
    // six amounts.
    const Expected<Screen> read = ReadScreen(
        "#\t$1 PK3\t$.50 PK4\n1\t$120.505\t$3.005\n2\t$45.1049\t$999,999.994\n3\t$12."
        "0050\t$999,999.995\n",
        14);
    ASSERT_TRUE(read) << read.why();
    // $120.505 has 5 as its third decimal, so it goes up to $120.51.
    EXPECT_EQ(read->pools[0].willPays[1], 12051);
    // $45.1049 has 4 as its third decimal and goes down to $45.10. The 9 behind it plays no part:
    // rounding digit by digit from the right would have made it $45.105 and then $45.11.
    EXPECT_EQ(read->pools[0].willPays[2], 4510);
    // Zeros after the deciding digit change nothing: $12.0050 rounds as $12.005 does, up to
    // $12.01.
    EXPECT_EQ(read->pools[0].willPays[3], 1201);
    EXPECT_EQ(read->pools[1].willPays[1], 301);
    // $999,999.994 rounds down to $999,999.99, the largest will pay that is taken. One thousandth
    // more, in the next row, crosses the limit, so the limit is applied to the rounded amount.
    EXPECT_EQ(read->pools[1].willPays[2], 99'999'999);
    EXPECT_EQ(read->pools[1].willPays[3], 0);  // $1,000,000.00: above the most
    // One report for a row with two amounts: runner 3's Pick-3 was kept as 1201 above while the
    // Pick-4 cell was refused. An amount above the most costs its own cell here, not the whole
    // row.
    ASSERT_EQ(read->reported.size(), 1u);
    // The reason quotes the amount as it stands in the text, not the rounded $1,000,000.00, so
    // that a user can find it on the screen.
    EXPECT_EQ(read->reported[0].why, "\"$999,999.995\" is above the most, $999,999.99");
}

TEST(ScreenReader, ADoublesWillPayPastTheCentIsTakenToTheDollarAsWritten) {
    const Expected<Screen> read = ReadScreen(
        "#\t$2 DBL\n1\t$25.499\n2\t$24.500\n3\t$25.5000\n4\t$25.5001\n5\t$2.999\n6\t$3."
        "001\n",
        14);
    ASSERT_TRUE(read) << read.why();
    // Entry 0 fills the slot no runner has. $25.499 gives 2500, whereas rounding to the cent first
    // would give $25.50 and then 2600. $24.500 is a half and goes to the even 24, $25.5000 to the
    // even 26, and $25.5001 is past the half. $2.999 stays out as below $3 although it would round
    // to it, while $3.001 gives 300.
    const std::vector<Cents> want{0, 2500, 2400, 2600, 2600, 0, 300};
    // Starts at 1 because the tables are indexed by runner number. The check inside is an EXPECT,
    // so one run shows all the runners whose rounding is off.
    for (std::size_t r = 1; r < want.size(); ++r) {
        EXPECT_EQ(read->pools[0].willPays[r], want[r]) << "runner " << r;
    }
}

// A heading with a single pool and what must be read from it. The unit is in cents, so 200 stands
// for $2. The rows are not part of the case: each heading is tried over the same three sets of
// rows.
struct OnePoolHeading {
    const char* name;
    const char* heading;
    WagerKind wager;
    Cents unit;
};

void PrintTo(const OnePoolHeading& c, std::ostream* os) {
    *os << c.name;
}

// With one pool there is just one amount per row, so the layout gives little help in telling the
// runner, the name and the will pay apart. These cases cover that thin ground.
class OnePoolHeadings : public ::testing::TestWithParam<OnePoolHeading> {};

// A heading of one pool, single-spaced or padded, heads its screen as one of two pools does.
TEST_P(OnePoolHeadings, HeadTheScreen) {
    const OnePoolHeading& c = GetParam();
    // The same three runners with single blanks, with doubled blanks and with names. Names also
    // appear under headings that have no column for them, such as "# $2 DBL", and must not disturb
    // the amount at the end of the row.
    for (const char* rows : {"1 $24.60\n2 $8.20\n3 SCR\n", "1  $24.60\n2  $8.20\n3  SCR\n",
                             "1 Catch Me $24.60\n2 Sea Bird $8.20\n3 Big Red SCR\n"}) {
        // The heading is turned into a std::string first because two C strings cannot be added.
        // The line break is supplied here, so the headings in the table carry none.
        const Expected<Screen> read = ReadScreen(std::string(c.heading) + "\n" + rows, 14);
        ASSERT_TRUE(read) << read.why() << "\n" << rows;
        // front() on an empty list would be undefined, but the message is built only when the
        // expectation fails, and then the list holds at least one report. The same pattern is used
        // in the tests that follow.
        EXPECT_TRUE(read->reported.empty()) << read->reported.front().why << "\n" << rows;
        ASSERT_EQ(read->pools.size(), 1u);
        EXPECT_EQ(read->pools[0].wager, c.wager);
        EXPECT_EQ(read->pools[0].unit, c.unit);
        EXPECT_EQ(read->pools[0].willPays[1], 2460) << rows;
        EXPECT_EQ(read->pools[0].willPays[2], 820) << rows;
        // The scratch is stored under the runner's number in a table of its own, beside the will
        // pays and not as a special amount among them.
        EXPECT_TRUE(read->scratched[3]) << rows;
    }
}

// The units show how the signs are read: "$.50" gives 50 cents, ".50c" also gives 50 and not half
// a cent, and "1$" with the sign behind the figure gives 100. "Pick 3" holds a digit of its own
// that must not be taken as a unit.
INSTANTIATE_TEST_SUITE_P(
    Table, OnePoolHeadings,
    ::testing::Values(OnePoolHeading{"Hash", "# $2 DBL", WagerKind::kDailyDouble, 200},
                      OnePoolHeading{"HashHorse", "# Horse $2 DBL", WagerKind::kDailyDouble, 200},
                      OnePoolHeading{"Pgm", "Pgm $1 Pick 3", WagerKind::kPick3, 100},
                      OnePoolHeading{"PaddedHash", "#  $.50 PK4", WagerKind::kPick4, 50},
                      OnePoolHeading{"CentsAfterAPoint", "#  .50c PK3", WagerKind::kPick3, 50},
                      OnePoolHeading{"DollarSignAfter", "# 1$ DBL", WagerKind::kDailyDouble, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole screen that carries both post positions and program numbers. There is no expected result
// in the struct because all the cases describe the same two horses and must give the same answer.
struct PostAndProgramCase {
    const char* name;
    const char* text;
};

void PrintTo(const PostAndProgramCase& c, std::ostream* os) {
    *os << c.name;
}

class PostAndProgram : public ::testing::TestWithParam<PostAndProgramCase> {};

// Alpha, program 2, drew post 1; Bravo, program 1, post 2: every pool's will pay and the board
// go to the program number, whichever column comes first and however the cells are parted.
TEST_P(PostAndProgram, TheProgramNumberIsTheRunner) {
    const Expected<Screen> read = ReadScreen(GetParam().text, 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    // Two pools exactly: neither the post, the names nor the odds column may turn up as a third
    // one. It also guards the index 1 used below.
    ASSERT_EQ(read->pools.size(), 2u);
    // Bravo's $8.20 belongs to program number 1. Had the post been taken as the runner, 820 and
    // 2460 would change places, so these four expectations fail together if the wrong column is
    // chosen.
    EXPECT_EQ(read->pools[0].willPays[1], 820);
    EXPECT_EQ(read->pools[0].willPays[2], 2460);
    EXPECT_EQ(read->pools[1].willPays[1], 4510);
    EXPECT_EQ(read->pools[1].willPays[2], 12050);
    // In "CoupledProgram" Charlie stands at post 3 with program number 1A. The zero shows that his
    // row went to runner 1, whose amounts it repeats, and that the post did not create a runner 3.
    EXPECT_EQ(read->pools[0].willPays[3], 0);
    // The board holds an optional per runner, so its presence is asserted before the caption is
    // read.
    ASSERT_TRUE(read->board[1].has_value());
    EXPECT_EQ(read->board[1]->caption, "3-1");
    ASSERT_TRUE(read->board[2].has_value());
    EXPECT_EQ(read->board[2]->caption, "5-2");
}

// The cases vary the column order, the separator, the presence of names and the heading of the
// odds ("Odds", "Board", "Win Odds"). In the padded case the cells do not line up exactly under
// their headings, so their order counts as well as their position.
INSTANTIATE_TEST_SUITE_P(
    Table, PostAndProgram,
    ::testing::Values(
        PostAndProgramCase{
            "Tabbed",
            "PP\tPgm\tHorse\t$2 DBL\t$1 PK3\tOdds\n1\t2\tAlpha\t$24.60\t$120.50\t5-2\n"
            "2\t1\tBravo\t$8.20\t$45.10\t3-1\n"},
        PostAndProgramCase{
            "Padded",
            "PP  Pgm  Horse  $2 DBL  $1 PK3   Board\n1   2    Alpha  $24.60  $120.50  "
            "5-2\n2   1    Bravo  $8.20   $45.10   3-1\n"},
        PostAndProgramCase{"ProgramFirst",
                           "Program\tPost\tHorse\t$2 DBL\t$1 PK3\tOdds\n2\t1\tAlpha\t$24.60\t"
                           "$120.50\t5-2\n1\t2\tBravo\t$8.20\t$45.10\t3-1\n"},
        PostAndProgramCase{"NoNames",
                           "PP\t#\t$2 DBL\t$1 PK3\tWin Odds\n1\t2\t$24.60\t$120.50\t5-2\n"
                           "2\t1\t$8.20\t$45.10\t3-1\n"},
        PostAndProgramCase{
            "CoupledProgram",
            "PP\tPgm\tHorse\t$2 DBL\t$1 PK3\tOdds\n1\t2\tAlpha\t$24.60\t$120.50\t5-2\n"
            "2\t1\tBravo\t$8.20\t$45.10\t3-1\n3\t1A\tCharlie\t$8.20\t$45.10\t3-1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs one way of heading the post with one way of heading the program number. The test builds
// the rest of the screen around them, so a new wording needs just one line in the table.
struct RunnerHeadingCase {
    const char* name;
    const char* post;     // the post position's heading
    const char* program;  // the program number's
};

void PrintTo(const RunnerHeadingCase& c, std::ostream* os) {
    *os << c.name;
}

class RunnerHeadings : public ::testing::TestWithParam<RunnerHeadingCase> {};

// Each way screens head the program number and the post position: Alpha, program 2, post 1,
// and Bravo, program 1, post 2, tabbed and padded, get their program number's will pays.
TEST_P(RunnerHeadings, NameTheProgramNumberAndThePost) {
    const RunnerHeadingCase& c = GetParam();
    // Three blanks and not one: headings such as "Prog #" or "Post Position" hold a single blank
    // themselves, and the wider gap keeps such a heading in one cell.
    for (const char* between : {"\t", "   "}) {
        // Builds three lines: the heading, then post 1 with program 2 for Alpha at $24.60, then
        // post 2 with program 1 for Bravo at $8.20. Starting with a std::string makes the
        // remaining pieces append to it.
        const std::string text = std::string(c.post) + between + c.program + between + "Horse" +
                                 between + "$2 DBL\n1" + between + "2" + between + "Alpha" +
                                 between + "$24.60\n2" + between + "1" + between + "Bravo" +
                                 between + "$8.20\n";
        const Expected<Screen> read = ReadScreen(text, 14);
        ASSERT_TRUE(read) << read.why() << "\n" << text;
        EXPECT_TRUE(read->reported.empty()) << read->reported.front().why << "\n" << text;
        ASSERT_EQ(read->pools.size(), 1u);
        // Post and program are crossed on purpose. If they were equal, a reader that took the post
        // for the runner would pass unnoticed.
        EXPECT_EQ(read->pools[0].willPays[2], 2460) << text;
        EXPECT_EQ(read->pools[0].willPays[1], 820) << text;
    }
}

// The post comes first in all of these, so the first column is not the runner's and the wording
// has to decide. "#" and "No." are the tersest forms: they count as the program number when a post
// column stands beside them.
INSTANTIATE_TEST_SUITE_P(Table, RunnerHeadings,
                         ::testing::Values(RunnerHeadingCase{"ProgHash", "PP", "Prog #"},
                                           RunnerHeadingCase{"ProgHashJoined", "PP", "Prog#"},
                                           RunnerHeadingCase{"PgmHashJoined", "Post", "Pgm#"},
                                           RunnerHeadingCase{"PHash", "PP", "P#"},
                                           RunnerHeadingCase{"SaddleCloth", "PP", "Saddle Cloth"},
                                           RunnerHeadingCase{"PostPositionDotted", "P.P.", "Pgm"},
                                           RunnerHeadingCase{"PostPosition", "Post Position", "#"},
                                           RunnerHeadingCase{"PostPos", "Post Pos", "Program"},
                                           RunnerHeadingCase{"Pos", "Pos", "Prog #"},
                                           RunnerHeadingCase{"Gate", "Gate", "No."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A single-spaced heading names a program number of two words as one: the runner's column.
TEST(ScreenReader, ProgramNumberOfTwoWordsSingleSpaced) {
    const Expected<Screen> read = ReadScreen("Saddle Cloth $2 DBL\n1 $24.60\n2 $8.20\n", 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    ASSERT_EQ(read->pools.size(), 1u);
    // The pool's column holds the unit and the wager alone. Had the two words not been recognised
    // as the runner's heading, they could have stayed in front of "$2 DBL".
    EXPECT_EQ(read->pools[0].column, "$2 DBL");
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
}

// The parameter is the heading itself, with no struct around it, so the test names have to be made
// from it in the instantiation.
class BoardHeadings : public ::testing::TestWithParam<const char*> {};

// A column of the tote's win odds, in the board reader's words, is the screen's board.
TEST_P(BoardHeadings, AreTheBoard) {
    // The odds column stands after the single pool. If its heading were not known as board odds,
    // the text would be refused as the "Price" column is further up, so a readable screen already
    // says much.
    const Expected<Screen> read =
        ReadScreen(std::string("#\t$2 DBL\t") + GetParam() + "\n1\t$10\t5-2\n2\t$12\t3-1\n", 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    ASSERT_EQ(read->pools.size(), 1u);
    ASSERT_TRUE(read->board[1].has_value());
    EXPECT_EQ(read->board[1]->caption, "5-2");
    ASSERT_TRUE(read->board[2].has_value());
    // Checks the value behind the caption for one runner: "3-1" is held as 3 to one. Runner 1's
    // check uses the caption, so the two together cover both members.
    EXPECT_EQ(read->board[2]->toOne, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, BoardHeadings,
                         ::testing::Values("Board", "Board Odds", "Win Odds", "WIN ODDS", "Tote",
                                           "Tote Odds"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // blanks are dropped: "Board Odds" becomes "BoardOdds". Upper and
                             // lower case are kept, which is what keeps "WinOdds" and "WINODDS"
                             // apart; two equal names would be rejected when the tests are
                             // registered.
                             std::string name;
                             for (const char c : std::string(info.param)) {
                                 if (c != ' ') name += c;
                             }
                             return name;
                         });

// An empty board text has a meaning of its own: the screen must be refused, and why then holds the
// reason. "- -" instead means the screen is read and neither runner has odds, so the two must not
// be mixed up when a case is added.
struct OddsColumnCase {
    const char* name;
    const char* text;   // runners 1 and 2, the Double's will pays $10 and $12
    const char* board;  // runner 1's and 2's board odds, "-" for none, or "" where refused
    const char* why;
};

void PrintTo(const OddsColumnCase& c, std::ostream* os) {
    *os << c.name;
}

class OddsColumns : public ::testing::TestWithParam<OddsColumnCase> {};

// A screen's "Odds" column is the board, as the tabs' board reader takes it, but in Tallyrun's
// own tables, whose "Odds" are its figures of a pool: read past there, never the board.
TEST_P(OddsColumns, AreTheBoardButInTheProgramsOwnTables) {
    const Expected<Screen> read = ReadScreen(GetParam().text, 14);
    // Looks at the first character to tell the refused case from the others. The return is needed,
    // because a refused result has no screen for the lines below to read.
    if (*GetParam().board == '\0') {
        ASSERT_FALSE(read);
        EXPECT_EQ(read.why(), GetParam().why);
        return;
    }
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    std::string board;
    for (std::size_t r = 1; r <= 2; ++r) {
        // Joins the two captions with one blank, and a dash stands for a runner without odds: odds
        // of 5-2 for runner 1 alone give "5-2 -". One comparison then covers both runners and
        // shows both on failure.
        board += std::string(r > 1 ? " " : "") + (read->board[r] ? read->board[r]->caption : "-");
    }
    // For the site's decimal odds the caption is already converted: 4.00 is expected as "4-1" and
    // 5.00 as "5-1".
    EXPECT_EQ(board, GetParam().board);
    // The will pays are checked in the odds cases too, because an "Odds" column that is read past
    // must not shift the amounts: $10 stays 1000 cents for runner 1.
    EXPECT_EQ(read->pools.at(0).willPays[1], 1000);
    EXPECT_EQ(read->pools.at(0).willPays[2], 1200);
}

// What differs between "Odds" as the board and "Odds" as a figure is the company it keeps: the own
// tables also head "Chance" and "Fair odds". In "OwnRaceTableWithItsBoard" the 3-1 under "Odds" is
// passed over and the 5-2 under "Board" is taken, while a site's "Odds" next to "Board" is
// refused, as either could be meant.
INSTANTIATE_TEST_SUITE_P(
    Table, OddsColumns,
    ::testing::Values(
        OddsColumnCase{"SitesOddsAreTheBoard", "#  $2 DBL  Odds\n1  $10  5-2\n2  $12  9-2\n",
                       "5-2 9-2", ""},
        OddsColumnCase{"SitesDecimalOdds", "#\t$2 DBL\tOdds\n1\t$10\t4.00\n2\t$12\t5.00\n",
                       "4-1 5-1", ""},
        OddsColumnCase{"OwnRaceTable",
                       "#\t$2 Double\tOdds\tChance\tFair odds\n1\t$10\t4.00\t54.55%\t0.83\n"
                       "2\t$12\t5.00\t45.45%\t1.20\n",
                       "- -", ""},
        OddsColumnCase{"OwnRaceTableWithBetLines",
                       "#  $2 Double  Odds  Chance  Fair odds\n1  $10  3-1  54.55%  0.83\n"
                       "2  $12  4-1  45.45%  1.20\n",
                       "- -", ""},
        OddsColumnCase{"OwnRaceTableWithItsBoard",
                       "#\t$2 Double\tOdds\tChance\tFair odds\tBoard\tEdge\n"
                       "1\t$10\t3-1\t54.55%\t0.83\t5-2\t+91%\n2\t$12\t4-1\t45.45%\t1.20\t-\t-\n",
                       "5-2 -", ""},
        OddsColumnCase{"OddsBesideTheBoard",
                       "#\t$2 DBL\tOdds\tBoard\n1\t$10\t5-2\t3-1\n2\t$12\t9-2\t5-1\n", "",
                       "line 1: names two columns of board odds, \"Odds\" and \"Board\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The morning text is the heading exactly as it stands in the case's screen. The message quotes
// it, so "M.L." and "ML" lead to different expected messages.
struct MorningLineCase {
    const char* name;
    const char* text;     // runners 1 and 2, the Double's will pays $10 and $12
    const char* board;    // runner 1's and 2's board odds, "-" for none
    const char* morning;  // the morning line's column, as headed
};

void PrintTo(const MorningLineCase& c, std::ostream* os) {
    *os << c.name;
}

// Unlike the own tables' "Odds", which are passed over in silence, this column leaves a note in
// readPast. The reported list stays empty, since no row was lost.
class MorningLineColumns : public ::testing::TestWithParam<MorningLineCase> {};

// A morning line is the track's odds before the betting: read past and said, never the board,
// even where it is the screen's only odds.
TEST_P(MorningLineColumns, AreReadPastAndSaid) {
    const MorningLineCase& c = GetParam();
    const Expected<Screen> read = ReadScreen(c.text, 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    ASSERT_EQ(read->pools.size(), 1u);
    EXPECT_EQ(read->pools[0].willPays[1], 1000);
    EXPECT_EQ(read->pools[0].willPays[2], 1200);
    std::string board;
    for (std::size_t r = 1; r <= 2; ++r) {
        board += std::string(r > 1 ? " " : "") + (read->board[r] ? read->board[r]->caption : "-");
    }
    EXPECT_EQ(board, c.board);
    // One note for the column, not one per row: both runners have a morning line, yet a single
    // entry is expected. It carries the heading's line, 1.
    ASSERT_EQ(read->readPast.size(), 1u);
    EXPECT_EQ(read->readPast[0].line, 1);
    EXPECT_EQ(read->readPast[0].why, "the \"" + std::string(c.morning) +
                                         "\" column is the morning line, left out: it is not "
                                         "the board's odds");
}

// In the first case the rows are crossed: Alpha has post 2 and program 1, so $10 is runner 1's. In
// "BesideTheBoardsOdds" runner 1 has 8-1 in the morning line and 5-2 on the board, and 5-2 must
// win although it comes later in the row.
INSTANTIATE_TEST_SUITE_P(
    Table, MorningLineColumns,
    ::testing::Values(
        MorningLineCase{"BesideThePostAndProgram",
                        "PP\tPgm\tHorse\tM/L\t$2 DBL\n2\t1\tAlpha\t5-2\t$10\n1\t2\tBravo\t3-1\t"
                        "$12\n",
                        "- -", "M/L"},
        MorningLineCase{"BesideTheBoardsOdds",
                        "#\tML\t$2 DBL\tOdds\n1\t8-1\t$10\t5-2\n2\t3-1\t$12\t9-2\n", "5-2 9-2",
                        "ML"},
        MorningLineCase{"DottedAndPadded",
                        "#  Horse  M.L.  $2 DBL\n1  Alpha  5-2   $10\n2  Bravo  3-1   $12\n", "- -",
                        "M.L."},
        MorningLineCase{"InWordsAfterThePool",
                        "#\t$2 DBL\tMorning Line\n1\t$10\t5-2\n2\t$12\t3-1\n", "- -",
                        "Morning Line"}),
    [](const auto& info) { return std::string(info.param.name); });

// The vectors are in the order of the heading's columns, left to right: pools lists those read as
// pools and readPast those passed over. Their sizes together equal the number of columns after the
// runner's.
struct JackpotCase {
    const char* name;
    const char* heading;  // over rows of runner 1 and 2: "$500", "$50,000" under every column
    std::vector<WagerKind> pools;
    std::vector<std::string> readPast;
};

void PrintTo(const JackpotCase& c, std::ostream* os) {
    *os << c.name;
}

class JackpotColumns : public ::testing::TestWithParam<JackpotCase> {};

// A jackpot's or carryover's column is no pool's will pays: read past, and said; the pools beside
// it are read as without it.
TEST_P(JackpotColumns, AreReadPastAndSaid) {
    const JackpotCase& c = GetParam();
    std::string text = std::string(c.heading) + "\n";
    // The number of tabs in the heading equals the number of cells that follow the runner.
    // "#\t$.20 Pick 6\t$.20 Pick 6 Jackpot" has two, so the row for runner 1 becomes
    // "1\t$500\t$500". The cast is there because std::count returns a signed number.
    const std::size_t cells = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t'));
    for (const char* runner : {"1", "2"}) {
        text += runner;
        // The same amount goes under all the columns, so a jackpot's cell looks just like a will
        // pay. The heading is then the only thing that tells the columns apart, and that is what
        // is being tested.
        for (std::size_t i = 0; i < cells; ++i) text += runner[0] == '1' ? "\t$500" : "\t$50,000";
        text += "\n";
    }
    const Expected<Screen> read = ReadScreen(text, 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    ASSERT_EQ(read->pools.size(), c.pools.size());
    for (std::size_t p = 0; p < c.pools.size(); ++p) {
        EXPECT_EQ(read->pools[p].wager, c.pools[p]);
        // $500 is 50,000 cents and $50,000 is 5,000,000. Because the columns are equal, these two
        // lines cannot show a swap between columns; the wager check before them and the pool count
        // do that.
        EXPECT_EQ(read->pools[p].willPays[1], 50'000);
        EXPECT_EQ(read->pools[p].willPays[2], 5'000'000);
    }
    // With no jackpot in the heading the expected list is empty, so this line is the whole check
    // and the loop below does not run.
    ASSERT_EQ(read->readPast.size(), c.readPast.size());
    for (std::size_t i = 0; i < c.readPast.size(); ++i) {
        EXPECT_EQ(read->readPast[i].line, 1);
        EXPECT_EQ(read->readPast[i].why, "the \"" + c.readPast[i] +
                                             "\" column is a jackpot or carryover, read past: "
                                             "only a pool's will pays count");
    }
}

// The word alone decides, not a unit or a wager in front of it: "$.20 Pick 6 Jackpot" names both
// and still is no pool. Upper case and the hyphen in "Carry-Over" are taken too, and the column
// may come before the pools, as in "CarryoverFirst".
INSTANTIATE_TEST_SUITE_P(
    Table, JackpotColumns,
    ::testing::Values(
        JackpotCase{"PoolAndItsJackpot",
                    "#\t$.20 Pick 6\t$.20 Pick 6 Jackpot",
                    {WagerKind::kPick6},
                    {"$.20 Pick 6 Jackpot"}},
        JackpotCase{"PlainJackpot", "#\t$2 DBL\tJackpot", {WagerKind::kDailyDouble}, {"Jackpot"}},
        JackpotCase{"CarryoverFirst",
                    "#\tCarryover\t$1 PK3\t$.50 PK4",
                    {WagerKind::kPick3, WagerKind::kPick4},
                    {"Carryover"}},
        JackpotCase{"CarryOverHyphened",
                    "#\t$1 PK6\tPick 6 Carry-Over\tJACKPOT",
                    {WagerKind::kPick6},
                    {"Pick 6 Carry-Over", "JACKPOT"}},
        JackpotCase{
            "NoJackpot", "#\t$1 PK6\t$2 DBL", {WagerKind::kPick6, WagerKind::kDailyDouble}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// All the expected values describe runner 2 except the two lists of numbers: scratched holds
// runners, while unread holds pool positions counted from 0. So {0, 1} in unread means the Daily
// Double and the Pick-3.
struct ScratchCase {
    const char* name;
    const char* rows;  // under "#  Horse  $2 DBL  $1 PK3  $.50 PK4", padded or tabbed
    bool tabbed;
    std::vector<int> scratched;  // the runners read as scratched
    std::vector<Cents> runner2;  // runner 2's will pay in each pool
    const char* why;             // runner 2's line (3) reported, or empty
    std::vector<int> unread;     // the pools missing a runner
};

void PrintTo(const ScratchCase& c, std::ostream* os) {
    *os << c.name;
}

class Scratches : public ::testing::TestWithParam<ScratchCase> {};

// A scratch in every pool is a scratch, and one "SCR" for the whole row is; a runner scratched in
// one pool and priced in another contradicts the screen: reported, its will pays left out, and
// every pool of the two kinds counts in no consensus.
TEST_P(Scratches, AreReadWholeOrReported) {
    const ScratchCase& c = GetParam();
    const std::string heading =
        c.tabbed ? "#\tHorse\t$2 DBL\t$1 PK3\t$.50 PK4\n" : "#  Horse  $2 DBL  $1 PK3  $.50 PK4\n";
    const std::string first = c.tabbed ? "1\tSea Bird\t$24.60\t$40.00\t$80.00\n"
                                       : "1  Sea Bird  $24.60  $40.00  $80.00\n";
    const Expected<Screen> read = ReadScreen(heading + first + c.rows, 14);
    ASSERT_TRUE(read) << read.why();
    std::vector<int> scratched;
    // Goes through all 14 runners and not just runner 2, so a scratch that lands on another
    // runner, for example on the 66 of "Route 66", would show in the list.
    for (int r = 1; r <= 14; ++r) {
        if (read->scratched[static_cast<std::size_t>(r)]) scratched.push_back(r);
    }
    EXPECT_EQ(scratched, c.scratched);
    ASSERT_EQ(read->pools.size(), 3u);
    std::vector<Cents> runner2;
    std::vector<int> unread;
    for (std::size_t p = 0; p < 3; ++p) {
        runner2.push_back(read->pools[p].willPays[2]);
        // The expression gives 2460 for the first pool, 4000 for the second and 8000 for the
        // third, that is $24.60, $40.00 and $80.00. Runner 1 must keep them whatever happens to
        // runner 2.
        EXPECT_EQ(read->pools[p].willPays[1], p == 0 ? 2460 : 4000 * static_cast<Cents>(p));
        if (!read->pools[p].unread.empty()) {
            EXPECT_EQ(read->pools[p].unread, std::vector<int>{3});
            unread.push_back(static_cast<int>(p));
        }
    }
    EXPECT_EQ(runner2, c.runner2);
    EXPECT_EQ(unread, c.unread);
    if (std::string(c.why).empty()) {
        EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    } else {
        ASSERT_EQ(read->reported.size(), 1u);
        EXPECT_EQ(read->reported[0].line, 3);
        EXPECT_EQ(read->reported[0].why, c.why);
    }
}

// In "ScratchedAndPriced" the third cell is empty, so the Pick-4 takes no part in the
// contradiction and stays out of {0, 1}. "PricedEmptyElsewhere" is the counterpart: amounts with
// an empty cell between them are no contradiction, and $12.00 and $90 are kept.
// "TabbedScratchAndEmpty" shows that one SCR among empty cells and dashes scratches the runner.
INSTANTIATE_TEST_SUITE_P(
    Table, Scratches,
    ::testing::Values(
        ScratchCase{"EveryPool", "2  Big Red  SCR  SCR  SCR\n", false, {2}, {0, 0, 0}, "", {}},
        ScratchCase{"OneForTheRow", "2  Big Red  SCR\n", false, {2}, {0, 0, 0}, "", {}},
        ScratchCase{"OneForTheRowSingleSpaced",
                    "2 Big Red SCR\n3 Blue Moon $9 $18 $36\n",
                    false,
                    {2},
                    {0, 0, 0},
                    "",
                    {}},
        ScratchCase{
            "OneForTheRowNameDigits", "2  Route 66  Scratched\n", false, {2}, {0, 0, 0}, "", {}},
        ScratchCase{"OneForTheRowUnnamed", "2  SCR\n", false, {2}, {0, 0, 0}, "", {}},
        ScratchCase{"TabbedEveryPool", "2\tBig Red\tSCR\tscr\tSCR\n", true, {2}, {0, 0, 0}, "", {}},
        ScratchCase{
            "TabbedScratchAndEmpty", "2\tBig Red\tSCR\t\t-\n", true, {2}, {0, 0, 0}, "", {}},
        ScratchCase{"ScratchedAndPriced",
                    "2\tBig Red\tSCR\t$40\t\n",
                    true,
                    {},
                    {0, 0, 0},
                    "runner 2 is scratched in the Daily Double but has a will pay in the Pick-3: "
                    "the screen contradicts itself",
                    {0, 1}},
        ScratchCase{"PricedInTwo",
                    "2  Big Red  $12.00  SCR  $90\n",
                    false,
                    {},
                    {0, 0, 0},
                    "runner 2 is scratched in the Pick-3 but has a will pay in the Daily Double "
                    "and the Pick-4: the screen contradicts itself",
                    {0, 1, 2}},
        ScratchCase{"PricedEmptyElsewhere",
                    "2\tBig Red\t$12.00\t\t$90\n",
                    true,
                    {},
                    {1200, 0, 9000},
                    "",
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list of one pool without a heading takes its scratches as a screen does, and a scratch past
// the field is reported, not dropped.
struct PoolListScratchCase {
    const char* name;
    const char* text;
    // Needed per case because the last one reads against 15, so that runner 16 falls one past the
    // end.
    int field;
    std::vector<int> scratched;
    const char* why;  // line 2 reported, or empty
};

class PoolListScratches : public ::testing::TestWithParam<PoolListScratchCase> {};

TEST_P(PoolListScratches, AreTakenOrReported) {
    const PoolListScratchCase& c = GetParam();
    // The last argument is the unit in cents, 50 for $.50. It is the caller's default for a list
    // that names none itself.
    const Expected<Screen> read = ReadPoolList(c.text, c.field, WagerKind::kPick4, 50);
    ASSERT_TRUE(read) << read.why();
    std::vector<int> scratched;
    // Runs to the highest runner number the tables allow and not just to the case's field. In
    // "PastTheField" this is what would reveal a scratch stored for runner 16 in a field of 15.
    for (int r = 1; r <= kMostRunners; ++r) {
        if (read->scratched[static_cast<std::size_t>(r)]) scratched.push_back(r);
    }
    EXPECT_EQ(scratched, c.scratched);
    ASSERT_EQ(read->pools.size(), 1u);
    EXPECT_EQ(read->pools[0].willPays[1], 141020);
    EXPECT_EQ(read->pools[0].willPays[2], 46010);
    if (std::string(c.why).empty()) {
        EXPECT_TRUE(read->reported.empty()) << SummarizeReported(read->reported);
    } else {
        ASSERT_EQ(read->reported.size(), 1u);
        EXPECT_EQ(read->reported[0].line, 2);
        EXPECT_EQ(read->reported[0].why, c.why);
    }
}

// "ValuesThenRunners" turns the pairs round, so "SCR 3" must be read as a scratch of runner 3 in
// the value's place. In all the cases the scratch lies between two priced rows, which shows that
// reading goes on after it.
INSTANTIATE_TEST_SUITE_P(
    Table, PoolListScratches,
    ::testing::Values(
        PoolListScratchCase{"Pairs", "1 $1,410.20\n3 SCR\n2 $460.10\n", 14, {3}, ""},
        PoolListScratchCase{"Scratched", "1 $1,410.20\n3 scratched\n2 $460.10\n", 14, {3}, ""},
        PoolListScratchCase{"ValuesThenRunners", "$1,410.20 1\nSCR 3\n$460.10 2\n", 14, {3}, ""},
        PoolListScratchCase{"PastTheField",
                            "1 $1,410.20\n16 SCR\n2 $460.10\n",
                            15,
                            {},
                            "runner 16 is outside the field of 15"}),
    [](const auto& info) { return std::string(info.param.name); });

// The outer vector has one entry per pool in the heading's order, and the inner one holds line
// numbers of the text. An empty inner vector means that pool lost nothing.
struct UnreadCase {
    const char* name;
    const char* text;
    std::vector<std::vector<int>> unread;  // per pool, the lines it could not read
};

void PrintTo(const UnreadCase& c, std::ostream* os) {
    *os << c.name;
}

class RowsLeftOutOfAPool : public ::testing::TestWithParam<UnreadCase> {};

// A pool whose column left out a runner's row names the row's line; a runner outside the field,
// a title or an empty cell leaves nothing unread.
TEST_P(RowsLeftOutOfAPool, AreNamedByPool) {
    const UnreadCase& c = GetParam();
    // The field is 8 for all the cases, which is what puts runner 9 outside in "OutsideTheField".
    // The other cases use runners 1 to 3 and do not depend on it.
    const Expected<Screen> read = ReadScreen(c.text, 8);
    ASSERT_TRUE(read) << read.why();
    // The sizes must agree before the loop, which indexes both lists with the same number.
    ASSERT_EQ(read->pools.size(), c.unread.size());
    for (std::size_t p = 0; p < c.unread.size(); ++p) {
        EXPECT_EQ(read->pools[p].unread, c.unread[p]) << read->pools[p].column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RowsLeftOutOfAPool,
    ::testing::Values(
        UnreadCase{
            "ACellRefused", "#\t$2 DBL\t$1 PK3\n1\t$6.40\t$12O.00\n2\t$24.60\t$120\n", {{}, {2}}},
        UnreadCase{"ACellAndARow",
                   "#\t$2 DBL\t$1 PK3\t$.50 PK4\n1\t$6.40\t$2\t$300\n2\t$24.60\t$120\t$1,"
                   "200\n3\tx\t$150\t$15OO\n",
                   {{4}, {2, 4}, {4}}},
        UnreadCase{"ARowOfNoShape",
                   "Pgm  Horse  $2 DBL  $1 PK3\n1    Sea Bird    $24.60    $40.00\n3    Apollo 11 "
                   "   $30.00\n",
                   {{3}, {3}}},
        UnreadCase{"CoupledDisagrees",
                   "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n1A\t$24.60\t$90\n2\t$5\t$6\n",
                   {{}, {3}}},
        UnreadCase{"OutsideTheField", "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$100\n9\t$5\t$6\n", {{}, {}}},
        UnreadCase{"TitleAndEmptyCells",
                   "Race 7 Will Pays\n#\t$2 DBL\t$1 PK3\n1\t$24.60\t\n2\tSCR\tSCR\n3\t-\t$6\n",
                   {{}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen, a list of one pool or a race's board in UTF-16 (a mark or a zero at every other
// byte) is refused whole, saying so.
TEST(ScreenReader, RefusesUtf16SayingSo) {
    const std::string why = "the text is UTF-16, not UTF-8: save or copy it as UTF-8";
    // Turns plain ASCII into UTF-16 bytes. For "1" the little-endian form is the byte '1' and then
    // a zero, the big-endian form a zero and then '1'; the mark in front is optional. This works
    // for ASCII input only, since the other byte is simply set to zero.
    const auto utf16 = [](std::string_view ascii, bool little, bool mark) {
        std::string text = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
        // The two characters are given as a braced list so that the zero byte becomes part of the
        // string. A C string literal would end at that byte and lose it.
        for (const char c : ascii) text += little ? std::string{c, '\0'} : std::string{'\0', c};
        return text;
    };
    // The two loops give four encodings. Without the mark the reader has just the zero bytes to go
    // by, so those two runs test the detection by content.
    for (const bool little : {true, false}) {
        for (const bool mark : {true, false}) {
            const std::string screen =
                utf16("#\t$2 DBL\t$1 PK4\n1\t$24\t$1,410.20\n", little, mark);
            const Expected<Screen> read = ReadScreen(screen, 14);
            ASSERT_FALSE(read) << little << mark;
            EXPECT_EQ(read.why(), why);
            const Expected<Screen> list =
                ReadPoolList(utf16("3-1-5-1 $1,410.20\n", little, mark), 14, WagerKind::kPick4, 50);
            ASSERT_FALSE(list) << little << mark;
            EXPECT_EQ(list.why(), why);
            // The board reader reports a refusal in a member of its result, not through an
            // Expected, so there is nothing to test for success first. All three readers must give
            // the same sentence.
            const RaceBoard board = ReadRaceBoard(utf16("1 5-2\n", little, mark), 20);
            EXPECT_EQ(board.refusal, why);
        }
    }
}

TEST(ScreenReader, AListOfOnePoolNamesItsRowsLeftOut) {
    const Expected<Screen> read =
        ReadPoolList("1 $24.60\n2 $12O\n3 $8\n", 8, WagerKind::kPick4, 50);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 1u);
    EXPECT_EQ(read->pools[0].unread, std::vector<int>{2});
    EXPECT_EQ(ConsensusNote(read->pools[0]),
              "the Pick-4 is left out of the consensus: line 2 was not read");
}

// An empty willPays marks a text that must be refused, so a case that is read has to list at least
// one amount. The refusal is only a part of the reason, because the full messages here are long.
struct WinnersListCase {
    const char* name;
    WagerKind wager;
    const char* text;
    std::vector<std::pair<int, Cents>> willPays;  // empty where the text is refused
    const char* refusal;                          // part of the reason, where refused
};

void PrintTo(const WinnersListCase& c, std::ostream* os) {
    *os << c.name;
}

class WinnersLists : public ::testing::TestWithParam<WinnersListCase> {};

// A list of one pool as its pool's screen writes it: the same earlier winners, then the runner.
TEST_P(WinnersLists, ReadTheRunnerAfterTheWinners) {
    const WinnersListCase& c = GetParam();
    // The wager's own default unit is passed, looked up per case. None of the expectations looks
    // at the unit; the titles that carry one, such as "$1 Pick 5", must merely be read.
    const Expected<Screen> read = ReadPoolList(c.text, 14, c.wager, WagerOf(c.wager).defaultUnit);
    if (c.willPays.empty()) {
        ASSERT_FALSE(read) << "read, not refused";
        // Searches for the expected part in the reason. The full reason is printed on failure,
        // which helps when its wording has changed.
        EXPECT_NE(read.why().find(c.refusal), std::string::npos) << read.why();
        return;
    }
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 1u);
    EXPECT_TRUE(read->reported.empty()) << SummarizeReported(read->reported);
    // The braces set all entries to zero. Filling in the listed runners and comparing whole tables
    // then also proves that no other runner received an amount.
    FieldTable<Cents> expected{};
    for (const auto& [runner, cents] : c.willPays)
        expected[static_cast<std::size_t>(runner)] = cents;
    EXPECT_EQ(read->pools[0].willPays, expected);
    // A scratch does not make a pool incomplete: "PickFour" has "3-1-5-9 SCR" as its last line and
    // must still be whole.
    EXPECT_TRUE(read->pools[0].Whole());
}

// The last number of a line is the runner and those before it are the earlier winners: "5-14
// $112.00" is runner 14 after winner 5. The count must fit the wager, so "1-1-1" has two winners
// where a Pick-4 needs three. The winners must also stay the same from line to line: "1-1"
// followed by "2-2" changes them and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, WinnersLists,
    ::testing::Values(WinnersListCase{"DoubleAfterWinnerOne",
                                      WagerKind::kDailyDouble,
                                      "1-1 $24.60\n1-2 $8.20\n1-3 $11.40\n",
                                      {{1, 2460}, {2, 820}, {3, 1140}},
                                      ""},
                      WinnersListCase{"DoubleAfterWinnerFive",
                                      WagerKind::kDailyDouble,
                                      "5-2 $20\n5-3 $30\n5-14 $112.00\n",
                                      {{2, 2000}, {3, 3000}, {14, 11200}},
                                      ""},
                      WinnersListCase{"PickThree",
                                      WagerKind::kPick3,
                                      "3-1-5 $120\n3-1-6 $80.40\n",
                                      {{5, 12000}, {6, 8040}},
                                      ""},
                      WinnersListCase{"PickFour",
                                      WagerKind::kPick4,
                                      "3-1-5-1 $1,410.20\n3-1-5-2 $610.00\n3-1-5-9 SCR\n",
                                      {{1, 141020}, {2, 61000}},
                                      ""},
                      WinnersListCase{"TwoWinnersAreAGrid",
                                      WagerKind::kDailyDouble,
                                      "1-1 $24.60\n2-2 $8.20\n",
                                      {},
                                      "more than one winner"},
                      WinnersListCase{"APickThreesLineOnThePickFour",
                                      WagerKind::kPick4,
                                      "1-1-1 $24.60\n",
                                      {},
                                      "as a Pick-3's will pays do: a "
                                      "Pick-4's name three (\"3-1-5-1\")"},
                      WinnersListCase{"PickFourUnderItsTitle",
                                      WagerKind::kPick4,
                                      "Pick 4 Will Pays\n3-1-5-1 $1,410.20\n3-1-5-2 "
                                      "$300.00\n",
                                      {{1, 141020}, {2, 30000}},
                                      ""},
                      WinnersListCase{"PickFourSlashed",
                                      WagerKind::kPick4,
                                      "3/1/5/1 $1,410.20\n3/1/5/2 $300.00\n",
                                      {{1, 141020}, {2, 30000}},
                                      ""},
                      WinnersListCase{"PickFourUnderARaceTitle",
                                      WagerKind::kPick4,
                                      "Race 9 Will Pays\n3-1-5-4 $88\n",
                                      {{4, 8800}},
                                      ""},
                      WinnersListCase{"PickFiveUnderItsTitle",
                                      WagerKind::kPick5,
                                      "$1 Pick 5 Will Pays\n2-7-1-1-3 $5,210\n2-7-1-1-6 "
                                      "SCR\n2-7-1-1-9 $640.40\n",
                                      {{3, 521000}, {9, 64040}},
                                      ""},
                      WinnersListCase{"PickSixUnderItsTitleSlashed",
                                      WagerKind::kPick6,
                                      "Pick 6 Will Pays\n1/2/3/4/5/6 $12,000\n1/2/3/4/5/14 "
                                      "$9,000.50\n",
                                      {{6, 1200000}, {14, 900050}},
                                      ""},
                      WinnersListCase{"DoubleUnderItsTitle",
                                      WagerKind::kDailyDouble,
                                      "Daily Double Will Pays\n1-1 $24\n1-2 $30\n",
                                      {{1, 2400}, {2, 3000}},
                                      ""},
                      WinnersListCase{"PickThreeUnderItsTitle",
                                      WagerKind::kPick3,
                                      "Pick 3 ($1)\n3-1-5 $120\n3-1-6 $80\n",
                                      {{5, 12000}, {6, 8000}},
                                      ""},
                      WinnersListCase{"PickFourAfterTwoSetsOfWinners",
                                      WagerKind::kPick4,
                                      "Pick 4 Will Pays\n3-1-5-1 $1,410.20\n3-1-6-2 $300\n",
                                      {},
                                      "follow more than one winner of legs 1 to 3: 3-1-5 and "
                                      "3-1-6"},
                      WinnersListCase{"PickSixAfterTwoSetsOfWinners",
                                      WagerKind::kPick6,
                                      "1-2-3-4-5-6 $12,000\n1-2-3-4-6-7 $9,000\n",
                                      {},
                                      "follow more than one winner of legs 1 to 5: 1-2-3-4-5 "
                                      "and 1-2-3-4-6"},
                      WinnersListCase{"APickFoursLinesOnThePickFive",
                                      WagerKind::kPick5,
                                      "Pick 5 Will Pays\n3-1-5-1 $1,410.20\n3-1-5-2 $300\n",
                                      {},
                                      "names three earlier winners in \"3-1-5-1\", as a "
                                      "Pick-4's will pays do: a Pick-5's name four "
                                      "(\"3-1-5-1-2\")"},
                      WinnersListCase{"APickSixsLineOnThePickFour",
                                      WagerKind::kPick4,
                                      "Pick 4 Will Pays\n3/1/5/1/2/4 $1,410.20\n",
                                      {},
                                      "names five earlier winners in \"3/1/5/1/2/4\", as a "
                                      "Pick-6's will pays do: a Pick-4's name three"},
                      WinnersListCase{"ADoublesLinesOnThePickFourTitled",
                                      WagerKind::kPick4,
                                      "Pick 4 Will Pays\n1-1 $24\n1-2 $30\n",
                                      {},
                                      "names one earlier winner in \"1-1\", "
                                      "as a Daily Double's will pays do"}),
    [](const auto& info) { return std::string(info.param.name); });

// The unit decides what is expected: above 0 the list is read at that unit, at 0 it is refused for
// the reason given. A real unit is never 0 in these cases, so the value is free to carry that
// meaning.
struct PoolListCase {
    const char* name;
    WagerKind wager;  // of the list, at $.50 where the heading names no unit
    const char* heading;
    Cents unit;       // read, 0 where the text is refused
    const char* why;  // where refused
};

void PrintTo(const PoolListCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolListHeadings : public ::testing::TestWithParam<PoolListCase> {};

// A list of one pool is read under a heading of its wager, or of a will pay's column that names
// none, at the unit it names; under another wager's, it is refused whole.
TEST_P(PoolListHeadings, ReadAtTheirUnitOrRefused) {
    const PoolListCase& c = GetParam();
    const Expected<Screen> read =
        ReadPoolList(std::string(c.heading) + "\n1 $24.60\n2 $8.20\n", 14, c.wager, 50);
    if (c.unit == 0) {
        ASSERT_FALSE(read) << "read " << read->pools.size() << " pools";
        EXPECT_EQ(read.why(), c.why);
        return;
    }
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported.front().why;
    ASSERT_EQ(read->pools.size(), 1u);
    EXPECT_EQ(read->pools[0].wager, c.wager);
    // A result of 50 can come from the fallback or from the heading, so the cases that test a
    // written unit use 100 or 20, which only the heading can supply.
    EXPECT_EQ(read->pools[0].unit, c.unit);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    EXPECT_EQ(read->pools[0].willPays[2], 820);
}

// Short names for the table below, where these two wagers appear in most rows.
constexpr auto kPick3 = WagerKind::kPick3;
constexpr auto kPick4 = WagerKind::kPick4;

// "Pick 6 Carryover $250,000" has an amount but no unit and stays at the fallback of 50, while
// "$.20 Pick 6 Will Pays Carryover $250,000" gives 20. A bare figure is refused and not guessed
// at: "Pick 4 50" could mean 50 cents or 50 dollars. Track names pass, but "half dollar" does not,
// because it talks of money in words the reader cannot turn into a unit.
INSTANTIATE_TEST_SUITE_P(
    Table, PoolListHeadings,
    ::testing::Values(
        PoolListCase{"ItsWager", kPick4, "Pick 4 $1", 100, ""},
        PoolListCase{"WillPayColumn", kPick3, "#  Will Pay", 50, ""},
        PoolListCase{"WillPayColumnWithItsUnit", kPick4, "#  $1 Will Pay", 100, ""},
        PoolListCase{"WillPayColumnBesideNames", kPick3, "#\tHorse\tWill Pay", 50, ""},
        PoolListCase{"WillPaysTitle", kPick4, "$1 Will Pays", 100, ""},
        // A carryover's or jackpot's amount in the heading is no unit; the unit written is.
        PoolListCase{"CarryoverInParentheses", kPick4, "$1 Pick 4 Will Pays (Carryover $12,400)",
                     100, ""},
        PoolListCase{"CarryoverAfter", WagerKind::kPick6,
                     "$.20 Pick 6 Will Pays Carryover $250,000", 20, ""},
        PoolListCase{"JackpotAfterTheUnit", WagerKind::kPick6, "Pick 6 ($.20) Jackpot $250,000", 20,
                     ""},
        PoolListCase{"CarryoverNoUnit", WagerKind::kPick6, "Pick 6 Carryover $250,000", 50, ""},
        PoolListCase{"AnotherWager", kPick4, "Pick 3 $.50", 0,
                     "line 1: the list's heading names the Pick-3, not the Pick-4"},
        PoolListCase{"TheDouble", kPick3, "DD", 0,
                     "line 1: the list's heading names the Daily Double, not the Pick-3"},
        PoolListCase{"ANeighbour", WagerKind::kPick5, "Pick 4 $.50", 0,
                     "line 1: the list's heading names the Pick-4, not the Pick-5"},
        PoolListCase{"TrackTitle", kPick4, "Belmont Park Pick 4 Will Pays", 50, ""},
        PoolListCase{"ListOnTheTitlesLine", kPick4, "Pick 4 Will Pays 3-1-5-1 $1,410.20", 0,
                     "line 1: the will pays are on the heading's line, from \"3-1-5-1\": write "
                     "them on the lines below the heading"},
        PoolListCase{"PaddedTitle", kPick4, "Belmont Park  Pick 4  ($1)", 100, ""},
        PoolListCase{"TabbedTitle", kPick4, "Pick 4\t$1", 100, ""},
        PoolListCase{"PaddedWordsOfTheWager", kPick4, "Pick  4  Will Pays", 50, ""},
        PoolListCase{"PaddedAnotherWager", kPick4, "Pick 3  $.50", 0,
                     "line 1: the list's heading names the Pick-3, not the Pick-4"},
        PoolListCase{"TrackAndRaceTitle", kPick3, "Saratoga Race 9 Pick 3 ($1)", 100, ""},
        PoolListCase{"TrackAndAMoneyWord", kPick3, "Belmont Pick 3 half dollar", 0,
                     "line 1: the heading's \"half\" names no wager or unit that this reader "
                     "knows, in the \"Belmont Pick 3 half dollar\" title"},
        PoolListCase{"ANumberInParentheses", kPick3, "Pick 3 (1)", 0,
                     "line 1: the heading's \"1\" names no wager or unit that this reader "
                     "knows, in the \"Pick 3 (1)\" title"},
        PoolListCase{"AWordNoUnitsTitle", kPick4, "Pick 4 50", 0,
                     "line 1: the heading's \"50\" names no wager or unit that this reader "
                     "knows, in the \"Pick 4 50\" title"},
        PoolListCase{"AWordNoUnitsColumn", kPick4, "#\t.50 PK4", 0,
                     "line 1: the heading's \".50\" names no wager or unit that this reader "
                     "knows, in the \".50 PK4\" column"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenReader, ConsensusNoteNamesEveryLine) {
    // Built by hand, without the reader, so the wording of the note is tested apart from how lines
    // come to be unread.
    ScreenPool pool;
    pool.wager = WagerKind::kPick3;
    // A pool with nothing unread gives an empty note, which lets a caller show the note without
    // asking first.
    EXPECT_EQ(ConsensusNote(pool), "");
    pool.unread = {2, 5};
    EXPECT_EQ(ConsensusNote(pool),
              "the Pick-3 is left out of the consensus: lines 2 and 5 were not read");
    // Three lines check the list's punctuation: a comma between the first two and "and" before the
    // last. Two lines above need no comma.
    pool.unread = {2, 5, 7};
    EXPECT_EQ(ConsensusNote(pool),
              "the Pick-3 is left out of the consensus: lines 2, 5 and 7 were not read");
}

struct NameDigitsCase {
    const char* name;
    const char* row;
};

void PrintTo(const NameDigitsCase& c, std::ostream* os) {
    *os << c.name;
}

// The danger in these rows is a plausible misreading: "Apollo 11" followed by two amounts looks
// like three values for three pools, $11, $30 and $60.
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
    // The count in the reason shows which reading won: two will pays for three columns means that
    // the 11 or the 29 was left with the name.
    EXPECT_EQ(read->reported[0].why, "has 2 will pays for 3 columns");
    ASSERT_EQ(read->pools.size(), 3u);
    // All three pools are checked for runner 3. A row with one cell missing does not show which
    // pool it is missing from, so none of them may take an amount.
    for (const ScreenPool& pool : read->pools) {
        EXPECT_EQ(pool.willPays[3], 0) << pool.column;
    }
    // In the "Scratch" case there are two SCRs for three pools. That is neither one for the whole
    // row nor one per pool, so the runner is not taken as scratched.
    EXPECT_FALSE(read->scratched[3]);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    // Runner 4's $48.00 in the third pool, together with runner 1's $24.60 in the first, ties down
    // both ends of the good rows.
    EXPECT_EQ(read->pools[2].willPays[4], 4800);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameDigitsRows,
    ::testing::Values(NameDigitsCase{"EmptyCell", "3    Apollo 11    $30.00    $60.00"},
                      NameDigitsCase{"Scratch", "3    Track 29        SCR       SCR"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers two kinds of title that the reader treats differently in one respect only, the note. The
// screen below is the same for all of them.
struct TitleCase {
    const char* name;
    const char* title;
    bool said;  // said read past; the program's own titles are read past unsaid
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class TitlesAboveTheHeading : public ::testing::TestWithParam<TitleCase> {};

// A title naming no pool and no unit heads nothing: the pools under it are read as without it,
// and it is read past, not left out.
TEST_P(TitlesAboveTheHeading, AreReadPast) {
    const TitleCase& c = GetParam();
    const std::string text =
        std::string(c.title) + "\n#\t$2 DBL\t$.50 PK4\n1\t$24.60\t$1,200\n2\tSCR\tSCR\n3\t$8\t\n";
    const Expected<Screen> read = ReadScreen(text, 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << read->reported[0].why;
    if (c.said) {
        ASSERT_EQ(read->readPast.size(), 1u);
        EXPECT_EQ(read->readPast[0].line, 1);
        EXPECT_EQ(read->readPast[0].why, "read past, a title above the heading");
    } else {
        EXPECT_TRUE(read->readPast.empty()) << read->readPast[0].why;
    }
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].wager, WagerKind::kDailyDouble);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    EXPECT_EQ(read->pools[0].willPays[3], 800);
    EXPECT_EQ(read->pools[1].wager, WagerKind::kPick4);
    // Some titles mention a Pick 4 or a Pick 6, with or without an amount such as $250,000. The
    // unit has to come from the "$.50 PK4" column below, so it stays 50.
    EXPECT_EQ(read->pools[1].unit, 50);
    EXPECT_EQ(read->pools[1].willPays[1], 120'000);
    // The empty cell gives 0 and, as the empty reported list above shows, no complaint.
    EXPECT_EQ(read->pools[1].willPays[3], 0);
    EXPECT_TRUE(read->scratched[2]);
}

// Several titles name a wager and would head a list of that pool if they stood alone; here the
// real heading on the next line settles it. The figures in them are not read as amounts or
// runners: 6:57, "1 of 2" and $1,204,332 leave no trace in the pools.
INSTANTIATE_TEST_SUITE_P(
    Table, TitlesAboveTheHeading,
    ::testing::Values(
        TitleCase{"OneText", "Race 7 Will Pays", true},
        TitleCase{"RaceAndWillPaysPadded", "Race 12  Will Pays", true},
        TitleCase{"WillPaysOfPages", "Will Pays  (1 of 2)", true},
        TitleCase{"RaceNameTabbed", "Kentucky Derby\tWill Pays", true},
        TitleCase{"TrackAndPostTime", "Churchill Downs\tRace 11\tPost 6:57 PM", true},
        TitleCase{"ProbablesPadded", "Probable Payoffs    Race 9", true},
        TitleCase{"Pick4WillPaysPadded", "Pick 4  Will Pays", true},
        TitleCase{"DoubleWillPaysPadded", "Daily Double  Will Pays", true},
        TitleCase{"Pick3WillPaysTabbed", "Pick 3\tWill Pays", true},
        TitleCase{"TwoPoolsWillPays", "Double and Pick 3 Will Pays", true},
        TitleCase{"TwoPoolsWillPaysPadded", "Daily Double  Pick 4  Will Pays", true},
        TitleCase{"TrackAndPoolsWillPays", "Belmont Park  Daily Double  Pick 4  Will Pays", true},
        TitleCase{"TrackRaceAndPool", "Saratoga Race 9 Pick 4 Probables", true},
        TitleCase{"CarryoverNote", "Race 9  Pick 6 Carryover $250,000", true},
        TitleCase{"JackpotNote", "Pick 6 Jackpot $1,204,332", true},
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

// The row is given without its line break and stands between two named rows that are known to be
// good. A row that is left out has 0 in both amounts and a reason; a scratched one has 0 in both
// and no reason.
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
    // The heading has three cells while runner 1's row has four, the extra one being "Catch 22".
    // The digits in that name must not make it look like an amount.
    const std::string text = std::string("Pgm\t$2 DBL\t$1 PK3\n1\tCatch 22\t$10.00\t$20.00\n") +
                             c.row + "\n3\tRed Fox\t$12.40\t$30.00\n";
    const Expected<Screen> read = ReadScreen(text, 14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].willPays[1], 1000);
    EXPECT_EQ(read->pools[1].willPays[1], 2000);
    EXPECT_EQ(read->pools[0].willPays[3], 1240);
    EXPECT_EQ(read->pools[1].willPays[3], 3000);
    // For a doubtful row both amounts must be 0. Keeping the $8.20 would mean guessing which pool
    // it belongs to.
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

// The number of cells decides. "2, Top Hat, $8.20, empty" has four for the heading's three, so the
// name is the extra one and the Pick-3 is empty. "2, Top Hat, $8.20" has three, so a value is
// missing but not clear which. Empty cells from surplus tabs at the end are not counted as extra,
// as "NamedTrailingTabs" shows.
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
    // With four cells in the heading and four in the row nothing has to be skipped, so "Catch 22"
    // simply lies under "Horse" and the amounts keep their places.
    EXPECT_EQ(read->pools[0].willPays[1], 1000);
    EXPECT_EQ(read->pools[1].willPays[1], 2000);
    EXPECT_TRUE(read->reported.empty());
}

TEST(ScreenReader, SixFigureWillPaysWithCommasAndTheTopOfTheRange) {
    // The same amount is written twice in different ways, "$15,566.10" and "15566.1", without
    // sign, comma or second decimal. Runner 20 needs the field of 24.
    const Expected<Screen> read = ReadScreen(
        "Pgm   $.20 PK5    $1 PK6\n1     $15,566.10  $999,999.99\n20    15566.1     $120,000\n",
        24);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].wager, WagerKind::kPick5);
    EXPECT_EQ(read->pools[0].unit, 20);
    EXPECT_EQ(read->pools[0].willPays[1], 1'556'610);
    // One decimal means tenths of a dollar: 15566.1 is $15,566.10 and so 1,556,610 cents, equal to
    // runner 1's.
    EXPECT_EQ(read->pools[0].willPays[20], 1'556'610);
    EXPECT_EQ(read->pools[1].wager, WagerKind::kPick6);
    EXPECT_EQ(read->pools[1].unit, 100);
    // $999,999.99 is the most a will pay may be and is still taken. Together with the $1,000,000
    // refused further up, it fixes the limit from both sides.
    EXPECT_EQ(read->pools[1].willPays[1], 99'999'999);
    EXPECT_EQ(read->pools[1].willPays[20], 12'000'000);
    EXPECT_TRUE(read->reported.empty());
}

// The figures Tallyrun writes beside its pools are read past, and its board read as odds.
TEST(ScreenReader, OwnOutputsColumnsAndTheBoard) {
    // Besides the two pools the table has six more columns, two of them headed "Odds". The figures
    // under these, such as 11.30, would be valid amounts, so taking them by their look alone would
    // give wrong pools.
    const Expected<Screen> read = ReadScreen(
        "#\t$2 Daily Double\tOdds\t$1 Pick-3\tOdds\tChance\tFair odds\tBoard\tEdge\n"
        "1\t$24.60\t11.30\t$120\t29.00\t0.4\t1.50\t5-2\t+14%\n"
        "2\tSCR\t-\tSCR\t-\t-\t-\t-\t-\n"
        "3\t-\t-\t$8\t1.00\t0.6\t0.67\tEVN\t-5%\n",
        14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].willPays[1], 2460);
    // A dash is an empty cell: no will pay, no scratch and no report. Runner 3 still gets $8 in
    // the Pick-3.
    EXPECT_EQ(read->pools[0].willPays[3], 0);
    EXPECT_EQ(read->pools[1].willPays[3], 800);
    EXPECT_TRUE(read->scratched[2]);
    ASSERT_TRUE(read->board[1]);
    EXPECT_EQ(read->board[1]->caption, "5-2");
    ASSERT_TRUE(read->board[3]);
    // "EVN" on the board means even money and is held as 1 to one.
    EXPECT_EQ(read->board[3]->toOne, 1);
    // Runner 2 is scratched and has a dash on the board, so its optional stays empty and does not
    // hold odds of zero.
    EXPECT_FALSE(read->board[2]);
    EXPECT_TRUE(read->reported.empty());
}

// A heading with single blanks between its words names the pools in order, its units before
// each ("# $2 DBL $1 PK3").
TEST(ScreenReader, HeadingWithoutCells) {
    // Without doubled blanks or tabs the heading has to be divided by its words. Each unit belongs
    // to the wager after it, so the $1 goes with PK3 and not with the DBL before it.
    const Expected<Screen> read = ReadScreen("# $2 DBL $1 PK3\n1 $24.60 $100\n2 SCR SCR\n", 14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[0].unit, 200);
    EXPECT_EQ(read->pools[1].unit, 100);
    EXPECT_EQ(read->pools[1].willPays[1], 10000);
    EXPECT_TRUE(read->scratched[2]);
}

// A name's digits before one "SCR" for the row: a runner priced in one pool and scratched in
// another is no reading, so the row is the runner's scratch in every pool, its name "Route 66".
TEST(ScreenReader, NameDigitsBeforeAScratchOfTheRow) {
    // The third row has one SCR for two pools, and the 66 before it could be an amount in the
    // Double. Runner 1's row has the same look, a name with digits, but there both amounts carry
    // their signs.
    const Expected<Screen> read =
        ReadScreen("# Horse $2 DBL $1 Pick 3\n1 Catch 22 $24.60 $120.50\n2 Route 66 SCR\n", 14);
    ASSERT_TRUE(read) << read.why();
    EXPECT_TRUE(read->reported.empty()) << SummarizeReported(read->reported);
    EXPECT_TRUE(read->scratched[2]);
    ASSERT_EQ(read->pools.size(), 2u);
    // Shows that the 66 was stored in neither pool. Together with the scratch above, this leaves
    // the name as the one place it can have gone.
    for (const ScreenPool& pool : read->pools) EXPECT_EQ(pool.willPays[2], 0);
}

// The titles bring their own line breaks, so a case may hold several lines or none. payoffs is in
// cents and is compared only where read is true.
struct PayoffTitleCase {
    const char* name;
    const char* titles;  // lines above the heading
    bool read;           // the payoffs taken; else none, and each race title reported
    std::vector<Cents> payoffs;
};

void PrintTo(const PayoffTitleCase& c, std::ostream* os) {
    *os << c.name;
}

class PayoffsOfTheOwnTitle : public ::testing::TestWithParam<PayoffTitleCase> {};

// The program's own race title gives the earlier winners' payoffs; a title like it but not as
// the program writes it gives none and is reported, the pools read all the same.
TEST_P(PayoffsOfTheOwnTitle, TakenOnlyInTheOwnForm) {
    const PayoffTitleCase& c = GetParam();
    const std::string text = std::string(c.titles) + "#\t$2 DBL\t$.50 PK4\n1\t$24.60\t$1,200\n";
    const Expected<Screen> read = ReadScreen(text, 14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_EQ(read->pools.size(), 2u);
    EXPECT_EQ(read->pools[1].willPays[1], 120'000);
    // The payoffs are an optional list, and "no leg payoffs" must give a list that is present but
    // empty. That says the title was understood, while an absent list says that none was read; the
    // "None" case depends on the difference.
    if (c.read) {
        ASSERT_TRUE(read->payoffs.has_value());
        EXPECT_EQ(*read->payoffs, c.payoffs);
        EXPECT_TRUE(read->reported.empty()) << read->reported[0].why;
    } else {
        // A title that comes close but does not fit is reported and not merely read past, since
        // the user may believe its payoffs were taken. The Pick-4's $1,200 was already checked, so
        // the screen itself is unaffected.
        EXPECT_FALSE(read->payoffs.has_value());
        ASSERT_EQ(read->reported.size(), 1u);
        EXPECT_EQ(read->reported[0].line, 1);
        EXPECT_EQ(read->reported[0].why,
                  "the race's title is not as Tallyrun writes it: its leg payoffs are not read");
    }
}

// The form is taken strictly: two decimals, no dollar sign, no comma, one blank between payoffs,
// and "1 runner" but not "1 runners". The limits are tested as well: a payoff of 2.10 passes and
// 2.00 does not, five payoffs pass and six do not, and a field of 30 is over the 24 allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, PayoffsOfTheOwnTitle,
    ::testing::Values(
        PayoffTitleCase{"Aligned", "Race of 14 runners, leg payoffs 4.00 5.00\n", true, {400, 500}},
        PayoffTitleCase{"Tabbed", "Race of 20 runners\tleg payoffs 8.40\n", true, {840}},
        PayoffTitleCase{"OneRunnerAndATarget",
                        "Race of 1 runner\tleg payoffs 4.00 5.00\ttarget 1.20\n",
                        true,
                        {400, 500}},
        PayoffTitleCase{"FiveAtTheLimits",
                        "Race of 24 runners, leg payoffs 2.10 999999.99 12.20 3.60 41.00\n",
                        true,
                        {210, 99'999'999, 1220, 360, 4100}},
        PayoffTitleCase{"None", "Race of 14 runners, no leg payoffs\n", true, {}},
        PayoffTitleCase{"LowerCase", "race of 14 runners, leg payoffs 4.00 5.00\n", false, {}},
        PayoffTitleCase{"Dollars", "Race of 14 runners, leg payoffs $4.00 $5.00\n", false, {}},
        PayoffTitleCase{"WholeDollars", "Race of 14 runners, leg payoffs 4 5\n", false, {}},
        PayoffTitleCase{"Grouped", "Race of 14 runners, leg payoffs 1,200.00\n", false, {}},
        PayoffTitleCase{"OneRunners", "Race of 1 runners, leg payoffs 4.00\n", false, {}},
        PayoffTitleCase{"FieldPastTheMost", "Race of 30 runners, leg payoffs 4.00\n", false, {}},
        PayoffTitleCase{"BelowTheLeast", "Race of 14 runners, leg payoffs 2.00\n", false, {}},
        PayoffTitleCase{"SixPayoffs",
                        "Race of 14 runners, leg payoffs 4.00 4.00 4.00 4.00 4.00 4.00\n",
                        false,
                        {}},
        PayoffTitleCase{
            "TargetUnrounded", "Race of 14 runners, leg payoffs 4.00, target 1.2\n", false, {}},
        PayoffTitleCase{"TwoSpaces", "Race of 14 runners, leg payoffs 4.00  5.00\n", false, {}},
        PayoffTitleCase{
            "MoreAfter", "Race of 14 runners, leg payoffs 4.00, target 1.20, Race 7\n", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Other sites' titles give no payoffs: a "Race 7" title is left out as before.
TEST(PayoffsOfTheOwnTitle, NoneWithoutTheOwnTitle) {
    // The empty string stands for a screen that starts with its heading. "Race of the Day" begins
    // like the own title and must not be mistaken for it, and the own title of a single Double
    // gives a leg payoff but is not the race's title.
    for (const char* title : {"", "Race 7 Will Pays\n", "Race of the Day\tWill Pays\n",
                              "Daily Double, $2 Double, leg 1 payoff 8.40\n"}) {
        const Expected<Screen> read =
            ReadScreen(std::string(title) + "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$12\n", 14);
        ASSERT_TRUE(read) << read.why();
        EXPECT_FALSE(read->payoffs.has_value()) << title;
    }
}

// The own title below another site's: the other is read past and said so, the own one read.
TEST(PayoffsOfTheOwnTitle, BelowAnotherTitle) {
    const Expected<Screen> read = ReadScreen(
        "Race 7 Will Pays\nRace of 14 runners, leg payoffs 6.20\n#\t$2 DBL\n1\t$24.60\n", 14);
    ASSERT_TRUE(read) << read.why();
    ASSERT_TRUE(read->payoffs.has_value());
    EXPECT_EQ(*read->payoffs, std::vector<Cents>{620});
    EXPECT_TRUE(read->reported.empty()) << SummarizeReported(read->reported);
    ASSERT_EQ(read->readPast.size(), 1u);
    EXPECT_EQ(read->readPast[0].line, 1);
    EXPECT_EQ(read->readPast[0].why, "read past, a title above the heading");
}

// Two own titles: the same payoffs are taken; other payoffs refuse the text, naming both lines.
TEST(PayoffsOfTheOwnTitle, TwoTitlesMustAgree) {
    // Holds the heading together with a row, and each text below uses it twice. The second heading
    // repeats the first exactly and the amounts agree, so only the titles can cause a difference.
    const std::string rows = "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$12\n";
    // One title uses commas and the other a tab. They must count as the same, so the payoffs are
    // compared and not the wording.
    const Expected<Screen> same =
        ReadScreen("Race of 14 runners, leg payoffs 4.00 5.00\n" + rows +
                       "Race of 14 runners\tleg payoffs 4.00 5.00\n" + rows,
                   14);
    ASSERT_TRUE(same) << same.why();
    ASSERT_TRUE(same->payoffs.has_value());
    // The parentheses around the vector are needed because the macro would otherwise split its
    // arguments at the comma between 400 and 500.
    EXPECT_EQ(*same->payoffs, (std::vector<Cents>{400, 500}));
    const Expected<Screen> other =
        ReadScreen("Race of 14 runners, leg payoffs 4.00 5.00\n" + rows +
                       "Race of 14 runners, leg payoffs 4.00 5.20\n" + rows,
                   14);
    ASSERT_FALSE(other);
    EXPECT_EQ(other.why(), "line 4: the race's title names other leg payoffs than line 1's");
}

// The three texts hold the same two runners and amounts, so the expected figures stand in the test
// and not in the struct.
struct NoteCase {
    const char* name;
    const char* text;
};

void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.name;
}

// The notes stand after the first amount in one row and after the last in another. One in the
// middle must not count as a cell and push the next amount into another pool.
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

// In the single-spaced case the words of "(also eligible)" are parted by the same blank as the
// cells, so the parentheses have to hold them together. "Catch 22" adds digits in the name to the
// same row.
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

// A race's lists, screens and one pool's, read against the race's own field: each pool's will
// pays in cents, the runners scratched, the lines reported, the pools out of the consensus and
// what is said but read, written "DBL 12=2400 ... | SCR 3 | line: why; | out DBL | said line:
// why;", or "refused: why".
std::string DescribeRace(const Expected<Screen>& read, int field) {
    // A refused result holds no screen, so this must come before anything else. The reason becomes
    // the text, and a refused case and one that is read can share a single expected string.
    if (!read) return "refused: " + read.why();
    std::string text;
    // Puts one blank between the parts and none before the first, so the expected strings need no
    // care about leading or trailing blanks.
    const auto add = [&text](const std::string& part) { text += (text.empty() ? "" : " ") + part; };
    for (const ScreenPool& pool : read->pools) {
        // The Double is written "DBL" whatever its heading, while other pools go by their column
        // text, as in "$1 PK3". The list of incomplete pools further down uses the column for the
        // Double too, which is why one expected text has both "DBL" and "out $2 DBL".
        add(pool.wager == WagerKind::kDailyDouble ? "DBL" : pool.column);
        for (int r = 1; r <= field; ++r) {
            const Cents cents = pool.willPays[static_cast<std::size_t>(r)];
            // Runners without an amount are skipped. An amount missing by mistake therefore shows
            // as an absent part of the string, not as a zero.
            if (cents != 0) add(std::to_string(r) + "=" + std::to_string(cents));
        }
    }
    std::string scratched;
    for (int r = 1; r <= field; ++r) {
        if (read->scratched[static_cast<std::size_t>(r)]) scratched += " " + std::to_string(r);
    }
    if (!scratched.empty()) add("| SCR" + scratched);
    // One bar opens the reports however many there are, and each of them ends in a semicolon. The
    // notes on what was read past repeat "| said" for each entry.
    if (!read->reported.empty()) add("|");
    for (const ReportedLine& line : read->reported) {
        add(std::to_string(line.line) + ": " + line.why + ";");
    }
    std::string out;
    for (const ScreenPool& pool : read->pools) {
        // Whole() is false for a pool that left out a line. For the coupled halves that disagree
        // on the Double the result ends in "| out $2 DBL", while the Pick-3, where both halves
        // have $120.50, is not listed.
        if (!pool.Whole()) out += " " + pool.column;
    }
    if (!out.empty()) add("| out" + out);
    for (const ReportedLine& line : read->readPast) {
        add("| said " + std::to_string(line.line) + ": " + line.why + ";");
    }
    return text;
}

// A race's board: "board 12=5-2 ... | line: why;", or "refused: why".
std::string DescribeRace(const RaceBoard& board, int field) {
    // A board keeps its refusal as a text, and an empty one means it was read. The outcome is
    // written like a refused screen's, so both kinds share one table.
    if (!board.refusal.empty()) return "refused: " + board.refusal;
    std::string text = "board";
    for (int r = 1; r <= field; ++r) {
        const auto slot = static_cast<std::size_t>(r);
        // Scratch and odds are tested separately, so a runner wrongly given both would appear
        // twice in the text and fail the comparison.
        if (board.scratched[slot]) text += " " + std::to_string(r) + "=SCR";
        if (board.odds[slot]) text += " " + std::to_string(r) + "=" + board.odds[slot]->caption;
    }
    if (!board.reported.empty()) text += " |";
    for (const ReportedLine& line : board.reported) {
        text += " " + std::to_string(line.line) + ": " + line.why + ";";
    }
    return text;
}

enum class RaceList { kScreen, kDouble, kBoard };  // the $2 Double's list, or the race's board

// The list member chooses the reader and the field is given to both the reader and the
// description. The same text can thus appear twice with different fields and different results.
struct RaceListCase {
    const char* name;
    const char* text;
    int field;
    RaceList list;
    const char* expected;
};

void PrintTo(const RaceListCase& c, std::ostream* os) {
    *os << c.name;
}

class RaceLists : public ::testing::TestWithParam<RaceListCase> {};

TEST_P(RaceLists, ReadAgainstTheRacesField) {
    const RaceListCase& c = GetParam();
    // The argument's type picks the right DescribeRace: the board reader returns a RaceBoard and
    // the other two an Expected screen. The Double's list is read at a unit of 200 cents, the $2
    // named in the enumeration.
    const std::string read =
        c.list == RaceList::kBoard ? DescribeRace(ReadRaceBoard(c.text, c.field), c.field)
        : c.list == RaceList::kDouble
            ? DescribeRace(ReadPoolList(c.text, c.field, WagerKind::kDailyDouble, 200), c.field)
            : DescribeRace(ReadScreen(c.text, c.field), c.field);
    EXPECT_EQ(read, c.expected);
}

// "12 13 14 15" over four amounts is clear in a field of 20, but in one of 14 the 15 is no runner
// and the text is refused as reading two ways. For a coupled entry, SCR on 1A beside a priced 1
// leaves the entry running and is only said; SCR on both halves scratches runner 1. The last list
// case is refused because $8.40, $4.20 and $3.00 fall as win, place and show payoffs do.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceLists,
    ::testing::Values(
        // A tote's numbers past a tab's 14 runners are within a field of 20: only the numbers
        // over their will pays read every line of it.
        RaceListCase{"ToteNumbersOfABigField", "12 13 14 15\n$24 $30 $40 $50\n", 20,
                     RaceList::kDouble, "DBL 12=2400 13=3000 14=4000 15=5000"},
        RaceListCase{"ToteNumbersPastTheField", "12 13 14 15\n$24 $30 $40 $50\n", 14,
                     RaceList::kDouble,
                     "refused: line 1: reads two ways: runner and will pay pairs, which leaves "
                     "out line 2, or what it takes as will pays alone for runners 1 to 4"},
        RaceListCase{"PairsOfABigField", "16 $24\n18 $30\n", 20, RaceList::kDouble,
                     "DBL 16=2400 18=3000"},
        // A column of runner numbers within the field, then as many plain will pays.
        RaceListCase{"ANumberColumnOfABigFieldThenPlainWillPays", "15\n16\n17\n24\n30\n40\n", 20,
                     RaceList::kDouble,
                     "refused: line 1: reads two ways: runner numbers, then their will pays, or "
                     "will pays alone for runners 1 to 6"},
        // A coupled entry with one half scratched runs on its number's will pays.
        RaceListCase{"CoupledHalfScratched",
                     "#\tHorse\t$2 DBL\t$1 PK3\n1\tAlpha\t$24.60\t$120.50\n1A\tAlpha "
                     "Two\tSCR\tSCR\n2\tBravo\t$30\t$60\n",
                     14, RaceList::kScreen,
                     "DBL 1=2460 2=3000 $1 PK3 1=12050 2=6000 | said 3: a coupled half of entry 1 "
                     "is scratched: the entry runs on runner 1's will pays;"},
        RaceListCase{"CoupledHalfScratchedAboveItsNumber",
                     "PP  Pgm  Horse  $2 DBL  $1 PK3\n1  1A  Alpha  SCR  SCR\n2  1  Bravo  "
                     "$24.60  $120.50\n3  2  Charlie  $8.20  $40.10\n",
                     14, RaceList::kScreen,
                     "DBL 1=2460 2=820 $1 PK3 1=12050 2=4010 | said 2: a coupled half of entry 1 "
                     "is scratched: the entry runs on runner 1's will pays;"},
        RaceListCase{"CoupledHalfScratchedInAPoolList", "1 $24.60\n1A SCR\n2 $30\n", 20,
                     RaceList::kDouble,
                     "DBL 1=2460 2=3000 | said 2: a coupled half of entry 1 is scratched: the "
                     "entry runs on runner 1's will pays;"},
        RaceListCase{"CoupledHalvesDisagree",
                     "#\tHorse\t$2 DBL\t$1 PK3\n1\tAlpha\t$24.60\t$120.50\n1A\tAlpha "
                     "Two\t$30\t$120.50\n2\tBravo\t$30\t$60\n",
                     14, RaceList::kScreen,
                     "DBL 1=2460 2=3000 $1 PK3 1=12050 2=6000 | 3: runner 1 has another value on "
                     "line 2; | out $2 DBL"},
        RaceListCase{"CoupledNumberScratchedAndHalfScratched",
                     "#\t$2 DBL\t$1 PK3\n1\tSCR\tSCR\n1A\tSCR\tSCR\n2\t$30\t$60\n", 14,
                     RaceList::kScreen, "DBL 2=3000 $1 PK3 2=6000 | SCR 1"},
        RaceListCase{"ChartRowsAfterThePoolsList", "1 $24\n2 $30\n3 $8.40 $4.20 $3.00\n7 $4.20\n",
                     14, RaceList::kDouble,
                     "refused: line 3: holds a runner and three payoffs falling from win to show, "
                     "a results chart's row: paste the will pays alone"},
        RaceListCase{"BoardToteNumbersOfABigField", "12 13 14 15\n5-2 3-1 8-1 9-2\n", 20,
                     RaceList::kBoard, "board 12=5-2 13=3-1 14=8-1 15=9-2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun::testing
