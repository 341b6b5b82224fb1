// tallyrun-odds on a whole race: the longer wagers, the field, the earlier legs and the will-pays
// screen; what it prints, refuses and exits with, and its own output read back as a screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "odds_command.h"

namespace tallyrun::cli {
namespace {

// One run's exit status with both streams kept apart, so a test can tell what was printed as the
// table from what was said about lines left out or refused. In the cases below, 0 goes with a race
// read, 1 with lines left out or nothing to work out, and 2 with a refusal or a failed write.
struct Ran {
    int status;
    std::string out;
    std::string err;
};

// Runs the command in this process over string streams. The input text stands for standard input,
// so it is the list when no FILE is given, the screen under "--screen -", or the board when
// "--board -" asks for it.
Ran Odds(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    // The call must finish before the two streams are read into the result, so the status is held
    // in a local and the texts are taken in the return line.
    const int status = RunOdds(args, in, out, err);
    return {status, out.str(), err.str()};
}

// A file the test writes and removes; named by the process, so runs side by side never meet.
class TempFile {
public:
    // Two files alive in one test need different names, since the process number is the same for
    // both and a second file of the same name would overwrite the first.
    TempFile(const std::string& name, const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("tallyrun-race-" + std::to_string(::getpid()) + "-" + name)) {
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file. The text is therefore on disk before the constructor returns and the
        // command can open it. Binary mode keeps tabs and newlines byte for byte.
        std::ofstream(path_, std::ios::binary) << text;
    }
    // The file lives as long as the object, so a test keeps the object in a named local until its
    // last run. An unnamed temporary would delete the file before the command opened it.
    ~TempFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    // Fixed at construction and used again by the destructor, so the file removed is the one that
    // was written.
    std::filesystem::path path_;
};

constexpr const char* kScreen =
    "Race 7 Will Pays\n"
    "#\t$2 DBL\t$1 PK3\t$0.50 PK4\t$.20 Pick 5\t$1 PK6\n"
    "1\t$24.60\t$120.00\t$15,566.10\t$4,120\t$88,000.00\n"
    "1A\t$24.60\t\t\t\t\n"
    "2\tSCR\tSCR\tSCR\tSCR\tSCR\n"
    "3\t$8\t$45\t$999,999.99\t$120,000\t\n"
    "4\t$30\t$60\t$2,000\t$610.40\t$9,999.99\n"
    "17\t$12.40\t$31\t$800\t$300\t$4,000\n";
// Five payoffs, because the screen's Pick-6 needs the five earlier races. The shorter wagers take
// fewer of them, as the Pick-3 needs two.
const std::vector<std::string> kLegs{"--legs", "8.40,5,12.20,3.60,41"};

// The first list is taken by value, so the caller's own arguments stay as they were and can be
// extended again in another way for the next run.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Every value of one key in a JSON text, in order.
std::vector<std::string> ValuesOf(const std::string& json, const std::string& key) {
    // Stays empty when the key is absent. Two absent keys would then compare equal, which is why
    // some callers also check that the list is not empty.
    std::vector<std::string> values;
    // The opening quote is part of what is searched for, so "odds" does not match inside
    // "adjusted_odds" or "fair_odds". The colon and single space must match the program's JSON
    // layout exactly.
    const std::string marked = "\"" + key + "\": ";
    for (std::size_t at = json.find(marked); at != std::string::npos;
         at = json.find(marked, at + 1)) {
        const std::size_t from = at + marked.size();
        // A quoted value runs to its closing quote and keeps both quotes, so the comma in
        // "$999,999.99" does not cut it short. A bare number or null ends at the next comma or
        // brace. Expected strings must therefore carry their quotes, as the caption tests do.
        const std::size_t to =
            json[from] == '"' ? json.find('"', from + 1) + 1 : json.find_first_of(",}", from);
        values.push_back(json.substr(from, to - from));
    }
    return values;
}

// What it prints of a screen, fed to it again as the screen, prints the same.
class RaceReadsItsOwnOutput : public ::testing::TestWithParam<std::vector<std::string>> {};

// The first run turns the screen into the program's own table and the second reads that table with
// the same options. A caption that lost a cent, a scratch that vanished or a bet line taken for a
// runner would make the two outputs differ.
TEST_P(RaceReadsItsOwnOutput, AsTheSameRace) {
    const TempFile board("board", "1 5-2\n3 9-2\n4 EVN\n");
    std::vector<std::string> args = With(GetParam(), kLegs);
    // The board's path contains the process number and is not known when the parameters are
    // written down, so they hold the word BOARD and it is swapped for the path here.
    for (std::string& arg : args) {
        if (arg == "BOARD") arg = board.path();
    }
    // The screen's title is read past, and said so; the program's own title is read past unsaid.
    const Ran first = Odds(With(args, {"--screen", "-"}), kScreen);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "line 1: read past, a title above the heading\n");
    // The options are the same in both runs; only the input changes. An empty error text here
    // means the printed title, heading, total line and optional bet lines were all recognised
    // without a remark.
    const Ran second = Odds(With(args, {"--screen", "-"}), first.out);
    ASSERT_EQ(second.status, 0) << second.err << first.out;
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(second.out, first.out);
    // Equal outputs alone would also hold if both runs dropped the same cells. These two lines
    // make sure the largest amount and the scratches really reached the first table.
    EXPECT_NE(first.out.find("$999,999.99"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("SCR"), std::string::npos) << first.out;
}

// The fields are 17 or more, as the screen holds a runner 17 and a smaller field would leave it
// out with status 1. The sets vary the format, bet lines, parlay, takeout and board, since each
// changes the text that has to be read back.
INSTANTIATE_TEST_SUITE_P(
    Options, RaceReadsItsOwnOutput,
    ::testing::Values(std::vector<std::string>{"--field", "20"},
                      std::vector<std::string>{"--field", "17", "--format", "tsv"},
                      std::vector<std::string>{"--field", "24", "--bet-lines", "--target", "1.2"},
                      std::vector<std::string>{"--field", "20", "--parlay", "--takeout", "16"},
                      std::vector<std::string>{"--field", "20", "--board", "BOARD"},
                      std::vector<std::string>{"--field", "20", "--board", "BOARD", "--format",
                                               "tsv", "--bet-lines"}));

// One pool's table, fed to it again as its list, prints the same.
class OnePoolReadsItsOwnOutput : public ::testing::TestWithParam<std::vector<std::string>> {};

// Here the input is a list on standard input with no --screen, so the printed table must be
// recognised as one pool's list. The list mixes a scratch, a missing runner 4, an amount with
// commas and the last runner of the field.
TEST_P(OnePoolReadsItsOwnOutput, AsTheSameList) {
    const std::string list = "1 $100\n2 $400\n3 SCR\n5 $15,000\n20 $999,999.99\n";
    const std::vector<std::string> args = With(GetParam(), {"--field", "20"});
    const Ran first = Odds(args, list);
    ASSERT_EQ(first.status, 0) << first.err;
    const Ran second = Odds(args, first.out);
    ASSERT_EQ(second.status, 0) << second.err << first.out;
    EXPECT_EQ(second.out, first.out);
    EXPECT_NE(first.out.find("$999,999.99"), std::string::npos) << first.out;
}

// Each wager is given one payoff fewer than its number: two for the Pick-3, three for the Pick-4,
// four for the Pick-5 and five for the Pick-6. With fewer the command would refuse before printing
// anything.
INSTANTIATE_TEST_SUITE_P(
    Options, OnePoolReadsItsOwnOutput,
    ::testing::Values(std::vector<std::string>{"--wager", "pick4", "--legs", "4,4,4"},
                      std::vector<std::string>{"--wager", "pick5", "--unit", ".10", "--legs",
                                               "4,4,4,9", "--bet-lines", "--target", "1.2"},
                      std::vector<std::string>{"--wager", "pick6", "--legs", "4,4,4,9,12.60",
                                               "--parlay", "--format", "tsv"},
                      std::vector<std::string>{"--wager", "pick3", "--legs", "4,4", "--format",
                                               "tsv", "--takeout", "16", "--bet-lines"}));

TEST(RaceCommand, AScreenOfTwoPoolsAgainstTheBoard) {
    const TempFile board("board", "1 2-1\n2 3-1\n");
    // The printed totals are sums of 1 / (odds + 1). The Double's two runners at 1.00 give 1/2 +
    // 1/2 = 1.00, the Pick-3's at 5.00 give 1/6 + 1/6 = 0.33, and the board's 2-1 and 3-1 give 1/3
    // + 1/4 = 0.58.
    const Ran run = Odds({"--screen", "-", "--legs", "4,4", "--board", board.path()},
                         "#\t$2 DBL\t$1 PK3\n1\t$10\t$20\n2\t$10\t$20\n");
    // The whole text is compared, so column widths count as well as figures. Fair odds follow from
    // the chance, 1 / 0.50 - 1 = 1.00, and the 3-1 runner pays 4 for 1 at a half, which is the
    // +100% edge.
    EXPECT_EQ(run.status, 0) << run.err;
    // Both pools give each runner half; 2-1 on the board pays 3 for 1 at a half: +50%.
    EXPECT_EQ(run.out,
              "Race of 14 runners, leg payoffs 4.00 4.00\n"
              "#  $2 Double  Odds  $1 Pick-3  Odds  Chance  Fair odds  Board   Edge\n"
              "1     $10.00  1.00     $20.00  5.00  50.00%       1.00    2-1   +50%\n"
              "2     $10.00  1.00     $20.00  5.00  50.00%       1.00    3-1  +100%\n"
              "percent total $2 Double 1.00 $1 Pick-3 0.33 board total 0.58\n");
}

// The Pick-4's odds: W2 / (L1 / 2) / (L2 / 2) / (L3 / 2) / 2, $100 at $2 over 4.00s giving 6.25,
// and at $.50 (W2 400) 25.
TEST(RaceCommand, OnePoolOfALongerWagerPrintsItsTable) {
    const Ran two =
        Odds({"--wager", "pick4", "--unit", "2", "--legs", "4,4,4"}, "1 $100\n2 $400\n");
    EXPECT_EQ(two.status, 0) << two.err;
    // The percent total comes from the projected odds of the two rows: 1 / 7.25 + 1 / 26 is 0.138
    // + 0.038, printed as 0.18.
    EXPECT_EQ(two.out,
              "Pick-4, $2 Pick-4, leg 1 payoff 4.00, leg 2 payoff 4.00, leg 3 payoff 4.00\n"
              "#  $2 Pick-4 will pay  projected odds\n"
              "1             $100.00            6.25\n"
              "2             $400.00           25.00\n"
              "percent total 0.18\n");
    // The unit the wager starts on, and a heading's unit taken.
    EXPECT_NE(Odds({"--wager", "pick4", "--legs", "4,4,4"}, "1 $100\n").out.find("25.00"),
              std::string::npos);
    // The same $100 reads as 6.25 when the column is headed $2, against 25.00 at the wager's own
    // $.50. The heading thus outranks the default when no --unit is given.
    EXPECT_NE(
        Odds({"--wager", "pick4", "--legs", "4,4,4"}, "#\t$2 PK4\n1\t$100\n").out.find("6.25"),
        std::string::npos);
}

// A list titled by its wager and unit is read at that unit through the race, as without it.
TEST(RaceCommand, AListsTitleGivesItsUnit) {
    // The unit stands only in the title line; neither the rows nor the first set of arguments name
    // it. If the title were skipped without taking its unit, the table would be headed by another
    // unit.
    const std::string list = "Pick 3 ($.50)\n1 $120.50\n2 $45.10\n";
    const Ran race = Odds({"--wager", "pick3", "--legs", "8.40,5"}, list);
    EXPECT_EQ(race.status, 0) << race.err;
    EXPECT_EQ(race.err, "");
    EXPECT_NE(race.out.find("$.50 Pick-3 will pay"), std::string::npos) << race.out;
    // The same titled list goes through the tab's options and must print the same text, so both
    // ways in have to take the title's unit. The next line adds an explicit --unit that agrees
    // with the title, which must change nothing.
    EXPECT_EQ(race.out, Odds({"--pick3", "--leg1", "8.40", "--leg2", "5"}, list).out);
    EXPECT_EQ(race.out, Odds({"--wager", "pick3", "--legs", "8.40,5", "--unit", ".5"}, list).out);
    const Ran four =
        Odds({"--wager", "pick4", "--legs", "8.40,5,6"}, "Pick 4 ($.50)\n1 $120.50\n2 $45.10\n");
    EXPECT_EQ(four.status, 0) << four.err;
    EXPECT_NE(four.out.find("$.50 Pick-4 will pay"), std::string::npos) << four.out;
    // A title naming no unit leaves the unit given, or the wager's own.
    EXPECT_EQ(
        Odds({"--wager", "pick3", "--legs", "8.40,5", "--unit", "1"},
             "Pick 3 Will Pays\n1 $120.50\n2 $45.10\n")
            .out,
        Odds({"--pick3", "--leg1", "8.40", "--leg2", "5", "--unit", "1"}, "1 $120.50\n2 $45.10\n")
            .out);
}

// A one-pool list's title, single-spaced, padded or tabbed, naming its wager, its race or a
// carryover: read as the list's title, the list as without it.
class TitlesOfOnePool : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// Compares the titled list with the bare one. An empty error text matters here: a title the
// program prints or knows for one pool is passed over silently, unlike the title above a whole
// screen.
TEST_P(TitlesOfOnePool, ReadAsTheListWithout) {
    // The names are chosen to be awkward: "Route 66" ends in a number that must not be taken for
    // an amount or a runner.
    const std::string list =
        "1  Dancing Brave  $1,410.20\n2  Sea Bird  $512.00\n3  Route 66  $780.40\n";
    // The unit is given as .50, which agrees with the "($.50)" in one of the titles. A title
    // naming another unit would be refused instead, as a case further down shows.
    const std::vector<std::string> args{"--wager", "pick4",  "--unit",
                                        ".50",     "--legs", "5.20,8.40,6"};
    const Ran plain = Odds(args, list);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The title is put on a line of its own, so the list's rows all move down by one and nothing
    // else changes.
    const Ran titled = Odds(args, std::string(GetParam().second) + "\n" + list);
    EXPECT_EQ(titled.status, 0) << titled.err;
    EXPECT_EQ(titled.err, "");
    EXPECT_EQ(titled.out, plain.out);
    // Without --unit, the wager's own $.50.
    EXPECT_EQ(Odds({"--wager", "pick4", "--legs", "5.20,8.40,6"},
                   std::string(GetParam().second) + "\n" + list)
                  .out,
              plain.out);
}

// The titles cover spacing, a title naming two pools of which one is the Pick-4, and a line with a
// carryover amount. That $250,000 must not be read as a will pay. The last two are column headings
// that name no wager.
INSTANTIATE_TEST_SUITE_P(Titles, TitlesOfOnePool,
                         ::testing::Values(std::pair{"SingleSpaced", "Pick 4 Will Pays"},
                                           std::pair{"Padded", "Pick 4  Will Pays"},
                                           std::pair{"Tabbed", "Pick 4\tWill Pays"},
                                           std::pair{"WithItsUnit", "Pick 4 ($.50)  Will Pays"},
                                           std::pair{"TwoPools", "Pick 3 and Pick 4 Will Pays"},
                                           std::pair{"TheRace", "Race 9  Will Pays"},
                                           std::pair{"ACarryover",
                                                     "Race 9  Pick 6 Carryover $250,000"},
                                           std::pair{"AWillPayColumn", "#  Horse  Will Pay"},
                                           std::pair{"AWillPayColumnWithoutNames", "#  Will Pay"}),
                         [](const auto& info) { return std::string(info.param.first); });

// A screen's "Odds" column of board odds is its board, as its "Board" column would be.
class ScreenOddsColumn : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ScreenOddsColumn, IsTheBoard) {
    // Builds the same two-runner screen with a chosen heading over the last column, so the
    // heading's word is the one thing that differs between runs.
    const auto screen = [](const char* heading) {
        return std::string("#  $2 DBL  ") + heading + "\n1  $24  5-2\n2  $30  9-2\n";
    };
    // The column is accepted as a board without any --board option, and the presence of the Board
    // and Edge columns proves it was used and not passed over.
    const Ran odds = Odds({"--screen", "-", "--legs", "4.20"}, screen(GetParam().second));
    EXPECT_EQ(odds.status, 0) << odds.err;
    EXPECT_EQ(odds.err, "");
    EXPECT_NE(odds.out.find("Board   Edge"), std::string::npos) << odds.out;
    EXPECT_EQ(odds.out, Odds({"--screen", "-", "--legs", "4.20"}, screen("Board")).out);
}

INSTANTIATE_TEST_SUITE_P(Headings, ScreenOddsColumn,
                         ::testing::Values(std::pair{"Odds", "Odds"},
                                           std::pair{"Capitals", "ODDS"}),
                         [](const auto& info) { return std::string(info.param.first); });

struct OtherWagersList {
    const char* name;
    std::vector<std::string> args;
    const char* title;
    const char* why;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in failure
// messages. It must stay in the type's own namespace; without it the struct would be shown as raw
// bytes.
void PrintTo(const OtherWagersList& c, std::ostream* os) {
    *os << c.name;
}

// A one-pool list titled by another wager is no list of the pool asked for: refused whole, the
// wagers named, and nothing printed.
class ListTitledByAnotherWager : public ::testing::TestWithParam<OtherWagersList> {};

// The rows are plain amounts that would read perfectly well, so the title is the sole ground for
// refusing. Nothing may be printed, because amounts of another pool would yield odds that look
// plausible.
TEST_P(ListTitledByAnotherWager, IsRefused) {
    const Ran ran = Odds(GetParam().args, std::string(GetParam().title) + "\n1 $24.60\n2 $8.20\n");
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    // The message is compared whole, including the final newline, so a second complaint after the
    // first would fail the test.
    EXPECT_EQ(ran.err, std::string("tallyrun-odds: line 1: ") + GetParam().why + "\n");
}

// The legs given suit the wager asked for, which keeps a missing payoff from being the reason for
// the refusal. The last case names two other wagers, and both have to appear in the message in the
// title's order.
INSTANTIATE_TEST_SUITE_P(
    Titles, ListTitledByAnotherWager,
    ::testing::Values(OtherWagersList{"Pick3IntoPick4",
                                      {"--wager", "pick4", "--legs", "4.20,5,6"},
                                      "Pick 3 $.50",
                                      "the list's heading names the Pick-3, not the Pick-4"},
                      OtherWagersList{"DoubleIntoPick4",
                                      {"--wager", "pick4", "--legs", "4.20,5,6"},
                                      "Daily Double",
                                      "the list's heading names the Daily Double, not the Pick-4"},
                      OtherWagersList{"Pick3IntoDouble",
                                      {"--wager", "double", "--legs", "4.20"},
                                      "Pick 3 $.50",
                                      "the list's heading names the Pick-3, not the Daily Double"},
                      OtherWagersList{"DoubleIntoPick3",
                                      {"--wager", "pick3", "--legs", "4.20,5"},
                                      "Daily Double $1",
                                      "the list's heading names the Daily Double, not the Pick-3"},
                      OtherWagersList{"Pick4IntoPick5",
                                      {"--wager", "pick5", "--legs", "4.20,5,6,7"},
                                      "Pick 4 $.50",
                                      "the list's heading names the Pick-4, not the Pick-5"},
                      OtherWagersList{"NoPoolOfTheRace",
                                      {"--wager", "pick4", "--legs", "4.20,5,6"},
                                      "Exacta $1",
                                      "the list's heading names the Exacta, not the Pick-4"},
                      OtherWagersList{
                          "TwoOthers",
                          {"--wager", "pick4", "--legs", "4.20,5,6"},
                          "Double and Pick 3 Will Pays",
                          "the list's heading names the Daily Double and the Pick-3, not the "
                          "Pick-4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The Double and the Pick-3 through the race show the odds the window's tabs show.
TEST(RaceCommand, TheDoubleAndPick3AsTheirTabs) {
    // The amounts include a scratch, a low $3, a $9998 just short of five figures and runner 14,
    // the last number the two tabs accept.
    const std::string list = "1 $20\n2 $40\n3 $80\n5 SCR\n9 $9998\n14 $3\n";
    EXPECT_EQ(Odds({"--wager", "double", "--leg1", "8.40"}, list).out,
              Odds({"--double", "--leg1", "8.40"}, list).out);
    // With neither --wager nor --double, both spellings of the payoff lead to the same result, so
    // the Double is what a single list stands for by default.
    EXPECT_EQ(Odds({"--legs", "8.40"}, list).out, Odds({"--leg1", "8.40"}, list).out);
    EXPECT_EQ(Odds({"--wager", "pick3", "--legs", "8.40,4.40", "--unit", ".5"}, list).out,
              Odds({"--pick3", "--leg1", "8.40", "--leg2", "4.40", "--unit", ".5"}, list).out);
    // Also shows that --wager accepts --leg1 and --leg2, that 8.4 is as good as 8.40, and that a
    // stated field of 14 prints the same as the tabs' fixed one.
    EXPECT_EQ(
        Odds({"--wager", "pick3", "--field", "14", "--leg1", "8.4", "--leg2", "4.4", "--bet-lines",
              "--format", "tsv"},
             list)
            .out,
        Odds({"--pick3", "--leg1", "8.4", "--leg2", "4.4", "--bet-lines", "--format", "tsv"}, list)
            .out);
}

TEST(RaceCommand, ARunnerOutsideTheFieldIsNamedAndTheRestPrinted) {
    // Runner 21 comes between two good rows, so the test also shows that reading goes on after a
    // bad line. Runner 20, equal to the field, is still inside it.
    const Ran run = Odds({"--field", "20", "--legs", "4"}, "1 $10\n21 $10\n20 $30\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "line 2: runner 21 is outside the field of 20\n");
    // The newline before the number ties the match to the start of a row, so a 20 within an amount
    // or in the title cannot satisfy it.
    EXPECT_NE(run.out.find("\n20 "), std::string::npos) << run.out;
    const Ran screen = Odds(With(kLegs, {"--screen", "-", "--field", "16"}), kScreen);
    EXPECT_EQ(screen.status, 1);
    EXPECT_EQ(screen.err,
              "line 1: read past, a title above the heading\nline 8: runner 17 is outside the "
              "field of 16\n");
}

TEST(RaceCommand, JsonNamesEveryPoolAndTheConsensus) {
    // No board is given, so the board total must be null. The payoffs print as numbers without
    // trailing zeros, 8.40 becoming 8.4, while the caption keeps the text form with its dollar
    // sign and commas.
    const Ran run = Odds(
        {"--screen", "-", "--legs", "8.40,5,12.20,3.60,41", "--field", "20", "--format", "json"},
        kScreen);
    EXPECT_EQ(run.status, 0) << run.err;  // the screen's title read past
    EXPECT_EQ(run.err, "line 1: read past, a title above the heading\n");
    // The count of five consensus pools shows that the screen's blank cells do not take a pool out
    // of the consensus. That happens when a row could not be read, as the tests on left-out pools
    // show.
    for (const char* key :
         {"\"field\": 20", "\"payoffs\": [8.4, 5, 12.2, 3.6, 41]", "\"wager\": \"pick-6\"",
          "\"unit\": 0.2", "\"consensus_pools\": 5", "\"will_pay\": 999999.99",
          "\"will_pay_caption\": \"$999,999.99\"",
          "\"share\": ", "\"fair_odds\": ", "\"board_total\": null", "{\"runner\": 17, "}) {
        EXPECT_NE(run.out.find(key), std::string::npos) << key << "\n" << run.out;
    }
    // A runner scratched in every pool is a row, as in the text.
    EXPECT_NE(run.out.find("{\"runner\": 2, \"pools\": [{\"will_pay\": null, \"will_pay_caption\": "
                           "\"SCR\""),
              std::string::npos)
        << run.out;
}

// The JSON writes each will pay's caption as the text's cell: the amount, "SCR" or "-", a row
// for each runner the text has.
class CaptionsAsTheText : public ::testing::TestWithParam<const char*> {};

// Rebuilds the expected captions from the tab-separated output and compares them with the JSON's,
// in row order and then pool order. A row missing from either side shifts the lists and fails the
// test.
TEST_P(CaptionsAsTheText, RowForRow) {
    const std::vector<std::string> args{"--screen", "-", "--legs", "4,5"};
    const Ran tsv = Odds(With(args, {"--format", "tsv"}), GetParam());
    const Ran json = Odds(With(args, {"--format", "json"}), GetParam());
    ASSERT_EQ(tsv.status, json.status) << tsv.err;
    std::vector<std::string> cells;
    std::istringstream lines(tsv.out);
    std::string line;
    for (int n = 0; std::getline(lines, line); ++n) {
        // The count goes up for skipped lines as well, so n is the line's position in the output:
        // 0 for the title, 1 for the header.
        if (n < 2 || line.rfind("percent total", 0) == 0) continue;  // the title and header
        std::vector<std::string> row;
        std::istringstream fields(line);
        // Splitting with getline drops an empty field at the end of a line, so the size check
        // below also guards the indexing that follows it.
        for (std::string field; std::getline(fields, field, '\t');) row.push_back(field);
        ASSERT_GE(row.size(), 5u) << line;
        // The row runs number, will pay, odds, will pay, odds, which puts the two will pays at 1
        // and 3. Quotes are added because ValuesOf keeps those of the JSON.
        cells.push_back("\"" + row[1] + "\"");
        cells.push_back("\"" + row[3] + "\"");
    }
    EXPECT_EQ(ValuesOf(json.out, "will_pay_caption"), cells) << tsv.out << json.out;
    // Without this, two empty lists would match and the test would pass on output that held no
    // rows.
    EXPECT_FALSE(cells.empty());
}

// The screens differ in how a value is absent: a blank last cell, a row that stops after one SCR,
// a dash, and a runner scratched in the Double yet priced in the Pick-3.
INSTANTIATE_TEST_SUITE_P(
    Screens, CaptionsAsTheText,
    ::testing::Values("#\t$2 DBL\t$1 PK3\n1\t$24.60\t$120\n2\tSCR\tSCR\n3\t$11.40\t\n",
                      "#  $2 DBL  $1 PK3\n1  $24.60  $120\n2  SCR\n3  $11.40  -\n4  $9  $30\n",
                      "#\t$2 DBL\t$1 PK3\n1\t$24.60\t$120\n2\tSCR\t$40\n3\t$11.40\t$50\n"
                      "4\tSCR\tSCR\n"));

// What a bettor's screens carry beside the pools: a title above the heading, the runners'
// names in rows whose heading has no column for them. Each reads as the screen without it,
// in every format; a title is said read past, and leaves the status 0.
struct ExtrasCase {
    // One screen with something added and the same screen without it. The screens are strings and
    // not literals' pointers because some rows of the table build them by putting a title in front
    // of kPlain.
    const char* name;
    std::string screen;
    std::string plain;  // the same screen without the extras
    const char* err;    // said: nothing is left out
};

void PrintTo(const ExtrasCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenExtras : public ::testing::TestWithParam<ExtrasCase> {};

// The plain screen that the cases are measured against. Its heading says "Pgm" over the runners,
// and the decorated screens keep that word so that their tables can come out identical.
constexpr const char* kPlain =
    "Pgm\t$2 DBL\t$1 PK3\n1\t$10.00\t$20.00\n2\t$12.40\t$30.00\n3\t$40\t$90\n";

// Runs both screens through the three formats and wants equal output and status 0. What was passed
// over may be mentioned on the error stream, but it must leave no trace in the table.
TEST_P(ScreenExtras, ReadAsTheScreenWithoutThem) {
    const ExtrasCase& c = GetParam();
    for (const char* format : {"text", "tsv", "json"}) {
        // Adds the format to the message of a failing check, since the three rounds share the same
        // lines of code.
        SCOPED_TRACE(format);
        const std::vector<std::string> args{"--screen", "-", "--legs", "4,5", "--format", format};
        const Ran plain = Odds(args, c.plain);
        ASSERT_EQ(plain.status, 0) << plain.err;
        const Ran run = Odds(args, c.screen);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, plain.out);
    }
}

// The name "Catch 22" ends in a number, and in one case only one row has a name, so cells must be
// matched row by row. In the morning line case the post positions 2, 1, 3 differ from the programs
// 1, 2, 3, so taking the wrong column would swap two runners. Jackpot and carryover amounts must
// not become a pool.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenExtras,
    ::testing::Values(
        ExtrasCase{"NamesTheHeadingLacks",
                   "Pgm\t$2 DBL\t$1 PK3\n1\tCatch 22\t$10.00\t$20.00\n2\tRed Fox\t$12.40\t$30."
                   "00\n3\tMr. O'Brien\t$40\t$90\n",
                   kPlain, ""},
        ExtrasCase{"SomeRowsNamed",
                   "Pgm\t$2 DBL\t$1 PK3\n1\tCatch 22\t$10.00\t$20.00\n2\t$12.40\t$30.00\n3\t$"
                   "40\t$90\n",
                   kPlain, ""},
        ExtrasCase{"JackpotBesideAPool",
                   "Pgm\t$2 DBL\t$1 PK3\t$1 Pick 3 Jackpot\n1\t$10.00\t$20.00\t$5,000\n2\t$12.40\t"
                   "$30.00\t$6,200\n3\t$40\t$90\t\n",
                   kPlain,
                   "line 1: the \"$1 Pick 3 Jackpot\" column is a jackpot or carryover, read past: "
                   "only a pool's will pays count\n"},
        ExtrasCase{"CarryoverPadded",
                   "Pgm  Carryover  $2 DBL  $1 PK3\n1  $250,000  $10.00  $20.00\n2  -  $12.40  "
                   "$30.00\n3  -  $40  $90\n",
                   kPlain,
                   "line 1: the \"Carryover\" column is a jackpot or carryover, read past: only a "
                   "pool's will pays count\n"},
        ExtrasCase{"MorningLineBesideThePrograms",
                   "PP\tPgm\tM/L\t$2 DBL\t$1 PK3\n2\t1\t5-2\t$10.00\t$20.00\n1\t2\t3-1\t$12.40\t"
                   "$30.00\n3\t3\t8-1\t$40\t$90\n",
                   kPlain,
                   "line 1: the \"M/L\" column is the morning line, left out: it is not the "
                   "board's odds\n"},
        ExtrasCase{"RaceAndWillPays", std::string("Race 12  Will Pays\n") + kPlain, kPlain,
                   "line 1: read past, a title above the heading\n"},
        ExtrasCase{"WillPaysOfPages", std::string("Will Pays  (1 of 2)\n\n") + kPlain, kPlain,
                   "line 1: read past, a title above the heading\n"},
        ExtrasCase{"RaceNameTabbed", std::string("Kentucky Derby\tWill Pays\n") + kPlain, kPlain,
                   "line 1: read past, a title above the heading\n"},
        ExtrasCase{"TwoTitlesAndNames",
                   "Churchill Downs\tRace 11\nKentucky Derby  Will Pays\nPgm\t$2 DBL\t$1 PK3\n1\t"
                   "Catch 22\t$10.00\t$20.00\n2\tRed Fox\t$12.40\t$30.00\n3\tMr. O'Brien\t$40\t$"
                   "90\n",
                   kPlain,
                   "line 1: read past, a title above the heading\nline 2: read past, a title above "
                   "the heading\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A race with no will pay in any pool works out to nothing: said, with the status 1, as the
// two tabs' empty list is.
struct EmptyCase {
    // Input from which no will pay can be taken, through either a one-pool list or a screen, with
    // the full error text expected.
    const char* name;
    std::vector<std::string> args;
    const char* input;
    const char* err;
};

void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.name;
}

class EmptyRaces : public ::testing::TestWithParam<EmptyCase> {};

// The message goes to the error stream in the same words for the three formats. The output itself
// is not checked here, only the status and the message.
TEST_P(EmptyRaces, AreSaidEmpty) {
    const EmptyCase& c = GetParam();
    for (const char* format : {"text", "tsv", "json"}) {
        const Ran run = Odds(With(c.args, {"--format", format}), c.input);
        EXPECT_EQ(run.status, 1) << format;
        EXPECT_EQ(run.err, c.err) << format;
    }
}

// A dash counts as no will pay, like SCR, so rows can be read well and the race still be empty.
// The message says "list" or "screen" by how the input was given, and a remark about a title comes
// before it.
INSTANTIATE_TEST_SUITE_P(
    Table, EmptyRaces,
    ::testing::Values(
        EmptyCase{"AHeadingAlone",
                  {"--wager", "double", "--legs", "4.6"},
                  "#\t$2 DBL\n",
                  "tallyrun-odds: the will-pay list holds no will pay\n"},
        EmptyCase{"AnEmptyFile",
                  {"--wager", "pick4", "--legs", "4,5,6"},
                  "",
                  "tallyrun-odds: the will-pay list holds no will pay\n"},
        EmptyCase{"AListOfScratches",
                  {"--wager", "pick4", "--legs", "4,5,6"},
                  "1 SCR\n2 -\n3 SCR\n",
                  "tallyrun-odds: the will-pay list holds no will pay\n"},
        EmptyCase{"AScreensHeadingAlone",
                  {"--screen", "-", "--legs", "4.6"},
                  "#\t$2 DBL\n",
                  "tallyrun-odds: the screen holds no will pay\n"},
        EmptyCase{
            "AScreenOfScratches",
            {"--screen", "-", "--legs", "4,5"},
            "Race 3 Will Pays\n#\t$2 DBL\t$1 PK3\n1\tSCR\tSCR\n2\t-\t-\n3\tSCR\n",
            "line 1: read past, a title above the heading\ntallyrun-odds: the screen holds no "
            "will pay\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A named row with no cell more leaves out that row, named, and moves nothing into the Pick-3;
// the pools missing it take no part in the consensus.
TEST(RaceCommand, ARowWhoseExtraCellIsNotClearIsLeftOut) {
    // Row 1 has three cells under three headings, but one of them is a name, so $10.00 could
    // belong to the Double or the Pick-3. Guessing would risk pricing the runner in the wrong
    // pool, so the row is dropped and both pools lose their say in the consensus.
    const Ran run = Odds({"--screen", "-", "--legs", "4,5"},
                         "Pgm\t$2 DBL\t$1 PK3\n1\tCatch 22\t$10.00\n2\t$12.40\t$30.00\n3\t$40\t$"
                         "90\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "line 2: \"Catch 22\" is a name the heading has no column for, and the row has no "
              "cell more than the heading's 3: which column's value is missing is not clear\n"
              "the Daily Double is left out of the consensus: line 2 was not read\n"
              "the Pick-3 is left out of the consensus: line 2 was not read\n");
    // Neither the runner nor its amount may appear. A shifted reading would have shown $10.00
    // under one of the pools.
    EXPECT_EQ(run.out.find("\n1 "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("$10.00"), std::string::npos) << run.out;
}

// A pool whose column left out a runner's row takes no part in the consensus: the chances and
// edges are those of the screen without that pool, which still prints its own odds.
struct LeftOutCase {
    // Two screens that should agree on the consensus: one with an unreadable cell, and one from
    // which that cell's whole column was removed beforehand.
    const char* name;
    std::string screen;
    std::string without;  // the screen without the pools that left a row out
    const char* err;
};

void PrintTo(const LeftOutCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolsLeftOutOfTheConsensus : public ::testing::TestWithParam<LeftOutCase> {};

// A pool that lacks a runner spreads its chances over the rest and would distort the others'
// figures. The test proves it is left out by comparing chances and edges with a screen that did
// not have it at all.
TEST_P(PoolsLeftOutOfTheConsensus, AsTheScreenWithoutThem) {
    const LeftOutCase& c = GetParam();
    // Edges and overlays need board odds, so a board is given although the failure under test
    // concerns the pools.
    const TempFile board("left-out-board", "1 1-2\n2 5-1\n3 6-1\n");
    const std::vector<std::string> args{
        "--screen", "-",          "--legs",   "5.20,8.40,6.00,12.20,4.60",
        "--board",  board.path(), "--format", "json"};
    const Ran run = Odds(args, c.screen);
    const Ran without = Odds(args, c.without);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    ASSERT_EQ(without.status, 0) << without.err;
    // Keys that depend on the consensus. The pools' own odds are not among them, since the two
    // screens have different numbers of columns there and must differ.
    for (const char* key : {"fair_odds", "edge", "edge_caption", "overlay", "consensus_pools"}) {
        EXPECT_EQ(ValuesOf(run.out, key), ValuesOf(without.out, key)) << key;
    }
    // The pool's own odds still print.
    const Ran text = Odds({"--screen", "-", "--legs", "5.20,8.40,6.00,12.20,4.60"}, c.screen);
    EXPECT_NE(text.out.find("$1 Pick-3"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("$120.00   8.55"), std::string::npos) << text.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PoolsLeftOutOfTheConsensus,
    ::testing::Values(
        // The bettor's screen: a mistyped Pick-3 cell made the favourite a long shot.
        LeftOutCase{"ACellMistyped",
                    "#\t$2 DBL\t$1 PK3\t$.50 PK4\n1\t$6.40\t$12O.00\t$300\n2\t$24.60\t$120\t$1,"
                    "200\n3\t$30.00\t$150\t$1,500\n",
                    "#\t$2 DBL\t$.50 PK4\n1\t$6.40\t$300\n2\t$24.60\t$1,200\n3\t$30.00\t$1,500\n",
                    "line 2: \"$12O.00\" is not an amount\nthe Pick-3 is left out of "
                    "the consensus: line 2 was not read\n"},
        LeftOutCase{"TwoCellsOfTwoPools",
                    "#\t$2 DBL\t$1 PK3\t$.50 PK4\n1\t$6.40\t$12O.00\t$300\n2\t$24.60\t$120\t$1,"
                    "200\n3\t$30.00\t$150\t$15OO\n",
                    "#\t$2 DBL\n1\t$6.40\n2\t$24.60\n3\t$30.00\n",
                    "line 2: \"$12O.00\" is not an amount\nline 4: \"$15OO\" is not "
                    "an amount\nthe Pick-3 is left out of the consensus: line 2 was not "
                    "read\nthe Pick-4 is left out of the consensus: line 4 was not read\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A board from a file or standard input is read to the race's field; the two tabs' keep 14.
struct BoardCase {
    // The board is the same in the four cases; what varies is how it arrives and how large the
    // field is. The rows are fragments expected somewhere in the output, with their spacing.
    const char* name;
    std::vector<std::string> args;  // BOARD: the board's file
    bool boardFromInput;
    int status;
    const char* err;
    std::vector<const char*> rows;  // lines of the output
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

class BoardToTheField : public ::testing::TestWithParam<BoardCase> {};

// The list always comes from a file here, which leaves standard input free to carry the board when
// a case asks for it.
TEST_P(BoardToTheField, ReadsEveryRunnerOfTheField) {
    const BoardCase& c = GetParam();
    // Each price adds 1 / (odds + 1) to the board total: 0.286 for 5-2, 0.25 for 3-1 and 0.182 for
    // 9-2, together 0.72. When runners 15 and 20 are outside the field, 0.29 is left.
    const std::string board = "1 5-2\n15 3-1\n20 9-2\n";
    const TempFile boardFile("field-board", board);
    const TempFile list("field-list", "1 $30\n15 $40\n20 $50\n");
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
        // A dash as the board's name means standard input, and the board's text is then what the
        // run below is fed.
        if (arg == "BOARD") arg = c.boardFromInput ? "-" : boardFile.path();
    }
    args.push_back(list.path());
    const Ran run = Odds(args, c.boardFromInput ? board : "");
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err, c.err);
    for (const char* row : c.rows)
        EXPECT_NE(run.out.find(row), std::string::npos) << row << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoardToTheField,
    ::testing::Values(
        BoardCase{"File",
                  {"--field", "20", "--legs", "4", "--board", "BOARD"},
                  false,
                  0,
                  "",
                  {"\n15     $40.00   8.50  31.91%       2.13    3-1  +28%\n",
                   "\n20     $50.00  11.00  25.53%       2.92    9-2  +40%\n", "board total 0.72"}},
        BoardCase{"StandardInput",
                  {"--field", "20", "--legs", "4", "--board", "BOARD"},
                  true,
                  0,
                  "",
                  {"\n15     $40.00   8.50  31.91%       2.13    3-1  +28%\n",
                   "\n20     $50.00  11.00  25.53%       2.92    9-2  +40%\n"}},
        BoardCase{
            "PastTheField",
            {"--field", "16", "--legs", "4", "--board", "BOARD"},
            false,
            1,
            "line 3: runner 20 is outside the field of 16\nboard line 3: runner 20 is outside "
            "the field of 16\n",
            {"\n15     $40.00  8.50  42.86%       1.33    3-1   +71%\n"}},
        BoardCase{
            "TwoTabsKeepFourteen",
            {"--leg1", "4", "--board", "BOARD"},
            false,
            1,
            "line 2: runner 15 is outside 1 to 14\nline 3: runner 20 is outside 1 to 14\nboard "
            "line 2: runner 15 is outside 1 to 14\nboard line 3: runner 20 is outside 1 to "
            "14\n",
            {"board total 0.29"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runners past 14 in every layout of the board: each reads as the board of a line a runner.
class BoardLayoutsToTheField
    : public ::testing::TestWithParam<std::pair<const char*, std::string>> {};

// Twenty runners' values in a layout: each runner's number and `runnerFirst` before its value
// (none without it), `between` after each, `after` at the end.
std::string LayoutOf(const std::vector<std::string>& values, const std::string& runnerFirst,
                     const std::string& between, const std::string& after) {
    // With " " and "\n" this gives the plain form of one runner a line, "1 $13.20". With no
    // runnerFirst the values stand alone, and their order is what tells the runners apart.
    std::string text;
    for (std::size_t r = 1; r <= values.size(); ++r) {
        // Runners count from 1 and the vector from 0, so the value is taken at r - 1 in the next
        // line.
        text += runnerFirst.empty() ? "" : std::to_string(r) + runnerFirst;
        text += values[r - 1] + between;
    }
    return text + after;
}

// Twenty different prices, so that a value given to the wrong runner shows up. A runner divisible
// by 3 gets halves, runner 3 having 7-2 and runner 15 having 31-2; the others get r + 1 to 1, from
// 2-1 to 21-1.
std::vector<std::string> TwentyOdds() {
    std::vector<std::string> odds;
    for (int r = 1; r <= 20; ++r) {
        odds.push_back(r % 3 == 0 ? std::to_string(2 * r + 1) + "-2"
                                  : std::to_string(r + 1) + "-1");
    }
    return odds;
}

// Amounts rise by $3 a runner, from $13.20 to $70.20. The 20 cents matter: the Double prints them
// rounded to the dollar, the Pick-4 keeps them, and the two layout tests look for one form each.
std::vector<std::string> TwentyWillPays() {
    std::vector<std::string> amounts;
    for (int r = 1; r <= 20; ++r) amounts.push_back("$" + std::to_string(3 * r + 10) + ".20");
    return amounts;
}

// The board in a chosen layout, from the same twenty prices each time, so boards built with
// different separators hold the same information.
std::string BoardOf(const std::string& runnerFirst, const std::string& between,
                    const std::string& after) {
    return LayoutOf(TwentyOdds(), runnerFirst, between, after);
}

// The board of one runner a line sets the expected output, and each other layout must reproduce it
// exactly, with no remark. The will-pay list is the same for both runs.
TEST_P(BoardLayoutsToTheField, ReadAsALineARunner) {
    const TempFile listFile("layout-list", LayoutOf(TwentyWillPays(), " ", "\n", ""));
    const TempFile lines("layout-lines", BoardOf(" ", "\n", ""));
    const TempFile board("layout-board", GetParam().second);
    // The list's file is already among the arguments and the board option is added after it, so
    // the command must accept options behind the file name.
    const std::vector<std::string> args{"--field", "20", "--legs", "4", listFile.path()};
    const Ran want = Odds(With(args, {"--board", lines.path()}), "");
    const Ran got = Odds(With(args, {"--board", board.path()}), "");
    ASSERT_EQ(want.status, 0) << want.err;
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.out, want.out);
    // Guards against both runs losing the same runners. $70.00 is runner 20's $70.20 as the Double
    // holds it, 31-2 is runner 15 and 21-1 is runner 20, all past the tabs' 14.
    EXPECT_NE(want.out.find(" $70.00 "), std::string::npos) << want.out;
    EXPECT_NE(want.out.find(" 31-2 "), std::string::npos) << want.out;
    EXPECT_NE(want.out.find(" 21-1 "), std::string::npos) << want.out;
}

// In the first layout a runner is known by position alone. In the second a line of numbers stands
// over the odds and must not be read as prices. The records put the number, the name and the price
// on three lines of their own.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BoardLayoutsToTheField,
    ::testing::Values(
        std::pair<const char*, std::string>{"OddsAlone", BoardOf("", " ", "\n")},
        std::pair<const char*, std::string>{
            "NumbersOverOdds",
            "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n" + BoardOf("", " ", "\n")},
        std::pair<const char*, std::string>{"Table", "#\tOdds\n" + BoardOf("\t", "\n", "")},
        std::pair<const char*, std::string>{"Records", BoardOf("\nHorse Name\n", "\n", "")},
        std::pair<const char*, std::string>{"NamedRows", BoardOf("  Catch Me  ", "\n", "")}),
    [](const auto& info) { return std::string(info.param.first); });

// The same layouts of a Pick-4's will pays, runners past 14 and all.
class ListLayoutsToTheField : public ::testing::TestWithParam<std::pair<const char*, std::string>> {
};

// Here the layouts reach the program as standard input and as a will-pay list, which goes through
// the reading of amounts where the board test went through that of prices.
TEST_P(ListLayoutsToTheField, ReadAsALineARunner) {
    const std::vector<std::string> args{"--wager", "pick4", "--field", "20", "--legs", "4,4,4"};
    const Ran want = Odds(args, LayoutOf(TwentyWillPays(), " ", "\n", ""));
    const Ran got = Odds(args, GetParam().second);
    ASSERT_EQ(want.status, 0) << want.err;
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.out, want.out);
    // The Pick-4 keeps the cents, so runner 20's amount appears as it was written, unlike in the
    // Double above.
    EXPECT_NE(want.out.find(" $70.20 "), std::string::npos) << want.out;
}

// The table layout heads its column "$.50 PK4". That agrees with the unit the Pick-4 takes by
// default, so it gives the same odds as the layouts that name no unit.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ListLayoutsToTheField,
    ::testing::Values(std::pair<const char*, std::string>{"AmountsAlone", LayoutOf(TwentyWillPays(),
                                                                                   "", " ", "\n")},
                      std::pair<const char*, std::string>{
                          "NumbersOverAmounts",
                          "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n" +
                              LayoutOf(TwentyWillPays(), "", " ", "\n")},
                      std::pair<const char*, std::string>{
                          "Table", "#\t$.50 PK4\n" + LayoutOf(TwentyWillPays(), "\t", "\n", "")},
                      std::pair<const char*, std::string>{
                          "Records", LayoutOf(TwentyWillPays(), "\nHorse Name\n", "\n", "")},
                      std::pair<const char*, std::string>{
                          "NamedRows", LayoutOf(TwentyWillPays(), "  Catch Me  ", "\n", "")}),
    [](const auto& info) { return std::string(info.param.first); });

// One Double pool with cents through the race shows the Double tab's odds, chances and edges.
class DoubleWithCentsOnTheCommandLine : public ::testing::TestWithParam<const char*> {};

// With a single pool, the race's consensus has nothing to combine, so its figures must equal the
// tab's. The two runs differ only in --legs against --leg1.
TEST_P(DoubleWithCentsOnTheCommandLine, GivesTheTabsFigures) {
    const TempFile board("cents-board", "1 5-2\n2 3-2\n3 9-1\n4 7-2\n");
    const std::vector<std::string> json{"--board", board.path(), "--target",
                                        "1.17",    "--format",   "json"};
    const Ran race = Odds(With({"--legs", "4.40"}, json), GetParam());
    const Ran tab = Odds(With({"--leg1", "4.40"}, json), GetParam());
    ASSERT_EQ(race.status, 0) << race.err;
    ASSERT_EQ(tab.status, 0) << tab.err;
    for (const char* key : {"odds", "adjusted_odds", "caption", "edge", "edge_caption", "fair_odds",
                            "overlay", "board_total_caption", "percent_total_caption"}) {
        // The values are compared as the text printed in the JSON, so a difference in the last
        // digit of an unrounded number counts. The check below makes a misspelt or missing key
        // fail.
        EXPECT_EQ(ValuesOf(race.out, key), ValuesOf(tab.out, key)) << key;
        EXPECT_FALSE(ValuesOf(race.out, key).empty()) << key;
    }
}

// The second list mixes halves, which round to the even dollar, with $3.49 near the bottom and
// $9,998.50 near the top of the range. The last list has no cents at all and serves as the
// ordinary case.
INSTANTIATE_TEST_SUITE_P(Lists, DoubleWithCentsOnTheCommandLine,
                         ::testing::Values("1 $24.60\n2 $10.00\n3 $40.00\n",
                                           "1 $24.50\n2 $23.50\n3 $3.49\n4 $9,998.50\n",
                                           "1 $24\n2 $10\n3 $40\n4 $12\n"));

// A will pay past the cent through the race is taken as the two tabs' lists take it, a half
// cent up: one pool gives the tab's figures.
class ThreeDecimalsOnTheCommandLine
    : public ::testing::TestWithParam<std::pair<std::vector<std::string>, const char*>> {};

// The parameter holds the tab's arguments, and the race's are made from them, so both runs are
// sure to have the same payoffs.
TEST_P(ThreeDecimalsOnTheCommandLine, GiveTheTabsFigures) {
    const auto& [tabArgs, list] = GetParam();
    const TempFile board("decimals-board", "1 5-2\n2 3-2\n3 9-1\n");
    const std::vector<std::string> json{"--board", board.path(), "--format", "json"};
    // The first argument names the tab and is turned into the value of --wager; what follows it,
    // the leg options, is copied unchanged. A parameter must therefore begin with --double or
    // --pick3.
    std::vector<std::string> raceArgs{"--wager", tabArgs[0] == "--double" ? "double" : "pick3"};
    raceArgs.insert(raceArgs.end(), tabArgs.begin() + 1, tabArgs.end());
    const Ran race = Odds(With(raceArgs, json), list);
    const Ran tab = Odds(With(tabArgs, json), list);
    ASSERT_EQ(race.status, 0) << race.err;
    ASSERT_EQ(tab.status, 0) << tab.err;
    for (const char* key :
         {"odds", "caption", "edge_caption", "fair_odds", "percent_total_caption"}) {
        EXPECT_EQ(ValuesOf(race.out, key), ValuesOf(tab.out, key)) << key;
        EXPECT_FALSE(ValuesOf(race.out, key).empty()) << key;
    }
}

// Amounts lie just around a half cent: $120.505 goes up to $120.51 and $45.1049 down to $45.10.
// For the Double the order of rounding shows with $25.499: to the cent first it is $25.50 and then
// $26, straight to the dollar it is $25. Both ways in must do the same.
INSTANTIATE_TEST_SUITE_P(
    Lists, ThreeDecimalsOnTheCommandLine,
    ::testing::Values(
        std::pair{std::vector<std::string>{"--pick3", "--leg1", "6.20", "--leg2", "4.80"},
                  "#\t$.20 PK3\n1\t$120.505\n2\t$45.10\n3\t$1,234\n"},
        std::pair{std::vector<std::string>{"--pick3", "--leg1", "6.20", "--leg2", "4.80"},
                  "1 $120.504\n2 $45.1049\n3 $12.995\n"},
        std::pair{std::vector<std::string>{"--double", "--leg1", "4.40"},
                  "1 $24.499\n2 $10.505\n3 $40.5001\n4 $25.499\n5 $26.500\n"},
        std::pair{std::vector<std::string>{"--pick3", "--leg1", "6.20", "--leg2", "4.80"},
                  "1 $3.001\n2 $3.004\n3 $7.005\n"},
        std::pair{std::vector<std::string>{"--double", "--leg1", "4.40"},
                  "1 $3.001\n2 $3.499\n3 $7.005\n"}));

// Below the least will pay as written, though a half cent up would reach it: refused by both.
TEST(RaceCommand, APastTheCentWillPayBelowTheLeastIsRefusedAsByTheTabs) {
    for (const char* wager : {"double", "pick3"}) {
        const std::string list = "1 $3.001\n2 $2.999\n3 $7.005\n";
        // Two payoffs are passed for both wagers. The Double needs one and the extra payoff is no
        // error, so the loop can use the same arguments.
        const Ran race = Odds({"--wager", wager, "--legs", "4.40,5"}, list);
        std::vector<std::string> tabArgs{std::string("--") + wager, "--leg1", "4.40"};
        // The tab takes its second payoff as --leg2, which is added for the Pick-3 alone.
        if (std::string(wager) == "pick3") tabArgs.insert(tabArgs.end(), {"--leg2", "5"});
        const Ran tab = Odds(tabArgs, list);
        EXPECT_EQ(race.status, 1) << wager;
        EXPECT_EQ(tab.status, 1) << wager;
        EXPECT_NE(race.err.find("line 2: \"$2.999\" is below the least will pay"),
                  std::string::npos)
            << race.err;
        EXPECT_NE(tab.err.find("line 2: "), std::string::npos) << tab.err;
        // The refused runner gets no row in either table, while the status of 1 says the rest was
        // still worked out.
        EXPECT_EQ(race.out.find("\n2 "), std::string::npos) << race.out;
        EXPECT_EQ(tab.out.find("\n2 "), std::string::npos) << tab.out;
    }
}

// A will pay is written once, in the text and in the JSON alike: to the cent, a Double's as it
// holds it, and past $9,999 with commas.
struct CaptionCase {
    // A column heading, an amount as typed and the one caption that the text and the JSON must
    // both show for it.
    const char* name;
    const char* column;
    const char* willPay;
    const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.name;
}

class OneCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(OneCaption, InTheTextAndTheJson) {
    const CaptionCase& c = GetParam();
    const std::string screen =
        std::string("#\t") + c.column + "\tBoard\n1\t" + c.willPay + "\t5-2\n2\t$30\t3-1\n";
    // Three payoffs are enough for the longest wager in the table, the Pick-4. The Double and
    // Pick-3 columns leave the later ones unused.
    const std::vector<std::string> args{"--screen", "-", "--legs", "4,4,4"};
    const Ran text = Odds(args, screen);
    const Ran json = Odds(With(args, {"--format", "json"}), screen);
    ASSERT_EQ(text.status, 0) << text.err;
    ASSERT_EQ(json.status, 0) << json.err;
    // The space before and the two after mark a whole cell, so $24.60 cannot be found inside a
    // longer amount.
    EXPECT_NE(text.out.find(std::string(" ") + c.caption + "  "), std::string::npos) << text.out;
    const std::vector<std::string> captions = ValuesOf(json.out, "will_pay_caption");
    // There are two runners and one pool, so two captions are expected; the first is the case's
    // own and the second belongs to the $30 that fills the race. The size is asserted first
    // because the next line indexes the list.
    ASSERT_EQ(captions.size(), 2u) << json.out;
    EXPECT_EQ(captions[0], std::string("\"") + c.caption + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OneCaption,
    ::testing::Values(CaptionCase{"DoubleToTheDollar", "$2 DBL", "$24.60", "$25.00"},
                      CaptionCase{"DoubleHalfToEven", "$2 DBL", "$24.50", "$24.00"},
                      CaptionCase{"Pick3Cents", "$1 PK3", "$24.6", "$24.60"},
                      CaptionCase{"FourFigures", "$1 PK3", "$9999", "$9999.00"},
                      CaptionCase{"PastFourFiguresByACent", "$1 PK3", "9999.01", "$9,999.01"},
                      CaptionCase{"PastFourFiguresByHalf", "$.50 PK4", "$9,999.50", "$9,999.50"},
                      CaptionCase{"FiveFigures", "$.50 PK4", "15566.1", "$15,566.10"}),
    [](const auto& info) { return std::string(info.param.name); });

// The smallest screen with two pools. It serves the write errors and the refusals, where it is
// sound input, so that the options or the output are what fails.
constexpr const char* kTwo = "#\t$2 DBL\t$1 PK3\n1\t$10\t$20\n";

// A race's output that cannot be written fails with the system's reason, in every format.
class RaceWriteErrors : public ::testing::TestWithParam<std::vector<std::string>> {};

// Linux's /dev/full opens normally and fails writes with "no space left". A table this short can
// sit in the stream's buffer, so the error may not show until the flush, and the command has to
// check after that.
TEST_P(RaceWriteErrors, NameTheSystemsReason) {
    for (const char* format : {"text", "tsv", "json"}) {
        // Opened anew for each format, because a stream that has failed stays failed and would
        // spoil the next round.
        std::ofstream full("/dev/full");
        ASSERT_TRUE(full.is_open()) << "/dev/full is missing";
        std::istringstream in(kTwo);
        std::ostringstream err;
        EXPECT_EQ(RunOdds(With(GetParam(), {"--format", format}), in, full, err), 2) << format;
        EXPECT_EQ(err.str(), "tallyrun-odds: write error: No space left on device\n") << format;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Races, RaceWriteErrors,
    ::testing::Values(std::vector<std::string>{"--screen", "-", "--legs", "4,4"},
                      std::vector<std::string>{"--wager", "pick3", "--legs", "4,4"},
                      std::vector<std::string>{"--wager", "double", "--legs", "4", "--field",
                                               "20"}));

// The smallest field allowed. It checks the singular "runner" in the title, which the program must
// also recognise when it reads its own output back.
TEST(RaceCommand, ARaceOfOneRunner) {
    const TempFile board("one-board", "1 5-2\n");
    const std::vector<std::string> one{"--field", "1", "--legs", "4", "--board", board.path()};
    const Ran run = Odds(one, "1 $24\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Takes the first line of the output, up to but not including the newline.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Race of 1 runner, leg payoffs 4.00");
    // Read back as its own screen: the title is read past.
    const Ran again = Odds(With(one, {"--screen", "-"}), run.out);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, run.out);
    // A field of 2 with one runner listed: the title counts the field and not the rows, and goes
    // back to the plural.
    const Ran two = Odds({"--field", "2", "--legs", "4", "--board", board.path()}, "1 $24\n");
    EXPECT_EQ(two.out.substr(0, two.out.find('\n')), "Race of 2 runners, leg payoffs 4.00");
}

// Arguments and input that must end the run with status 2 and nothing printed. The same struct
// serves the tests on contradicted titles, where the error text is compared whole.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* input;
    const char* err;  // standard error starts with this
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.name;
}

class RaceRefusals : public ::testing::TestWithParam<Refused> {};

// A refusal happens before any output, so a caller that reads standard output never gets half a
// table.
TEST_P(RaceRefusals, ExitTwoWithTheReason) {
    const Ran run = Odds(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Compares the beginning only, as long as the expected text. Some entries stop before the end
    // of the message and leave the rest of its wording open.
    EXPECT_EQ(run.err.substr(0, std::string(GetParam().err).size()), GetParam().err) << run.err;
}

// The inputs are readable in most entries, so the options cause the refusal. The limits run from
// both sides: a field of 0 and of 25, a payoff of 2.00 and of 1000000. An empty item between two
// commas is an error and not skipped. The later entries concern headings, where two sources name
// different units and neither is preferred.
INSTANTIATE_TEST_SUITE_P(
    Table, RaceRefusals,
    ::testing::Values(
        Refused{"FieldZero",
                {"--field", "0"},
                "1 $10\n",
                "tallyrun-odds: --field: \"0\" is not a field of 1 to 24\n"},
        Refused{"FieldAboveTwentyFour",
                {"--field", "25"},
                "1 $10\n",
                "tallyrun-odds: --field: \"25\" is not a field of 1 to 24\n"},
        Refused{"FieldNotANumber",
                {"--field", "x"},
                "1 $10\n",
                "tallyrun-odds: --field: \"x\" is not a field of 1 to 24\n"},
        Refused{"SixLegs",
                {"--legs", "3,3,3,3,3,3"},
                "1 $10\n",
                "tallyrun-odds: --legs: more than five payoffs\n"},
        Refused{"LegBelowTheLeast",
                {"--legs", "2.00"},
                "1 $10\n",
                "tallyrun-odds: --legs: \"2.00\" is below the least payoff, 2.10\n"},
        Refused{"LegAboveTheMost",
                {"--legs", "4,1000000"},
                "1 $10\n",
                "tallyrun-odds: --legs: \"1000000\" is above the most payoff, 999999.99\n"},
        Refused{"LegNotAPayoff",
                {"--legs", "4,,5"},
                "1 $10\n",
                "tallyrun-odds: --legs: \"\" is not a payoff to the cent\n"},
        Refused{"LegPastTheCent",
                {"--legs", "4.125"},
                "1 $10\n",
                "tallyrun-odds: --legs: \"4.125\" is not a payoff to the cent\n"},
        Refused{"UnitOfNoPick4",
                {"--wager", "pick4", "--unit", "5", "--legs", "4,4,4"},
                "1 $10\n",
                "tallyrun-odds: --unit: $5 is not a unit of the Pick-4 ($.10, $.20, $.50, $1, "
                "$2)\n"},
        Refused{"UnknownWager",
                {"--wager", "pick7"},
                "1 $10\n",
                "tallyrun-odds: --wager: \"pick7\" is not double, pick3, pick4, pick5 or pick6\n"},
        Refused{"WagerWithDouble",
                {"--wager", "pick4", "--double"},
                "1 $10\n",
                "tallyrun-odds: --wager with --double or --pick3\n"},
        Refused{"LegsWithLeg1",
                {"--legs", "4", "--leg1", "5"},
                "1 $10\n",
                "tallyrun-odds: --legs with --leg1 or --leg2\n"},
        Refused{"ScreenAndAFile",
                {"--screen", "-", "list.txt"},
                kTwo,
                "tallyrun-odds: --screen and a list FILE together: \"list.txt\"\n"},
        Refused{"ScreenWithAUnit",
                {"--screen", "-", "--unit", "2"},
                kTwo,
                "tallyrun-odds: --unit is for one pool: a screen heads its own\n"},
        Refused{"ScreenWithAWager",
                {"--screen", "-", "--wager", "pick3", "--legs", "4,4"},
                kTwo,
                "tallyrun-odds: --wager is for one pool: a screen names its own\n"},
        Refused{"ScreenWithTheDouble",
                {"--double", "--screen", "-", "--legs", "4,4"},
                kTwo,
                "tallyrun-odds: --double is for one pool: a screen names its own\n"},
        Refused{"ScreenWithThePick3",
                {"--screen", "-", "--pick3", "--legs", "4,4"},
                kTwo,
                "tallyrun-odds: --pick3 is for one pool: a screen names its own\n"},
        Refused{"LegsOutnumberThePayoffs",
                {"--screen", "-", "--legs", "4"},
                kTwo,
                "tallyrun-odds: the Pick-3 needs the payoffs of 2 earlier races, and 1 is "
                "given\n"},
        Refused{"NoPayoffs",
                {"--wager", "pick5"},
                "1 $10\n",
                "tallyrun-odds: the Pick-5 needs the payoffs of 4 earlier races, and 0 are "
                "given\n"},
        Refused{"PoolNamedTwice",
                {"--screen", "-", "--legs", "4,4"},
                "#\t$2 DBL\t$1 Double\n1\t$10\t$20\n",
                "tallyrun-odds: line 1: the Daily Double is named twice"},
        Refused{"ColumnWithoutItsUnit",
                {"--screen", "-", "--legs", "4,4"},
                "#\tDBL\t$1 PK3\n1\t$10\t$20\n",
                "tallyrun-odds: line 1: the \"DBL\" column names no unit of the Daily Double\n"},
        Refused{"NoHeading",
                {"--screen", "-", "--legs", "4,4"},
                "1 $10\n",
                "tallyrun-odds: no heading names the pools"},
        Refused{"ListOfAnotherPool",
                {"--wager", "pick4", "--legs", "4,4,4"},
                kTwo,
                "tallyrun-odds: the list's heading names no Pick-4 column\n"},
        Refused{"UnitAgainstTheHeading",
                {"--wager", "pick3", "--unit", "2", "--legs", "4,4"},
                kTwo,
                "tallyrun-odds: --unit $2 is not the $1 Pick-3 the list's heading names\n"},
        Refused{"UnitAgainstTheTitle",
                {"--wager", "pick3", "--legs", "8.40,5", "--unit", "1"},
                "Pick 3 ($.50)\n1 $120.50\n2 $45.10\n",
                "tallyrun-odds: --unit $1 is not the $.50 Pick-3 the list's heading names\n"},
        Refused{"TitleUnitAndColumnUnitDisagree",
                {"--wager", "pick4", "--legs", "5.20,8.40,6"},
                "Pick 4 ($.50)\n#  Horse  $1 Pick-4\n1  A  $300\n2  B  $1,200\n",
                "tallyrun-odds: line 2: a second heading names another unit of the Pick-4, "
                "\"$1 Pick-4\" after \"Pick 4 ($.50)\"\n"},
        Refused{"WillPaysTitleUnitAndColumnUnitDisagree",
                {"--wager", "double", "--legs", "5.20"},
                "$2 Daily Double Will Pays\n#\t$1 DBL\n1\t$30\n2\t$12\n",
                "tallyrun-odds: line 2: a second heading names another unit of the Daily "
                "Double, \"$1 DBL\" after \"$2 Daily Double Will Pays\"\n"},
        Refused{"TitleUnitTheWagerHasNot",
                {"--wager", "pick3", "--legs", "8.40,5"},
                "Pick 3 ($5)\n1 $120.50\n2 $45.10\n",
                "tallyrun-odds: line 1: the \"Pick 3 ($5)\" title names a unit the Pick-3 has "
                "not\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// What it prints of a screen, read again without any leg option, gives the same race: the
// payoffs come from its own title.
class TitleGivesThePayoffs : public ::testing::TestWithParam<std::vector<std::string>> {};

// Goes from the screen to the program's table, and from there to a second table without --legs.
// The payoffs must survive in the title, since there is nowhere else to take them from.
TEST_P(TitleGivesThePayoffs, WithoutLegOptions) {
    const std::vector<std::string> args = GetParam();
    // The shared screen's own title names a race and no payoffs, so the first run still needs them
    // as options.
    const Ran first = Odds(With(With(args, kLegs), {"--screen", "-"}), kScreen);
    ASSERT_EQ(first.status, 0) << first.err;  // its title read past, said
    const Ran second = Odds(With(args, {"--screen", "-"}), first.out);
    ASSERT_EQ(second.status, 0) << second.err << first.out;
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(second.out, first.out);
    // The same payoffs given again agree with the title.
    const Ran agreed = Odds(With(With(args, kLegs), {"--screen", "-"}), first.out);
    EXPECT_EQ(agreed.status, 0) << agreed.err;
    EXPECT_EQ(agreed.out, first.out);
    // The JSON of the copy names the payoffs of the race it was copied from.
    std::vector<std::string> plain;
    // Copies the arguments without --format and its value, so that JSON can be asked for without
    // the option being given twice. The inner step of i passes over the value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--format") {
            ++i;
        } else {
            plain.push_back(args[i]);
        }
    }
    const Ran json = Odds(With(plain, {"--screen", "-", "--format", "json"}), first.out);
    // The same JSON made directly from the first screen. The two must be equal although one run
    // had its payoffs from the options and the other from the title.
    const Ran before =
        Odds(With(With(plain, kLegs), {"--screen", "-", "--format", "json"}), kScreen);
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out, before.out);
}

// Two of the fields are larger than the last runner, 17, so the title's count of runners has to
// come out of the --field option and not out of the rows. The sets also cover the tabbed form and
// bet lines.
INSTANTIATE_TEST_SUITE_P(
    Options, TitleGivesThePayoffs,
    ::testing::Values(std::vector<std::string>{"--field", "20"},
                      std::vector<std::string>{"--field", "17", "--format", "tsv"},
                      std::vector<std::string>{"--field", "24", "--bet-lines", "--target", "1.2"}));

// Leg payoffs given that the title contradicts: exit 2, as a --unit the heading contradicts.
class TitleContradicted : public ::testing::TestWithParam<Refused> {};

// The whole message is compared here, which fixes how both lists of payoffs are written: two
// decimals each, whatever the option said.
TEST_P(TitleContradicted, ExitTwoWithTheReason) {
    const Ran run = Odds(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err);
}

// A screen under a title in the program's own form, naming payoffs of 4.00 and 5.00 for its Double
// and Pick-3.
constexpr const char* kTitled =
    "Race of 14 runners, leg payoffs 4.00 5.00\n#\t$2 DBL\t$1 PK3\n1\t$10\t$20\n";

// A shorter list is a contradiction too: 5 alone does not match 4.00 5.00. The message names the
// options that were used, --legs or --leg1 and --leg2, and says "list" or "screen" according to
// how the input was read.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleContradicted,
    ::testing::Values(
        Refused{"OtherLegs",
                {"--screen", "-", "--legs", "4,5.20"},
                kTitled,
                "tallyrun-odds: --legs 4.00 5.20 is not the leg payoffs 4.00 5.00 the screen's "
                "title names\n"},
        Refused{"FewerLegs",
                {"--screen", "-", "--legs", "5"},
                kTitled,
                "tallyrun-odds: --legs 5.00 is not the leg payoffs 4.00 5.00 the screen's title "
                "names\n"},
        Refused{"LegOneAndTwo",
                {"--screen", "-", "--leg1", "4", "--leg2", "5.10"},
                kTitled,
                "tallyrun-odds: --leg1 and --leg2 4.00 5.10 is not the leg payoffs 4.00 5.00 the "
                "screen's title names\n"},
        Refused{"AListsTitle",
                {"--wager", "pick3", "--legs", "4,6"},
                kTitled,
                "tallyrun-odds: --legs 4.00 6.00 is not the leg payoffs 4.00 5.00 the list's "
                "title names\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A race's title not as the program writes it gives no payoffs and is named.
TEST(RaceCommand, ATitleNotInTheOwnFormIsNamed) {
    // The title differs from the program's own by its small first letter. Its 9.00 is not held
    // against --legs 4, so the run is not refused, but the line is mentioned and the status is 1.
    const Ran run = Odds({"--screen", "-", "--legs", "4"},
                         "race of 14 runners, leg payoffs 9.00\n#\t$2 DBL\n1\t$10\n2\t$20\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "line 1: the race's title is not as Tallyrun writes it: its leg payoffs are not "
              "read\n");
    // The payoff printed is the option's 4.00, which proves that nothing was taken from the title
    // that was not recognised.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "Race of 14 runners, leg payoffs 4.00");
}

}  // namespace
}  // namespace tallyrun::cli
