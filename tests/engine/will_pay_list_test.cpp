// The reader of will-pay lists: each text and what it gives one wager, written
// "runner=amount ... | unit N | line: why; ...".
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <ostream>
#include <string>
#include <string_view>

#include "tallyrun/board.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/screen_list.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun {
namespace {

// Turns a whole list into one string, so that a single comparison covers the amounts, the
// scratches, the unit and the reported lines with their reasons. The parts stand in a fixed order,
// and a part with nothing to say is left out. A list that took nothing and reported nothing gives
// an empty string, which is what the entries for an empty and a blank text expect.
std::string Describe(const WillPayList& list) {
    std::string text;
    // Slot 0 of the amounts stands for no runner and is not shown. Walking the runners upwards
    // also means that the order of the text is lost on purpose of the format: "$24.60 5, $8.20 1"
    // over "$11.40 3" comes out as "1=8.20 3=11.40 5=24.60".
    for (int r = 1; r <= kRunnerCount; ++r) {
        // An absent amount and a zero are different results. A runner the text gives nothing is
        // skipped here, while a scratched one holds the text "0" and is shown, as in "4=0".
        if (!list.amounts[static_cast<std::size_t>(r)]) continue;
        // The blank goes between entries only. When no runner has an amount the text is still
        // empty at this point, so the next part begins with its own blank; that is why the
        // expectation of a refused list opens with " | 1:".
        if (!text.empty()) text += ' ';
        // The amount is text, not a number: the reader has taken off the dollar sign and the
        // thousands comma but kept the digits as written. "$1,410.20" gives "1410.20", "$45" gives
        // "45" and "4.5" stays "4.5", so an expectation of "45.00" for "$45" would fail although
        // the money is the same.
        text += std::to_string(r) + "=" + *list.amounts[static_cast<std::size_t>(r)];
    }
    // The count is asked of the list, not made from the zeros written above, so each entry with a
    // scratch checks the two against each other: "1 SCR", "2 scratched", "3 -" and "4:" give four
    // zeros and "(4 scratched)". It is left out at zero, so an expectation without it also says
    // that no scratch was counted.
    if (list.Scratched() > 0) text += " (" + std::to_string(list.Scratched()) + " scratched)";
    // This is the 1-based number of the wager's unit, not an amount, and the same money has
    // different numbers on different wagers: $1 is unit 1 of the Double and unit 3 of the Pick-3.
    // It is absent when no heading gave a unit, so an expectation without "unit" also says that
    // none was taken.
    if (list.unitOption) text += " | unit " + std::to_string(*list.unitOption);
    if (!list.reported.empty()) {
        // One bar opens the whole group of reports, however many follow, where the unit has a bar
        // of its own: "1=120.50 | unit 2 | 3: has 2 will pays for 3 columns;".
        text += " |";
        for (const ReportedLine& line : list.reported) {
            text += " " + std::to_string(line.line) + ": " + line.why + ";";
        }
    }
    return text;
}

// One text, the wager it is read for and the string Describe has to make of the result. The
// entries share no state: each becomes a test of its own, so they can be added, moved or removed
// without touching the others.
struct ListCase {
    // Becomes the end of the test's name through the lambda that closes the table. googletest
    // needs such names to be unique within the instantiation and made of letters, digits and
    // underscores, so a blank or a dash here stops the run at registration.
    const char* name;
    // The same text can mean different things to the two wagers. "1-1 $24.60" is winner 1 and
    // runner 1 to the Double, whereas the Pick-3, which has two earlier winners, refuses it; and
    // from a table with a column for each wager, each takes its own.
    WagerKind wager;
    // A C string, so it ends at its first zero byte. Texts with zero bytes inside cannot be put in
    // this table, and the UTF-16 tests below build theirs as std::string for that reason.
    const char* text;
    // Matched to the letter, with the wording and quoting of each reason. A change to a message in
    // the reader shows up here as well as a change to what is read.
    const char* expected;
};

// Without this overload googletest would print the struct as raw bytes, pointers included, which
// differ between runs. It is found through the namespace of ListCase and has to stay beside it.
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries only the parameter. Plain tests further down use the same suite name; these ones are
// registered with the "Texts/" prefix, so the two kinds stay apart in the test list and in
// filters.
class WillPayListReader : public ::testing::TestWithParam<ListCase> {};

TEST_P(WillPayListReader, ReadsWhatTheTextSays) {
    // The reader is given nothing but the text and the wager, so the result cannot depend on a
    // window's state or on the entry before. A text that names no unit therefore comes back
    // without one, and is not filled in with a default.
    EXPECT_EQ(Describe(ReadWillPayList(GetParam().text, GetParam().wager)), GetParam().expected);
}

// These two names stand for the only wagers that will-pay lists are read for in this file; the
// parameter tables and the loop of the UTF-16 test all go through them.
constexpr auto kDD = WagerKind::kDailyDouble;
constexpr auto kP3 = WagerKind::kPick3;

// Two kinds of failure run through the entries. A bad line in a list whose form is clear costs
// that line alone: "$2.50" is reported and runner 4 still gets $20. A doubt about the form or the
// heading refuses the whole text, so no runner gets another's will pay: "5 20 6 40 7 80" could be
// three pairs or six amounts, and gives nothing. When adding an entry, end the literal after a hex
// escape if a hex digit follows, as after "\xC2\xAD" before "0", or the digit joins the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, WillPayListReader,
    ::testing::Values(
        ListCase{"OneALine", kP3,
                 "1 $24.60\n2  24.60\n3\t$24.60\n#4 - $24.60\n5: 24.60\n6) $24.60\n7=24.60\n"
                 "8. $24.60\n",
                 "1=24.60 2=24.60 3=24.60 4=24.60 5=24.60 6=24.60 7=24.60 8=24.60"},
        ListCase{"BlanksAndEmptyLines", kDD, "\n   1   $20  \r\n\n\t2 $45\t\n\n", "1=20 2=45"},
        ListCase{"NoBreakSpaces", kDD, "1\xC2\xA0$24.60\n2\xE2\x80\xAF$8.20\n", "1=24.60 2=8.20"},
        ListCase{"ThousandsComma", kP3, "1 $1,410.20\n2 1410.20\n3 $12,345\n",
                 "1=1410.20 2=1410.20 | 3: \"$12,345\" is above the most, $9,999;"},
        ListCase{"SeveralOnALine", kP3, "1 $24.60, 2 $8.20; 3 $11.40", "1=24.60 2=8.20 3=11.40"},
        ListCase{"AmountsOneALine", kDD, "20\n$45\n7\n", "1=20 2=45 3=7"},
        ListCase{"AmountsOnOneLine", kP3, "24.60 8.20 SCR 11.40",
                 "1=24.60 2=8.20 3=0 4=11.40 (1 scratched)"},
        ListCase{"ScratchFirstIsOneOfTheRunners", kP3, "SCR $8.20 $11.40",
                 "1=0 2=8.20 3=11.40 (1 scratched)"},
        ListCase{"NoWillPay", kDD, "1 SCR\n2 scratched\n3 -\n4:\n5 $30",
                 "1=0 2=0 3=0 4=0 5=30 (4 scratched)"},
        // "1." was once a $1 amount, and the amounts were then counted by position.
        ListCase{"RunnerNumberWithAPoint", kDD, "1. $24.60\n2. $8.20\n", "1=24.60 2=8.20"},
        // A runner, a point and a blank, several to a line, as "1:" and "1)"; "5.50" is an amount.
        ListCase{"RunnersWithAPointOnOneLine", kDD, "1. $24 2. $30 3. $40\n", "1=24 2=30 3=40"},
        ListCase{"RunnersWithAPointBeforePlainAmounts", kDD, "1. 24.60 2. 8.20 3. 11.40\n",
                 "1=24.60 2=8.20 3=11.40"},
        ListCase{"RunnersWithAPointBeforeWholeAmounts", kP3, "1. 24 2. 30 3. 40\n",
                 "1=24 2=30 3=40"},
        ListCase{"RunnerWithAPointAndNoWillPay", kDD, "1. 2. $30\n", "1=0 2=30 (1 scratched)"},
        ListCase{"RunnerWithAColonAndNoWillPay", kDD, "1: 2: $30\n", "1=0 2=30 (1 scratched)"},
        ListCase{"PointInsideAnAmount", kDD, "1 5.50 2 8.20\n", "1=5.50 2=8.20"},
        // The last runner of a line of pairs with no will pay after it is the one named.
        ListCase{"UnfinishedLastPair", kDD, "1 24 2 30 3 40 4\n",
                 " | 1: \"4\" has no runner or no will pay beside it;"},
        ListCase{"CoupledGroupIsItsNumber", kDD, "1/1A $24.60\n2-2X $8.20\n3&3B $11.40\n",
                 "1=24.60 2=8.20 3=11.40"},
        ListCase{"CoupledEntries", kDD, "1 $30\n1A $30\n2X $40\n3 $50\n3B $55\n",
                 "1=30 2=40 3=50 | 5: runner 3 has another will pay on line 4;"},
        ListCase{"CoupledBeforeItsNumber", kDD, "1A $31\n1 $30\n",
                 "1=30 | 1: runner 1 has another will pay on line 2;"},
        ListCase{"DoubleWinnerRunnerPairs", kDD, "1-1 $24.60\n1-2 $8.20\n1-3 $11.40\n",
                 "1=24.60 2=8.20 3=11.40"},
        ListCase{"Pick3WinnerRunnerPairs", kP3, "3-1-5 $120\n3-1-6 $80.40\n", "5=120 6=80.40"},
        ListCase{"PairsAfterDifferentWinnersAreNotGuessed", kDD, "1-2 $8.20\n2-3 $11.40\n",
                 " | 1: the will pays follow more than one winner of leg 1: 1 and 2;"},
        // A probables grid: each runner's will pay after either winner, never one of them.
        ListCase{"ProbablesGridIsRefusedWithItsWinners", kDD,
                 "1-1 $24\n1-2 $30\n2-1 $40\n2-2 $50\n",
                 " | 1: the will pays follow more than one winner of leg 1: 1 and 2;"},
        ListCase{"Pick3ProbablesGrid", kP3, "3-1-5 $120\n3-2-5 $80\n",
                 " | 1: the will pays follow more than one winner of legs 1 and 2: 3-1 and 3-2;"},
        // Every reading is tried on the whole text: where two take every line and give
        // different runners, nothing is read.
        ListCase{"PairsOrAmountsAloneIsRefused", kDD, "5 20 6 40 7 80",
                 " | 1: reads two ways: runner and will pay pairs, or will pays alone for runners "
                 "1 to 6;"},
        ListCase{"PairsAcrossLinesOrAmountsAlone", kDD, "5 20\n6 40\n",
                 " | 1: reads two ways: runner and will pay pairs, or will pays alone for runners "
                 "1 to 4;"},
        // Refused whole, the heading's unit is not taken either.
        ListCase{"RefusedUnderAHeading", kDD, "$1 Double will pays\n5 20 6 40 7 80\n",
                 " | 2: reads two ways: runner and will pay pairs, or will pays alone for runners "
                 "1 to 6;"},
        // Amounts alone would give runner 1 $1, which no will pay is: only the pairs read.
        ListCase{"PairsThatOnlyPairsRead", kDD, "1 20 2 40 3 80", "1=20 2=40 3=80"},
        ListCase{"AmountsBeforeTheirRunners", kP3, "$24.60 1\n$8.20 2\n$11.40 3\n",
                 "1=24.60 2=8.20 3=11.40"},
        ListCase{"AmountsBeforeRunnersOutOfOrder", kP3, "$24.60 5, $8.20 1\n$11.40 3\n",
                 "1=8.20 3=11.40 5=24.60"},
        ListCase{"PairsOrAmountsThenRunners", kDD, "5 20\n4 40\n",
                 " | 1: reads two ways: runner and will pay pairs, or will pays alone for runners "
                 "1 to 4;"},
        ListCase{"OutOfRange", kDD, "0 $20\n15 $30\n16F $40\n2 $45",
                 "2=45 | 1: runner 0 is outside 1 to 14; 2: runner 15 is outside 1 to 14; 3: "
                 "runner 16 is outside 1 to 14;"},
        ListCase{"RefusedAmounts", kDD, "1 $2.50\n2 $9999.01\n3 $12,40\n4 $20",
                 "4=20 | 1: \"$2.50\" is below the least will pay, $3; 2: \"$9999.01\" is above "
                 "the most, $9,999; 3: \"$12,40\" is not an amount;"},
        // The bars' top, which the arrows reach and a copy shows, though typing stays below it.
        ListCase{"TopOfTheBars", kP3, "1 $9,999\n2 9999.00\n", "1=9999 2=9999.00"},
        ListCase{"ControlCharactersShowVisibly", kDD, "1 $2\x01x\n2 $20",
                 "2=20 | 1: \"$2\xE2\x90\x81x\" is not an amount;"},
        ListCase{"NeitherRunnerNorAmount", kDD, "Race 5 will pays\n1 $20\n2 $30 $40\n",
                 "1=20 | 1: \"Race\" is neither a runner nor a will pay; 3: two will pays for "
                 "runner 2;"},
        // An unknown word stops the line: nothing after it moves on to another runner.
        ListCase{"UnknownWordStopsItsLine", kDD, "1 $20 Fav 2 $30\n3 $40",
                 "3=40 | 1: \"Fav\" is neither a runner nor a will pay;"},
        ListCase{"AmountsBesideRunnersAreNotGuessed", kDD, "1 $20\n$30\n",
                 "1=20 | 2: a will pay with no runner number;"},
        // The list's form is decided once: runners beside amounts make "4 45" runner 4, and a
        // line of three numbers then reads as no runner.
        ListCase{"PlainPairInAListOfPairs", kDD, "1 $20\n4 45\n12 45 30\n",
                 "1=20 4=45 | 3: \"30\" has no runner or no will pay beside it;"},
        ListCase{"PlainPairsAlone", kDD, "1 20\n12 45\n", "1=20 12=45"},
        // Pairs between two or more blanks are pairs as between one: rising runners above cells
        // of pairs are no tote's numbers, and amounts alone would run past runner 14.
        ListCase{"PlainPairsBetweenTwoBlanks", kDD,
                 "2 5  6 11\n7 13  8 18  9 27  10 56\n11 30\n12 12\n",
                 "2=5 6=11 7=13 8=18 9=27 10=56 11=30 12=12"},
        ListCase{"PairsWithCentsBetweenTwoBlanks", kP3, "1 $24.60  2 $8.20\n3 11.40   4 40\n",
                 "1=24.60 2=8.20 3=11.40 4=40"},
        ListCase{"PlainNumbersInOrder", kDD, "12 45\n12 45 30\n", "1=12 2=45 3=12 4=45 5=30"},
        ListCase{"AmountsAfterAnUnreadLineAreNotMovedUp", kDD, "20\nabc\n45\n",
                 "1=20 | 2: \"abc\" is not a will pay; 3: after line 2, which was left out, the "
                 "runners are not known;"},
        ListCase{"TableTakesItsColumn", kP3,
                 "#\t$2 DBL\t$0.50 PK3\t$1 PK4\n1\t$24.60\t$120.50\t$1,410.20\n2\t$8.20\t\tSCR\n"
                 "3\t$11\t$45\t$90\n",
                 "1=120.50 3=45 | unit 2"},
        ListCase{"TableOfTheOtherWager", kDD, "#\t$2 DBL\t$0.50 PK3\n1\t$24.60\t$120.50\n",
                 "1=24.60 | unit 2"},
        ListCase{"TableWithBlanks", kP3,
                 "Pgm  $1 Double  $.50 Pick 3  Pick 4\n1 $24.60 $120.50 $1,410.20\n"
                 "2 $8.20 $45.10\n",
                 "1=120.50 | unit 2 | 3: has 2 will pays for 3 columns;"},
        ListCase{"SpacedTableWithNames", kDD,
                 "#  Horse  $2 DBL\n1  Dancing Brave  $24.60\n2  Mr. O'Brien  $8.20\n"
                 "3 Sea Bird $11.40\n",
                 "1=24.60 2=8.20 3=11.40 | unit 2"},
        ListCase{"SpacedTableTwoWagersCrLf", kP3,
                 "Pgm   $2 DBL    $1 Pick 3\r\n1     $24.60    $120.50\r\n2     $8.20     "
                 "$45.10\r\n",
                 "1=120.50 2=45.10 | unit 3"},
        ListCase{"NamesWithNumbersInARow", kDD,
                 "# Horse $2 DBL\n1 Catch 22 $24.60\n2 Number 9 Dream $8\n3 Seven Seas II $11\n",
                 "1=24.60 2=8 3=11 | unit 2"},
        // The name of a tabbed row whose heading has no column for names is passed over; a row
        // whose cell more is not clear is reported, its amount never moved a column.
        ListCase{"NameTheHeadingLacks", kDD, "#\t$2 DBL\n1\tCatch 22\t$24.60\n2\tSea Bird\t$8.20\n",
                 "1=24.60 2=8.20 | unit 2"},
        ListCase{"NameTheHeadingLacksWithoutItsCell", kP3,
                 "#\t$1 PK3\t$2 DBL\n1\tCatch 22\t$24.60\n2\t$8.20\t$16\n",
                 "2=8.20 | unit 3 | 2: \"Catch 22\" is a name the heading has no column for, and "
                 "the row "
                 "has no cell more than the heading's 3: which column's value is missing is not "
                 "clear;"},
        ListCase{"RowWithACellMore", kP3, "#\t$1 PK3\n1\t$24.60\t$8.20\n2\t$11\n",
                 "2=11 | unit 3 | 2: the row has 3 cells for the heading's 2: which cell is extra "
                 "is not "
                 "clear;"},
        // The program number is the runner beside a post position, which is read past.
        ListCase{"PostBeforeProgram", kDD,
                 "PP\tPgm\tHorse\t$2 DBL\n1\t2\tAlpha\t$24.60\n2\t1\tBravo\t$8.20\n"
                 "3\t3\tCharlie\t$30.00\n",
                 "1=8.20 2=24.60 3=30.00 | unit 2"},
        ListCase{"PostBeforeProgramPadded", kDD,
                 "PP  Pgm  Horse    $2 DBL\n1   2    Alpha    $24.60\n2   1    Bravo    $8.20\n",
                 "1=8.20 2=24.60 | unit 2"},
        ListCase{"ProgramBeforePost", kDD,
                 "Program\tPost\tHorse\t$2 DBL\n2\t1\tAlpha\t$24.60\n1\t2\tBravo\t$8.20\n",
                 "1=8.20 2=24.60 | unit 2"},
        ListCase{"PostPositionBeforeProgHash", kDD,
                 "P.P.\tProg #\tHorse\t$2 DBL\n1\t2\tAlpha\t$24.60\n2\t1\tBravo\t$8.20\n",
                 "1=8.20 2=24.60 | unit 2"},
        ListCase{"PgmHashBeforeGatePadded", kP3,
                 "Pgm#  Gate  $1 PK3\n2     1     $24.60\n1     2     $8.20\n",
                 "1=8.20 2=24.60 | unit 3"},
        ListCase{"PostBeforeHashWithoutNames", kP3, "Post\t#\t$1 PK3\n1\t5\t$8.20\n2\t2\t$24.60\n",
                 "2=24.60 5=8.20 | unit 3"},
        ListCase{"CoupledProgramBesidePost", kDD,
                 "PP\tPgm\tHorse\t$2 DBL\n1\t1\tAlpha\t$24.60\n2\t1A\tBravo\t$24.60\n"
                 "3\t2\tCharlie\t$30.00\n",
                 "1=24.60 2=30.00 | unit 2"},
        ListCase{"CoupledProgramBesidePostDisagrees", kDD,
                 "PP\tPgm\tHorse\t$2 DBL\n1\t1\tAlpha\t$24.60\n2\t1A\tBravo\t$8.20\n",
                 "1=24.60 | unit 2 | 3: runner 1 has another will pay on line 2;"},
        ListCase{"TwoProgramNumbers", kDD, "Pgm\t#\tHorse\t$2 DBL\n1\t2\tAlpha\t$24.60\n",
                 " | 1: the \"Pgm\" and \"#\" columns are both program numbers: which is the "
                 "runner is not clear;"},
        ListCase{"TwoPostPositions", kP3, "PP  Post  $1 PK3\n1  2  $24.60\n",
                 " | 1: the \"PP\" and \"Post\" columns are both post positions: which is the "
                 "runner is not clear;"},
        ListCase{"PostAndProgramSingleSpaced", kDD,
                 "PP Pgm Horse $2 DBL\n1 2 Alpha $24.60\n2 1 Bravo $8.20\n",
                 " | unit 2 | 2: the heading names a post position, \"PP\", and a program number, "
                 "\"Pgm\", and the row's cells do not lie under the heading's: which is the "
                 "runner is not clear; 3: the heading names a post position, \"PP\", and a "
                 "program number, \"Pgm\", and the row's cells do not lie under the heading's: "
                 "which is the runner is not clear;"},
        // Refused forms, each named by its own fault.
        ListCase{"GluedPairsOnOneLine", kDD, "1)24.60 2)8.20\n",
                 " | 1: \"2)8.20\" is runner 2 and its will pay written as one word after another "
                 "pair: part such pairs with commas or write them one a line;"},
        ListCase{"GluedWholeDollarPairsOnOneLine", kP3, "1:24 2:30 3:12\n",
                 " | 1: \"3:12\" is runner 3 and its will pay written as one word after another "
                 "pair: part such pairs with commas or write them one a line;"},
        ListCase{"PlainNumberPastAnyRunnerAmongWillPaysAlone", kP3, "120.50 45.10\n210 60.40\n",
                 "1=120.50 2=45.10 | 2: \"210\" is a plain number before \"60.40\", as a runner "
                 "is written beside its will pay, among will pays alone: write it as \"210.00\" "
                 "or with \"$\";"},
        ListCase{"DecimalCommaAfterARunner", kDD, "1 $24,60\n2 $8,20\n",
                 " | 1: \"$24,60\" is not an amount; 2: \"$8,20\" is not an amount;"},
        ListCase{"DecimalCommaInPairsOnALine", kDD, "1 24,60 2 8,20\n",
                 " | 1: \"24,60\" is not an amount; 1: \"8,20\" is not an amount;"},
        ListCase{"RowShorterThanItsHeading", kP3, "Horse\t#\t$1 PK3\n4.\n5\t6\t$20\n",
                 "6=20 | unit 3 | 2: has 0 will pays for 1 column;"},
        ListCase{"HeaderUnits", kP3, "$.20 Pick-3\n1 $30\n", "1=30 | unit 1"},
        ListCase{"HeaderOneDollarDouble", kDD, "$1 Double will pays\n1 $12\n", "1=12 | unit 1"},
        ListCase{"HeaderWithoutOurWager", kDD, "$1 P3\n1 $12\n2 $14\n",
                 " | 1: names no Daily Double column;"},
        ListCase{"HeaderUnitNotOurs", kDD, "$5 DBL\n1 $12\n",
                 " | 1: the $5 DBL is not one of this wager's units;"},
        // The unit wherever the heading writes it, in every way sites write it.
        ListCase{"UnitInParenthesesAfter", kDD, "Daily Double ($1)\n1 $12\n2 $40\n",
                 "1=12 2=40 | unit 1"},
        ListCase{"UnitAfterTheWager", kDD, "DD $1\n1 $12\n", "1=12 | unit 1"},
        ListCase{"UnitBeforeWillPays", kDD, "$1 Daily Double Will Pays\n1 $12\n", "1=12 | unit 1"},
        ListCase{"UnitBaseAfterWillPays", kDD, "Daily Double Will Pays ($1 base)\n1 $12\n",
                 "1=12 | unit 1"},
        ListCase{"UnitWithCents", kDD, "DBL $1.00\n1 $12\n", "1=12 | unit 1"},
        ListCase{"FiftyCentWords", kP3, "50 Cent Pick 3\n1 $120\n", "1=120 | unit 2"},
        ListCase{"FiftyCWord", kP3, "50c Pick 3\n1 $120\n", "1=120 | unit 2"},
        ListCase{"FiftyDashCent", kP3, "50-Cent Pick-3 Will Pays\n1 $120\n", "1=120 | unit 2"},
        ListCase{"PickThreeUnitAfter", kP3, "Pick 3 ($.50)\n1 $120\n", "1=120 | unit 2"},
        ListCase{"PkDashThree", kP3, "PK-3 $0.50\n1 $120\n", "1=120 | unit 2"},
        ListCase{"UnitsOfTwoWagersInParentheses", kP3,
                 "Daily Double ($1) Pick 3 ($.50)\n1 $12 $120\n", "1=120 | unit 2"},
        // A heading of another wager, a unit this wager has not, or two units: refused whole.
        // A results chart's heading, tabbed or single-spaced: no payoff is a will pay.
        ListCase{"WinPlaceShowChartTabbed", kDD,
                 "#\tWin\tPlace\tShow\n3\t8.40\t4.20\t3.00\n1\t\t\t4.20\n",
                 " | 1: looks like win, place and show payoffs, not will pays;"},
        ListCase{"WinPlaceShowChartSingleSpaced", kDD,
                 "# Win Place Show\n3 8.40 4.20 3.00\n1 4.20\n",
                 " | 1: looks like win, place and show payoffs, not will pays;"},
        // A results chart copied after the will pays, under no heading: its show payoff is no
        // runner's will pay, and nothing is read.
        ListCase{"ChartRowsAfterTheList", kP3,
                 "1 $24\n2 $30\n\nResults\n3 $8.40 $4.20 $3.00\n5 $5.60 $3.80\n7 $4.20\n",
                 " | 5: holds a runner and three payoffs falling from win to show, a results "
                 "chart's row: paste the will pays alone;"},
        ListCase{"ChartRowWithTiedPayoffs", kP3, "1 $24\n2 $30\n3 $8.40 $4.20 $4.20\n7 $4.20\n",
                 " | 3: holds a runner and three payoffs falling from win to show, a results "
                 "chart's row: paste the will pays alone;"},
        ListCase{"NamedChartRow", kDD, "3  Catch 22  8.40  4.20  3.00\n7  Zen  4.20\n",
                 " | 1: holds a runner and three payoffs falling from win to show, a results "
                 "chart's row: paste the will pays alone;"},
        ListCase{"HeadingOfAPick4", kP3, "PK4 Will Pays\n1 $120\n",
                 " | 1: names no Pick-3 column;"},
        ListCase{"HeadingOfAPick6", kP3, "Pick 6 ($2)\n1 $120\n", " | 1: names no Pick-3 column;"},
        ListCase{"HeadingOfTheOtherWager", kP3, "$1 Daily Double\n1 $120\n",
                 " | 1: names no Pick-3 column;"},
        // Another wager's payoff line within the list: the rows after it are said, not lost.
        ListCase{"RowsCutOffByAnotherWagersLine", kDD,
                 "Daily Double Will Pays\n1 $24.60\n2 $8.20\n$2 Exacta (3-5) $45.20\n3 $30\n",
                 "1=24.60 2=8.20 | 4: names no Daily Double column; 5: is under the heading of "
                 "line 4, not read;"},
        ListCase{"ListAboveAnotherWagersLine", kDD, "1 $24.60\n2 $8.20\n$2 Exacta (3-5) $45.20\n",
                 " | 1: is above line 3, whose heading names no Daily Double column, and is not "
                 "read; 2: is above line 3, whose heading names no Daily Double column, and is not "
                 "read; 3: names no Daily Double column;"},
        ListCase{"UnitTheWagerHasNot", kDD, "Daily Double ($5)\n1 $12\n",
                 " | 1: the $5 Daily Double is not one of this wager's units;"},
        ListCase{"TwoUnitsInOneHeading", kDD, "$1 Daily Double ($2 base)\n1 $12\n",
                 " | 1: names two units of the Daily Double, $1 and $2 base;"},
        // A heading that runs on into its list is refused, saying so; a number in the heading
        // with no will pay after it may be its unit written otherwise, and is named.
        ListCase{"ListOnTheHeadingsLine", kDD, "Daily Double Will Pays 1 $24.60 2 $8.20\n",
                 " | 1: the will pays are on the heading's line, from \"1\": write them on the "
                 "lines below the heading;"},
        ListCase{"ListOnTheHeadingsLineAfterAColon", kP3, "$1 Pick 3 Will Pays: #1 $120, #2 SCR\n",
                 " | 1: the will pays are on the heading's line, from \"#1\": write them on the "
                 "lines below the heading;"},
        ListCase{"PlainAmountsOnTheHeadingsLine", kP3, "Pick 3 1 120.50 2 80.20\n",
                 " | 1: the will pays are on the heading's line, from \"1\": write them on the "
                 "lines below the heading;"},
        ListCase{"ANumberInTheHeadingIsNamed", kDD, "Daily Double 1 Will Pays\n1 $24\n",
                 " | 1: the heading's \"1\" names no wager or unit that this reader knows;"},
        // A thumb's dash for the blank between a runner and its will pay: each line is named
        // with its form, none after another.
        ListCase{"DashForTheBlank", kP3, "1-24.60\n2-8.20\n",
                 " | 1: \"1-24.60\" joins runner 1 and its will pay with \"-\": write a blank "
                 "between them (\"1 24.60\"); 2: \"2-8.20\" joins runner 2 and its will pay with "
                 "\"-\": write a blank between them (\"2 8.20\");"},
        ListCase{"DashForTheBlankBeforeADollar", kDD, "1 $24.60\n2-$8.20\n3 $11.40\n",
                 "1=24.60 3=11.40 | 2: \"2-$8.20\" joins runner 2 and its will pay with \"-\": "
                 "write a blank between them (\"2 $8.20\");"},
        ListCase{"WinnerAndRunnerIsNoDashForTheBlank", kDD, "1-12 $24\n1-14 $30\n", "12=24 14=30"},
        ListCase{"HeadingsThatDisagree", kDD, "$1 Double\n1 $12\n$2 Double\n2 $14\n",
                 " | 3: names a second wager unit, $2 Double;"},
        // The common forms of sites.
        ListCase{"WillPayHeadingWithNames", kDD,
                 "#  Horse  Will Pay\n1  Catch 22  $24.60\n2  Sea Bird  $8\n", "1=24.60 2=8"},
        ListCase{"CapitalHeading", kP3, "PGM  HORSE  WILL PAY\n1  Catch 22  $24.60\n", "1=24.60"},
        ListCase{"UnitOfAWillPayHeading", kP3, "$2 Will Pay\n1 $24.60\n", "1=24.60 | unit 4"},
        ListCase{"NamesWithoutAHeading", kDD,
                 "1  Catch 22  $24.60\n2  Double Trouble  $8.20\n3\tSeven Seas II\t$11\n",
                 "1=24.60 2=8.20 3=11"},
        ListCase{"NotesAfterTheWillPay", kDD,
                 "2 $8 (also eligible)\n1 $24.60 (1-1)\n3 (scratched)\n4 SCR\n5 scr\n",
                 "1=24.60 2=8 3=0 4=0 5=0 (3 scratched)"},
        ListCase{"ScratchedBesideAWillPay", kDD, "1 $20\n2 $8 (scratched)\n",
                 "1=20 | 2: runner 2 has a will pay and is scratched;"},
        ListCase{"NoteLeftOpen", kDD, "1 $20\n2 $8 (also\n",
                 "1=20 | 2: \"(also\" opens a note that no \")\" closes;"},
        ListCase{"InvisibleMarksAreDropped", kDD,
                 "1 \xE2\x80\x8B$24\n2 $3\xC2\xAD"
                 "0\n3\xE2\x80\x8E $40\xE2\x80\x8F\n4 $5\xE2\x80\x8D"
                 "0\n\xEF\xBB\xBF"
                 "5 $60\n",
                 "1=24 2=30 3=40 4=50 5=60"},
        ListCase{"WideAndArabicIndicDigits", kDD,
                 "1 $\xEF\xBC\x92\xEF\xBC\x94\n\xD9\xA2 $\xD9\xA3\xD9\xA0\n"
                 "\xDB\xB3 $\xDB\xB4\xDB\xB0\n",
                 "1=24 2=30 3=40"},
        ListCase{"InvisibleCharactersLeftAreShown", kDD,
                 "1 $2\x7F"
                 "0\n2 $20\n",
                 "2=20 | 1: \"$2\xE2\x90\xA1"
                 "0\" is not an amount;"},
        ListCase{"InvalidUtf8IsQuotedAsEscapes", kDD, "1 $2\xFF\n2 $20\n",
                 "2=20 | 1: \"$2\\xFF\" is not an amount;"},
        ListCase{"DoubleKeepsTheRulesOfTyping", kDD, "1 12.70\n2 4.5", "1=12.70 2=4.5"},
        ListCase{"Empty", kDD, "", ""}, ListCase{"BlankOnly", kP3, " \n\t\n", ""},
        ListCase{"ByteOrderMark", kDD,
                 "\xEF\xBB\xBF"
                 "1 $24.60\n2 $8.20\n",
                 "1=24.60 2=8.20"},
        ListCase{"CellsBeforeWords", kDD, "#\t$2 DBL\tML\n1\t$24.60\t-\n2\t-\t3-1\n",
                 "1=24.60 | unit 2"},
        ListCase{"EmptyColumnIsNoScratch", kDD, "#\t$2 DBL\tML\n1\t\t3-1\n2\t-\t5-1\n",
                 " | unit 2 | 1: the \"$2 DBL\" column is empty;"},
        ListCase{"NumbersOverAmounts", kP3, "1 2 3\n$24.60 $8.20 $11.40\n",
                 "1=24.60 2=8.20 3=11.40"},
        ListCase{"OneFieldALine", kP3, "1\nDancing Brave\n$24.60\n2\nSea Bird\n$8.20\n",
                 "1=24.60 2=8.20"},
        ListCase{"ReasonsNameTheWord", kDD, "1 +5\n2 $20\n", "2=20 | 1: \"+5\" is not an amount;"},
        ListCase{"RunnerOverItsWillPayReadsTwoWays", kP3, "4\n$24.60\n5\n$8.20\n6\n$11.40\n",
                 " | 1: reads two ways: a runner's number and its will pay on lines of their own, "
                 "or will pays alone for runners 1 to 6;"},
        ListCase{"RunnerOverItsWillPayFromRunner5", kDD, "5\n$24.60\n6\n$8.20\n",
                 " | 1: reads two ways: a runner's number and its will pay on lines of their own, "
                 "or will pays alone for runners 1 to 4;"},
        ListCase{"RunnerOverItsWillPayFromRunner1", kDD, "1\n$24.60\n2\n$8.20\n3\n$11.40\n",
                 "1=24.60 2=8.20 3=11.40"},
        // A record that leaves out the rest of its block, which will pays alone take.
        ListCase{"RecordLeavingOutItsBlockReadsTwoWays", kDD, "3\n$24.60\n\n12\n$61\n$12\n$12\n",
                 " | 1: reads two ways: a runner's number and its will pay on lines of their own, "
                 "which leaves out lines 6 and 7, or will pays alone in lines 1 and 2;"},
        ListCase{"RunnerOverItsPlainWillPayReadsTwoWays", kDD, "4\n24\n5\n8\n",
                 " | 1: reads two ways: a runner's number and its will pay on lines of their own, "
                 "or will pays alone for runners 1 to 4;"},
        // A blank after the "$", as a typed will pay may have.
        ListCase{"BlankAfterTheDollar", kP3, "1 $ 24.60\n2 $ 8.20\n", "1=24.60 2=8.20"},
        ListCase{"BlankAfterTheDollarAlone", kDD, "$ 24.60 $ 8.20 $ 11.40\n",
                 "1=24.60 2=8.20 3=11.40"},
        // Blanks after a "$" of its own before an amount are the amount's, cells or not.
        ListCase{"BlanksAfterTheDollar", kP3, "1 $  24.60\n2 $   8.20\n", "1=24.60 2=8.20"},
        ListCase{"BlanksAfterTheDollarAlone", kDD, "$  24.60  $  8.20\n", "1=24.60 2=8.20"},
        ListCase{"BlanksAfterTheDollarInAPaddedTable", kP3,
                 "#  Horse     Will Pay\n1  Catch 22  $  24.60\n2  Sea Bird  $  8.20\n",
                 "1=24.60 2=8.20"},
        ListCase{"BlanksAfterTheDollarAfterANameCell", kDD,
                 "1  Catch 22  $  24.60\n2  Sea Bird  $  8.20\n", "1=24.60 2=8.20"},
        ListCase{"BlanksAfterTheDollarBeforeNoAmount", kDD, "1 $  Catch\n2 $8.20\n",
                 "2=8.20 | 1: \"Catch\" is neither a runner nor a will pay;"},
        ListCase{"BlanksAfterTheDollarUnderAScreensHeading", kDD,
                 "#  $2 DBL  $1 PK3\n1  $  24.60  $  12.30\n2  $  8.20  $  4.10\n",
                 "1=24.60 2=8.20 | unit 2"},
        ListCase{
            "BlankAfterTheDollarOnce", kDD, "1 $ $24.60\n",
            " | 1: \"1\" is below the least will pay, $3; the runners after it are not known;"},
        ListCase{"BlankInsideAnAmountIsNoAmount", kDD, "1 $24 .60\n",
                 " | 1: two will pays for runner 1;"},
        ListCase{"NoAmountAfterTheDollar", kP3, "1 $ x24.60\n2 $ 8.20\n",
                 "2=8.20 | 1: \"x24.60\" is neither a runner nor a will pay;"},
        ListCase{"TwoRunnersOverWillPays", kDD, "1 2\n$20 $40\n", "1=20 2=40"},
        ListCase{"CrossedRunnersSlideNoWillPay", kDD, "1x1 $24\n1x2 $30\n2x1 $40\n",
                 " | 1: \"1x1\" is not an amount; the runners after it are not known; 2: after "
                 "line 1, which was left out, the runners are not known; 3: after line 1, which "
                 "was left out, the runners are not known;"},
        ListCase{"CommaRunnersSlideNoWillPay", kDD, "1,1 $24\n1,2 $30\n2,1 $40\n",
                 " | 1: \"1,1\" is not an amount; the runners after it are not known; 2: after "
                 "line 1, which was left out, the runners are not known; 3: after line 1, which "
                 "was left out, the runners are not known;"},
        ListCase{"ThreeNumbersALineSlideNoWillPay", kDD, "1 1 24\n1 2 30\n2 1 40\n",
                 " | 1: \"1\" is below the least will pay, $3; the runners after it are not known; "
                 "2: after line 1, which was left out, the runners are not known; 3: after line 1, "
                 "which was left out, the runners are not known;"},
        // A line left out gives no runner anything, not even the values before its refused word.
        ListCase{"RefusedWordLeavesItsLineOut", kDD, "$24.60 $8.20 $ +11.40 $15\n",
                 " | 1: \"$\" is not an amount; the runners after it are not known;"},
        ListCase{"MistypedCentsLeaveTheRunnerNumberUnread", kDD, "7 $24,60\n8 $8,20\n",
                 " | 1: \"$24,60\" is not an amount; 2: \"$8,20\" is not an amount;"},
        ListCase{"LetterOInTheCentsLeavesTheLineOut", kDD, "7 $24.6O\n",
                 " | 1: \"$24.6O\" is not an amount;"},
        ListCase{"DecimalCommaLeavesTheLineOut", kDD, "7 24,60\n",
                 " | 1: \"24,60\" is not an amount;"},
        ListCase{"TwoBlanksAfterTheDollarAreOne", kDD, "5 $  24.60\n6 $  30\n", "5=24.60 6=30"},
        ListCase{"PairsLineWithARefusedWillPayGivesNothing", kDD, "1 $20 2 $4O\n3 $30\n",
                 "3=30 | 1: \"$4O\" is not an amount;"},
        // The lines after a line left out name the last one left out for its own reason.
        ListCase{"LaterLinesNameTheLastLineLeftOut", kDD, "Route 66\n$24.60\nCatch 22\n$8.20\n",
                 " | 1: \"Route\" is not a will pay; 2: after line 1, which was left out, the "
                 "runners are not known; 3: \"Catch\" is not a will pay; 4: after line 3, which "
                 "was left out, the runners are not known;"},
        // Runner numbers over as many values, in any order and without "$", are a reading.
        ListCase{"RunnersOverPlainWillPaysReadTwoWays", kDD, "5 6\n20 40\n",
                 " | 1: reads two ways: runner numbers over will pays, or will pays alone for "
                 "runners 1 to 4;"},
        ListCase{"LowRunnersOverPlainWillPaysReadTwoWays", kDD, "3 4\n24 30\n",
                 " | 1: reads two ways: runner numbers over will pays, or will pays alone for "
                 "runners 1 to 4;"},
        ListCase{"RunnersOutOfOrderOverWillPaysReadTwoWays", kDD, "4 6 5 7\n$24 $30 $40 $50\n",
                 " | 1: reads two ways: runner numbers over will pays, or will pays alone for "
                 "runners 1 to 8;"},
        ListCase{"FallingRunnersOverPlainWillPaysReadTwoWays", kDD, "5 4 3\n24 30 40\n",
                 " | 1: reads two ways: runner numbers over will pays, or will pays alone for "
                 "runners 1 to 6;"},
        // As will pays alone "2" is $2, which no will pay is: only the runners over them read.
        ListCase{"RunnersOutOfOrderOverWillPays", kDD, "2 1\n$24 $30\n", "1=30 2=24"},
        // Three rising runner numbers are never values, with "$" below them or without.
        ListCase{"ThreeRunnersOverTwoPlainWillPays", kDD, "7 8 9\n24 30\n",
                 " | 1: has 3 runners over 2 will pays; 2: has 3 runners over 2 will pays;"},
        ListCase{"ThreeRunnersOverFourPlainWillPays", kDD, "8 9 10\n24 30 40 50\n",
                 " | 1: has 3 runners over 4 will pays; 2: has 3 runners over 4 will pays;"},
        // A tote's numbers with a coupled entry: the entry's will pay must agree with its number's.
        ListCase{"CoupledToteNumbersOverWillPays", kDD, "4 5 5A 6\n$24 $30 $30 $40\n",
                 "4=24 5=30 6=40"},
        // A column of runner numbers copied, then the column of their will pays.
        ListCase{"ANumberColumnThenItsWillPaysReadsTwoWays", kDD, "4\n5\n6\n$24\n$30\n$40\n",
                 " | 1: reads two ways: runner numbers, then their will pays, or will pays alone "
                 "for runners 1 to 6;"},
        // Plain numbers alone whose first half is distinct runner numbers rising within the
        // field, over as many values: that column of runner numbers, or will pays alone.
        ListCase{"ANumberColumnThenPlainWillPaysReadsTwoWays", kDD, "4\n5\n6\n24\n30\n40\n",
                 " | 1: reads two ways: runner numbers, then their will pays, or will pays alone "
                 "for runners 1 to 6;"},
        ListCase{"TwoNumbersThenTwoPlainWillPaysReadsTwoWays", kP3, "5\n8\n12\n30\n",
                 " | 1: reads three ways: runner numbers, then their will pays, a runner's number "
                 "and its will pay on lines of their own, or will pays alone for runners 1 to 4;"},
        ListCase{"NumbersTwoALineThenPlainWillPaysReadsTwoWays", kDD, "5 6\n7 8\n24 30\n40 50\n",
                 " | 1: reads two ways: runner numbers, then their will pays, or will pays alone "
                 "for runners 1 to 8;"},
        // As will pays alone runners 1 and 2 would get $1 and $2: only the column reads.
        ListCase{"ANumberColumnThenPlainWillPaysOnlyOneWay", kP3,
                 "1\n2\n4\n90\n702\n16\nPost time 4:30 PM\n",
                 "1=90 2=702 4=16 | 7: not a will-pay line;"},
        ListCase{"ANumberColumnThenPlainWillPaysAboveANote", kDD,
                 "4\n5\n6\n24\n30\n40\nPost time 4:30 PM\n",
                 " | 1: reads two ways: runner numbers, then their will pays, or will pays alone "
                 "for runners 1 to 6; each leaves out line 7;"},
        ListCase{"PlainWillPaysWhoseFirstHalfFallsAreWillPaysAlone", kDD, "6\n4\n5\n24\n30\n40\n",
                 "1=6 2=4 3=5 4=24 5=30 6=40"},
        ListCase{"PlainWillPaysThatDoNotSplitAreWillPaysAlone", kDD, "4\n5\n6\n24\n30\n",
                 "1=4 2=5 3=6 4=24 5=30"},
        ListCase{"PlainWillPaysWhoseFirstHalfRunsPastTheFieldAreWillPaysAlone", kDD,
                 "12\n13\n15\n24\n30\n40\n", "1=12 2=13 3=15 4=24 5=30 6=40"},
        ListCase{"ANumberColumnThenWillPaysWithCentsReadsTwoWays", kDD,
                 "4\n5\n6\n24.60\n30.20\n40.40\n",
                 " | 1: reads two ways: runner numbers, then their will pays, or will pays alone "
                 "for runners 1 to 6;"},
        ListCase{"PlainToteNumbersWrappedThenTheirWillPays", kDD,
                 "1 2 3\n4 5 6\n24 30 40\n50 60 70\n", "1=24 2=30 3=40 4=50 5=60 6=70"},
        ListCase{"ToteNumbersWrappedThenTheirWillPays", kDD,
                 "1 2 3\n4 5 6\n$24 $30 $40\n$50 $60 $70\n", "1=24 2=30 3=40 4=50 5=60 6=70"},
        // A tote's numbers past the list's 14 runners are never will pays alone.
        ListCase{"ToteNumbersPastTheFieldAreNoWillPays", kDD, "12 13 14 15\n$24 $30 $12 $8\n",
                 " | 1: reads two ways: runner and will pay pairs, which leaves out line 2, or "
                 "what it takes as will pays alone for runners 1 to 4;"},
        ListCase{"ToteNumbersPastTheFieldNameTheRunner", kP3, "13 14 15\n$24 $30 $12\n",
                 " | 2: runner 15 is outside 1 to 14;"},
        ListCase{"CoupledToteNumbersDisagree", kDD, "4 5 5A 6\n$24 $30 $35 $40\n",
                 " | 2: runner 5 has another will pay on line 2;"},
        // Values then runners on one line read as they do one a line.
        ListCase{"WillPaysThenRunnersOnOneLineReadTwoWays", kDD, "$20 5 $40 6 $80 7\n",
                 " | 1: reads two ways: will pays alone for runners 1 to 6, or will pays then "
                 "runners;"},
        ListCase{"DollarsThenLowRunnersOnOneLineReadTwoWays", kDD, "$24 3 $30 4\n",
                 " | 1: reads two ways: will pays alone for runners 1 to 4, or will pays then "
                 "runners;"},
        ListCase{"CentsThenRunnersOnOneLineReadTwoWays", kDD, "24.60 3 30.20 4\n",
                 " | 1: reads two ways: will pays alone for runners 1 to 4, or will pays then "
                 "runners;"},
        ListCase{"CentsThenRunnersBetweenCommasReadTwoWays", kDD, "24.60 3, 30.20 4\n",
                 " | 1: reads two ways: will pays alone for runners 1 to 4, or will pays then "
                 "runners;"},
        // Readings that tie, each leaving lines out, are named with the lines they leave out;
        // "24 30.20" is a runner beside its will pay to them, and two will pays under runners 3
        // and 4 to the numbers over values, which the reason names too.
        ListCase{"TiedReadingsNameTheLineEachLeavesOut", kDD, "3 4\n24 30.20\n",
                 " | 1: reads four ways: runner numbers over will pays, or, taking a runner beside "
                 "its will pay below them and leaving out line 2, runner and will pay pairs, will "
                 "pays alone for runners 1 to 2, or will pays then runners;"},
        ListCase{"NumbersOverARunnerBesideAWillPayOnThePickThree", kP3, "5 6\n20 $30.20\n",
                 " | 1: reads four ways: runner numbers over will pays, or, taking a runner beside "
                 "its will pay below them and leaving out line 2, runner and will pay pairs, will "
                 "pays alone for runners 1 to 2, or will pays then runners;"},
        // Where the pairs take every line, a runner beside its will pay is read so.
        ListCase{"ARunnerBesideAWillPayUnderTwoNumbersAsPairs", kDD, "3 4\n7 30.20\n",
                 "3=4 7=30.20"},
        ListCase{"TiedReadingsNameTheLinesTheyLeaveOut", kDD, "$24.60 $8.20\n3 $11.40 4 $15\n",
                 " | 1: reads two ways: runner and will pay pairs, which leaves out line 1, or "
                 "will pays alone for runners 1 to 2, which leaves out line 2;"},
        // Only in a line of values each followed by its number may a number be the runner of
        // the value before it: here "5 $8.20" is a runner beside its will pay.
        ListCase{"NumberBetweenTwoWillPaysIsNoWillPay", kDD, "$24.60 5 $8.20\n",
                 " | 1: a will pay with no runner number;"},
        ListCase{"WillPaysThenRunnersOnOneLine", kP3, "$24.60 1 $8.20 2 $11.40 3\n",
                 "1=24.60 2=8.20 3=11.40"},
        ListCase{"TwoHighRunnersOverWillPaysReadTwoWays", kDD, "5 6\n$20 $40\n",
                 " | 1: reads two ways: runner numbers over will pays, or will pays alone for "
                 "runners 1 to 4;"},
        ListCase{"ThreeRunnersOverTwoWillPays", kDD, "5 6 7\n$20 $40\n",
                 " | 1: has 3 runners over 2 will pays; 2: has 3 runners over 2 will pays;"},
        ListCase{"RecordAfterALeftOutLineReadsTwoWays", kDD, "$24.60\n\n5\n$8.20\n",
                 " | 1: reads two ways: a runner's number and its will pay on lines of their own, "
                 "which leaves out line 1, or what it takes as will pays alone for runners 1 to "
                 "2;"},
        ListCase{"PairsReadPastANote", kDD, "1 $20\n2 $40\nGood luck\n",
                 "1=20 2=40 | 3: \"Good\" is neither a runner nor a will pay;"},
        ListCase{"BlankLineAmongWillPaysAlone", kDD, "$24.60\n\n$11.40\n",
                 "1=24.60 | 3: a blank line among will pays alone: write SCR or - for a runner "
                 "with none;"},
        ListCase{"NameDigitsAreNoWillPayInAnEmptyCell", kDD,
                 "#  Horse  Will Pay\n1  Catch 22  $24.60\n2  Route 66\n3  Sea Bird  $11.40\n",
                 "1=24.60 3=11.40 | 3: \"66\" is the name's or the will pay: the row has 2 cells "
                 "for the heading's 3;"},
        ListCase{"NameDigitsAreNoDoubleWillPay", kDD,
                 "#  Horse  $2 DBL\n1  Catch 22  $24.60\n2  Apollo 13\n3  Sea Bird  $11.40\n",
                 "1=24.60 3=11.40 | unit 2 | 3: \"13\" is the name's or the will pay: the row has "
                 "2 cells for the heading's 3;"},
        ListCase{"NameDigitsUnderAProgramHeading", kDD,
                 "PGM  HORSE  WILL PAY\n1  Catch 22  $24.60\n2  NUMBER 9\n",
                 "1=24.60 | 3: \"9\" is the name's or the will pay: the row has 2 cells for the "
                 "heading's 3;"},
        // With one blank between, a plain number after a name's word is the name's or the will
        // pay: the row is reported, whatever follows; a "$" amount after the name is read.
        ListCase{"NameDigitsOrWillPayWithOneBlank", kDD,
                 "# Horse $2 DBL\n1 Catch 22 $24.60\n2 Route 66 $8.20\n3 Apollo 11\n",
                 "1=24.60 2=8.20 | unit 2 | 4: \"11\" is the name's or the will pay, which is "
                 "not clear;"},
        ListCase{"NameDigitsOrWillPayBeforeAScratch", kDD,
                 "# Horse $2 DBL $1 Pick 3\n1 Catch 22 $24.60 $120.50\n2 Route 66 SCR\n",
                 "1=24.60 | unit 2 | 3: \"66\" is the name's or the will pay, which is not "
                 "clear;"},
        ListCase{"NameDigitsOrWillPayBeforeAnother", kP3,
                 "# Horse $2 DBL $1 Pick 3\n1 Catch 22 $24.60 $120.50\n3 Apollo 11 $60.30\n",
                 "1=120.50 | unit 3 | 3: \"11\" is the name's or the will pay, which is not "
                 "clear;"},
        ListCase{"NameDigitsOrWillPayAfterADoubledBlank", kDD,
                 "#  Horse  $2 DBL  $1 PK3\n1  Catch 22  $24.60  $120\n3  Route  66  $60\n",
                 "1=24.60 | unit 2 | 3: \"66\" is the name's or the will pay, which is not "
                 "clear;"},
        ListCase{"PlainWillPayInItsOwnCellAfterAName", kDD,
                 "#  Horse  $2 DBL  $1 PK3\n1  Big Red  24  120\n", "1=24 | unit 2"},
        ListCase{"PlainNumberAfterTheJockeyIsNoName", kDD,
                 "#  Horse  Jockey  Wt  $2 DBL\n1  Big Red  J. Smith  118  $24.60\n",
                 "1=24.60 | unit 2"},
        ListCase{"PlainNumberAfterTheHorseAfterTheJockey", kDD,
                 "#  Jockey  Horse  $2 DBL  $1 PK3\n1  J. Smith  Route  66  $60\n2  F. Prat  "
                 "Big Red  $8  $40\n",
                 "2=8 | unit 2 | 2: \"66\" is the name's or the will pay, which is not clear;"},
        // A note after a will pay is read past under a heading as without one.
        ListCase{"NoteAfterAWillPayUnderAHeading", kDD,
                 "#  Horse  Will Pay\n1  Catch 22  $24.60 (also eligible)\n2  Sea Bird  "
                 "(scratched)\n3  Big Red  $8.20 (AE)\n",
                 "1=24.60 2=0 3=8.20 (1 scratched)"},
        ListCase{"NoteAfterATabbedWillPay", kDD,
                 "#\tHorse\tWill Pay\n1\tCatch 22\t$24.60 (also eligible)\n2\tBig Red\t$8.20\n",
                 "1=24.60 2=8.20"},
        ListCase{"NoteInASingleSpacedRow", kP3,
                 "# Horse $2 DBL $1 PK3\n1 Catch 22 $24.60 (AE) $120\n2 Big Red $8.20 $40 (also "
                 "eligible)\n",
                 "1=120 2=40 | unit 3"},
        ListCase{"NoteThatNeverClosesUnderAHeading", kDD,
                 "#  Horse  Will Pay\n1  Catch 22  $24.60 (also\n",
                 " | 2: \"$24.60 (also\" is not an amount;"},
        ListCase{"ScratchAfterAWillPayIsNoNote", kDD,
                 "#  Horse  Will Pay\n1  Catch 22  $24.60 (scratched)\n",
                 " | 2: \"$24.60 (scratched)\" is not an amount;"},
        ListCase{"NameWithoutDigitsLeavesTheCellEmpty", kDD,
                 "#  Horse  Will Pay\n1  Catch 22  $24.60\n2  Sea Bird\n", "1=24.60"},
        ListCase{"TabbedEmptyCellAfterNameDigits", kDD,
                 "#\tHorse\tWill Pay\n1\tCatch 22\t$24.60\n2\tRoute 66\t\n", "1=24.60"},
        ListCase{"SlashedProbablesGridIsRefused", kDD, "1/1 $24\n1/2 $30\n2/1 $40\n",
                 " | 1: the will pays follow more than one winner of leg 1: 1 and 2;"},
        ListCase{"SlashedWinnerBeforeEachRunner", kDD, "1/1 $24\n1/2 $30\n1/3 $40\n",
                 "1=24 2=30 3=40"},
        ListCase{"SlashedCoupledGroupIsItsNumber", kDD, "1/1A $24\n2 $30\n", "1=24 2=30"},
        ListCase{"SlashedPick3Grid", kP3, "1/1/1 $24\n1/2/1 $30\n",
                 " | 1: the will pays follow more than one winner of legs 1 and 2: 1-1 and 1-2;"},
        // Another wager's will pays after its earlier winners: refused whole, never a runner's.
        ListCase{"DoublesLineOnThePick3", kP3, "1-1 $24\n",
                 " | 1: names one earlier winner in \"1-1\", as a Daily Double's will pays do: a "
                 "Pick-3's name two (\"3-1-5\");"},
        ListCase{"SlashedDoublesLineOnThePick3", kP3, "1/1 $24\n",
                 " | 1: names one earlier winner in \"1/1\", as a Daily Double's will pays do: a "
                 "Pick-3's name two (\"3-1-5\");"},
        ListCase{"DoublesListOnThePick3", kP3, "1-1 $24\n1-2 $30\n",
                 " | 1: names one earlier winner in \"1-1\", as a Daily Double's will pays do: a "
                 "Pick-3's name two (\"3-1-5\");"},
        ListCase{"DoublesLineAmongPick3s", kP3, "3-1-5 $120\n3-6 $80\n",
                 " | 2: names one earlier winner in \"3-6\", as a Daily Double's will pays do: a "
                 "Pick-3's name two (\"3-1-5\");"},
        ListCase{"Pick3sLineOnTheDouble", kDD, "3-1-5 $120\n",
                 " | 1: names two earlier winners in \"3-1-5\", as a Pick-3's will pays do: a "
                 "Daily Double's name one (\"1-5\");"},
        ListCase{"CoupledGroupOnThePick3IsItsNumber", kP3, "1-1A $24\n2 $30\n", "1=24 2=30"},
        ListCase{"UnitInWords", kDD, "One Dollar Daily Double\n1 $20\n2 $40\n",
                 "1=20 2=40 | unit 1"},
        ListCase{"UnitInCentSign", kP3, "50\xC2\xA2 Pick 3\n1 $20\n2 $40\n", "1=20 2=40 | unit 2"},
        ListCase{"PlainUnitAfterTheWager", kP3, "Pick 3 .50\n1 $20\n2 $40\n", "1=20 2=40 | unit 2"},
        ListCase{"PlainUnitInParentheses", kDD, "Daily Double (1.00)\n1 $20\n2 $40\n",
                 "1=20 2=40 | unit 1"},
        ListCase{"PlainUnitAfterTheDouble", kDD, "Daily Double 1.00\n1 $20\n2 $40\n",
                 "1=20 2=40 | unit 1"},
        ListCase{"FullWidthDollarSign", kDD, "1 \xEF\xBC\x84\xEF\xBC\x92\xEF\xBC\x94.60\n2 $8.20\n",
                 "1=24.60 2=8.20"},
        ListCase{"PoolSizeIsNoUnit", kDD, "Daily Double Will Pays (Pool: $45,678)\n1 $20\n2 $40\n",
                 "1=20 2=40"},
        // An amount beside the wager that is no unit may be anything: the heading is not read.
        ListCase{"ThousandsAfterTheWagerAreNoUnit", kDD, "Daily Double $45,678.00\n1 $20\n",
                 " | 1: the heading's \"$45,678.00\" names no wager or unit that this reader "
                 "knows;"},
        // Units as sites write them with the mark after the amount, or cents after a point.
        ListCase{"CentsAfterAPoint", kP3, "Pick 3 .50c\n1 $24.60\n2 $8.20\n",
                 "1=24.60 2=8.20 | unit 2"},
        ListCase{"CentSignAfterAPoint", kP3, "Pick 3 .50\xC2\xA2\n1 $24.60\n", "1=24.60 | unit 2"},
        ListCase{"CentsAsCt", kP3, "Pick 3 50ct\n1 $24.60\n", "1=24.60 | unit 2"},
        ListCase{"CentsAsCts", kP3, "Pick 3 50cts\n1 $24.60\n", "1=24.60 | unit 2"},
        ListCase{"CentsAsCtsApart", kP3, "Pick 3 50 cts\n1 $24.60\n", "1=24.60 | unit 2"},
        ListCase{"DollarSignAfterCents", kP3, "Pick 3 0.50$\n1 $24.60\n", "1=24.60 | unit 2"},
        ListCase{"DollarSignAfterTheAmount", kDD, "Daily Double 1$\n1 $24.60\n",
                 "1=24.60 | unit 1"},
        ListCase{"UnitOfATableColumn", kP3,
                 "#  Horse  .50c PK3\n1  Catch 22  $24.60\n2  Sea Bird  $8.20\n",
                 "1=24.60 2=8.20 | unit 2"},
        // A word or number beside the wager that names neither a unit nor a heading's words may
        // be the unit written otherwise: refused whole, never read at the tab's unit.
        ListCase{"OnePlaceAfterThePoint", kP3, "Pick 3 0.5\n1 $24.60\n",
                 " | 1: the heading's \"0.5\" names no wager or unit that this reader knows;"},
        ListCase{"OnePlaceInParentheses", kP3, "Pick 3 (.5)\n1 $24.60\n",
                 " | 1: the heading's \".5\" names no wager or unit that this reader knows;"},
        ListCase{"BareFifty", kP3, "Pick 3 50\n1 $24.60\n",
                 " | 1: the heading's \"50\" names no wager or unit that this reader knows;"},
        ListCase{"BareOne", kP3, "Pick 3 1\n1 $24.60\n",
                 " | 1: the heading's \"1\" names no wager or unit that this reader knows;"},
        ListCase{"BareOneInParentheses", kP3, "Pick 3 (1)\n1 $24.60\n",
                 " | 1: the heading's \"1\" names no wager or unit that this reader knows;"},
        ListCase{"HalfDollarInWords", kP3, "Pick 3 half dollar\n1 $24.60\n",
                 " | 1: the heading's \"half\" names no wager or unit that this reader knows;"},
        ListCase{"PenceAfterADash", kP3, "Pick 3 - 50p\n1 $24.60\n",
                 " | 1: the heading's \"50p\" names no wager or unit that this reader knows;"},
        ListCase{"CurrencyCode", kDD, "Daily Double USD 1\n1 $24.60\n",
                 " | 1: the heading's \"USD\" names no wager or unit that this reader knows;"},
        ListCase{"EuroSign", kDD,
                 "Daily Double \xE2\x82\xAC"
                 "1\n1 $24.60\n",
                 " | 1: the heading's \"\xE2\x82\xAC"
                 "1\" names no wager or unit that this "
                 "reader knows;"},
        ListCase{"DollarInSlang", kDD, "Daily Double 1 buck\n1 $24.60\n",
                 " | 1: the heading's \"1\" names no wager or unit that this reader knows;"},
        ListCase{"PlainAmountAwayFromTheWager", kP3, "Pick 3 Will Pays .50\n1 $24.60\n",
                 " | 1: the heading's \".50\" names no wager or unit that this reader knows;"},
        ListCase{"UnknownWordInATableColumn", kP3,
                 "#  Horse  half dollar PK3\n1  Catch 22  $24.60\n",
                 " | 1: the heading's \"half\" names no wager or unit that this reader knows;"},
        // A track's or race's name beside the wager is no unit: read past, at the named unit or
        // the tab's; a word of money or a number beside it still refuses the heading.
        ListCase{"TrackBeforeTheWager", kDD, "Belmont Daily Double\n1 $20\n2 $40\n", "1=20 2=40"},
        ListCase{"TrackUnitAndWillPays", kDD,
                 "Belmont Park $1 Daily Double Will Pays\n1 $20\n2 $40\n", "1=20 2=40 | unit 1"},
        ListCase{"TrackRaceAndUnitInParentheses", kP3, "Saratoga Race 9 Pick 3 ($.50)\n1 $24.60\n",
                 "1=24.60 | unit 2"},
        ListCase{"TrackBesideHalfDollar", kP3, "Belmont Pick 3 half dollar\n1 $24.60\n",
                 " | 1: the heading's \"half\" names no wager or unit that this reader knows;"},
        ListCase{"TrackBesideABuck", kDD, "Belmont Daily Double buck\n1 $24.60\n",
                 " | 1: the heading's \"buck\" names no wager or unit that this reader knows;"},
        // The words headings write beside a wager read past: its race, its legs, its pool.
        ListCase{"RaceLegsAndPoolBesideTheWager", kP3,
                 "Race 7 Pick 3 (Races 5, 6, 7) Probables $.50 (Pool: $12,400)\n1 $24.60\n",
                 "1=24.60 | unit 2"},
        ListCase{"SecondUnitQuotedAsWritten", kDD, "$1 DD\n1 $20\n$2 DD\n2 $40\n",
                 " | 3: names a second wager unit, $2 DD;"},
        ListCase{"GridOnOneLineNamesTheWinners", kDD, "1-1 24 1-2 30 2-1 40\n",
                 " | 1: the will pays follow more than one winner of leg 1: 1 and 2;"},
        ListCase{"WinnerPairsOnOneLine", kDD, "1-1 24 1-2 30\n", "1=24 2=30"},
        ListCase{"BlankLineAmongPairsIsNothing", kDD, "1 $24.60\n\n2 $11.40\n", "1=24.60 2=11.40"}),
    [](const auto& info) { return std::string(info.param.name); });

// A heading is read the same whatever parts its words: one blank, two or more, or a tab.
struct SpacedHeadingCase {
    // Names the heading's form; the spacing variants made from it are loops inside one test, so
    // they have no names of their own and are told apart by the heading streamed with a failure.
    const char* name;
    // Decides whether the heading is the reader's own: "Pick 3 Will Pays" is read for the Double
    // here, and must be turned down as another wager's whatever its spacing.
    WagerKind wager;
    // The test varies the blanks it finds here, so a tab or a doubled blank already in the heading
    // would make variants other than the ones meant.
    const char* heading;   // single-spaced
    const char* expected;  // of the heading over "1 $24.60" / "2 $8.20"
};

// Shows the case by name in failures; it has to share a namespace with its type for googletest to
// find it.
void PrintTo(const SpacedHeadingCase& c, std::ostream* os) {
    *os << c.name;
}

// An empty fixture: the headings and the rows under them are built inside the test from the
// parameter.
class SpacedHeadings : public ::testing::TestWithParam<SpacedHeadingCase> {};

// Each blank of the heading in turn, then all of them, as two blanks, three, or a tab.
TEST_P(SpacedHeadings, ReadAsSingleSpaced) {
    // A reference is enough, since googletest keeps the parameter alive for as long as the test
    // runs.
    const SpacedHeadingCase& c = GetParam();
    const std::string body = "\n1 $24.60\n2 $8.20\n";
    // The single-spaced heading is the measure for the rest. If it already reads otherwise, the
    // test stops here and does not repeat the same failure for each variant.
    ASSERT_EQ(Describe(ReadWillPayList(c.heading + body, c.wager)), c.expected);
    // Copied into a string because the loop needs its size and substr, which the plain pointer in
    // the case does not offer.
    const std::string heading = c.heading;
    // Two or more blanks and a tab are also what part the cells of a table, as in "#  Horse  $2
    // DBL". A heading spaced this way could pass for a row of columns, "Daily" in one and "Double"
    // in the next, and that is what must not happen.
    for (const std::string_view gap : {"  ", "   ", "\t"}) {
        // Grows alongside the single-gap variants in one pass, and is complete only when the loop
        // over the heading ends, so it is read after the loop and not inside it.
        std::string all;
        for (std::size_t at = 0; at < heading.size(); ++at) {
            // Other characters are only copied. Each blank makes one variant, so "Daily Double
            // Will Pays" with its three blanks is read three times for each gap and once more with
            // them all widened: twelve reads over the three gaps.
            if (heading[at] != ' ') {
                all += heading[at];
                continue;
            }
            all += gap;
            // Puts the gap in the place of the blank at this position and leaves the other blanks
            // single: "DD $1" with a tab at position 2 becomes "DD\t$1". The tail starts at at +
            // 1, so the old blank is replaced and not kept beside the gap; for a blank at the very
            // end, substr would give an empty tail and not throw.
            const std::string one =
                heading.substr(0, at) + std::string(gap) + heading.substr(at + 1);
            // EXPECT lets the remaining positions run after a failure, so one run shows which of
            // the heading's blanks matter. The variant is streamed because the case's name does
            // not tell them apart.
            EXPECT_EQ(Describe(ReadWillPayList(one + body, c.wager)), c.expected) << one;
        }
        // Covers what the single variants cannot: with each gap widened, no two words are left
        // joined by one blank, so nothing in the spacing hints at which words belong together.
        EXPECT_EQ(Describe(ReadWillPayList(all + body, c.wager)), c.expected) << all;
    }
}

// Both outcomes are here: headings that read, with and without a unit, and headings that are
// refused or passed over. In the refusals the reason must not carry the heading's spacing: "the $5
// Pick 3 is not one of this wager's units" is expected with single blanks even when the text had a
// tab between "Pick" and "3".
INSTANTIATE_TEST_SUITE_P(
    Table, SpacedHeadings,
    ::testing::Values(
        SpacedHeadingCase{"DoubleWillPays", kDD, "Daily Double Will Pays", "1=24.60 2=8.20"},
        SpacedHeadingCase{"UnitFirst", kDD, "$1 Daily Double Will Pays", "1=24.60 2=8.20 | unit 1"},
        SpacedHeadingCase{"UnitInParentheses", kDD, "Daily Double Will Pays ($1 base)",
                          "1=24.60 2=8.20 | unit 1"},
        SpacedHeadingCase{"UnitAfter", kDD, "DD $1", "1=24.60 2=8.20 | unit 1"},
        SpacedHeadingCase{"TrackAndUnit", kDD, "Belmont Park $1 Daily Double Will Pays",
                          "1=24.60 2=8.20 | unit 1"},
        SpacedHeadingCase{"PoolAmount", kDD, "Daily Double Will Pays (Pool: $12,400)",
                          "1=24.60 2=8.20"},
        SpacedHeadingCase{"RaceWillPays", kDD, "Race 7 Will Pays",
                          "1=24.60 2=8.20 | 1: \"Race\" is neither a runner nor a will pay;"},
        SpacedHeadingCase{"FiftyCentPickThree", kP3, "50 Cent Pick 3", "1=24.60 2=8.20 | unit 2"},
        SpacedHeadingCase{"TrackRacePickThree", kP3, "Saratoga Race 9 Pick 3 ($.50)",
                          "1=24.60 2=8.20 | unit 2"},
        SpacedHeadingCase{"AnotherWager", kDD, "Pick 3 Will Pays",
                          " | 1: names no Daily Double column;"},
        SpacedHeadingCase{"AStrayNumber", kDD, "Daily Double 50",
                          " | 1: the heading's \"50\" names no wager or unit that this reader "
                          "knows;"},
        SpacedHeadingCase{"UnitTheWagerHasNot", kP3, "Pick 3 ($5)",
                          " | 1: the $5 Pick 3 is not one of this wager's units;"}),
    [](const auto& info) { return std::string(info.param.name); });

// An ASCII text written in UTF-16, little- or big-endian, with its byte-order mark or without.
struct Utf16Case {
    // States the byte order and whether the mark is there, which together are the whole of the
    // case.
    const char* name;
    // True puts the low byte of each 16-bit unit first, so the character comes before its zero
    // byte; false puts the zero byte first.
    bool little;
    // Without the mark, a reader has only the zero byte beside each ASCII character to tell this
    // from UTF-8.
    bool mark;
};

// Prints the name, so that a failure does not show two bare flags.
void PrintTo(const Utf16Case& c, std::ostream* os) {
    *os << c.name;
}

// Widens each character to two bytes by adding a zero byte, which is correct for ASCII alone:
// those codes are below 128 and fit the low byte. Other characters would need decoding from UTF-8
// first.
std::string AsUtf16(std::string_view ascii, const Utf16Case& c) {
    // The mark is the code unit FEFF in the text's own byte order, so it is FF FE in a
    // little-endian text and FE FF in a big-endian one. Neither byte can occur in valid UTF-8.
    std::string text = c.mark ? (c.little ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char ch : ascii) {
        // The braces matter: they make a string of the two listed characters, while
        // std::string(ch, '\0') in parentheses would be ch copies of a zero byte. The digit "1",
        // code 31 in hex, becomes 31 00 or 00 31.
        text += c.little ? std::string{ch, '\0'} : std::string{'\0', ch};
    }
    return text;
}

// Each encoding is tried on both readers in one test, so the four cases cover the will-pay reader
// for either wager and the board reader.
class Utf16Texts : public ::testing::TestWithParam<Utf16Case> {};

// Refused whole, saying so, by the will-pay and the board readers: nothing of it is read.
TEST_P(Utf16Texts, AreRefusedAsUtf16) {
    // Kept in one place because it is compared five ways below: in the reports and in the refusal
    // field of both kinds of list, for which the wording must be the same.
    const std::string why = "the text is UTF-16, not UTF-8: save or copy it as UTF-8";
    for (const WagerKind wager : {kDD, kP3}) {
        // The text goes in as a std::string with its full length. Passed as a C string it would
        // end at the first zero byte, and the big-endian text without its mark, which starts with
        // one, would look empty.
        const WillPayList list = ReadWillPayList(AsUtf16("1 $24.60\n2 $8.20\n", GetParam()), wager);
        EXPECT_EQ(Describe(list), " | 1: " + why + ";");
        // The same reason is held a second time without a line number, so a caller can tell a text
        // refused as a whole from one that merely had a bad line.
        EXPECT_EQ(list.refusal, why);
    }
    // The rows are good odds once decoded, so an empty result comes from the encoding and not from
    // the text's content.
    const BoardList board = ReadBoardList(AsUtf16("1 5-2\n2 3-1\n", GetParam()));
    // Asserted before front() is used, which needs at least one report.
    ASSERT_EQ(board.reported.size(), 1u);
    EXPECT_EQ(board.reported.front().why, why);
    EXPECT_EQ(board.refusal, why);
    // Looks through the whole array and not just runners 1 and 2, so odds given to a wrong runner
    // would fail as well.
    EXPECT_FALSE(std::any_of(board.odds.begin(), board.odds.end(),
                             [](const auto& odds) { return odds.has_value(); }));
}

// The two bare cases are the harder half. With no mark to go by, the reader has to know the
// encoding from the bytes, and the two byte orders put the zero on opposite sides of each
// character.
INSTANTIATE_TEST_SUITE_P(Encodings, Utf16Texts,
                         ::testing::Values(Utf16Case{"LittleEndianWithItsMark", true, true},
                                           Utf16Case{"BigEndianWithItsMark", false, true},
                                           Utf16Case{"LittleEndianBare", true, false},
                                           Utf16Case{"BigEndianBare", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// UTF-8 with its byte-order mark is no UTF-16, and reads.
TEST(WillPayListReader, ReadsUtf8AfterItsByteOrderMark) {
    // The mark's three bytes have to be dropped before the first word is read; left in place they
    // would stick to the "1", which would then be no runner number. The literal is split after
    // "\xBF" because the "1" is a hex digit and would be taken into the escape.
    EXPECT_EQ(Describe(ReadWillPayList("\xEF\xBB\xBF"
                                       "1 $24.60\n",
                                       kP3)),
              "1=24.60");
}

// In German the decimal sign is a comma. A reader built on the C library's locale-aware parsing
// would stop at the point in "1410.20" and take "24,60" as an amount, so the two rows fail in
// opposite ways if the locale has any say.
TEST(WillPayListReader, ReadsTheUsFormUnderACommaLocale) {
    // With a null pointer setlocale only reports the present locale. The answer is copied at once,
    // because the C library may reuse that buffer on the next call, and the next call comes right
    // below.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A locale that is not installed fails the test. Skipping past it would leave the C locale in
    // force, where both rows read as expected and nothing would have been shown.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is not installed; the set-up script generates it";
    // Only the read itself happens under the German locale. It uses the Pick-3, whose will pays
    // carry cents, so that the decimal sign counts.
    const WillPayList list = ReadWillPayList("1 $1,410.20\n2 24,60", kP3);
    // The locale belongs to the whole process, so it is put back before the check; whatever the
    // check finds, the tests that run after this one see the locale they started with.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(Describe(list), "1=1410.20 | 2: \"24,60\" is not an amount;");
}

TEST(WillPayListReader, RefusesATextOverTheLimitUnread) {
    // Filled until it is just past the limit. Each row is 6 bytes, so with the limit at the 64 KiB
    // that the reason names, 65,536 bytes, the loop stops after 10,923 rows at 65,538. The test in
    // the loop is "<=" because a text of exactly the limit is not yet over it.
    std::string text;
    while (text.size() <= kListTextLimit) text += "1 $20\n";
    // The rows are good ones that agree with each other, so had the text been read, runner 1 would
    // have its $20.
    const WillPayList list = ReadWillPayList(text, kDD);
    // Nothing taken means that the size is looked at before any row is.
    EXPECT_EQ(list.Taken(), 0);
    // One report for the whole text, not one for each of its thousands of rows.
    ASSERT_EQ(list.reported.size(), 1u);
    EXPECT_EQ(list.reported.front().why, "the text is over 64 KiB, more than any will-pay list");
}

TEST(WillPayListReader, SummaryNamesAFewLinesAndCountsTheRest) {
    // Seven rows, each $1 against a least will pay of $3, give seven reports. Since each row names
    // its runner, a bad amount does not put the next row in doubt, and the reasons stay the same
    // from line to line.
    const WillPayList list = ReadWillPayList("1 $1\n2 $1\n3 $1\n4 $1\n5 $1\n6 $1\n7 $1\n", kDD);
    // The second argument is the number of reports to spell out: two are named with their reasons
    // and the other 7 - 2 = 5 are only counted. The expected text also fixes the joining words, a
    // comma between the named lines and "and" before the count.
    EXPECT_EQ(SummarizeReported(list.reported, 2),
              "line 1 (\"$1\" is below the least will pay, $3), line 2 (\"$1\" is below the "
              "least will pay, $3) and 5 more");
}

// What the window copies and the command line prints reads back as the same will pays, and
// where it shows the board, as the same board, with nothing reported.
struct WriterCase {
    // Says which writer and which columns the case has, since the flags that follow mean little
    // when read on their own.
    const char* name;
    // Picks the tab state that the table is made from, and with it the runners, the will pays and
    // the unit that have to come back.
    WagerKind wager;
    // Chooses which further columns and readings the table is written with. They must make no
    // difference to what is read back: the will pays and the unit stay the same under each of
    // them.
    BookOptions options;
    // The two writers leave the reader different work: tabs mark an empty cell exactly, while in
    // padded text a cell is known by the blanks around it and by its place under the heading.
    bool aligned;  // the command line's text; else tab-separated, as copied
    // When set, the same text is also given to the board reader, so one text has to serve two
    // readers that each pass over the other's columns.
    bool board;    // with the comparison's columns
};

// Keeps failures readable; the default output would be the bytes of the options and flags.
void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

// No shared set-up: each case builds its own state, table and board, so nothing one case writes
// can reach the next.
class WritersReadBack : public ::testing::TestWithParam<WriterCase> {};

// Goes round in a full circle: a tab's state becomes a table, the board's columns are added if
// asked for, the table becomes text, and the text is read back and compared with the numbers the
// state was given. The writers and readers are thus held to each other, and a new column or
// heading that a reader does not know fails here.
TEST_P(WritersReadBack, ToTheSameWillPaysAndBoard) {
    const WriterCase& c = GetParam();
    TextTable table;
    // Starts at zero for each runner, and zero means no will pay. The runners a state is not given
    // are therefore checked too: an amount that slips to a neighbour fails twice, once where it is
    // missing and once where it turns up.
    std::array<float, kRunnerCount + 1> expected{};
    // The branches differ in the state's type and in its will pays, whole dollars for the Double
    // and cents for the Pick-3; both end with a table and the expected amounts, and from there on
    // the wagers share the code.
    if (c.wager == kDD) {
        DailyDoubleState state;
        // The $1 unit is the first of the Double's, which the check on unitOption below looks for
        // as 1. The reader learns it from the table's heading alone.
        state.DDWagerUnit = 1;
        state.DDLeg1WinPay = 8.4f;
        state.DDPercentTarget = 1.2f;
        // The amounts sit near the ends of the range, $3 being the least a will pay may be and
        // $9,998 one dollar under the most, and 14 is the last runner. The gaps after runners 2
        // and 5 show that rows are matched by their number and not by position. The first pair
        // gives the list its type, which the bare braces after it take on.
        for (const auto& [runner, willPay] : {std::pair{1, 20}, {2, 40}, {5, 9998}, {14, 3}}) {
            // The Double's state holds will pays as 16-bit whole numbers, which 9998 fits well
            // inside; the cast is written out because the list's numbers are ints.
            state.DDWillPay[runner] = static_cast<std::int16_t>(willPay);
            expected[runner] = static_cast<float>(willPay);
        }
        table = OddsTableOf(state, c.options);
    } else {
        Pick3State state;
        // Fifty cents is the second of the Pick-3's units, so the reader has to come back with 2.
        // The fraction also has to survive being written in the heading.
        state.P3WagerUnit = 0.5f;
        state.P3Leg1WinPay = 5.6f;
        state.P3Leg2WinPay = 12.2f;
        state.P3PercentTarget = 0.8f;
        // 1234.57 has no exact single, so it comes back equal only if it is written to the cent
        // and read to the nearest single again. It is also past a thousand, where a comma may be
        // written, and 3.01 is one cent above the least will pay.
        for (const auto& [runner, willPay] : {std::pair{1, 20.5f}, {3, 1234.57f}, {9, 3.01f}}) {
            state.P3WillPay[runner] = willPay;
            expected[runner] = willPay;
        }
        table = OddsTableOf(state, c.options);
    }
    // Runners not set below stay without odds, and must come back that way.
    std::array<std::optional<BoardOdds>, kRunnerCount + 1> board;
    if (c.board) {
        // A fraction, decimals, evens, and a runner with a will pay but no board odds.
        board[1] = ReadBoardOdds("5-2").value_or_none();
        // The odds go to runners that have a will pay in the state at hand: 2 and 14 on the
        // Double, 3 and 9 on the Pick-3. On the Double that leaves runner 5 with a will pay and an
        // empty board cell.
        board[c.wager == kDD ? 2 : 3] = ReadBoardOdds("4.25").value_or_none();
        board[c.wager == kDD ? 14 : 9] = ReadBoardOdds("EVN").value_or_none();
        // The comparison works on doubles. Widening a single to a double is exact, so it sees the
        // same amounts that are checked after reading.
        std::array<double, kRunnerCount + 1> willPays{};
        for (std::size_t r = 1; r <= kRunnerCount; ++r) willPays[r] = expected[r];
        // The board's columns are added to the finished table and before it is turned into text;
        // the writers below know nothing of the board and write whatever columns the table has by
        // then.
        AddBoardColumns(table, CompareWithBoard(willPays, board), board);
    }
    // From here on only the text is used. The state and the table are not consulted again, so
    // whatever the readers find they found in the writing.
    const std::string text = c.aligned ? ToAligned(table) : ToTabSeparated(table);
    const WillPayList list = ReadWillPayList(text, c.wager);
    // The table holds more than runners and will pays, such as odds and their totals. Each line of
    // it must be known to the reader: a row that was merely skipped with a report would fail, even
    // if the amounts were right. The text and the reports are printed together, so the line
    // numbers can be followed.
    EXPECT_TRUE(list.reported.empty()) << text << SummarizeReported(list.reported);
    // Compared as optionals, so a heading from which no unit was read fails instead of passing for
    // a default.
    EXPECT_EQ(list.unitOption, std::optional<int>(c.wager == kDD ? 1 : 2)) << text;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        // A runner with no amount counts as 0, to match the expected array. stod reads the whole
        // of the text because the reader has already removed the dollar sign and the comma;
        // "1,234.57" would have stopped at 1. The double is narrowed to a single, as the window
        // holds money.
        const float read = list.amounts[r] ? static_cast<float>(std::stod(*list.amounts[r])) : 0;
        // Equality is exact: the trip through text may not move an amount by a single bit.
        EXPECT_EQ(read, expected[r]) << "runner " << r << " of\n" << text;
    }
    // Without the comparison's columns there are no board odds in the text, so the board reader
    // has nothing to be held to.
    if (!c.board) return;
    // The board reader gets the very same text, not one made for it. It has to find the odds by
    // their heading among columns of will pays and projected odds, which are numbers too.
    const BoardList boardList = ReadBoardList(text);
    EXPECT_TRUE(boardList.reported.empty()) << text << SummarizeReported(boardList.reported);
    // The arrays are compared whole, so a runner who gained odds fails like one who lost them or
    // got other odds.
    EXPECT_EQ(boardList.odds, board) << text;
    // A runner with no odds in the table is one the board does not quote, and that empty cell must
    // not be turned into a scratch, which on a board means that the runner is out.
    EXPECT_EQ(boardList.Scratched(), 0) << text;
}

// The defaults of BookOptions, whatever they are set to, so a change to a default is carried
// through the round trip as well.
constexpr BookOptions kPlain{};
// The three values are, in order, the adjustment to the target, the bet lines and the reading of
// the odds. They are given by position, so a field put in before them in BookOptions would shift
// them.
constexpr BookOptions kAdjustedBetLines{true, true, OddsReading::kProjected};
// Differs from the one above in the reading alone, so the parlay's odds are written and read past
// too.
constexpr BookOptions kParlayBetLines{true, true, OddsReading::kStraightParlay};
// Bet lines with no adjustment to the target: the table is written without the adjusted figures in
// play.
constexpr BookOptions kBetLines{false, true, OddsReading::kProjected};

// The last two values are aligned and board. Between them the entries cover both wagers with both
// writers, each with and without the board, eight combinations, and spread the options over them;
// the remaining four entries repeat a combination with other options.
INSTANTIATE_TEST_SUITE_P(
    Writers, WritersReadBack,
    ::testing::Values(
        WriterCase{"DoubleCopied", kDD, kPlain, false, false},
        WriterCase{"DoubleCopiedBetLinesAdjusted", kDD, kAdjustedBetLines, false, false},
        WriterCase{"DoubleCommandLine", kDD, kPlain, true, false},
        WriterCase{"DoubleCommandLineBetLines", kDD, kParlayBetLines, true, false},
        WriterCase{"Pick3Copied", kP3, kBetLines, false, false},
        WriterCase{"Pick3CommandLine", kP3, kPlain, true, false},
        WriterCase{"Pick3CommandLineBetLines", kP3, kAdjustedBetLines, true, false},
        WriterCase{"DoubleCopiedWithBoard", kDD, kPlain, false, true},
        WriterCase{"DoubleCopiedWithBoardAndBetLines", kDD, kAdjustedBetLines, false, true},
        WriterCase{"DoubleCommandLineWithBoard", kDD, kParlayBetLines, true, true},
        WriterCase{"Pick3CopiedWithBoardAndBetLines", kP3, kBetLines, false, true},
        WriterCase{"Pick3CommandLineWithBoard", kP3, kPlain, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every dash a phone or a web page writes is read as "-": between a runner and its will pay,
// between odds, and alone in a screen's cell, where it gives the runner nothing, as "-" does.
struct DashCase {
    // The character's common name, as a failure would otherwise show two dashes that look alike on
    // the screen.
    const char* name;
    // A string and not a char, as most of these take two or three bytes.
    const char* dash;  // UTF-8
};

// Prints the name and not the dash itself, which many terminals draw the same as the others.
void PrintTo(const DashCase& c, std::ostream* os) {
    *os << c.name;
}

// Each dash goes through three readers in one test: will-pay lists, board lists and screens.
class Dashes : public ::testing::TestWithParam<DashCase> {};

// The results are the same for each dash, and the plain "-" is among the cases, so the others are
// held to what it does.
TEST_P(Dashes, ReadAsTheHyphenMinus) {
    const std::string d = GetParam().dash;
    // Here the dash stands between blanks as a separator, and has to vanish: it is neither a sign
    // on the amount nor a scratch for runner 1, which a dash with no will pay after it would be.
    EXPECT_EQ(Describe(ReadWillPayList("1 " + d + " $24.60\n2 " + d + " $30\n", kDD)),
              "1=24.60 2=30");
    // The same without dollar signs, where nothing but the dash and its blanks parts the runner
    // from the amount, and with whole amounts that could be taken for numbers of another kind.
    EXPECT_EQ(Describe(ReadWillPayList("1 " + d + " 24.60\n2 " + d + " 30\n3 " + d + " 11\n", kP3)),
              "1=24.60 2=30 3=11");
    // Three uses in one text: joined to its numbers in "5-2", with blanks round it in "9 - 2", and
    // alone after a runner.
    const BoardList board = ReadBoardList("1 5" + d + "2\n2 9 " + d + " 2\n3 " + d + "\n");
    EXPECT_TRUE(board.reported.empty()) << SummarizeReported(board.reported);
    // Asserted because the next line looks inside the optional.
    ASSERT_TRUE(board.odds[1].has_value());
    // The caption is expected with the plain hyphen whichever dash was typed, so it cannot be a
    // copy of the text; the same goes for "9-2", which loses its blanks as well.
    EXPECT_EQ(board.odds[1]->caption, "5-2");
    ASSERT_TRUE(board.odds[2].has_value());
    EXPECT_EQ(board.odds[2]->caption, "9-2");
    EXPECT_TRUE(board.scratched[3]);  // "3 -": a scratch in a list
    // The screen's second row has the dash in both of its cells, so it is tried as a missing will
    // pay and as missing odds at once, beside a first row where it joins the odds.
    const Expected<Screen> screen =
        ReadScreen("#\t$2 DBL\tOdds\n1\t$24.60\t5" + d + "2\n2\t" + d + "\t" + d + "\n", 14);
    // ReadScreen gives either a screen or a reason. The reason is printed and the test ends here,
    // since the lines below reach into the screen.
    ASSERT_TRUE(screen) << screen.why();
    // front() in the message is reached only when the check has failed, that is when there is a
    // report to show; with none, googletest does not evaluate the streamed part.
    EXPECT_TRUE(screen->reported.empty()) << screen->reported.front().why;
    // A screen's pools hold cents as whole numbers, so $24.60 is 2460, where a will-pay list keeps
    // the text "24.60". at(0) throws if no pool came of the "$2 DBL" column.
    EXPECT_EQ(screen->pools.at(0).willPays[1], 2460);
    ASSERT_TRUE(screen->board[1].has_value());
    EXPECT_EQ(screen->board[1]->caption, "5-2");
    EXPECT_EQ(screen->pools.at(0).willPays[2], 0);  // an empty cell, as "-" is
    EXPECT_FALSE(screen->board[2].has_value());
    // Where a lone dash stands decides what it says: runner 3 of the board list above is scratched
    // by it, while in a screen's cell it only marks that there is no figure.
    EXPECT_FALSE(screen->scratched[2]);
}

// The UTF-8 forms differ in length: one byte for the plain hyphen, two for the modifier letter and
// three for the others. A reader that replaced byte for byte would leave stray bytes in the text,
// which would then show up in the reports or the captions.
INSTANTIATE_TEST_SUITE_P(
    Characters, Dashes,
    ::testing::Values(
        DashCase{"HyphenMinus", "-"}, DashCase{"Hyphen", "\xE2\x80\x90"},
        DashCase{"NonBreakingHyphen", "\xE2\x80\x91"}, DashCase{"FigureDash", "\xE2\x80\x92"},
        DashCase{"EnDash", "\xE2\x80\x93"}, DashCase{"EmDash", "\xE2\x80\x94"},
        DashCase{"HorizontalBar", "\xE2\x80\x95"}, DashCase{"HyphenBullet", "\xE2\x81\x83"},
        DashCase{"SuperscriptMinus", "\xE2\x81\xBB"}, DashCase{"SubscriptMinus", "\xE2\x82\x8B"},
        DashCase{"MinusSign", "\xE2\x88\x92"}, DashCase{"HeavyMinusSign", "\xE2\x9E\x96"},
        DashCase{"TwoEmDash", "\xE2\xB8\xBA"}, DashCase{"ThreeEmDash", "\xE2\xB8\xBB"},
        DashCase{"SmallEmDash", "\xEF\xB9\x98"}, DashCase{"SmallHyphenMinus", "\xEF\xB9\xA3"},
        DashCase{"FullWidthHyphenMinus", "\xEF\xBC\x8D"},
        DashCase{"ModifierLetterMinus", "\xCB\x97"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun
