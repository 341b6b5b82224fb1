#pragma once
// The one tokenizer under the will-pay and board readers: pasted text as lines, each line as
// cells, each cell as words, and the runner words with their marks. Nothing here knows what a
// value is; the grammars and the layouts decide that.
//
// Before anything reads the text, byte-order marks, zero-width spaces and joiners, soft
// hyphens and direction marks are dropped; the no-break, figure, thin and narrow no-break
// spaces become blanks; every dash and hyphen (the hyphen, the non-breaking hyphen, the figure,
// en and em dashes, the minus sign, the small and full-width hyphen-minus) becomes "-"; full-width
// and Arabic-Indic digits become digits; and "\r\n" and a lone "\r" end lines as "\n" does.
//
// A line's cells lie between tabs where the line has one, else between runs of two or more
// blanks, but for those after a "$" of its own before an amount ("2 $  8.20" is one cell, as
// "2 $ 8.20" is); a line without either is one cell. A cell's words lie between blanks, and "," and
// ";" are words of their own (a comma between digits stays in its word: it groups thousands
// or makes the word no amount). Words never run from one cell into the next.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tallyrun/number_text.h"

namespace tallyrun::detail {

using tallyrun::IsDigit;
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
std::string Lowered(std::string_view text);
std::string_view Trimmed(std::string_view text);
bool AllDigits(std::string_view text);

// "Win  Place  Show", "$2 Win $2 Place": a results chart's heading, whose payoffs (or its
// pools' money) are neither will pays nor board odds.
bool HeadsWinPlaceShow(std::span<const std::string_view> cells);
// "SCR", "scr.", "scratched", "scratch": a runner taken out, with no value.
bool IsScratch(std::string_view word);
// "," or ";" between the entries of a line.
bool IsSeparator(std::string_view word);
// A name's word in a row or a record: "Dancing", "O'Brien", "Mr.", "J.": letters first.
bool IsNameWord(std::string_view word);

// Text in UTF-16, which no reader takes: a byte-order mark FF FE or FE FF first, or a zero at
// every other byte, as UTF-16 writes ASCII. Refused with kUtf16Why.
bool IsUtf16(std::string_view text);
inline constexpr const char* kUtf16Why = "the text is UTF-16, not UTF-8: save or copy it as UTF-8";

// The text as every reader sees it, cleaned as above; "\r\n" and a lone "\r" as "\n".
std::string Cleaned(std::string_view text);

struct Word {
    std::string_view text;
    std::size_t cell;  // index among the line's cells
};

struct Line {
    int number = 0;  // 1-based
    std::string_view text;
    bool tabbed = false;
    std::vector<std::string_view> cells;  // trimmed; a tabbed line's may be empty
    std::vector<Word> words;

    bool Blank() const { return words.empty(); }
};

class ListText {
public:
    explicit ListText(std::string_view text);
    ListText(const ListText&) = delete;  // the lines point into text_
    ListText& operator=(const ListText&) = delete;

    const std::vector<Line>& lines() const { return lines_; }

private:
    std::string text_;
    std::vector<Line> lines_;
};

// The first line that is a results chart's row without its heading: a runner, perhaps its
// name, then three payoffs falling from win to show ("3  $8.40  $4.20  $3.00", "$4.20  $4.20"
// tied).
std::optional<int> ResultsChartRow(const ListText& text);
inline constexpr const char* kChartRowWhy =
    "holds a runner and three payoffs falling from win to show, a results chart's row: paste the "
    "will pays alone";

// A runner word: "1", "#1", "1A" (coupled: its number's interest), or a group of numbers
// between "/", "&" or "-" ("1/1A", "1-5", "3-1-5"); a closing mark ":", ")", "=" or "." may
// follow.
struct RunnerWord {
    struct Part {
        int number;
        bool lettered;
    };
    std::vector<Part> parts;
    char separator = '\0';
    bool marked = false;  // "#", a closing mark, a letter or a group: a runner, never a value
};

// The whole word as a runner word, or nothing.
std::optional<RunnerWord> ReadRunnerWord(std::string_view word);

// A runner word at the start of a word, and what follows its closing mark ("1=5-2" gives the
// runner "1=" and the rest "5-2"; "2:$30" gives "2:" and "$30"). A word without a closing
// mark must be a runner word whole.
struct RunnerAt {
    RunnerWord runner;
    std::string_view rest;
};
std::optional<RunnerAt> ReadRunnerAt(std::string_view word);

// Lines the program writes around a table, read past by every reader: the totals
// ("percent total", "adjusted total", "board total").
bool IsTotalsLine(const Line& line);
// The first line of Tallyrun's own copy and output: a pool's wager, its unit and the leg
// payoffs ("Daily Double, $2 Double, leg 1 payoff 8.40", "Pick-6, $1 Pick-6, leg 1 payoff ..."),
// or a race's field and payoffs ("Race of 20 runners, leg payoffs 8.40 5.00").
bool IsOwnTitle(const Line& line);

}  // namespace tallyrun::detail
