// tallyrun-odds, invoked as a script would: options, a list on standard input, and what it
// prints, reports and exits with.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "odds_command.h"

namespace tallyrun::cli {
namespace {

// Runs the odds command with chosen options and input, then checks its exact output, its messages
// and its exit status. Most tests call RunOdds in this process with string streams, and a table of
// Invocation cases drives the bulk of them. Other tests feed the output back in as a list or a
// board, or send random bytes through the options. The board tests share a fixture with one
// temporary file, which each write replaces. Two tests fork, one to run the built program on a
// closed pipe and one to give up root's rights before reading a file.
struct Invocation {
    // Becomes the end of the test's name through the lambda in the instantiation, so GoogleTest
    // needs it unique in the table and made of letters, digits and underscores only.
    const char* name;
    // The arguments as they follow the program's name, which is not among them. An empty vector is
    // a plain call with the defaults.
    std::vector<std::string> args;
    // What standard input holds. Cases that name a file, or that are refused for an option, still
    // supply the stream but expect nothing printed from it.
    const char* list;
    const char* out;  // the whole of standard output
    const char* err;  // standard error starts with this
    // In this table 0 means everything was read, 1 means the table was printed although something
    // in the list was refused or no will pay was found, and 2 means the call itself was refused.
    // Every case with status 2 expects an empty standard output.
    int status;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Invocation. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const Invocation& c, std::ostream* os) {
    *os << c.name;
}

class OddsCommand : public ::testing::TestWithParam<Invocation> {};

TEST_P(OddsCommand, PrintsReportsAndExits) {
    const Invocation& c = GetParam();
    std::istringstream in(c.list);
    std::ostringstream out, err;
    EXPECT_EQ(RunOdds(c.args, in, out, err), c.status);
    // The output is compared whole, so every rounded figure counts. In ParlayAtTheTakeout a will
    // pay of $20 over a leg of 8.40 gives a chance of 8.40 / 20 = 0.42, and the three runners sum
    // to 0.735. A takeout of 16 percent sets the target 1 / 0.84 = 1.19, so each chance is scaled
    // by 1.1905 / 0.735 = 1.62. Runner 1 goes to 0.680, and 1 / 0.680 - 1 gives the 0.47 printed.
    EXPECT_EQ(out.str(), c.out);
    // Only as many characters as the case names are compared, so a case may leave out the rest of
    // a message, such as the closing hint to try --help. The full text is added when the check
    // fails.
    EXPECT_EQ(err.str().substr(0, std::string(c.err).size()), c.err) << err.str();
    // An empty expectation is a prefix of any text and would pass the check above whatever was
    // reported, so silence needs a check of its own.
    if (*c.err == '\0') {
        EXPECT_EQ(err.str(), "");
    }
}

constexpr const char* kThree = "1 $20\n2 $40\n3 $80\n";

// Will pays for another unit are brought to $2 first: $10 on a $1 Double counts as $20, so with
// the default leg of 2.10 it gives 18 / 2.10 - 1 = 7.57. The Pick-3 figures follow another rule, 2
// x will pay / (leg 1 x leg 2) with nothing taken off: in the Json case $75 for $.50 is $300 for
// $2, and 600 / (5 x 8.4) = 14.29. The file cases rely on /dev/null and /dev/zero being there and
// on /nonexistent being absent.
INSTANTIATE_TEST_SUITE_P(
    Invocations, OddsCommand,
    ::testing::Values(
        Invocation{"Projected",
                   {"--leg1", "8.40"},
                   kThree,
                   "Daily Double, $2 Double, leg 1 payoff 8.40\n"
                   "#  $2 Double will pay  projected odds\n"
                   "1                 $20            1.14\n"
                   "2                 $40            3.52\n"
                   "3                 $80            8.29\n"
                   "percent total 0.80\n",
                   "",
                   0},
        // A plain number after a name's word with one blank between is the name's or the will
        // pay: reported, never read; a note after a will pay is read past under a heading too.
        Invocation{"NameDigitsAreNoWillPay",
                   {"--leg1", "8.40"},
                   "# Horse $2 DBL\n1 Catch 22 $20\n2 Route 66 $40\n3 Apollo 11\n",
                   "Daily Double, $2 Double, leg 1 payoff 8.40\n"
                   "#  $2 Double will pay  projected odds\n"
                   "1                 $20            1.14\n"
                   "2                 $40            3.52\n"
                   "percent total 0.69\n",
                   "line 4: \"11\" is the name's or the will pay, which is not clear\n",
                   1},
        Invocation{"NotesAfterWillPaysUnderAHeading",
                   {"--leg1", "8.40"},
                   "#  Horse  Will Pay\n1  Catch 22  $20 (also eligible)\n2  Sea Bird  $40 "
                   "(AE)\n3  Big Red  $80\n",
                   "Daily Double, $2 Double, leg 1 payoff 8.40\n"
                   "#  $2 Double will pay  projected odds\n"
                   "1                 $20            1.14\n"
                   "2                 $40            3.52\n"
                   "3                 $80            8.29\n"
                   "percent total 0.80\n",
                   "",
                   0},
        Invocation{"ParlayAtTheTakeout",
                   {"--leg1=8.4", "--parlay", "--takeout", "16", "--format", "tsv"},
                   kThree,
                   "Daily Double\t$2 Double\tleg 1 payoff 8.40\ttarget 1.19\n"
                   "#\t$2 Double will pay\tparlay odds\n1\t$20\t0.47\n2\t$40\t1.94\n3\t$80\t4.88\n"
                   "percent total\t0.73\tadjusted total\t1.19\n",
                   "",
                   0},
        Invocation{"BetLinesKeepTheNumber",
                   {"--leg1", "8.4", "--bet-lines", "--format", "tsv"},
                   kThree,
                   "Daily Double\t$2 Double\tleg 1 payoff 8.40\n"
                   "#\t$2 Double will pay\tprojected odds\todds\n1\t$20\t6-5 \t1.14\n"
                   "2\t$40\t7-2 \t3.52\n3\t$80\t8-1 odds\t8.29\npercent total\t0.80\n",
                   "",
                   0},
        Invocation{"Json",
                   {"--pick3", "--unit", ".50", "--leg1", "5", "--leg2", "8.4", "--format", "json"},
                   "1 $75\n2 SCR\n",
                   "{\n  \"wager\": \"pick-3\",\n  \"inputs\": {\"unit\": 0.5, \"leg1\": 5, "
                   "\"leg2\": 8.4, "
                   "\"target\": null, \"bet_lines\": false, \"reading\": \"projected\"},\n"
                   "  \"runners\": [\n    {\"runner\": 1, \"will_pay\": 75, \"odds\": 14.28572, "
                   "\"caption\": \"14.29\", \"chance\": 0.0654205605387688}\n  ],\n"
                   "  \"percent_total\": 0.0654205605387688, \"percent_total_caption\": \"0.07\",\n"
                   "  \"adjusted_total\": 0, \"adjusted_total_caption\": \"0.00\"\n}\n",
                   "",
                   0},
        Invocation{
            "UnitFromTheList",
            {"--format", "tsv"},
            "$1 Double\n1 $10\n",
            "Daily Double\t$1 Double\tleg 1 payoff 2.10\n#\t$1 Double will pay\tprojected odds\n"
            "1\t$10\t7.57\npercent total\t0.12\n",
            "",
            0},
        // The heading's unit is taken wherever it writes it, unless --unit says the same.
        Invocation{"UnitAfterTheHeadingsWager",
                   {"--leg1", "8.40", "--format", "tsv"},
                   "Daily Double ($1)\n1 $12\n2 $40\n",
                   "Daily Double\t$1 Double\tleg 1 payoff 8.40\n#\t$1 Double will pay\tprojected "
                   "odds\n1\t$12\t1.62\n2\t$40\t8.29\npercent total\t0.49\n",
                   "",
                   0},
        Invocation{"UnitThatTheHeadingSaysToo",
                   {"--pick3", "--unit", "$.50", "--format", "tsv"},
                   "50-Cent Pick-3 Will Pays\n1 $120\n",
                   "Pick-3\t$.50 Pick-3\tleg 1 payoff 2.10\tleg 2 payoff 2.10\n#\t$.50 Pick-3 "
                   "will pay\tprojected odds\n1\t$120.00\t217.69\npercent total\t0.00\n",
                   "",
                   0},
        Invocation{"UnitThatTheHeadingContradicts",
                   {"--unit", "2"},
                   "$1 Daily Double Will Pays\n1 $12\n",
                   "",
                   "tallyrun-odds: --unit $2 is not the $1 Double the list's heading names\n",
                   2},
        Invocation{"HeadingUnitTheWagerHasNot",
                   {"--format", "tsv"},
                   "DD ($5)\n1 $12\n",
                   "Daily Double\t$2 Double\tleg 1 payoff 2.10\n#\t$2 Double will pay\tprojected "
                   "odds\npercent total\t0.00\n",
                   "line 1: the $5 DD is not one of this wager's units\n",
                   1},
        Invocation{"UnitWrittenWithCentsAfterAPoint",
                   {"--pick3", "--leg1", "4.20", "--leg2", "5", "--format", "tsv"},
                   "Pick 3 .50c\n1 $24.60\n2 $8.20\n",
                   "Pick-3\t$.50 Pick-3\tleg 1 payoff 4.20\tleg 2 payoff 5.00\n#\t$.50 Pick-3 "
                   "will pay\tprojected odds\n1\t$24.60\t9.37\n2\t$8.20\t3.12\npercent "
                   "total\t0.34\n",
                   "",
                   0},
        // A track's and race's name beside the wager reads past; the unit is the one named.
        Invocation{"TrackAndRaceBesideTheWager",
                   {"--pick3", "--leg1", "4.20", "--leg2", "5", "--format", "tsv"},
                   "Saratoga Race 9 Pick 3 ($.50)\n1 $24.60\n2 $8.20\n",
                   "Pick-3\t$.50 Pick-3\tleg 1 payoff 4.20\tleg 2 payoff 5.00\n#\t$.50 Pick-3 "
                   "will pay\tprojected odds\n1\t$24.60\t9.37\n2\t$8.20\t3.12\npercent "
                   "total\t0.34\n",
                   "",
                   0},
        Invocation{"TrackBesideAUnitInWords",
                   {"--pick3", "--unit", ".50", "--format", "tsv"},
                   "Belmont Pick 3 half dollar\n1 $24.60\n2 $8.20\n",
                   "Pick-3\t$.50 Pick-3\tleg 1 payoff 2.10\tleg 2 payoff 2.10\n#\t$.50 Pick-3 "
                   "will pay\tprojected odds\npercent total\t0.00\n",
                   "line 1: the heading's \"half\" names no wager or unit that this reader knows\n",
                   1},
        // A number beside the wager that is no unit's is not read past, --unit or not.
        Invocation{"HeadingWithABareNumber",
                   {"--pick3", "--unit", ".50", "--format", "tsv"},
                   "Pick 3 50\n1 $24.60\n2 $8.20\n",
                   "Pick-3\t$.50 Pick-3\tleg 1 payoff 2.10\tleg 2 payoff 2.10\n#\t$.50 Pick-3 "
                   "will pay\tprojected odds\npercent total\t0.00\n",
                   "line 1: the heading's \"50\" names no wager or unit that this reader knows\n",
                   1},
        Invocation{
            "DoublesLineOnThePick3IsRefused",
            {"--pick3", "--format", "tsv"},
            "1-1 $24\n",
            "Pick-3\t$2 Pick-3\tleg 1 payoff 2.10\tleg 2 payoff 2.10\n#\t$2 Pick-3 will "
            "pay\tprojected odds\npercent total\t0.00\n",
            "line 1: names one earlier winner in \"1-1\", as a Daily Double's will pays do: a "
            "Pick-3's name two (\"3-1-5\")\n",
            1},
        Invocation{
            "RefusedLineStillPrintsTheRest",
            {"--format", "tsv"},
            "1 $20\n2 $2.50\n15 $30\n",
            "Daily Double\t$2 Double\tleg 1 payoff 2.10\n#\t$2 Double will pay\tprojected odds\n"
            "1\t$20\t7.57\npercent total\t0.12\n",
            "line 2: \"$2.50\" is below the least will pay, $3\nline 3: runner 15 is outside",
            1},
        // A text that two readings fit is refused whole, with both named: nothing is taken.
        Invocation{"ReadsTwoWaysIsRefused",
                   {"--format", "tsv"},
                   "5 20 6 40 7 80\n",
                   "Daily Double\t$2 Double\tleg 1 payoff 2.10\n#\t$2 Double will pay\tprojected "
                   "odds\npercent total\t0.00\n",
                   "line 1: reads two ways: runner and will pay pairs, or will pays alone for "
                   "runners 1 to 6\n",
                   1},
        Invocation{"RunnersOverPlainWillPaysAreRefused",
                   {"--leg1", "4.20", "--format", "tsv"},
                   "5 6\n20 40\n",
                   "Daily Double\t$2 Double\tleg 1 payoff 4.20\n#\t$2 Double will pay\tprojected "
                   "odds\npercent total\t0.00\n",
                   "line 1: reads two ways: runner numbers over will pays, or will pays alone for "
                   "runners 1 to 4\n",
                   1},
        // A line left out gives nothing: its runner number is no will pay of runner 1.
        Invocation{"LineLeftOutPlacesNothing",
                   {"--leg1", "4.20", "--format", "tsv"},
                   "7 $24,60\n8 $8,20\n",
                   "Daily Double\t$2 Double\tleg 1 payoff 4.20\n#\t$2 Double will pay\tprojected "
                   "odds\npercent total\t0.00\n",
                   "line 1: \"$24,60\" is not an amount\nline 2: \"$8,20\" is not an amount\n",
                   1},
        Invocation{"ProbablesGridIsRefused",
                   {"--format", "tsv"},
                   "1-1 $24\n1-2 $30\n2-1 $40\n2-2 $50\n",
                   "Daily Double\t$2 Double\tleg 1 payoff 2.10\n#\t$2 Double will pay\tprojected "
                   "odds\npercent total\t0.00\n",
                   "line 1: the will pays follow more than one winner of leg 1: 1 and 2\n",
                   1},
        Invocation{"AmountsBeforeTheirRunners",
                   {"--leg1", "8.40", "--format", "tsv"},
                   "$20 1\n$40 2\n$80 3\n",
                   "Daily Double\t$2 Double\tleg 1 payoff 8.40\n"
                   "#\t$2 Double will pay\tprojected odds\n1\t$20\t1.14\n2\t$40\t3.52\n"
                   "3\t$80\t8.29\npercent total\t0.80\n",
                   "",
                   0},
        Invocation{"PayoffToTheCent",
                   {"--leg1", "8.401", "--format", "tsv"},
                   kThree,
                   "Daily Double\t$2 Double\tleg 1 payoff 8.40\n"
                   "#\t$2 Double will pay\tprojected odds\n1\t$20\t1.14\n2\t$40\t3.52\n"
                   "3\t$80\t8.29\npercent total\t0.80\n",
                   "",
                   0},
        Invocation{"TopOfTheBars",
                   {"--format", "tsv"},
                   "1 $9999\n",
                   "Daily Double\t$2 Double\tleg 1 payoff 2.10\n#\t$2 Double will pay\tprojected "
                   "odds\n1\t$9999\t4759.48\npercent total\t0.00\n",
                   "",
                   0},
        Invocation{"RefusedPayoff",
                   {"--leg1", "2.05"},
                   kThree,
                   "",
                   "tallyrun-odds: --leg1: \"2.05\" is below the least payoff, 2.10\n",
                   2},
        Invocation{"MistypedPayoff",
                   {"--leg1", "6,20"},
                   kThree,
                   "",
                   "tallyrun-odds: --leg1: \"6,20\" is mistyped\n",
                   2},
        Invocation{"RefusedUnit",
                   {"--unit", "5"},
                   kThree,
                   "",
                   "tallyrun-odds: --unit: $5 is not a unit of the Daily Double",
                   2},
        Invocation{"RefusedTarget",
                   {"--target", "2.5"},
                   kThree,
                   "",
                   "tallyrun-odds: --target: \"2.5\" is above the most target, 2.00\n",
                   2},
        Invocation{"TakeoutBeyondTheRange",
                   {"--takeout", "60"},
                   kThree,
                   "",
                   "tallyrun-odds: --takeout: \"60\" does not give",
                   2},
        Invocation{
            "LegTwoOfADouble", {"--leg2", "5"}, kThree, "", "tallyrun-odds: --leg2 is for", 2},
        Invocation{"UnitInCentsAsHeadingsWriteIt",
                   {"--unit", "50c"},
                   kThree,
                   "",
                   "tallyrun-odds: --unit: \"50c\" is not a unit of the Daily Double ($1, $2)",
                   2},
        Invocation{"UnitGivenTwice",
                   {"--unit", "1", "--unit", "2"},
                   kThree,
                   "",
                   "tallyrun-odds: --unit is given twice",
                   2},
        Invocation{"EmptyListSaysSo",
                   {},
                   " \n\n",
                   "Daily Double, $2 Double, leg 1 payoff 2.10\n"
                   "#  $2 Double will pay  projected odds\n"
                   "percent total 0.00\n",
                   "tallyrun-odds: the will-pay list holds no will pay\n",
                   1},
        Invocation{"UnknownOption",
                   {"--fast"},
                   kThree,
                   "",
                   "tallyrun-odds: unknown option \"--fast\"\n",
                   2},
        Invocation{"UnknownFormat",
                   {"--format", "xml"},
                   kThree,
                   "",
                   "tallyrun-odds: --format: \"xml\"",
                   2},
        Invocation{
            "MissingValue", {"--leg1"}, kThree, "", "tallyrun-odds: --leg1 needs a value", 2},
        Invocation{"NegativeTakeout",
                   {"--takeout", "-10"},
                   kThree,
                   "",
                   "tallyrun-odds: --takeout: \"-10\" is not a percent from 0 to below 100",
                   2},
        Invocation{"MissingFile",
                   {"/nonexistent/list.txt"},
                   "",
                   "",
                   "tallyrun-odds: cannot read \"/nonexistent/list.txt\": No such file or "
                   "directory\nTry 'tallyrun-odds --help'.\n",
                   2},
        Invocation{"Directory", {"/"}, "", "", "tallyrun-odds: \"/\" is a directory\n", 2},
        // A Unix tool's ways: the system's reason, "--" before a file named like an option, "-"
        // for standard input after it, and one standard input only.
        Invocation{"NotADirectory",
                   {"/dev/null/list.txt"},
                   "",
                   "",
                   "tallyrun-odds: cannot read \"/dev/null/list.txt\": Not a directory\n",
                   2},
        Invocation{"DashDashEndsTheOptions",
                   {"--", "--leg1"},
                   kThree,
                   "",
                   "tallyrun-odds: cannot read \"--leg1\": No such file or directory\n",
                   2},
        Invocation{"StandardInputAfterDashDash",
                   {"--leg1", "8.4", "--format", "tsv", "--", "-"},
                   kThree,
                   "Daily Double\t$2 Double\tleg 1 payoff 8.40\n"
                   "#\t$2 Double will pay\tprojected odds\n1\t$20\t1.14\n2\t$40\t3.52\n"
                   "3\t$80\t8.29\npercent total\t0.80\n",
                   "",
                   0},
        Invocation{"OneListAfterDashDash",
                   {"--", "-", "-"},
                   kThree,
                   "",
                   "tallyrun-odds: one list at a time: \"-\"\n",
                   2},
        Invocation{"BoardAndListBothFromStandardInput",
                   {"--board", "-"},
                   kThree,
                   "",
                   "tallyrun-odds: --board - reads the board from standard input: name the "
                   "list's FILE\n",
                   2},
        Invocation{"BoardAndListBothFromStandardInputWithDash",
                   {"--board=-", "-"},
                   kThree,
                   "",
                   "tallyrun-odds: --board - reads the board from standard input",
                   2},
        // A payoff or a target is refused in the page's words; "$8.40" is no number.
        Invocation{"DollarPayoffIsNotANumber",
                   {"--leg1", "$8.40"},
                   kThree,
                   "",
                   "tallyrun-odds: --leg1: \"$8.40\" is not a number\n",
                   2},
        Invocation{"LegTwoMistyped",
                   {"--pick3", "--leg2", "5.607.4"},
                   kThree,
                   "",
                   "tallyrun-odds: --leg2: \"5.607.4\" is mistyped\n",
                   2},
        Invocation{"LegTwoTooLarge",
                   {"--pick3", "--leg2=1e39"},
                   kThree,
                   "",
                   "tallyrun-odds: --leg2: \"1e39\" is too large\n",
                   2},
        Invocation{"TargetBelowTheLeast",
                   {"--target", "0.05"},
                   kThree,
                   "",
                   "tallyrun-odds: --target: \"0.05\" is below the least target, 0.10\n",
                   2},
        // What the user typed is quoted as plain text: bytes that are not UTF-8 as escapes,
        // characters that take no room by their code.
        Invocation{"FileNameNotUtf8",
                   {"/nonexistent/\xff\xfe.txt"},
                   "",
                   "",
                   "tallyrun-odds: cannot read \"/nonexistent/\\xFF\\xFE.txt\": No such file or "
                   "directory\n",
                   2},
        Invocation{"OptionNotUtf8",
                   {"--f\xc3st"},
                   kThree,
                   "",
                   "tallyrun-odds: unknown option \"--f\\xC3st\"\n",
                   2},
        Invocation{"FormatNotUtf8",
                   {"--format", "\xc0\xafjson"},
                   kThree,
                   "",
                   "tallyrun-odds: --format: \"\\xC0\\xAFjson\" is not text, tsv or json\n",
                   2},
        Invocation{"PayoffWithACombiningJoiner",
                   {"--leg1", "\u034f8.40"},
                   kThree,
                   "",
                   "tallyrun-odds: --leg1: \"<U+034F>8.40\" is not a number\n",
                   2},
        // As the window reads a typed payoff: a zero-width space is dropped first.
        Invocation{"PayoffWithAZeroWidthSpace",
                   {"--leg1", "\u200b8.40"},
                   kThree,
                   "Daily Double, $2 Double, leg 1 payoff 8.40\n"
                   "#  $2 Double will pay  projected odds\n"
                   "1                 $20            1.14\n"
                   "2                 $40            3.52\n"
                   "3                 $80            8.29\n"
                   "percent total 0.80\n",
                   "",
                   0},
        Invocation{"TakeoutWithAControlCharacter",
                   {"--takeout", "16\x1b"},
                   kThree,
                   "",
                   "tallyrun-odds: --takeout: \"16\xe2\x90\x9b\" is not a percent",
                   2},
        // Endless input stops at the limit.
        Invocation{"FilePastTheLimit",
                   {"/dev/zero"},
                   "",
                   "",
                   "tallyrun-odds: \"/dev/zero\" is over 64 KiB, more than any will-pay list",
                   2},
        Invocation{"BoardPastTheLimit",
                   {"--board", "/dev/zero"},
                   kThree,
                   "",
                   "tallyrun-odds: \"/dev/zero\" is over 64 KiB, more than any board\n",
                   2}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the text is UTF-8 and plain: every sequence well formed (no stray, short, overlong or
// surrogate one), no control character but the line feed, and none of the characters that take
// no room (U+00AD, U+200B to U+200F, U+2028 to U+202E, U+2060 to U+206F, U+FEFF).
bool IsPlainUtf8(const std::string& text) {
    // The index moves by whole sequences, one byte for ASCII and the decoded length otherwise, so
    // each round starts on what must be a lead byte. Empty text passes.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // Tab, carriage return and escape are refused along with the other control codes. The
            // line feed has to pass because messages end with it.
            if ((lead < 0x20 && lead != '\n') || lead == 0x7F) return false;
            ++i;
            continue;
        }
        // Bytes 0x80 to 0xBF can only continue a sequence, and 0xC0 and 0xC1 could only start
        // overlong ones, so all of these get length 0 and are refused below.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        // The size check comes before any following byte is read, so a sequence cut off by the end
        // of the text is refused rather than read past the end.
        if (length == 0 || lead > 0xF4 || i + length > text.size()) return false;
        // The shifted mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. For E2 80 8B it leaves 2, the next byte makes (2 << 6) | 0 = 0x80, and the
        // last makes (0x80 << 6) | 0x0B = 0x200B, a zero-width space that is refused further down.
        char32_t c = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // A following byte must have the bit pattern 10xxxxxx. Otherwise the sequence is
            // short, as when C3 stands before an ordinary letter.
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by the sequence's length, so the first two entries only fill places. A smaller
        // value means an overlong form: E0 80 80 has three bytes but decodes to 0, below 0x800.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // ED A0 80 decodes to 0xD800, a surrogate, and F4 90 80 80 to 0x110000, one past the last
        // code point. Both have well-formed bytes, so only the decoded value can rule them out.
        if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        // The last range covers the control characters above ASCII, which arrive as two bytes and
        // so escape the test at the top of the loop: C2 85 is U+0085.
        if (c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
            (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0x80 && c < 0xA0)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Whatever bytes an option's value, an unknown option or a file's name holds, every message is
// plain UTF-8 text: the bytes that are not UTF-8 as escapes, control and invisible characters
// shown visibly.
TEST(OddsCommandMessages, QuoteAnyBytesAsPlainText) {
    // Pieces a hurried paste or a broken terminal puts in an argument.
    const std::vector<std::string> pieces{"8",
                                          ".",
                                          "4",
                                          "$",
                                          "-",
                                          "e",
                                          " ",
                                          "\t",
                                          "\r",
                                          "\x1b[2J",
                                          "\x7f",
                                          "\x80",
                                          "\xbf",
                                          "\xc0\xaf",
                                          "\xc3",
                                          "\xc3\xa9",
                                          "\xe2\x80",
                                          "\xe2\x80\x8b",
                                          "\xed\xa0\x80",
                                          "\xef\xbb\xbf",
                                          "\xf4\x90\x80\x80",
                                          "\xff",
                                          "\xc2\x85",
                                          "\xe2\x80\xae",
                                          "\xc2\xad"};
    // The fixed seed makes a failure repeatable. The standard fixes the sequence of mt19937, and
    // taking remainders instead of using a library distribution keeps the same words with every
    // standard library.
    std::mt19937 rng(20261221);
    for (int run = 0; run < 3000; ++run) {
        std::string word;
        // The count is drawn once, from 1 to 6. Broken pieces may join into a whole character, as
        // C3 followed by BF does, so the quoting has to judge the finished word and not its
        // pieces.
        for (int n = static_cast<int>(rng() % 6) + 1; n > 0; --n)
            word += pieces[rng() % pieces.size()];
        // The same word goes to each place where a message can quote what was typed: the values of
        // five options, an unknown option, the list's file name and the board's. The directory in
        // front keeps the file names from matching a real file.
        const std::vector<std::vector<std::string>> invocations{
            {"--leg1", word},         {"--pick3", "--leg2", word},
            {"--target", word},       {"--takeout", word},
            {"--format", word},       {"--" + word},
            {"/nonexistent/" + word}, {"--board", "/nonexistent/" + word}};
        for (const std::vector<std::string>& args : invocations) {
            std::istringstream in(kThree);
            std::ostringstream out, err;
            // The status is left unchecked because a drawn word can be a good value, such as "8"
            // for --leg1. Such a run reports nothing, and empty text counts as plain.
            RunOdds(args, in, out, err);
            ASSERT_TRUE(IsPlainUtf8(err.str())) << args.front() << ": " << err.str();
        }
    }
}

// A file's name is quoted whole, however long, where a value is cut short.
TEST(OddsCommandMessages, NameTheWholeFile) {
    // The last part of the path is 304 characters, more than the 255 bytes Linux file systems
    // commonly allow. The expected reason is still a missing file, since the lookup already fails
    // at the directory.
    const std::string name = "/nonexistent/" + std::string(300, 'a') + ".txt";
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunOdds({name}, in, out, err), 2);
    EXPECT_EQ(err.str(), "tallyrun-odds: cannot read \"" + name +
                             "\": No such file or directory\nTry 'tallyrun-odds --help'.\n");
}

TEST(OddsCommandOutput, AWriteErrorFails) {
    // On Linux this device opens like any file and fails each write with "no space left", so the
    // error shows up only once bytes are really written.
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open()) << "/dev/full is missing";
    std::istringstream in(kThree);
    std::ostringstream err;
    // The short table can sit in the stream's buffer, and this test never flushes it. The status
    // and message can be right only if RunOdds flushes and checks the stream before it returns.
    EXPECT_EQ(RunOdds({"--leg1", "8.4"}, in, full, err), 2);
    EXPECT_EQ(err.str(), "tallyrun-odds: write error: No space left on device\n");
}

// The program on a pipe whose reader has gone: a write error with its reason, status 2, not
// the end by SIGPIPE.
TEST(OddsCommandOutput, AClosedPipeIsAWriteError) {
    // The build supplies this macro as the path of the built program. Checking it first tells a
    // program that was not built from one that behaves wrongly.
    ASSERT_TRUE(std::filesystem::exists(TALLYRUN_ODDS_PROGRAM)) << TALLYRUN_ODDS_PROGRAM;
    int out[2];
    int err[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    // This must happen before the fork. If either process still held a read end, the program's
    // write would succeed into the pipe and no error would arise.
    close(out[0]);  // nobody reads the output
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ignored signal stays ignored across exec, so without this line a parent that ignores
        // SIGPIPE would hide a program that does not handle the signal itself.
        signal(SIGPIPE, SIG_DFL);  // as a shell starts it, whatever this test process does
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        // The argument list is variadic, so its end has to be passed as a real char pointer, hence
        // the cast.
        execl(TALLYRUN_ODDS_PROGRAM, TALLYRUN_ODDS_PROGRAM, "--help", static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit leaves without running the copied test program's
        // exit handlers or flushing its buffers a second time, and 127 cannot be mistaken for the
        // expected 2.
        _exit(127);
    }
    close(out[1]);
    // The read loop ends only when no write end is open any more. With the parent's own copy left
    // open it would wait for ever after the child had gone.
    close(err[1]);
    std::string message;
    char buffer[256];
    // Drained before waitpid, so a child with more to say than the pipe holds could still finish
    // and exit.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(n));
    }
    close(err[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An end by SIGPIPE lands here with its signal number. The exit status below has a meaning
    // only for a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(message, "tallyrun-odds: write error: Broken pipe\n");
}

// What it prints, fed to it again, is the same list: the same table comes out.
class OddsCommandReadsItsOwnOutput : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(OddsCommandReadsItsOwnOutput, AsTheSameList) {
    // The runners stretch the table: 14 needs a second digit in the runner column, $9998 lies near
    // the top of the will pays, and $3 is the least one accepted. The scratched runner 5 is there
    // to show that the first run still ends with 0.
    std::istringstream in("1 $20\n2 $40\n3 $80\n5 SCR\n9 $9998\n14 $3\n");
    std::ostringstream first, err;
    ASSERT_EQ(RunOdds(GetParam(), in, first, err), 0) << err.str();
    std::istringstream again(first.str());
    std::ostringstream second;
    // The same options are given again, so a unit or wager in the printed title must agree with
    // them when it is read as the list's heading. Both runs write to one error stream, which is
    // shown only on failure.
    EXPECT_EQ(RunOdds(GetParam(), again, second, err), 0) << err.str() << first.str();
    EXPECT_EQ(second.str(), first.str());
}

// Each set changes the columns or the title: bet lines add a column, --target and --takeout add a
// target to the title, and --parlay renames the odds column. The Pick-3 sets show will pays with
// cents.
INSTANTIATE_TEST_SUITE_P(
    Formats, OddsCommandReadsItsOwnOutput,
    ::testing::Values(
        std::vector<std::string>{"--leg1", "8.4"},
        std::vector<std::string>{"--leg1", "8.4", "--bet-lines", "--target", "1.2"},
        std::vector<std::string>{"--leg1", "8.4", "--format", "tsv", "--parlay"},
        std::vector<std::string>{"--pick3", "--unit", ".5", "--leg2", "4.4", "--bet-lines"},
        std::vector<std::string>{"--pick3", "--format", "tsv", "--takeout", "16", "--bet-lines"}));

// The board beside the will pays: a board list in a file of its own.
class OddsCommandBoard : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time from writing each
        // other's file. Tests within one process run in turn and may share the name.
        path_ = std::filesystem::temp_directory_path() /
                ("tallyrun-board-" + std::to_string(::getpid()) + ".txt");
    }
    // A test that never wrote the file is fine here, since remove only returns false for a missing
    // one. Removal also works after a test has taken all permissions off the file, because that
    // depends on the directory.
    void TearDown() override { std::filesystem::remove(path_); }
    // Each call replaces the content of the same file and returns the same path, so a path from an
    // earlier call then names the new text. Anything that needs the old content has to run first.
    // Despite its name it also writes lists.
    std::string Board(const char* text) {
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the file is complete before its path is handed out.
        std::ofstream(path_) << text;
        return path_.string();
    }
    // Feeds kThree as standard input and empties both streams first, so out_ and err_ hold the
    // last run only. A test that compares two runs must copy the first output before it calls this
    // again.
    int Run(std::vector<std::string> args) {
        std::istringstream in(kThree);
        out_.str({});
        err_.str({});
        return RunOdds(args, in, out_, err_);
    }

    std::filesystem::path path_;
    std::ostringstream out_, err_;
};

// The fair odds come from the will pays alone: 1/20, 1/40 and 1/80 stand as 4 : 2 : 1, which gives
// chances of 4/7, 2/7 and 1/7 and fair odds of 0.75, 2.50 and 6.00. The edge is chance x (board
// odds + 1) - 1, so runner 1 at even money has 4/7 x 2 - 1 = +14% and runner 2 at 5-2 has 2/7 x
// 3.5 - 1 = 0%. The board total is 1/2 + 1/3.5 + 1/6 = 0.95.
TEST_F(OddsCommandBoard, AddsTheComparisonToEveryFormat) {
    const std::string board = Board("1 1-1\n2 5-2\n3 5-1\n");
    EXPECT_EQ(Run({"--leg1", "8.4", "--board", board}), 0) << err_.str();
    EXPECT_EQ(out_.str(),
              "Daily Double, $2 Double, leg 1 payoff 8.40\n"
              "#  $2 Double will pay  projected odds  board odds  fair odds  edge\n"
              "1                 $20            1.14         EVN       0.75  +14%\n"
              "2                 $40            3.52         5-2       2.50    0%\n"
              "3                 $80            8.29         5-1       6.00  -14%\n"
              "percent total 0.80 board total 0.95\n");
    // Both legs default to 2.10, so runner 1 has 2 x 20 / (2.10 x 2.10) = 9.07. Fair odds and edge
    // stay as for the Double, because the leg payoffs cancel out of the runners' shares.
    EXPECT_EQ(Run({"--pick3", "--format", "tsv", "--board", board}), 0);
    EXPECT_NE(out_.str().find("#\t$2 Pick-3 will pay\tprojected odds\tboard odds\tfair odds\tedge\n"
                              "1\t$20.00\t9.07\tEVN\t0.75\t+14%\n"),
              std::string::npos)
        << out_.str();
    EXPECT_NE(out_.str().find("percent total\t0.18\tboard total\t0.95\n"), std::string::npos);
    // At 3-1 runner 1 gets 4/7 x 4 - 1 = 1.2857, which the caption rounds to +129%. JSON carries
    // both the number and its caption.
    EXPECT_EQ(Run({"--format", "json", "--board", Board("1 3-1\n2 5-2\n3 8-1\n")}), 0);
    EXPECT_NE(
        out_.str().find(
            "\"board_odds\": \"3-1\", \"board_odds_to_one\": 3, \"fair_odds\": "
            "0.75, \"edge\": 1.28571428571429, \"edge_caption\": \"+129%\", \"overlay\": true}"),
        std::string::npos)
        << out_.str();
    // 1/4 + 1/3.5 + 1/9 = 0.6468.
    EXPECT_NE(out_.str().find("\"board_total\": 0.646825396825397, \"board_total_caption\": "
                              "\"0.65\""),
              std::string::npos)
        << out_.str();
}

// With a target, a row holds its adjusted odds and chance beside the unadjusted ones its
// caption does not show; a runner with board odds and no will pay is a row of its own.
TEST_F(OddsCommandBoard, JsonSaysWhatEachNumberIs) {
    // The target scales every chance by 1.2 / 0.7954 = 1.509. Runner 1 goes from 0.4667 to 0.7040,
    // and 1 / 0.7040 - 1 = 0.42 is its caption, while "odds" keeps the unadjusted 1.142857. The
    // fair odds do not move with the target. The board mixes three ways of writing odds: "9/2"
    // comes back as "9-2" and "4.5" as "4.5-1".
    ASSERT_EQ(Run({"--leg1", "8.4", "--target", "1.2", "--format", "json", "--board",
                   Board("1 3-1\n2 9/2\n4 4.5\n")}),
              0)
        << err_.str();
    // Runner 3 has no board odds, so its board fields and edge are null and it is no overlay.
    // Runner 4 has only board odds: its will pay is 0 and its odds are null, yet it counts in the
    // board total, 1/4 + 1/5.5 + 1/5.5 = 0.6136.
    EXPECT_EQ(out_.str(),
              "{\n"
              "  \"wager\": \"daily double\",\n"
              "  \"inputs\": {\"unit\": 2, \"leg1\": 8.4, \"target\": 1.2, \"bet_lines\": false, "
              "\"reading\": \"projected\"},\n"
              "  \"runners\": [\n"
              "    {\"runner\": 1, \"will_pay\": 20, \"odds\": 1.142857, \"caption\": \"0.42\", "
              "\"chance\": 0.466666638851166, \"adjusted_odds\": 0.4203778, \"adjusted_chance\": "
              "0.704038023948669, \"board_odds\": \"3-1\", \"board_odds_to_one\": 3, "
              "\"fair_odds\": 0.75, \"edge\": 1.28571428571429, \"edge_caption\": \"+129%\", "
              "\"overlay\": true},\n"
              "    {\"runner\": 2, \"will_pay\": 40, \"odds\": 3.52381, \"caption\": \"2.00\", "
              "\"chance\": 0.221052616834641, \"adjusted_odds\": 1.998575, \"adjusted_chance\": "
              "0.333491683006287, \"board_odds\": \"9-2\", \"board_odds_to_one\": 4.5, "
              "\"fair_odds\": 2.5, \"edge\": 0.571428571428571, \"edge_caption\": \"+57%\", "
              "\"overlay\": true},\n"
              "    {\"runner\": 3, \"will_pay\": 80, \"odds\": 8.285715, \"caption\": \"5.15\", "
              "\"chance\": 0.107692301273346, \"adjusted_odds\": 5.154971, \"adjusted_chance\": "
              "0.162470310926437, \"board_odds\": null, \"board_odds_to_one\": null, "
              "\"fair_odds\": 6, \"edge\": null, \"edge_caption\": \"-\", \"overlay\": false},\n"
              "    {\"runner\": 4, \"will_pay\": 0, \"odds\": null, \"caption\": \"-\", "
              "\"chance\": 0, \"adjusted_odds\": null, \"adjusted_chance\": 0, \"board_odds\": "
              "\"4.5-1\", \"board_odds_to_one\": 4.5, \"fair_odds\": null, \"edge\": null, "
              "\"edge_caption\": \"-\", \"overlay\": false}\n"
              "  ],\n"
              "  \"percent_total\": 0.795411556959152, \"percent_total_caption\": \"0.80\",\n"
              "  \"adjusted_total\": 1.20000001788139, \"adjusted_total_caption\": \"1.20\",\n"
              "  \"board_total\": 0.613636363636364, \"board_total_caption\": \"0.61\"\n"
              "}\n");
}

TEST_F(OddsCommandBoard, NamesARefusedBoardLineAndPrintsTheRest) {
    EXPECT_EQ(Run({"--board", Board("1 3-1\n2 0-1\n")}), 1);
    EXPECT_EQ(err_.str(), "board line 2: \"0-1\" is no odds: zero\n");
    // Only runner 1 is left on the board, and 1 / (3 + 1) = 0.25.
    EXPECT_NE(out_.str().find("board total 0.25"), std::string::npos) << out_.str();
}

TEST_F(OddsCommandBoard, AMissingBoardFileIsAnError) {
    EXPECT_EQ(Run({"--board", "/nonexistent/board.txt"}), 2);
    EXPECT_EQ(out_.str(), "");
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves room for the hint that follows.
    EXPECT_EQ(err_.str().rfind("tallyrun-odds: cannot read \"/nonexistent/board.txt\": No such "
                               "file or directory\n",
                               0),
              0u)
        << err_.str();
}

// "--board -" reads the board from standard input and the list from its file, in every way the
// options are written; the figures are those of the board in a file.
TEST_F(OddsCommandBoard, TheBoardFromStandardInput) {
    constexpr const char* kBoard = "1 1-1\n2 5-2\n3 5-1\n";
    ASSERT_EQ(Run({"--leg1", "8.4", "--board", Board(kBoard)}), 0) << err_.str();
    // A copy, taken before the file is written over with the list below and before out_ is used
    // again.
    const std::string fromFile = out_.str();
    EXPECT_NE(fromFile.find("board total 0.95"), std::string::npos) << fromFile;
    const std::string list = Board(kThree);
    const std::vector<std::vector<std::string>> invocations{
        {"--leg1", "8.4", "--board", "-", list},
        {"--board=-", "--leg1", "8.4", list},
        {"--leg1", "8.4", "--board", "-", "--", list}};
    for (const std::vector<std::string>& args : invocations) {
        // These runs bypass the fixture's Run, which would put the will pays on standard input
        // where the board has to be.
        std::istringstream in(kBoard);
        std::ostringstream out, err;
        EXPECT_EQ(RunOdds(args, in, out, err), 0) << err.str();
        EXPECT_EQ(out.str(), fromFile) << args[0];
    }
    // A refused board line on standard input is named as on a file.
    std::istringstream in("1 3-1\n2 0-1\n");
    std::ostringstream out, err;
    EXPECT_EQ(RunOdds({"--board", "-", list}, in, out, err), 1);
    EXPECT_EQ(err.str(), "board line 2: \"0-1\" is no odds: zero\n");
    // Where no reading takes every line, the lines left out do not place a value: "12" over
    // "12" is no runner 12 at 12-1 when the lines it takes may as well be odds alone.
    std::istringstream parted("61\n\n12\n12\n\n12\n");
    std::ostringstream partedOut, partedErr;
    EXPECT_EQ(RunOdds({"--board", "-", list}, parted, partedOut, partedErr), 1);
    EXPECT_EQ(partedErr.str(),
              "board line 1: reads two ways: a runner's number and its board odds on lines of "
              "their own, which leaves out lines 1 and 6, or what it takes as board odds alone "
              "for runners 1 to 2\n");
    EXPECT_EQ(partedOut.str().find("12-1"), std::string::npos) << partedOut.str();
}

// A file the process may not read is refused with the system's reason. Run as root, who reads
// any file, the command runs in a child that has become the unprivileged user nobody.
TEST_F(OddsCommandBoard, AFileItMayNotReadGivesTheSystemsReason) {
    const std::string list = Board(kThree);
    // Taking the owner's bits away as well makes the file unreadable to an ordinary user who runs
    // the tests, so only root needs the change of user below.
    std::filesystem::permissions(path_, std::filesystem::perms::none);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child must leave through _exit on every path. Returning would carry on the test run in a
    // second process and remove the file in TearDown while the parent still uses it.
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Set apart from the statuses RunOdds is tested for here, so a failed set-up is not taken
        // for the command's own result.
        constexpr int kNoUser = 100;
        // The order matters: once setuid has succeeded the process may no longer change its
        // groups, so the supplementary groups go first, then the group, then the user. Any failed
        // step ends the child. A process that is not root skips all of this.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(kNoUser);
        }
        std::istringstream in;
        std::ostringstream out, err;
        const int status = RunOdds({list}, in, out, err);
        const std::string text = err.str();
        // The child cannot report through the parent's GoogleTest state, so the message travels by
        // pipe and the status by exit code. A short write gets a code of its own, 101.
        if (::write(pipeEnds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            ::_exit(kNoUser + 1);
        ::_exit(status);
    }
    ::close(pipeEnds[1]);
    std::string err;
    char chunk[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        err.append(chunk, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The literal repeats kNoUser, whose scope is the child's block.
    ASSERT_NE(WEXITSTATUS(status), 100) << "root could not become the user nobody (65534)";
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(err, "tallyrun-odds: cannot read \"" + list +
                       "\": Permission denied\nTry 'tallyrun-odds --help'.\n");
}

// Its output, with any options, is read back as the list and as the board: the same table
// comes out, with nothing reported.
TEST_F(OddsCommandBoard, ItsOutputReadsBackAsTheListAndAsTheBoard) {
    const std::string board = Board("1 1-1\n2 5-2\n3 4.25\n");
    const std::vector<std::vector<std::string>> optionSets{
        {},
        {"--bet-lines"},
        {"--bet-lines", "--target", "1.2", "--parlay"},
        {"--pick3", "--unit", ".5", "--takeout", "16"},
        {"--pick3", "--bet-lines", "--leg1", "8.4"}};
    for (const char* format : {"text", "tsv"}) {
        // Taken by value, because the format is appended to each set and the sets are used again
        // for the next format.
        for (std::vector<std::string> args : optionSets) {
            args.insert(args.end(), {"--format", format});
            std::vector<std::string> first = args;
            first.insert(first.end(), {"--board", board});
            ASSERT_EQ(Run(first), 0) << err_.str();
            const std::string output = out_.str();
            // The output must be copied into its own string first, as it serves twice: here as the
            // board file and below as the list on standard input.
            const std::string own = Board(output.c_str());  // the output as the board file
            std::vector<std::string> again = args;
            again.insert(again.end(), {"--board", own});
            std::istringstream in(output);
            std::ostringstream second, err;
            EXPECT_EQ(RunOdds(again, in, second, err), 0) << err.str() << output;
            // Equal text means that will pays, board odds and title all survived the reading. Each
            // reader has to find its own column in one table, and the board's reader must not take
            // the projected odds for board odds.
            EXPECT_EQ(second.str(), output);
        }
    }
}

// A runner with board odds and no will pay is a row of the text and the TSV, "-" under the will
// pay, and the output read back as the list and as the board gives the same table again: the
// board total counts that runner's odds.
TEST_F(OddsCommandBoard, ARunnerOnTheBoardAloneIsARow) {
    const std::string board = Board("1 3-1\n2 5-2\n3 8-1\n4 9-2\n14 20-1\n");
    ASSERT_EQ(Run({"--leg1", "8.4", "--board", board}), 0) << err_.str();
    // Runners 4 and 14 show "-" wherever a will pay is needed, and the percent total stays 0.80
    // without them. The board total does count them: 1/4 + 1/3.5 + 1/9 + 1/5.5 + 1/21 = 0.88. The
    // two-digit runner widens the first column for all rows.
    EXPECT_EQ(out_.str(),
              "Daily Double, $2 Double, leg 1 payoff 8.40\n"
              " #  $2 Double will pay  projected odds  board odds  fair odds   edge\n"
              " 1                 $20            1.14         3-1       0.75  +129%\n"
              " 2                 $40            3.52         5-2       2.50     0%\n"
              " 3                 $80            8.29         8-1       6.00   +29%\n"
              " 4                   -               -         9-2          -      -\n"
              "14                   -               -        20-1          -      -\n"
              "percent total 0.80 board total 0.88\n");
    ASSERT_EQ(Run({"--pick3", "--bet-lines", "--format", "tsv", "--board", board}), 0);
    EXPECT_NE(out_.str().find("\n3\t$80.00\t36-1 odds\t36.28\t8-1\t6.00\t+29%\n"
                              "4\t-\t-\t-\t9-2\t-\t-\n14\t-\t-\t-\t20-1\t-\t-\n"
                              "percent total\t0.18\tboard total\t0.88\n"),
              std::string::npos)
        << out_.str();

    const std::vector<std::vector<std::string>> optionSets{
        {"--format", "text"},
        {"--format", "tsv", "--bet-lines"},
        {"--format", "text", "--pick3", "--target", "1.2", "--parlay", "--bet-lines"}};
    for (std::vector<std::string> args : optionSets) {
        std::vector<std::string> first = args;
        first.insert(first.end(), {"--board", board});
        ASSERT_EQ(Run(first), 0) << err_.str();
        const std::string output = out_.str();
        std::vector<std::string> again = args;
        again.insert(again.end(), {"--board", Board(output.c_str())});
        std::istringstream in(output);
        std::ostringstream second, err;
        EXPECT_EQ(RunOdds(again, in, second, err), 0) << err.str() << output;
        EXPECT_EQ(second.str(), output);
    }
}

// An output without the board's columns, read as the board, is refused: its odds are the
// projection's, never board odds. The JSON reads as neither list nor board.
TEST_F(OddsCommandBoard, ItsOutputWithoutABoardIsNoBoard) {
    const std::vector<std::vector<std::string>> optionSets{
        {}, {"--bet-lines"}, {"--bet-lines", "--target", "1.2", "--parlay"}, {"--pick3"}};
    for (const char* format : {"text", "tsv", "json"}) {
        for (std::vector<std::string> args : optionSets) {
            args.insert(args.end(), {"--leg1", "8.4", "--format", format});
            ASSERT_EQ(Run(args), 0) << err_.str();
            const std::string output = out_.str();
            const std::string own = Board(output.c_str());
            EXPECT_EQ(Run({"--board", own}), 1) << output;
            // A refused board gives "-" and not 0.00, while the table of will pays is still
            // printed, which is why the status is 1 and not 2.
            EXPECT_NE(out_.str().find("board total -"), std::string::npos) << output << out_.str();
            if (std::string(format) != "json") {
                EXPECT_EQ(err_.str(), "board line 2: names no board odds column\n") << output;
                continue;
            }
            std::istringstream in(output);
            std::ostringstream again, err;
            EXPECT_EQ(RunOdds({"--format", "tsv"}, in, again, err), 1) << output;
            // In TSV a row for runner 1 would start a line with "1" and a tab. Finding none shows
            // that no number in the JSON was taken for a will pay.
            EXPECT_EQ(again.str().find("\n1\t"), std::string::npos) << again.str();
        }
    }
}

// A board file is read cell by cell; a will-pay list or an empty odds column is refused with
// its reason, and the rest is printed without a board.
struct BoardFileCase {
    const char* name;
    const char* board;
    const char* row;  // a runner row of the text output, or the board total's line
    // Compared whole, unlike the message in Invocation, so it holds every line reported and is
    // empty when nothing may be.
    const char* err;
    int status;
};

void PrintTo(const BoardFileCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class OddsCommandBoardFile : public OddsCommandBoard,
                             public ::testing::WithParamInterface<BoardFileCase> {};

TEST_P(OddsCommandBoardFile, ReadsOrRefuses) {
    const BoardFileCase& c = GetParam();
    EXPECT_EQ(Run({"--leg1", "8.4", "--board", Board(c.board)}), c.status);
    EXPECT_NE(out_.str().find(c.row), std::string::npos) << out_.str();
    EXPECT_EQ(err_.str(), c.err);
}

// In CellsBeforeWords runner 3's odds are the 4 under "Odds", shown as 4-1, and not the 118 under
// "Wt". PlainPairsReadTwoWays fits as runner 1 at 5, 2 at 3 and 3 at 9, as six odds for runners 1
// to 6, or as odds 1, 2 and 3 for runners 5, 3 and 9, so nothing is taken. In NameDigitsAreNoOdds
// runner 3 loses its board odds and edge but keeps fair odds of 6.00, which need only the will
// pays.
INSTANTIATE_TEST_SUITE_P(
    Boards, OddsCommandBoardFile,
    ::testing::Values(
        BoardFileCase{"CellsBeforeWords", "#\tOdds\tML\tWt\n1\t8\t-\t122\n3\t4\t-\t118\n",
                      "3                 $80            8.29         4-1", "", 0},
        BoardFileCase{"WillPaysAreNoBoard", "1-1 24.60\n1-2 8.20\n1-3 11.40\n",
                      "percent total 0.80 board total -",
                      "board line 1: these look like will pays\nthe board is refused: give will "
                      "pays as the list, not --board\n",
                      1},
        BoardFileCase{"PlainPairsReadTwoWays", "1 5 2 3 3 9\n", "percent total 0.80 board total -",
                      "board line 1: reads three ways: runner and board odds pairs, board odds "
                      "alone for runners 1 to 6, or board odds then runners\n",
                      1},
        BoardFileCase{
            "NameDigitsAreNoOdds", "# Horse Odds\n1 Catch 22 5-2\n2 Big Red 9-5\n3 Apollo 11\n",
            "3                 $80            8.29           -       6.00      -",
            "board line 4: \"11\" is the name's or the board odds, which is not clear\n", 1},
        BoardFileCase{"WinPlaceShowChartIsNoBoard",
                      "#  Horse  Win  Place  Show\n1  Catch 22  8.40  4.20  3.00\n2  Sea Bird  "
                      "12.60  6.00  4.00\n",
                      "percent total 0.80 board total -",
                      "board line 1: looks like win, place and show payoffs, not board odds\n", 1},
        BoardFileCase{"EmptyOddsColumn", "#\tOdds\tML\n1\t\t3-1\n2\t\t8-1\n",
                      "percent total 0.80 board total -",
                      "board line 1: the \"Odds\" column is empty\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OddsCommandHelp, NamesEveryOption) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunOdds({"--help"}, in, out, err), 0);
    for (const char* option : {"--double", "--pick3", "--unit", "--leg1", "--leg2", "--target",
                               "--takeout", "--bet-lines", "--parlay", "--board", "--format"}) {
        // Looks for the option anywhere in the help, so the wording and order of the text are free
        // to change.
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
}

TEST(OddsCommandLocale, PrintsThePointUnderACommaLocale) {
    // Copied into a string because a later call of setlocale may overwrite the text its result
    // points to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // The German locale writes the decimal point as a comma, which the C library's number
    // functions then follow both in reading and in printing. A failed call returns null and leaves
    // the locale as it was, so nothing has to be restored when the assertion stops the test.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is not installed; the set-up script generates it";
    std::istringstream in("1 $1,410.20\n");
    std::ostringstream out, err;
    const int status = RunOdds({"--pick3", "--leg1", "6.2", "--format", "json"}, in, out, err);
    // Restored before the checks, so that no result of theirs can leave the comma locale in force
    // for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(status, 0);
    // The comma in "$1,410.20" groups thousands and the point starts the cents, whatever the
    // locale. With leg 2 at its default of 2.10 the odds are 2 x 1410.20 / (6.2 x 2.10) =
    // 216.6206.
    EXPECT_NE(out.str().find("\"will_pay\": 1410.2, \"odds\": 216.6206"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("\"leg1\": 6.2"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace tallyrun::cli
