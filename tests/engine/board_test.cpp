// The tote board: board odds texts read and refused, board lists in every form, and the will
// pays' fair chances and edges against the board.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tallyrun/board.h"

namespace tallyrun {
namespace {

// One row of the odds table drives both outcomes: toOne picks the branch in ReadsOrRefuses, and
// caption is then either the tidied odds or the exact refusal. Zero can serve as the refusal mark
// because zero odds are themselves refused, as the rows "0", "0-1" and "5-0" show, so no accepted
// row needs it.
struct OddsCase {
    const char* name;
    const char* text;
    double toOne;         // 0: refused
    const char* caption;  // or the reason it is refused
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as OddsCase. Without it a failing row would be shown as the raw bytes of the struct
// rather than by its name.
void PrintTo(const OddsCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture holds no state. It ties the parameter type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P must both use.
class BoardOddsText : public ::testing::TestWithParam<OddsCase> {};

// Runs once for each row. Refused rows check only the reason and return early; accepted rows check
// the value, the caption, and that the caption can be read again to equal odds.
TEST_P(BoardOddsText, ReadsOrRefuses) {
    const OddsCase& c = GetParam();
    const Expected<BoardOdds> odds = ReadBoardOdds(c.text);
    // An exact comparison with 0 is sound here because toOne comes straight from a literal in the
    // table, never from arithmetic.
    if (c.toOne == 0) {
        // The streamed caption is evaluated only when the expectation fails, that is, only when
        // odds does hold a value, so the arrow is not applied to a refusal.
        EXPECT_FALSE(odds.has_value()) << odds->caption;
        EXPECT_EQ(odds.why(), c.caption);
        // Leaves before the checks for accepted odds, which dereference odds and would have
        // nothing to read on a refused row.
        return;
    }
    // ASSERT rather than EXPECT: it ends the test on failure, and every line below dereferences
    // odds.
    ASSERT_TRUE(odds.has_value()) << odds.why();
    // The caption reads back as the same odds, fraction and all.
    EXPECT_EQ(ReadBoardOdds(odds->caption).value_or_none(), std::optional<BoardOdds>(*odds));
    // Allows a few units in the last place, which matters for quotients such as 1-9, whose 1.0 / 9
    // has no exact binary form.
    EXPECT_DOUBLE_EQ(odds->toOne, c.toOne);
    // The caption is the tidied form, not the text typed: "5/2" becomes "5-2", "8" becomes "8-1",
    // "2.50" becomes "2.5-1", and both "even" and "1-1" become "EVN".
    EXPECT_EQ(odds->caption, c.caption);
}

// The value is the first number over the second, so "9-5" is 1.8, and the top is inclusive:
// "999-1" is read, "1000-1" refused. Literals holding UTF-8 bytes are split before a digit because
// a hex escape swallows every hex digit after it: "\x93" followed directly by 2 would be read as
// one oversized escape. The closing lambda turns each row's name into the test's name, so names
// must be unique in the table and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoardOddsText,
    ::testing::Values(
        OddsCase{"Dash", "5-2", 2.5, "5-2"}, OddsCase{"Slash", "5/2", 2.5, "5-2"},
        OddsCase{"Spaced", " 5 - 2 ", 2.5, "5-2"}, OddsCase{"OddsOn", "1-9", 1.0 / 9, "1-9"},
        OddsCase{"NineToFive", "9-5", 1.8, "9-5"}, OddsCase{"WholeAlone", "8", 8, "8-1"},
        OddsCase{"ToOne", "8-1", 8, "8-1"}, OddsCase{"Decimals", "4.5", 4.5, "4.5-1"},
        OddsCase{"DecimalsReadBack", "4.5-1", 4.5, "4.5-1"}, OddsCase{"Evn", "EVN", 1, "EVN"},
        OddsCase{"Even", "even", 1, "EVN"}, OddsCase{"Ev", "Ev", 1, "EVN"},
        OddsCase{"OneToOne", "1-1", 1, "EVN"}, OddsCase{"FavouriteBefore", "*5-2", 2.5, "5-2"},
        OddsCase{"FavouriteAfter", "3-1*", 3, "3-1"}, OddsCase{"AtTheMost", "999-1", 999, "999-1"},
        OddsCase{"Empty", "", 0, "\"\" is not board odds"},
        OddsCase{"Word", "abc", 0, "\"abc\" is not board odds"},
        OddsCase{"Zero", "0", 0, "\"0\" is no odds: zero"},
        OddsCase{"ZeroToOne", "0-1", 0, "\"0-1\" is no odds: zero"},
        OddsCase{"ToZero", "5-0", 0, "\"5-0\" is no odds: zero"},
        OddsCase{"AboveTheMost", "1000-1", 0, "\"1000-1\" is above 999-1"},
        OddsCase{"FarAbove", "12345678", 0, "\"12345678\" is above 999-1"},
        // Typed as a pasted text is read: the readers' clean-up first.
        OddsCase{"EnDash",
                 "5\xE2\x80\x93"
                 "2",
                 2.5, "5-2"},
        OddsCase{"MinusSign",
                 "9\xE2\x88\x92"
                 "2",
                 4.5, "9-2"},
        OddsCase{"FullWidthDigits", "\xEF\xBC\x95-\xEF\xBC\x92", 2.5, "5-2"},
        OddsCase{"ZeroWidthSpaceFirst",
                 "\xE2\x80\x8B"
                 "8-1",
                 8, "8-1"},
        OddsCase{"LetterOutsideAscii", "\xC3\xA9", 0, "\"\xC3\xA9\" is not board odds"},
        OddsCase{"DecimalAgainstTwo", "4.5-2", 0, "\"4.5-2\" is not board odds"},
        OddsCase{"ThreeParts", "5-2-1", 0, "\"5-2-1\" is not board odds"},
        OddsCase{"Negative", "-5", 0, "\"-5\" is not board odds"},
        OddsCase{"Dollars", "$5", 0, "\"$5\" is an amount, not board odds"},
        OddsCase{"TwoDecimals", "2.25", 2.25, "2.25-1"},
        OddsCase{"WholeWithAPoint", "5.", 5, "5-1"},
        OddsCase{"ThreeDecimals", "0.333333333333", 0,
                 "\"0.333333333333\" has more than two decimals"},
        // Decimal odds keep their trailing zeros; money is a will pay's.
        OddsCase{"TrailingZero", "2.50", 2.5, "2.5-1"},
        OddsCase{"TwoTrailingZeros", "12.00", 12, "12-1"},
        OddsCase{"TwoPlaces", "3.40", 3.4, "3.4-1"}, OddsCase{"Cents", "24.60", 24.6, "24.6-1"},
        OddsCase{"GroupedThousands", "1,410.20", 0, "\"1,410.20\" is an amount, not board odds"},
        OddsCase{"DollarsAndCents", "$8.25", 0, "\"$8.25\" is an amount, not board odds"},
        OddsCase{"Ratio", "1:1", 0, "\"1:1\" is not board odds"},
        OddsCase{"Infinity", "inf", 0, "\"inf\" is not board odds"},
        OddsCase{"WholeDecimal", "11.0", 11, "11-1"}),
    [](const auto& info) { return std::string(info.param.name); });

// "runner=odds ... [column] | line: why; ..."
std::string Describe(const BoardList& list) {
    // Built up in a fixed order: runners, heading, will pays mark, reported lines. The expected
    // texts in the table depend on that order and on every blank.
    std::string text;
    // Runner numbers index the arrays directly, so the walk starts at 1 and takes in kRunnerCount
    // itself. Runners come out in rising order whatever order the pasted text had.
    for (int r = 1; r <= kRunnerCount; ++r) {
        const auto& odds = list.odds[static_cast<std::size_t>(r)];
        const bool scratched = list.scratched[static_cast<std::size_t>(r)];
        // A runner with neither odds nor a scratch is left out entirely. An expected text
        // therefore also states who got nothing: "1=5-2 3=EVN" fails if runner 2 was given odds.
        if (!odds && !scratched) continue;
        // The blank goes only between runners, while the parts added later each bring their own.
        // That is why the expected text of a board with no runners starts with a blank, as in " |
        // 1: ...".
        if (!text.empty()) text += ' ';
        // The scratch is tested first because a scratched runner may have no odds to dereference.
        // When scratched is false, the skip above has already made sure that odds holds a value.
        text += std::to_string(r) + "=" + (scratched ? "SCR" : odds->caption);
    }
    // Shows which heading the odds were taken from, in the spelling of the pasted text: "Tote" and
    // "Win Odds" come back as typed. This is how the table tests that the board's column was
    // chosen and not the morning line beside it.
    if (!list.column.empty()) text += " [" + list.column + "]";
    // Kept apart from the reported reason so that a row checks the flag as well as the message. A
    // list of dollar amounts, for example, gives " (will pays) | 1: these look like will pays;".
    if (list.willPays) text += " (will pays)";
    // The bar appears only when something was reported, so an expected text without one also
    // claims that no line was refused or left out.
    if (!list.reported.empty()) {
        text += " |";
        for (const ReportedLine& line : list.reported) {
            // Each report ends with a semicolon, the last one too, so expected texts with reports
            // always end in ";". Order and line number are kept as the reader gave them.
            text += " " + std::to_string(line.line) + ": " + line.why + ";";
        }
    }
    return text;
}

// One pasted text and the whole result expected from it, written in the format Describe produces.
// Comparing one string checks odds, scratches, heading, will pays flag and reports together, so a
// row cannot pass while an unlisted part is wrong.
struct ListCase {
    const char* name;
    const char* text;
    const char* expected;
};

// Lets a failing row be reported by its name, which is far easier to find in this long table than
// a printout of three pointers.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries no state, since ReadBoardList needs nothing but the text. A new row in the table below
// is all that a new case takes.
class BoardListReader : public ::testing::TestWithParam<ListCase> {};

// Flattens the list through Describe and compares it as text, so a failure shows the two readings
// side by side. Changing the format of Describe means changing every expected text.
TEST_P(BoardListReader, ReadsWhatTheTextSays) {
    EXPECT_EQ(Describe(ReadBoardList(GetParam().text)), GetParam().expected);
}

// Many rows come in near pairs that fix where one reading gives way to another, so read the
// neighbours before changing an expectation. "3 - 1" among odds alone is runner 2's 3-1, but
// beside the pair "1 5-2" it is runner 3 at 1, hence 3=EVN. "1 2.5, 2 3, 3 4.5" is read as pairs
// because of its commas, while the same numbers parted only by blanks are refused as reading two
// ways. Where readings tie, no runner is given odds and the report names each reading.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoardListReader,
    ::testing::Values(
        ListCase{"OneALine", "1 5-2\n#2 9/2\n3: 8-1\n4 EVN\r\n5 *3-1\n",
                 "1=5-2 2=9-2 3=8-1 4=EVN 5=3-1"},
        ListCase{"SeveralOnALine", "1 5-2, 2 3-1; 3 EVN", "1=5-2 2=3-1 3=EVN"},
        ListCase{"DashForTheBlank", "Odds\n1-2.50\n2 3.40\n",
                 "2=3.4-1 [Odds] | 2: \"1-2.50\" joins runner 1 and its board odds with \"-\": "
                 "write a blank between them (\"1 2.50\");"},
        ListCase{"SpacedOddsAfterTheirRunner", "1 5 - 2\n2 9 / 2\n", "1=5-2 2=9-2"},
        ListCase{"OddsAloneInOrder", "5-2 3-1 8-1", "1=5-2 2=3-1 3=8-1"},
        ListCase{"WholeOddsAlone", "5\n8\n3\n", "1=5-1 2=8-1 3=3-1"},
        ListCase{"Scratches", "1 SCR\n2 -\n3 5-2\n", "1=SCR 2=SCR 3=5-2"},
        ListCase{"Coupled", "1 5-2\n1A 5-2\n2X 3-1\n", "1=5-2 2=3-1"},
        ListCase{"CoupledDisagrees", "1 5-2\n1A 3-1\n",
                 "1=5-2 | 2: runner 1 has another board odds on line 1;"},
        ListCase{"NameTheHeadingLacks", "#\tOdds\n1\tDancing Brave\t5-2\n2\tSea Bird\t*EVN\n",
                 "1=5-2 2=EVN [Odds]"},
        ListCase{"TableTakesTheBoardOverTheMorningLine",
                 "#\tHorse\tML\tOdds\n1\tDancing Brave\t3-1\t5-2\n2\tSea Bird\t8-1\t*EVN\n",
                 "1=5-2 2=EVN [Odds]"},
        // The morning line is never the board's odds, not even as the only odds column.
        ListCase{"MorningLineAlone", "# Horse ML\n1 Big Easy 3-1\n2 Mr. O'Brien 6-1\n",
                 " | 1: the \"ML\" column is the morning line, not the board's odds: paste the "
                 "tote's odds;"},
        ListCase{"MorningLineAloneTabbed", "#\tHorse\tM.L.\n1\tBig Easy\t3-1\n",
                 " | 1: the \"M.L.\" column is the morning line, not the board's odds: paste the "
                 "tote's odds;"},
        ListCase{"MorningLineHeadingAlone", "Morning Line\n3-1\n6-1\n",
                 " | 1: the \"Morning Line\" column is the morning line, not the board's odds: "
                 "paste the tote's odds;"},
        ListCase{"SpacedTableWithTote",
                 "Pgm  Horse          M/L   Tote\n1    Dancing Brave  3-1   "
                 "5/2\n2    Sea Bird       8-1   9-2\n",
                 "1=5-2 2=9-2 [Tote]"},
        // The program number is the runner beside a post position, which is read past.
        ListCase{"PostBeforeProgram",
                 "PP\tPgm\tHorse\tOdds\n1\t2\tAlpha\t5-2\n2\t1\tBravo\t3-1\n3\t3\tCharlie\t9-2\n",
                 "1=3-1 2=5-2 3=9-2 [Odds]"},
        ListCase{"PostBeforeProgramPadded",
                 "Post  Program  Horse   Tote\n1     2A       Alpha   5-2\n2     1        Bravo   "
                 "3-1\n3     2        Charlie  5-2\n",
                 "1=3-1 2=5-2 [Tote]"},
        ListCase{"ProgramBeforePost", "#\tPP\tOdds\n4\t1\t5-2\n1\t2\t3-1\n", "1=3-1 4=5-2 [Odds]"},
        ListCase{"PostPositionBesideProgHash",
                 "Post Position\tProg #\tOdds\n1\t2\t5-2\n2\t1\t3-1\n", "1=3-1 2=5-2 [Odds]"},
        ListCase{"GateBesideSaddleClothPadded",
                 "Gate  Saddle Cloth  Horse  Tote\n1     2             Alpha  5-2\n2     1     "
                 "        Bravo  3-1\n",
                 "1=3-1 2=5-2 [Tote]"},
        ListCase{"SaddleClothSingleSpaced", "Saddle Cloth Horse Odds\n1 Alpha 5-2\n2 Bravo 3-1\n",
                 "1=5-2 2=3-1 [Odds]"},
        ListCase{"PostPositionAndProgramSingleSpaced", "Post Position Pgm# Odds\n1 2 5-2\n",
                 " [Odds] | 2: the heading names a post position, \"Post Position\", and a program "
                 "number, \"Pgm#\", and the row's cells do not lie under the heading's: which is "
                 "the runner is not clear;"},
        ListCase{"EmptyProgramCell", "PP\tProg #\tOdds\n1\t2\t5-2\n2\t\t3-1\n",
                 "2=5-2 [Odds] | 3: the \"Prog #\" cell is empty: the row names no runner;"},
        ListCase{"TwoProgramNumbers", "#\tNo.\tOdds\n1\t2\t5-2\n",
                 " | 1: the \"#\" and \"No.\" columns are both program numbers: which is the "
                 "runner is not clear;"},
        ListCase{"PostAndProgramSingleSpaced", "PP Pgm Odds\n1 2 5-2\n",
                 " [Odds] | 2: the heading names a post position, \"PP\", and a program number, "
                 "\"Pgm\", and the row's cells do not lie under the heading's: which is the "
                 "runner is not clear;"},
        ListCase{"RunnersWithAPointOnOneLine", "1. 5-2 2. 3-1 3. 8-1\n", "1=5-2 2=3-1 3=8-1"},
        ListCase{"RunnersWithAPointBeforeWholeOdds", "1. 5 2. 3 3. 8\n", "1=5-1 2=3-1 3=8-1"},
        // "5." after "1." is odds where no value of its own follows it.
        ListCase{"RunnersWithAPointBeforeOddsWithAPoint", "1. 5. 2. 3.\n", "1=5-1 2=3-1"},
        ListCase{"UnfinishedLastPair", "1 5-2 2 3-1 3 8-1 4\n",
                 " | 1: \"4\" has no runner or no board odds beside it;"},
        ListCase{"GluedPairsOnOneLine", "1:5-2 2:3-1 3:9-2\n",
                 " | 1: \"2:3-1\" is runner 2 and its board odds written as one word after "
                 "another pair: part such pairs with commas or write them one a line;"},
        ListCase{"TwoMorningLines", "#\tML\tM/L\n1\t3-1\t3-1\n",
                 " | 1: the \"ML\" column is the morning line, not the board's odds: paste the "
                 "tote's odds;"},
        ListCase{"RefusedLines", "1 5-2\n2 0-1\n3 1000\n15 3-1\nRace 5 odds\n",
                 "1=5-2 | 2: \"0-1\" is no odds: zero; 3: \"1000\" is above 999-1; 4: runner 15 "
                 "is outside 1 to 14; 5: \"Race\" is neither a runner nor board odds;"},
        ListCase{"Empty", "", ""},
        // Cells are split before words: a "-" cell is an empty cell of its column, and spaced
        // odds are joined only inside one cell.
        ListCase{"CellsBeforeWords", "#\tOdds\tML\tWt\n1\t8\t-\t122\n3\t4\t-\t118\n",
                 "1=8-1 3=4-1 [Odds]"},
        ListCase{"SpacedOddsInACell", "#\tOdds\n1\t5 - 2\n2\t9 / 2\n", "1=5-2 2=9-2 [Odds]"},
        ListCase{"PaddedTableWithDashCells",
                 "Pgm  Horse     Odds  ML\n1    Catch 22  5-2   -\n2    Sea Bird  -     3-1\n",
                 "1=5-2 [Odds]"},
        ListCase{"EqualsMark", "1=5 - 2\n2=3-1\n3=4-1\n4=6-1\n5=8-1\n",
                 "1=5-2 2=3-1 3=4-1 4=6-1 5=8-1"},
        ListCase{"ParenthesisMark", "1)5 - 2\n2) 3-1\n3)4-1\n4) 6-1\n5)8-1\n",
                 "1=5-2 2=3-1 3=4-1 4=6-1 5=8-1"},
        ListCase{"NoBreakSpacesAroundTheDash",
                 "1 5\xC2\xA0-\xC2\xA0"
                 "2\n2 3-1\n",
                 "1=5-2 2=3-1"},
        ListCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "1 5-2\n2 3-1\n",
                 "1=5-2 2=3-1"},
        ListCase{"SpacedLineAmongOddsAlone", "5-2\n3 - 1\n8-1\n", "1=5-2 2=3-1 3=8-1"},
        ListCase{"SpacedLineAmongPairs", "1 5-2\n3 - 1\n", "1=5-2 3=EVN"},
        ListCase{"NothingDecidesTheSpacedLines", "5 - 2\n3 - 1\n",
                 " | 1: reads two ways: runner and board odds pairs, or board odds alone for "
                 "runners 1 to 2;"},
        ListCase{"PlainPairsOnOneLine", "1 5 2 3 3 9",
                 " | 1: reads three ways: runner and board odds pairs, board odds alone for "
                 "runners 1 to 6, or board odds then runners;"},
        ListCase{"OddsBeforeTheirRunners", "5-2 1\n3-1 2\n8-1 3\n",
                 " | 1: reads two ways: board odds alone for runners 1 to 6, or board odds then "
                 "runners;"},
        ListCase{"OddsBeforeRunnersOnlyOneWay", "5-2 #1\n3-1 #2\n", "1=5-2 2=3-1"},
        ListCase{"NumbersOverOdds", "1 2 3 4 5 6\n5-2 9-2 6-1 8-1 12 20\n",
                 "1=5-2 2=9-2 3=6-1 4=8-1 5=12-1 6=20-1"},
        ListCase{"NumbersOverOddsInCells", "1    2      4\n5 - 2  SCR  -\n", "1=5-2 2=SCR"},
        // Rising runners above cells of one value each are a tote's numbers; above cells of
        // pairs they are pairs, as between one blank.
        ListCase{"RisingNumbersOverCellsOfOdds", "2 3 4 11\n5\t\t8\t9\n", "2=5-1 4=8-1 11=9-1"},
        ListCase{"PlainPairsBetweenTwoBlanks", "2 3  4 11\n6 13  8 18  9 7  10 56\n11 3\n12 12\n",
                 "2=3-1 4=11-1 6=13-1 8=18-1 9=7-1 10=56-1 11=3-1 12=12-1"},
        // Two blanks part cells, not pairs: what one blank leaves unclear they leave so too.
        ListCase{"PlainPairsBetweenTwoBlanksOnOneLine", "2 3  4 11  6 13",
                 " | 1: reads three ways: runner and board odds pairs, board odds alone for "
                 "runners 1 to 6, or board odds then runners;"},
        // Rising numbers not from runner 1 are a tote's or pairs: each reading is compared.
        ListCase{"RisingNumbersOverAsManyReadTwoWays", "2 3 4 11\n6 13 8 18\n",
                 " | 1: reads two ways: runner numbers over board odds, or runner and board odds "
                 "pairs;"},
        ListCase{"RisingNumbersInCellsOfTheirOwnAreATotes", "3  4  5  6\n4  4  4  4\n",
                 "3=4-1 4=4-1 5=4-1 6=4-1"},
        ListCase{"RisingNumbersSingleSpacedReadTwoWays", "3 4 5 6\n4 4 4 4\n",
                 " | 1: reads two ways: runner numbers over board odds, or runner and board odds "
                 "pairs;"},
        ListCase{"RisingPairsOverAnotherCountArePairs",
                 "3 16 1 2\n7 2\n2 5 9 11\n6 2 8 7 4 8 5 33\n",
                 "1=2-1 2=5-1 3=16-1 4=8-1 5=33-1 6=2-1 7=2-1 8=7-1 9=11-1"},
        ListCase{"RisingPairsNeverOddsAloneForRunners1To14",
                 "2 6 7 13\n3 12 4 45 9 4 12 12\n5 18\n",
                 "2=6-1 3=12-1 4=45-1 5=18-1 7=13-1 9=4-1 12=12-1"},
        ListCase{"NumbersOverTooFewOdds", "1 2 3 4 5 6\n5-2 9-2 6-1 8-1 12\n",
                 " | 1: has 6 runners over 5 board odds; 2: has 6 runners over 5 board odds;"},
        ListCase{"OneFieldALine", "1\nDancing Brave\n5-2\n2\nSea Bird\n9-2\n", "1=5-2 2=9-2"},
        ListCase{"RecordsWithNamesBesideTheNumbers",
                 "1 Dancing Brave\n5-2\n2 Sea Bird\nJ. Smith\n8\n", "1=5-2 2=8-1"},
        ListCase{"RecordWithoutItsOdds", "1\nDancing Brave\n2\nSea Bird\n9-2\n",
                 "2=9-2 | 1: runner 1 has no board odds below it; 2: runner 1 has no board odds "
                 "below it;"},
        ListCase{"WinnerRunnerPairsWithCents", "1-1 24.60\n1-2 8.20\n1-3 11.40\n",
                 " (will pays) | 1: these look like will pays;"},
        // Amounts with cents and no heading are will pays pasted by mistake, or decimal odds.
        ListCase{"AmountsWithCents", "1 24.60\n2 8.20\n",
                 " | 1: reads two ways: will pays pasted as the board, or decimal odds; give "
                 "decimal odds under an \"Odds\" heading;"},
        ListCase{"DecimalOddsUnderAnOddsHeading", "Odds\n1 2.50\n2 3.40\n3 12.00\n",
                 "1=2.5-1 2=3.4-1 3=12-1 [Odds]"},
        ListCase{"DecimalOddsInAnOddsColumn",
                 "#\tHorse\tOdds\n1\tCatch 22\t2.50\n2\tSea Bird\t12.00\n",
                 "1=2.5-1 2=12-1 [Odds]"},
        // Each refusal names what is wrong: here the row's first cell is no runner's.
        ListCase{"RowCellsDoNotMatchTheHeading", "Horse\tOdds\n1 Catch 22\t5-2\n",
                 " [Odds] | 2: \"1 Catch 22\" is not a runner: the row's cells do not match the "
                 "heading's, which names no runner's column;"},
        ListCase{"DashesBetweenOdds",
                 "1 5\xE2\x80\x93"
                 "2\n2 9\xE2\x88\x92"
                 "2\n3 7\xE2\x80\x92"
                 "2\n4 \xEF\xBC\x98-\xEF\xBC\x91\n",
                 "1=5-2 2=9-2 3=7-2 4=8-1"},
        ListCase{"NamesAndNotesWithoutAHeading",
                 "1  Catch 22  5-2 (fav)\n2  Sea Bird  SCR\n3  Number 9 Dream  (scratched)\n",
                 "1=5-2 2=SCR 3=SCR"},
        // With one blank between, a plain number after a name's word is the name's or the odds;
        // odds written as odds after the name are read.
        ListCase{"NameDigitsOrOddsWithOneBlank",
                 "# Horse Odds\n1 Catch 22 5-2\n2 Route 66\n3 Big Red 9-5\n",
                 "1=5-2 3=9-5 [Odds] | 3: \"66\" is the name's or the board odds, which is not "
                 "clear;"},
        ListCase{"NameOrOddsWithOneBlank", "# Horse Odds\n1 Big Red 8\n2 Sea Bird 5/2\n",
                 "2=5-2 [Odds] | 2: \"8\" is the name's or the board odds, which is not clear;"},
        ListCase{"PlainOddsInTheirOwnCell", "#  Horse  Odds  ML\n1  Big Red  8  5-2\n",
                 "1=8-1 [Odds]"},
        // A name's word where odds stand places no pair of its line: the 13 is the name's.
        ListCase{"NameDigitsAreNoRunner", "12 Apollo 13 - 16.5\n",
                 " | 1: \"Apollo\" is not board odds;"},
        ListCase{"NoteAfterOddsUnderAHeading", "#\tHorse\tOdds\n1\tCatch 22\t5-2 (fav)\n",
                 "1=5-2 [Odds]"},
        ListCase{"DollarsAreWillPays", "1 $24\n2 $8\n",
                 " (will pays) | 1: these look like will pays;"},
        ListCase{"DollarsUnderAnOddsHeading", "#\tOdds\n1\t$24.60\n",
                 " (will pays) | 2: these look like will pays;"},
        ListCase{"WinnerRunnerPairs", "1-1 24\n1-2 8\n1-3 11\n",
                 " (will pays) | 1: these look like will pays;"},
        ListCase{"AtMostTwoDecimals", "Odds\n1 0.333333333333\n2 2.25\n3 4.5\n",
                 "2=2.25-1 3=4.5-1 [Odds] | 2: \"0.333333333333\" has more than two decimals;"},
        // Without a heading, a decimal in its shortest form is written as plainly as a whole
        // number, so a plain number before it may be odds too: "1 2.5" is EVN and 5-2 as well.
        // Odds alone one a line whose first half rises as runner numbers do: that column of
        // runner numbers, then their odds, fits too.
        ListCase{"OddsAloneWhoseFirstHalfRisesReadTwoWays", "2\n3\n5\n8\n4\n6\n",
                 " | 1: reads two ways: runner numbers, then their board odds, or board odds "
                 "alone for runners 1 to 6;"},
        // Records of bare numbers parted by blank lines may be two columns as well.
        ListCase{"BareRecordsOrTwoColumns", "Odds\n\n3\n12\n\n4\n4\n",
                 " [Odds] | 3: reads two ways: runner numbers, then their board odds, or a "
                 "runner's number and its board odds on lines of their own;"},
        ListCase{"OddsAloneWhoseFirstHalfFalls", "5\n3\n8\n2\n4\n6\n",
                 "1=5-1 2=3-1 3=8-1 4=2-1 5=4-1 6=6-1"},
        // A runner and its odds with a blank for the dash, a line each: odds alone fit too.
        ListCase{"RunnerBesideOddsWithABlankForTheDash", "1 5 2\n2 3 1\n3 9 2\n",
                 " | 1: reads two ways: board odds alone for runners 1 to 9, or each line a runner "
                 "and its odds with a blank for the dash (\"1 5 2\" as runner 1 at 5-2): write "
                 "the odds with \"-\" (\"1 5-2\");"},
        ListCase{"RunnerBesideOddsWithABlankUnderAnOddsHeading", "Odds\n1 5 2\n2 3 1\n4 6\n",
                 " | 2: reads two ways: board odds alone for runners 1 to 8, or each line a runner "
                 "and its odds with a blank for the dash (\"1 5 2\" as runner 1 at 5-2): write "
                 "the odds with \"-\" (\"1 5-2\");"},
        // A tote's numbers from 1 over their odds are no runner beside odds with a blank.
        ListCase{"ThreeToteNumbersOverThreeOdds", "1 2 6\n12 12 12\n", "1=12-1 2=12-1 6=12-1"},
        ListCase{"ThreeToteNumbersInCellsOverThreeOdds", "Odds\n1   2  3\n12  5  99\n",
                 "1=12-1 2=5-1 3=99-1 [Odds]"},
        ListCase{"ThreeOddsALineWhoseFirstFallsAreOddsAlone", "2 5 2\n1 3 1\n",
                 "1=2-1 2=5-1 3=2-1 4=EVN 5=3-1 6=EVN"},
        ListCase{"DecimalPairsOnOneLineReadTwoWays", "1 2.5 2 3 3 4.5",
                 " | 1: reads two ways: runner and board odds pairs, or board odds alone for "
                 "runners 1 to 6;"},
        ListCase{"DecimalPairsALineReadTwoWays", "1 2.5\n2 3\n3 4.5\n",
                 " | 1: reads two ways: runner and board odds pairs, or board odds alone for "
                 "runners 1 to 6;"},
        ListCase{"DecimalsAfterRunnersReadTwoWays", "1 0.333333333333\n2 2.25\n3 4.5\n",
                 " | 1: reads two ways: runner and board odds pairs, which leaves out line 1, or "
                 "what it takes as board odds alone for runners 1 to 4;"},
        ListCase{"DecimalPairsUnderAnOddsHeading", "Odds\n1 2.5 2 3 3 4.5\n",
                 "1=2.5-1 2=3-1 3=4.5-1 [Odds]"},
        ListCase{"DecimalPairsALineUnderAnOddsHeading", "Odds\n1 2.5\n2 3\n3 4.5\n",
                 "1=2.5-1 2=3-1 3=4.5-1 [Odds]"},
        ListCase{"DecimalPairsBetweenCommas", "1 2.5, 2 3, 3 4.5", "1=2.5-1 2=3-1 3=4.5-1"},
        ListCase{"DecimalPairsBesideOtherOdds", "1 2.5 2 5-2", "1=2.5-1 2=5-2"},
        ListCase{"EmptyColumnIsNoScratch", "#\tOdds\tML\n1\t\t3-1\n2\t\t8-1\n",
                 " [Odds] | 1: the \"Odds\" column is empty;"},
        ListCase{"ReasonsNameTheWord", "1 5.\n2 +5\n4 1:1\n5 inf\n",
                 "1=5-1 | 2: \"+5\" is not board odds; 3: \"1:1\" is not board odds; 4: \"inf\" "
                 "is not board odds;"},
        ListCase{"TwoOddsForARunner", "1 5-2 3-1\n", " | 1: two board odds for runner 1;"},
        // Tallyrun's own odds columns are never board odds, the bet lines' numbers included.
        ListCase{"CopyWithBetLinesIsNoBoard",
                 "Daily Double\t$2 Double\tleg 1 payoff 8.40\n#\t$2 Double will pay\tprojected "
                 "odds\todds\n1\t$20\t6-5 \t1.14\n2\t$40\t7-2 \t3.52\n3\t$80\t8-1 "
                 "odds\t8.29\npercent total\t0.80\n",
                 " | 2: names no board odds column;"},
        ListCase{"OutputWithBetLinesIsNoBoard",
                 "Daily Double, $2 Double, leg 1 payoff 8.40\n#  $2 Double will pay  projected "
                 "odds  odds\n1                 $20            6-5   1.14\n2                 "
                 "$40            7-2   3.52\npercent total 0.80\n",
                 " | 2: names no board odds column;"},
        ListCase{"OwnBoardColumnIsRead",
                 "#\t$1 Double will pay\tparlay odds\todds\tboard odds\tfair odds\tedge\n"
                 "1\t$20\t6-5 \t1.14\t5-2\t0.75\t+22%\n",
                 "1=5-2 [board odds]"},
        ListCase{"CopyWithoutTheBoard",
                 "Daily Double\t$2 Double\tleg 1 payoff 2.10\n#\t$2 Double will pay\tprojected "
                 "odds\n1\t$20\t7.57\npercent total\t0.12\n",
                 " | 2: names no board odds column;"},
        ListCase{"WinOddsHeadingIsOneColumn", "Win Odds\n1 5-2\n2 3-1\n", "1=5-2 2=3-1 [Win Odds]"},
        // A chart's win, place and show payoffs, or its pools' money: refused whole.
        ListCase{"WinPlaceShowPayoffs",
                 "#  Horse  Win  Place  Show\n1  Catch 22  8.40  4.20  3.00\n2  Sea Bird  12.60  "
                 "6.00  4.00\n",
                 " | 1: looks like win, place and show payoffs, not board odds;"},
        ListCase{"WinPlaceShowPools",
                 "#  Horse  Win  Place  Show\n1  Catch 22  1234  678  345\n2  Sea Bird  821  410  "
                 "205\n",
                 " | 1: looks like win, place and show payoffs, not board odds;"},
        ListCase{"WinPlaceShowOneBlankApart", "# Horse Win Place Show\n1 Catch 22 8.40 4.20 3.00\n",
                 " | 1: looks like win, place and show payoffs, not board odds;"},
        ListCase{"WinAndPlaceTabbed", "#\tWin\tPlace\n1\t8.40\t4.20\n",
                 " | 1: looks like win, place and show payoffs, not board odds;"},
        // Under a bare "Win", two places are a payoff's; decimal odds only under "Odds".
        ListCase{"PayoffsUnderABareWin", "#  Horse  Win\n1  Catch 22  8.40\n2  Sea Bird  12.60\n",
                 " | 2: the \"8.40\" under a \"Win\" heading is a payoff, not board odds; give "
                 "decimal odds under an \"Odds\" heading;"},
        ListCase{"PayoffsUnderAWinLine", "Win\n1 4.5\n2 12.60\n",
                 " | 3: the \"12.60\" under a \"Win\" heading is a payoff, not board odds; give "
                 "decimal odds under an \"Odds\" heading;"},
        ListCase{"OddsUnderABareWin", "#  Win\n1  5-2\n2  8\n3  4.5\n4  25.36\n",
                 "1=5-2 2=8-1 3=4.5-1 4=25.36-1 [Win]"},
        ListCase{"DecimalOddsUnderWinOdds", "#  Horse  Win Odds\n1  Catch 22  8.40\n",
                 "1=8.4-1 [Win Odds]"},
        ListCase{"BoardOddsHeadingIsOneColumn", "Board Odds\n1 5-2\n2 3-1\n",
                 "1=5-2 2=3-1 [Board Odds]"},
        ListCase{"ToteOddsHeadingIsOneColumn", "Tote Odds\n1 5-2\n2 3-1\n",
                 "1=5-2 2=3-1 [Tote Odds]"},
        ListCase{"HeadingOfTwoColumnsStillTwo", "Odds  ML\n1 5-2 3-1\n2 3-1 8-1\n",
                 "1=5-2 2=3-1 [Odds]"},
        ListCase{"TwoNumbersOverAPairArePairs", "Tote\n1  3\n2 \xE2\x80\x8D 30 / 1\n",
                 "1=3-1 2=30-1 [Tote]"},
        ListCase{"RunnerOverItsOddsReadsTwoWays", "1\n5-2\n2\n8-1\n3\n3-1\n",
                 " | 1: reads two ways: a runner's number and its board odds on lines of their "
                 "own, or board odds alone for runners 1 to 6;"},
        ListCase{"LoneNumberOverOddsReadsTwoWays", "4\n5-2\n",
                 " | 1: reads two ways: a runner's number and its board odds on lines of their "
                 "own, or board odds alone for runners 1 to 2;"},
        ListCase{"TwoRunnersOverOddsReadTwoWays", "1 2\n5-2 8-1\n",
                 " | 1: reads two ways: runner numbers over board odds, or board odds alone for "
                 "runners 1 to 4;"},
        ListCase{"TwoLaterRunnersOverOddsReadTwoWays", "2 3\n5-2 8-1\n",
                 " | 1: reads two ways: runner numbers over board odds, or board odds alone for "
                 "runners 1 to 4;"},
        ListCase{"BlankLineAmongOddsAlone", "5-2\n\n3-1\n",
                 "1=5-2 | 3: a blank line among board odds alone: write SCR or - for a runner with "
                 "none;"},
        ListCase{"ScratchKeepsThePlaceAmongOddsAlone", "5-2\nSCR\n3-1\n", "1=5-2 2=SCR 3=3-1"},
        // Where no reading takes every line, what the best one takes must read one way on its
        // own: "12" over "12" is runner 12's record only if the lines left out say nothing.
        ListCase{"LeftOutLinesDecideNoRecord", "61\n\n12\n12\n\n12\n",
                 " | 1: reads two ways: a runner's number and its board odds on lines of their "
                 "own, which leaves out lines 1 and 6, or what it takes as board odds alone for "
                 "runners 1 to 2;"},
        // Nor block by block between blank lines, where a line it leaves out may be odds alone:
        // "12" / "61" is no runner 12's record with the block's last two lines left out.
        ListCase{"LeftOutLinesOfABlockDecideNoRecord", "2\n12\n\n12\n61\n12\n12\n",
                 " | 1: reads two ways: a runner's number and its board odds on lines of their "
                 "own, which leaves out lines 6 and 7, or board odds alone in lines 1 and 2;"},
        ListCase{"OddsAloneLeftOutBetweenBlankLinesDecideNoRecord", "78\n\n10\n12\n\n12\n8\n",
                 " | 1: reads two ways: a runner's number and its board odds on lines of their "
                 "own, which leaves out line 1, or board odds alone in lines 3 and 4;"},
        // A note left out decides nothing: the records are read.
        ListCase{"RecordsBetweenBlankLinesPastANote",
                 "10\n12\n\n12\n8\n\nOdds subject to change.\n",
                 "10=12-1 12=8-1 | 7: not a board line;"},
        ListCase{"NoteAfterOddsAloneIsNoRunnersName", "12\n12\n12\nOdds subject to change.\n",
                 "1=12-1 2=12-1 3=12-1 | 4: \"Odds\" is not board odds;"},
        ListCase{"NoteUnderRisingNumbersIsNoTote", "1 2 3 7\nPost time 4:30 PM\n",
                 " | 1: reads three ways: runner and board odds pairs, board odds alone for "
                 "runners 1 to 4, or board odds then runners; each leaves out line 2;"},
        // A line left out gives no runner anything: the runner number is no odds of runner 1.
        ListCase{"MarkAfterTheOddsLeavesTheLineOut", "9 5-2ML\n",
                 " | 1: \"5-2ML\" is not board odds;"},
        ListCase{"FractionSlashLeavesTheLineOut",
                 "7 5\xE2\x81\x84"
                 "2\n",
                 " | 1: \"5\xE2\x81\x84"
                 "2\" is not board odds;"},
        ListCase{"FractionSlashAfterRunner1LeavesTheLineOut",
                 "1 5\xE2\x81\x84"
                 "2\n2 3-1\n",
                 "2=3-1 | 1: \"5\xE2\x81\x84"
                 "2\" is not board odds;"},
        // Runner numbers over as many odds, in any order, are a reading.
        ListCase{"FallingRunnersOverOddsReadTwoWays", "5 4 3\n5-2 9-2 8-1\n",
                 " | 1: reads two ways: runner numbers over board odds, or board odds alone for "
                 "runners 1 to 6;"},
        ListCase{"RunnersOverPlainOddsReadFourWays", "5 6\n8 12\n",
                 " | 1: reads four ways: runner numbers over board odds, runner and board odds "
                 "pairs, board odds alone for runners 1 to 4, or board odds then runners;"},
        // A tote's numbers with a coupled entry are never pairs.
        ListCase{"CoupledToteNumbersOverOdds", "4 5 5A 6\n5-2 9-2 9-2 8-1\n", "4=5-2 5=9-2 6=8-1"},
        ListCase{"CoupledFirstRunnerOverOdds", "1 1A 2 3\n5-2 5-2 9-2 8-1\n", "1=5-2 2=9-2 3=8-1"},
        ListCase{"CoupledSecondRunnerOverOdds", "1 2 2B 3\n5-2 9-2 9-2 8-1\n", "1=5-2 2=9-2 3=8-1"},
        ListCase{"CoupledPairOrRunnersOverOdds", "1A 5\n2 8\n",
                 " | 1: reads two ways: runner numbers over board odds, or runner and board odds "
                 "pairs;"},
        ListCase{"OddsThenRunnersOnOneLineReadTwoWays", "5-2 1 3-1 2 8-1 3\n",
                 " | 1: reads two ways: board odds alone for runners 1 to 6, or board odds then "
                 "runners;"},
        ListCase{"PairsReadPastALineOfWords", "1 5-2\njunk here\n2 3-1\n",
                 "1=5-2 2=3-1 | 2: \"junk\" is neither a runner nor board odds;"}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the board that CompareWithBoard takes, indexed by runner number with slot 0 unused.
// Runners not listed stay empty. The index is not checked, so a runner must lie within 1 to
// kRunnerCount.
std::array<std::optional<BoardOdds>, kRunnerCount + 1> Board(
    std::initializer_list<std::pair<int, const char*>> odds) {
    // Every optional starts out empty, which is what stands for a runner without board odds.
    std::array<std::optional<BoardOdds>, kRunnerCount + 1> board;
    for (const auto& [runner, text] : odds) {
        // Goes through the same reader as a pasted board, so the tests use its value for the odds.
        // A text the reader refuses leaves the slot empty without failing here; in the tests that
        // would surface later as a "-" caption, or as a dereference of an empty slot.
        board[static_cast<std::size_t>(runner)] = ReadBoardOdds(text).value_or_none();
    }
    return board;
}

TEST(CompareWithBoard, GivesTheSharesEdgesAndBoardTotal) {
    // The braces set every slot to zero, and a zero counts as no will pay: it adds nothing to the
    // sum of inverses. Without them the slots of runners 4 and up would hold indeterminate values.
    std::array<double, kRunnerCount + 1> willPays{};
    willPays[1] = 20;
    willPays[2] = 40;
    willPays[3] = 80;
    // An edge is share times (odds + 1), less 1. Runner 1 at 1-1 has 0.5714 * 2 - 1 = 0.143,
    // runner 2 at 5-2 has 0.2857 * 3.5 - 1 = 0, and runner 3 at 5-1 has 0.1429 * 6 - 1 = -0.143.
    BoardFigures figures = CompareWithBoard(willPays, Board({{1, "1-1"}, {2, "5-2"}, {3, "5-1"}}));
    // The expected shares are written to four places, so the tolerance is half a unit of the
    // fourth place.
    EXPECT_NEAR(*figures.share[1], 0.5714, 5e-5);
    EXPECT_NEAR(*figures.share[2], 0.2857, 5e-5);
    EXPECT_NEAR(*figures.share[3], 0.1429, 5e-5);
    // Fair odds are the inverse of the share less 1: 1 / 0.5714 - 1 = 0.75. The value is exact in
    // decimals, hence the much tighter tolerance than for the shares.
    EXPECT_NEAR(*figures.fairOdds[1], 0.75, 1e-12);
    EXPECT_EQ(figures.edgeCaption[1], "+14%");
    // Runner 2's odds are exactly fair, so this also checks that a result a rounding error away
    // from zero gets no sign.
    EXPECT_EQ(figures.edgeCaption[2], "0%");
    EXPECT_EQ(figures.edgeCaption[3], "-14%");
    // Runner 4 has neither a will pay nor board odds; its caption is a dash, which keeps "no
    // figure" apart from an edge of "0%".
    EXPECT_EQ(figures.edgeCaption[4], "-");
    // The total adds 1 / (odds + 1) over the board: 1/2 + 1/3.5 + 1/6 = 0.952, shown to two
    // places.
    EXPECT_EQ(figures.boardTotalCaption, "0.95");

    // The same will pays against longer odds: the shares stay, and only the edges and the total
    // move. Runner 1 at 3-1 has 0.5714 * 4 - 1 = 1.286, runner 3 at 8-1 has 0.1429 * 9 - 1 =
    // 0.286, and the total is 1/4 + 1/3.5 + 1/9 = 0.647.
    figures = CompareWithBoard(willPays, Board({{1, "3-1"}, {2, "5-2"}, {3, "8-1"}}));
    EXPECT_EQ(figures.edgeCaption[1], "+129%");
    EXPECT_EQ(figures.edgeCaption[2], "0%");
    EXPECT_EQ(figures.edgeCaption[3], "+29%");
    EXPECT_EQ(figures.boardTotalCaption, "0.65");
}

// Shares are ratios, so a common factor in the will pays cancels out. This test checks that, and
// on a full field recomputes edges and total from their formulas independently of the captions.
TEST(CompareWithBoard, ScalingTheWillPaysChangesNothing) {
    std::array<double, kRunnerCount + 1> willPays{};
    std::array<double, kRunnerCount + 1> halved{};
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        // Gives every runner a different positive will pay, from 10.5 for runner 1 up to 693 for
        // runner 14, so no two shares are equal and a mix-up between runners would show.
        willPays[r] = 3.5 * static_cast<double>(r * r) + 7;
        // Halving a double of this size is exact, so any difference between the two results comes
        // from the calculation and not from the input.
        halved[r] = willPays[r] / 2;  // a $1 unit's will pays
    }
    // Every runner needs odds here: the loop below dereferences board[r], the share and the edge
    // for each of them without checking. Raising kRunnerCount means adding a row.
    const auto board = Board({{1, "EVN"},
                              {2, "9-5"},
                              {3, "5-2"},
                              {4, "3-1"},
                              {5, "7-2"},
                              {6, "9-2"},
                              {7, "6-1"},
                              {8, "8-1"},
                              {9, "10-1"},
                              {10, "12-1"},
                              {11, "15-1"},
                              {12, "20-1"},
                              {13, "30-1"},
                              {14, "99-1"}});
    const BoardFigures figures = CompareWithBoard(willPays, board);
    const BoardFigures scaled = CompareWithBoard(halved, board);
    // Both sums are built up in the loop and checked after it, since they only mean something once
    // every runner has been added.
    double shares = 0, total = 0;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        shares += *figures.share[r];
        // The board's own chance for a runner: EVN adds 1 / 2 = 0.5, and 99-1 adds 1 / 100 = 0.01.
        // The sum need not be 1, unlike that of the shares.
        total += 1 / (board[r]->toOne + 1);
        // The two shares are allowed to differ by rounding only; the tolerance is a few times the
        // spacing of doubles just below 1.
        EXPECT_NEAR(*figures.share[r], *scaled.share[r], 1e-15);
        // Captions are compared exactly, since a caption that changed with the betting unit would
        // show the user two different edges for the same race.
        EXPECT_EQ(figures.edgeCaption[r], scaled.edgeCaption[r]);
        // Recomputes the edge from the returned share, so share and edge are tied to each other
        // and not merely each plausible on its own.
        EXPECT_NEAR(*figures.edge[r], *figures.share[r] * (board[r]->toOne + 1) - 1, 1e-15);
    }
    // The shares spread the whole chance over the runners that have a will pay, so they add up to
    // 1 but for rounding in fourteen additions.
    EXPECT_NEAR(shares, 1, 1e-12);
    EXPECT_DOUBLE_EQ(*figures.boardTotal, total);
}

// Shares come from the will pays alone and must survive an empty board, while everything that
// needs odds turns into a dash.
TEST(CompareWithBoard, NoBoardShowsDashes) {
    std::array<double, kRunnerCount + 1> willPays{};
    willPays[1] = 20;
    // The empty braces give a board in which no runner has odds. With one will pay in the race,
    // runner 1 holds the whole share, whatever its amount.
    const BoardFigures figures = CompareWithBoard(willPays, {});
    EXPECT_DOUBLE_EQ(*figures.share[1], 1);
    EXPECT_EQ(figures.edgeCaption[1], "-");
    EXPECT_EQ(figures.boardTotalCaption, "-");
}

// Edges that exact arithmetic puts on a half round away from zero; an overlay is an edge whose
// caption is above 0%.
struct HalfCase {
    const char* name;
    double first;      // runner 1's will pay
    double second;     // runner 2's
    const char* odds;  // runner 1's board odds
    const char* caption;
};

// Names the row in a failure message; otherwise the two doubles and two pointers would be dumped
// as bytes.
void PrintTo(const HalfCase& c, std::ostream* os) {
    *os << c.name;
}

// Stateless like the other fixtures; the rows differ only in the numbers passed to
// CompareWithBoard.
class ExactHalfEdges : public ::testing::TestWithParam<HalfCase> {};

// With two will pays, runner 1's share is second / (first + second). For 3 and 7 that is 0.7, and
// at 3-4 the edge is 0.7 * 1.75 - 1 = 0.225, so the caption has to be +23%.
TEST_P(ExactHalfEdges, RoundAwayFromZero) {
    const HalfCase& c = GetParam();
    std::array<double, kRunnerCount + 1> willPays{};
    willPays[1] = c.first;
    // Runner 2 is needed even though its caption is not checked: without it runner 1's share would
    // be 1 and no row would land on a half.
    willPays[2] = c.second;
    // Only runner 1 gets board odds, so an edge has to work for one runner while the other has
    // none.
    const BoardFigures figures = CompareWithBoard(willPays, Board({{1, c.odds}}));
    EXPECT_EQ(figures.edgeCaption[1], c.caption);
}

// Each half arises from decimals that doubles may only approximate, so rounding the raw product
// could fall on the wrong side. 133 and 67 at 2-1 give 0.335 * 3 - 1 = 0.005, or +1%; 20 and 20 at
// 99-100 give 0.5 * 1.99 - 1 = -0.005, or -1%; 30 and 70 at 2.25 give 0.7 * 3.25 - 1 = 1.275, or
// +128%. The last row, 0.7 * 1.6 - 1 = 0.12, guards against nudging values that are no half.
INSTANTIATE_TEST_SUITE_P(Halves, ExactHalfEdges,
                         ::testing::Values(HalfCase{"PlusTwentyTwoAndAHalf", 3, 7, "3-4", "+23%"},
                                           HalfCase{"PlusAHalf", 133, 67, "2-1", "+1%"},
                                           HalfCase{"MinusAHalf", 20, 20, "99-100", "-1%"},
                                           HalfCase{"MinusTwentyTwoAndAHalf", 20, 20, "11-20",
                                                    "-23%"},
                                           HalfCase{"InCents", 12.5, 12.5, "99-100", "-1%"},
                                           HalfCase{"DecimalOdds", 30, 70, "2.25", "+128%"},
                                           HalfCase{"NotAHalf", 3, 7, "3-5", "+12%"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every pair of whole-dollar will pays from 3 to 60 against odds m-n (m to 20, n to 5): the
// caption is the exact percent rounded half away from zero, worked in integers.
TEST(CompareWithBoard, EdgesOfWholeDollarPairsAsExactArithmeticRoundsThem) {
    // Counts the cases that fall exactly on a half, from the integers alone, so the count does not
    // depend on the code under test.
    int halves = 0;
    // 58 values for each will pay and 100 odds make 336,400 comparisons, so anything slow added to
    // the inner loops is paid for that many times.
    for (int first = 3; first <= 60; ++first) {
        for (int second = 3; second <= 60; ++second) {
            std::array<double, kRunnerCount + 1> willPays{};
            willPays[1] = first;
            willPays[2] = second;
            for (int m = 1; m <= 20; ++m) {
                for (int n = 1; n <= 5; ++n) {
                    // The pointer from c_str() belongs to a temporary string that lives until the
                    // end of this full expression, and Board reads the text before then. Moving
                    // the pair or the list into a variable of its own would leave the pointer
                    // dangling. Odds are not reduced, so forms such as "10-5" are tried as well.
                    const auto board =
                        Board({{1, (std::to_string(m) + "-" + std::to_string(n)).c_str()}});
                    // Runner 1's share is second / (first + second): percent = p / q.
                    const long long p = 100LL * (second * (m + n) - n * (first + second));
                    // The edge is second * (m + n) / (n * (first + second)) - 1; brought over one
                    // denominator and multiplied by 100 it is p / q. For 3 and 7 at 3-4, p = 100 *
                    // (7 * 7 - 4 * 10) = 900 and q = 4 * 10 = 40, which is 22.5 percent. q is
                    // always positive, so p alone carries the sign.
                    const long long q = static_cast<long long>(n) * (first + second);
                    // A half means that |p| / q leaves a remainder of exactly q / 2; doubling both
                    // sides keeps it in integers when q is odd. With p = 900 and q = 40, 1800 % 80
                    // = 40, which equals q, so it counts.
                    halves += (2 * std::llabs(p)) % (2 * q) == q;
                    // Adds a half and lets integer division cut off the rest: (1800 + 40) / 80 =
                    // 23. Working on the absolute value is what makes negative halves move away
                    // from zero too, since the sign is put back afterwards.
                    const long long rounded = (2 * std::llabs(p) + q) / (2 * q);
                    // Zero is decided on the rounded number, not on p, so an edge of -0.4 percent
                    // is "0%" and not "-0%". For the rest the sign comes from p and the digits
                    // from rounded.
                    const std::string expected =
                        rounded == 0 ? "0%" : (p > 0 ? "+" : "-") + std::to_string(rounded) + "%";
                    // ASSERT stops at the first mismatch, whose message names the will pays and
                    // the odds; with EXPECT a rounding mistake could print thousands of failures.
                    ASSERT_EQ(CompareWithBoard(willPays, board).edgeCaption[1], expected)
                        << "$" << first << " and $" << second << " against " << m << "-" << n;
                }
            }
        }
    }
    EXPECT_GT(halves, 1000);  // the pairs hold halves enough to show the rounding
}

// Calls EdgeCaption directly with a fraction, not a percent: 0.125 stands for 12.5 percent. That
// value is exact in binary, so these first cases are true halves and test the rounding rule
// without any error from a share.
TEST(EdgeCaption, RoundsHalvesAwayFromZeroAndHasNoSignedZero) {
    EXPECT_EQ(EdgeCaption(0.125), "+13%");
    EXPECT_EQ(EdgeCaption(-0.125), "-13%");
    EXPECT_EQ(EdgeCaption(0.004), "0%");
    // -0.4 percent rounds to zero, and the caption has to drop the minus sign with it.
    EXPECT_EQ(EdgeCaption(-0.004), "0%");
    // A negative value this close to zero is like the residue that subtracting 1 can leave at fair
    // odds; it must read the same as an exact zero.
    EXPECT_EQ(EdgeCaption(-1e-17), "0%");
    // 128.57 percent is no half and simply goes to the nearest whole, also above 100 percent.
    EXPECT_EQ(EdgeCaption(1.2857), "+129%");
}

}  // namespace
}  // namespace tallyrun
