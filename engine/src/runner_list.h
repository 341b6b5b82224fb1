#pragma once
// The reading that the will-pay and board readers share: a value per runner from text as
// bettors copy it. A grammar says what the list's values and column headings look like; this
// tries every reading it knows on the whole text and compares what they give.
//
// A table: a heading line that names the grammar's columns, then a row a runner: the runner's
// cell and the column's cell ("" and "-" are empty cells, which give the runner nothing);
// nothing above the heading is read. A tabbed row may name its runner in a cell the heading has
// no column for ("1\tCatch 22\t$24.60" under "#\t$2 DBL"): as the row's one cell more, it is
// passed over; a row whose cells outnumber the heading's otherwise, or that names its runner
// without the cell more, is reported, since which cell is extra is not clear. A heading of one
// column ("$1 Double will pays") only starts the lines below it, which are read as a text
// without one.
//
// A text without a table's heading is tried in every reading, each on all of its lines:
//   runner numbers   a line of two or more runner numbers of the field in any order, no two
//   over values      the same, coupled entries ("5A") among them, and under it a line with a
//                    value for each: a column per runner
//   records          a runner's number on a line of its own (or with its name), then lines of
//                    its name, if any, then its value on a line of its own
//   pairs            runner and value pairs ("1 $24.60", "#1 - 5-2", "1: x", "1) x", "1=x",
//                    "1. x"), one or several on a line, between blanks, "," or ";"
//   values alone     one a line or several on a line, for runners 1, 2, 3, ... in order
//   values then      "$24.60 1", "5-2 #3": each value before its runner
//   runners
// A reading takes a line when it reads every word of it and the grammar accepts every value it
// gives. The text is read by the reading that takes every line, or, where none does, by the
// one that leaves out the fewest lines; where two or more do so and give any runner another
// value, nothing is read and the text is refused as reading two (or more) ways, the readings
// named. A reading that leaves lines out is taken only where the lines it takes read one way on
// their own, and, where a line it leaves out is one another reading takes in its block between
// blank lines, block by block too. Each reading has its own rules: in values alone a plain
// number never stands before a value of another form ("1 $24.60" is a runner beside its will
// pay), unless every value of the line is followed by a plain number, the value's runner it may
// be ("$20 5 $40 6" reads as values then runners too); a line of three or more rising runner
// numbers ("1 2 3", "4 5 5A 6") above another line (from 1, or over a line of values, plain ones
// too, or cells of a value each) is a tote's numbers, which only the numbers over values take;
// pairs between two or more blanks ("2 3  4 11") read as pairs between one do.
//
// No value: "SCR", "scratched", or "-" in a list. Runner words: "1A" (coupled: its number's
// interest), "1/1A", "1&1A", "1-1A" (a coupled group: its number), and where the grammar has
// earlier winners, "1-5" or "3-1-5" when every runner word of the list starts with the same
// winners; pairs after more than one set of winners (a probables grid) refuse the text, the
// winners named. A line that does not fit the reading is reported with the reason and gives
// no runner anything, not even the values before its refused word (Resolve takes out every
// entry of a line reported); a value without a runner is never given one.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "list_text.h"
#include "tallyrun/book.h"
#include "tallyrun/expected.h"
#include "tallyrun/list_report.h"

namespace tallyrun::detail {

// A table heading's cell: the runner's column ("#", "Pgm"), a name's ("Horse"), or a value's.
enum class CellRole { kRunner, kName, kValue };
CellRole RoleOf(std::string_view cell);

// The runner's columns of a heading's cells. A program number ("#", "Pgm", "Prog #": the
// betting interest, on the saddle cloth, the tote and the ticket) beside a post position ("PP",
// "Post"): the program number is the runner, the post position read past. Two columns of one
// kind: which is the runner is not clear, and the text is refused naming both.
struct RunnerColumns {
    std::optional<std::size_t> runner;    // the runner's cell
    std::optional<std::size_t> pastCell;  // a post position beside the program number
    std::optional<std::string> refusal;
};
RunnerColumns RunnerColumnsOf(std::span<const std::string_view> cells);

// A morning line's column: "ML", "M/L", "M.L.", "Morning Line": the track's odds before the
// betting, never the board's.
bool IsMorningLineHeading(std::string_view cell);

// A line of cells that is one heading parted by runs of blanks or tabs ("Daily Double  Will
// Pays", "Belmont Park\tPick 4 ($1)", "Race 7  Will Pays"): no runner word first, no cell a
// runner's, a name's or an odds column's heading, and its words, read as one text, name one
// wager's column (or end in "Will Pays"). A heading is read the same whatever parts its words.
bool IsHeadingOfCells(const Line& line);
// The text with each line that `joins` (IsHeadingOfCells, or a reader's own titles) written as
// its cells parted by one blank; the text itself where no line does. Lines keep their numbers.
std::string HeadingCellsJoined(std::string_view text, bool (*joins)(const Line&));

// Why a heading that runs on into its list ("Daily Double Will Pays 1 $24.60 2 $8.20") is not
// read: a runner word after the wager's words, and an amount after it. Nothing for any other.
std::optional<std::string> ListOnHeadingWhy(std::string_view heading, const char* values);

// What a grammar makes of a heading line.
struct HeadingRead {
    std::size_t columns = 0;             // value columns: all but the runner and name columns
    std::size_t taken = 0;               // the value column read, 0-based
    std::string column;                  // the column read, as headed: "Odds", "$2 DBL"
    std::optional<std::string> refusal;  // the table is of no use: why
    bool refusesText = false;            // the refusal is the whole text's: its unit
};

// A value as the list keeps it, and the key by which two values are the same.
struct AcceptedValue {
    std::string text;
    double key;
};

class ListGrammar {
public:
    // A value word as the list takes it ("" or "-" for none), or why it is refused: the
    // readings of a text are compared on what this accepts.
    virtual Expected<AcceptedValue> Accept(std::string_view word) const = 0;
    // A word that is one of the list's values as written and no plain number ("$24.60",
    // "5-2"); plain numbers may be runners or values, which the reader decides.
    virtual bool IsValue(std::string_view word) const = 0;
    // A value written as a plain number is, with a point and no trailing 0 ("2.5", "2.25" of a
    // board's decimal odds, beside "3"); "2.50" and "12.00" are written to fixed places.
    virtual bool IsPlainDecimal(std::string_view /*word*/) const { return false; }
    // A word meant as a value but mistyped ("$12,40"): taken as one, and refused by name.
    virtual bool LooksLikeValue(std::string_view word) const = 0;
    // Three words of one cell that are one value written with blanks ("5 - 2").
    virtual bool JoinsSpaced(std::string_view left, std::string_view mark,
                             std::string_view right) const = 0;
    // Two words of one cell that are one value written with a blank ("$ 24.60").
    virtual bool JoinsTwo(std::string_view /*left*/, std::string_view /*right*/) const {
        return false;
    }
    // A heading: the cells that are neither the runner's nor a name's, or the whole line as
    // one text when it has no cells. Nothing when the line names none of the grammar's columns.
    virtual std::optional<HeadingRead> ReadHeading(std::span<const std::string_view> valueCells,
                                                   bool oneText) = 0;
    // Winners of earlier legs that may stand before a runner ("1-5" of a Double): 0 for none.
    virtual int EarlierWinners() const = 0;
    // The highest runner number the layouts read as one: the window's 14, or 24 for a race,
    // whose field Resolve then holds the runners to.
    virtual int MostRunners() const { return kRunnerCount; }
    // The field the readings are scored against: the tabs' 14, or the race's own (1 to 24), so
    // that a reading whose runners it holds is not left out for runners a tab lacks.
    virtual int Field() const { return kRunnerCount; }
    // For the reports: "will pay", "will pays", "a will pay", "will-pay" ("not a will-pay
    // line"); the board's are "board odds" but for its line, "board".
    virtual const char* ValueNoun() const = 0;
    virtual const char* ValuesNoun() const = 0;
    virtual const char* AValue() const = 0;
    virtual const char* LineName() const = 0;

protected:
    ~ListGrammar() = default;
};

struct ListEntry {
    int line;
    int runner;
    bool coupled;
    std::string_view value;  // empty for none (a scratch)
};

struct RunnerValues {
    std::vector<ListEntry> entries;
    std::vector<ReportedLine> reported;
    std::string column;      // the table's column read, as headed
    bool table = false;      // read as a table's rows under a heading
    bool refusal = false;    // refused whole by a rule of its reading: reported, nothing read
    std::string refusalWhy;  // then the reason, as reported
};

RunnerValues ReadRunnerValues(const ListText& text, ListGrammar& grammar);

// The value word of an entry accepted, or the reason it is refused.
using Acceptor = std::function<Expected<AcceptedValue>(std::string_view word)>;

// Each entry's value through accept: runners outside 1..14 and refused values are reported;
// own lines come first, and a coupled entry or a repeat must agree with the runner's value.
// A line reported, by the reading or here, gives no runner a value. Reports come sorted by line.
std::array<std::optional<std::string>, kRunnerCount + 1> Resolve(
    const RunnerValues& values, const Acceptor& accept, std::string_view noun,
    std::vector<ReportedLine>& reported);
// The same over a race's field of 1 to 24, by runner 0..field: a runner past it is "outside
// the field of 20".
std::vector<std::optional<std::string>> ResolveField(const RunnerValues& values,
                                                     const Acceptor& accept, std::string_view noun,
                                                     int field,
                                                     std::vector<ReportedLine>& reported);

}  // namespace tallyrun::detail
