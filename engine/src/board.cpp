#include "tallyrun/board.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runner_list.h"
#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

using detail::IsBlank;
using detail::IsDigit;
using detail::Lowered;
using detail::Trimmed;

std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

// Whole numbers of up to six digits: more is far past any board.
std::optional<int> WholeNumber(std::string_view digits) {
    int value = 0;
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::optional<BoardOdds> ReadBoardOdds(std::string_view text, std::string& why) {
    const std::string_view typed = Trimmed(text);
    std::string_view odds = typed;
    const auto refuse = [&](const std::string& reason) -> std::optional<BoardOdds> {
        why = Quoted(typed) + reason;
        return std::nullopt;
    };
    // The favourite's mark, before or after.
    if (!odds.empty() && odds.front() == '*') {
        odds = Trimmed(odds.substr(1));
    } else if (!odds.empty() && odds.back() == '*') {
        odds = Trimmed(odds.substr(0, odds.size() - 1));
    }
    const std::string lowered = Lowered(odds);
    if (lowered == "evn" || lowered == "even" || lowered == "ev") return BoardOdds{1, "EVN"};

    std::size_t pos = 0;
    const std::string_view whole = TakeDigits(odds, pos);
    std::string_view fraction;
    const bool point = pos < odds.size() && odds[pos] == '.';
    if (point) {
        ++pos;
        fraction = TakeDigits(odds, pos);
    }
    if (whole.empty() && fraction.empty()) return refuse(" is not board odds");
    std::optional<int> against = 1;
    pos = SkipBlanks(odds, pos);
    if (pos < odds.size() && (odds[pos] == '-' || odds[pos] == '/')) {
        pos = SkipBlanks(odds, pos + 1);
        against = WholeNumber(TakeDigits(odds, pos));
        if (!against) return refuse(" is not board odds");
    }
    if (pos != odds.size()) return refuse(" is not board odds");
    const std::optional<int> wholeFor = point ? std::optional<int>(0) : WholeNumber(whole);
    if (!wholeFor) return refuse(" is above 999-1");
    // Decimals are odds to 1: "4.5" or "4.5-1", never "4.5-2".
    if (point && *against != 1) return refuse(" is not board odds");
    if (*against == 0) return refuse(" is no odds: zero");
    // Decimals count as far as their caption shows them, 15 significant digits: the caption
    // reads back to the same odds.
    const double toOne = point ? ParseLeadingNumber(PlainNumberText(ParseLeadingNumber(odds)))
                               : static_cast<double>(*wholeFor) / *against;
    if (toOne == 0) return refuse(" is no odds: zero");
    if (toOne > kMostBoardOdds) return refuse(" is above 999-1");
    const std::string caption = point ? PlainNumberText(toOne) + "-1"
                                      : std::to_string(*wholeFor) + "-" + std::to_string(*against);
    if (caption == "1-1") return BoardOdds{1, "EVN"};  // "1-1", "1.0" and "1." too
    return BoardOdds{toOne, caption};
}

namespace {

// The board's columns, as a heading names them.
enum class OddsColumn { kNone, kBoard, kMorningLine };

OddsColumn ColumnOf(std::string_view cell) {
    const std::string name = Lowered(Trimmed(cell));
    for (const std::string_view board :
         {"odds", "win", "board", "tote", "win odds", "board odds", "tote odds", "odds to 1"}) {
        if (name == board) return OddsColumn::kBoard;
    }
    for (const std::string_view morning : {"ml", "m/l", "morning line", "ml odds"}) {
        if (name == morning) return OddsColumn::kMorningLine;
    }
    return OddsColumn::kNone;
}

class BoardGrammar final : public detail::ListGrammar {
public:
    bool IsValue(std::string_view word) const override {
        std::string why;
        return ReadBoardOdds(word, why).has_value();
    }
    bool LooksLikeValue(std::string_view word) const override {
        return !word.empty() && (IsDigit(word.front()) || word.front() == '*' ||
                                 word.front() == '.' || Lowered(word).starts_with("ev"));
    }
    int EarlierWinners() const override { return 0; }
    const char* ValueNoun() const override { return "board odds"; }
    const char* LineName() const override { return "board"; }

    // Cells headed as odds columns; a one-text heading ("# Horse Odds ML") word by word, where
    // every word must be a column's or the runner's or a name's.
    std::optional<detail::HeadingRead> ReadHeading(std::span<const std::string_view> cells,
                                                   bool oneText) override {
        std::vector<std::string> names;
        std::vector<OddsColumn> columns;
        if (oneText) {
            const std::string_view text = Trimmed(cells.front());
            std::size_t i = 0;
            while (i < text.size()) {
                i = SkipBlanks(text, i);
                const std::size_t start = i;
                while (i < text.size() && !IsBlank(text[i])) ++i;
                const std::string_view word = text.substr(start, i - start);
                if (word.empty()) continue;
                if (detail::RoleOf(word) != detail::CellRole::kValue) continue;
                const OddsColumn column = ColumnOf(word);
                if (column == OddsColumn::kNone) return std::nullopt;  // prose, not a heading
                names.emplace_back(word);
                columns.push_back(column);
            }
        } else {
            for (const std::string_view cell : cells) {
                names.emplace_back(cell);
                columns.push_back(ColumnOf(cell));
            }
        }
        const auto count = [&](OddsColumn kind) {
            return std::count(columns.begin(), columns.end(), kind);
        };
        if (count(OddsColumn::kBoard) + count(OddsColumn::kMorningLine) == 0) return std::nullopt;
        detail::HeadingRead read;
        read.columns = columns.size();
        if (count(OddsColumn::kBoard) > 1) {
            read.refusal = "names more than one board odds column";
            return read;
        }
        const OddsColumn wanted = count(OddsColumn::kBoard) == 1         ? OddsColumn::kBoard
                                  : count(OddsColumn::kMorningLine) == 1 ? OddsColumn::kMorningLine
                                                                         : OddsColumn::kNone;
        if (wanted == OddsColumn::kNone) {
            read.refusal = "names more than one morning-line column and no board odds";
            return read;
        }
        read.taken = static_cast<std::size_t>(std::find(columns.begin(), columns.end(), wanted) -
                                              columns.begin());
        column = names[read.taken];
        return read;
    }

    std::optional<detail::AcceptedValue> Accept(std::string_view word, std::string& why) const {
        if (word.empty() || word == "-" || detail::IsScratch(word)) {
            return detail::AcceptedValue{"", -1};
        }
        const std::optional<BoardOdds> odds = ReadBoardOdds(word, why);
        if (!odds) return std::nullopt;
        return detail::AcceptedValue{odds->caption, odds->toOne};
    }

    std::string column;
};

// "5 - 2" after a runner ("1 5 - 2", "#2 9 / 2") is one word of odds; at the start of its line
// it is runner 5 at 2-1, as "#1 - $24.60" is in a will-pay list.
std::string JoinSpacedOdds(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    bool wordBefore = false;  // on this line
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == '\r') wordBefore = false;
        const bool wordStarts =
            IsDigit(c) && (i == 0 || IsBlank(text[i - 1]) || text[i - 1] == ':');
        if (wordStarts && wordBefore) {
            std::size_t pos = i;
            const std::string_view left = TakeDigits(text, pos);
            const std::size_t at = SkipBlanks(text, pos);
            if (at < text.size() && (text[at] == '-' || text[at] == '/')) {
                const std::size_t right = SkipBlanks(text, at + 1);
                std::size_t end = right;
                const std::string_view digits = TakeDigits(text, end);
                const bool spaced = at > pos || right > at + 1;
                const bool wordEnds =
                    end == text.size() || IsBlank(text[end]) ||
                    std::string_view(",;*\r\n").find(text[end]) != std::string_view::npos;
                if (!digits.empty() && spaced && wordEnds) {
                    joined.append(left);
                    joined += text[at];
                    joined.append(digits);
                    i = end;
                    continue;
                }
            }
        }
        if (!IsBlank(c) && c != '\n' && c != '\r') wordBefore = true;
        joined += c;
        ++i;
    }
    return joined;
}

}  // namespace

int BoardList::Taken() const {
    return static_cast<int>(
        std::count_if(odds.begin(), odds.end(), [](const auto& o) { return o.has_value(); }));
}

BoardList ReadBoardList(std::string_view text) {
    BoardList list;
    if (text.size() > kListTextLimit) {
        list.reported.push_back({1, "the text is over 64 KiB, more than any board"});
        return list;
    }
    BoardGrammar grammar;
    const detail::ListText lines(JoinSpacedOdds(text));
    const detail::RunnerValues values = detail::ReadRunnerValues(lines, grammar);
    list.odds = detail::Resolve(
        values,
        [&grammar](std::string_view word, std::string& why) { return grammar.Accept(word, why); },
        "board odds", list.reported);
    list.column = grammar.column;
    return list;
}

std::string EdgeCaption(double edge) {
    const double percent = std::round(edge * 100);  // halves away from zero
    if (percent == 0) return "0%";                  // never "+0%" or "-0%"
    return (percent > 0 ? "+" : "-") + PlainNumberText(std::fabs(percent)) + "%";
}

BoardFigures CompareWithBoard(const std::array<double, kRunnerCount + 1>& willPays,
                              const std::array<std::optional<BoardOdds>, kRunnerCount + 1>& board) {
    BoardFigures figures;
    figures.edgeCaption.fill("-");
    double reciprocals = 0;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (willPays[r] > 0) reciprocals += 1 / willPays[r];
    }
    double total = 0;
    bool anyBoard = false;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (willPays[r] > 0) {
            figures.share[r] = (1 / willPays[r]) / reciprocals;
            figures.fairOdds[r] = 1 / *figures.share[r] - 1;
        }
        if (!board[r]) continue;
        anyBoard = true;
        total += 1 / (board[r]->toOne + 1);
        if (figures.share[r]) {
            figures.edge[r] = *figures.share[r] * (board[r]->toOne + 1) - 1;
            figures.edgeCaption[r] = EdgeCaption(*figures.edge[r]);
        }
    }
    if (anyBoard) figures.boardTotal = total;
    figures.boardTotalCaption = anyBoard ? FormatFixed2(total) : "-";
    return figures;
}

}  // namespace tallyrun
