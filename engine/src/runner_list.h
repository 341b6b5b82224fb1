#pragma once
// The line handling that the will-pay and board readers share: a value per runner from text
// as bettors copy it. A grammar says what the list's values and column headings look like;
// this decides the list's form once for the whole text and finds each runner's value word.
//
// Forms (blanks and empty lines anywhere; "\r\n", "\r" and the no-break spaces are read as
// line ends and blanks):
//   runner and value      "1 $24.60", "#1 - 5-2", "1: x", "1) x", "1=x", "1. x", several on a
//                         line between "," or ";"
//   values alone          one a line or several on a line: runners 1, 2, 3, ... in order
//   a table               a heading line that names the grammar's column, then a runner and
//                         a value per column on each line (cells between tabs, or between
//                         runs of two or more blanks; names after the runner are skipped)
//   no value              "SCR", "scratched", "-", or an empty cell
//   runner words          "1A" (coupled: its number's interest), "1/1A", "1&1A", "1-1A" (a
//                         coupled group: its number), and where the grammar has earlier
//                         winners, "1-5" or "3-1-5" when every runner word of the list starts
//                         with the same winners
// A line that does not fit the list's form is reported with the reason, never read another
// way; a value without a runner is never given one.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tallyrun/book.h"
#include "tallyrun/list_report.h"

namespace tallyrun::detail {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
std::string Lowered(std::string_view text);
std::string_view Trimmed(std::string_view text);
bool AllDigits(std::string_view text);
bool IsScratch(std::string_view word);  // "SCR", "scr.", "scratched", "scratch"

// A table heading's cell: the runner's column ("#", "Pgm"), a name's ("Horse"), or a value's.
enum class CellRole { kRunner, kName, kValue };
CellRole RoleOf(std::string_view cell);

// What a grammar makes of a heading line.
struct HeadingRead {
    std::size_t columns = 0;             // value columns: all but the runner and name columns
    std::size_t taken = 0;               // the value column read, 0-based
    std::optional<std::string> refusal;  // the table is of no use: why
    std::string note;                    // what a caller may tell: "read the Odds column"
};

class ListGrammar {
public:
    // A word that is one of the list's values as written ("$24.60", "5-2").
    virtual bool IsValue(std::string_view word) const = 0;
    // A word meant as a value but mistyped ("$12,40"): reported by name.
    virtual bool LooksLikeValue(std::string_view word) const = 0;
    // A heading: the cells that are neither the runner's nor a name's, or the whole line as
    // one text when it has no cells. Nothing when the line names none of the grammar's columns.
    virtual std::optional<HeadingRead> ReadHeading(std::span<const std::string_view> valueCells,
                                                   bool oneText) = 0;
    // Winners of earlier legs that may stand before a runner ("1-5" of a Double): 0 for none.
    virtual int EarlierWinners() const = 0;
    // For the reports: "will pay" and "will-pay" ("not a will-pay line").
    virtual const char* ValueNoun() const = 0;
    virtual const char* LineName() const = 0;

protected:
    ~ListGrammar() = default;
};

// The text as lines with their numbers; the blanks made plain.
class ListText {
public:
    explicit ListText(std::string_view text);

    struct Line {
        int number;
        std::string_view text;
    };
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::string text_;
    std::vector<Line> lines_;
};

struct ListEntry {
    int line;
    int runner;
    bool coupled;
    std::string_view value;  // empty for none
};

struct RunnerValues {
    std::vector<ListEntry> entries;
    std::vector<ReportedLine> reported;
};

RunnerValues ReadRunnerValues(const ListText& text, ListGrammar& grammar);

// A value as the list keeps it, and the key by which two values are the same.
struct AcceptedValue {
    std::string text;
    double key;
};
// The value word of an entry accepted, or the reason it is refused.
using Acceptor =
    std::function<std::optional<AcceptedValue>(std::string_view word, std::string& why)>;

// Each entry's value through accept: runners outside 1..14 and refused values are reported;
// own lines come first, and a coupled entry or a repeat must agree with the runner's value.
// Reports come sorted by line.
std::array<std::optional<std::string>, kRunnerCount + 1> Resolve(
    const RunnerValues& values, const Acceptor& accept, std::string_view noun,
    std::vector<ReportedLine>& reported);

}  // namespace tallyrun::detail
