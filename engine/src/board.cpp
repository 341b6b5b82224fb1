#include "tallyrun/board.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "edge_percent.h"
#include "runner_list.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"
#include "tallyrun/screen_list.h"

namespace tallyrun {
namespace {

using detail::IsBlank;
using detail::IsDigit;
using detail::Lowered;
using detail::Trimmed;

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

// Whole numbers of up to six digits: more is far past any board.
std::optional<int> WholeNumber(const LeadingNumber& number) {
    const std::optional<std::int64_t> value = SmallWhole(number, 6);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// "$8", "$8.20", "1,410.20": money as a will pay is written, which no board writes.
bool IsDollarAmount(std::string_view word) {
    const LeadingNumber number = ScanNumber(word, {.dollar = true, .grouping = true});
    if (number.dollar) return true;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        if (word[i] == ',' && IsDigit(word[i - 1]) && IsDigit(word[i + 1])) return true;
    }
    return false;
}

// "24.60", "12.00": two places, the last a 0, as will pays are written and decimal odds
// seldom are; "2.25" and "4.5" are odds.
bool IsCentsAmount(std::string_view word) {
    const std::optional<LeadingNumber> number = WholeTextNumber(word, {});
    return number && !number->whole.empty() && number->fraction.size() == 2 && word.back() == '0';
}

// Board odds in a text as the readers see it (TypedAsPasted).
Expected<BoardOdds> ReadCleanBoardOdds(std::string_view text) {
    const std::string_view typed = Trimmed(text);
    std::string_view odds = typed;
    const auto refuse = [&](const char* reason) {
        return Expected<BoardOdds>::Refused(Quoted(typed) + reason);
    };
    if (IsDollarAmount(odds)) return refuse(" is an amount, not board odds");
    // The favourite's mark, before or after.
    if (!odds.empty() && odds.front() == '*') {
        odds = Trimmed(odds.substr(1));
    } else if (!odds.empty() && odds.back() == '*') {
        odds = Trimmed(odds.substr(0, odds.size() - 1));
    }
    const std::string lowered = Lowered(odds);
    if (lowered == "evn" || lowered == "even" || lowered == "ev") return BoardOdds{1, "EVN"};

    // The odds and what they are against: "5-2", "4.5", "9 / 2".
    const LeadingNumber left = ScanNumber(odds, {});
    const std::string_view whole = left.whole;
    const std::string_view fraction = left.fraction;
    const bool point = left.point;
    if (!left.HasDigits()) return refuse(" is not board odds");
    std::optional<int> against = 1;
    std::size_t pos = SkipBlanks(odds, left.end);
    if (pos < odds.size() && (odds[pos] == '-' || odds[pos] == '/')) {
        const std::string_view rest = odds.substr(pos + 1);
        const LeadingNumber right = ScanNumber(rest, {.blanks = true});
        against = WholeNumber(right);
        if (!against) return refuse(" is not board odds");
        pos += 1 + right.end;
    }
    if (pos != odds.size()) return refuse(" is not board odds");
    if (fraction.size() > 2) return refuse(" has more than two decimals");
    // Decimals are odds to 1: "4.5" or "4.5-1", never "4.5-2".
    if (point && *against != 1) return refuse(" is not board odds");
    const std::optional<int> wholeFor =
        whole.empty() ? std::optional<int>(0) : WholeNumber(ScanNumber(whole, {}));
    if (!wholeFor) return refuse(" is above 999-1");
    if (*against == 0) return refuse(" is no odds: zero");
    // Decimals as a fraction of a power of ten: "4.25" is 425 against 100.
    std::int64_t scale = 1;
    std::int64_t tenths = 0;
    for (const char digit : fraction) {
        scale *= 10;
        tenths = tenths * 10 + (digit - '0');
    }
    // In lowest terms, so that odds written two ways ("11.0" and its caption "11-1") are equal.
    std::int64_t over = point ? *wholeFor * scale + tenths : *wholeFor;
    std::int64_t under = point ? scale : *against;
    if (const std::int64_t common = std::gcd(over, under); common > 1) {
        over /= common;
        under /= common;
    }
    const double toOne =
        point ? ParseLeadingNumber(odds.substr(0, whole.size() + 1 + fraction.size()))
              : static_cast<double>(*wholeFor) / *against;
    if (toOne == 0) return refuse(" is no odds: zero");
    if (toOne > kMostBoardOdds) return refuse(" is above 999-1");
    const std::string caption = point
                                    ? PlainNumberText(toOne) + "-1"
                                    : WholeNumberText(*wholeFor) + "-" + WholeNumberText(*against);
    if (caption == "1-1") return BoardOdds{1, "EVN"};  // "1-1", "1.0" and "1." too
    return BoardOdds{toOne, caption, over, under};
}

}  // namespace

Expected<BoardOdds> ReadBoardOdds(std::string_view text) {
    // Typed odds are cleaned as a pasted text is ("5\u20132"); the readers' words already are.
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (plain) return ReadCleanBoardOdds(text);
    return ReadCleanBoardOdds(TypedAsPasted(text));
}

namespace {

// The board's columns, as a heading names them: the board's own name outranks a bare "Odds"
// (Tallyrun's copy heads its bet lines' numbers "odds" beside the "board odds").
enum class OddsColumn { kNone, kBoard, kOdds, kMorningLine };

OddsColumn ColumnOf(std::string_view cell) {
    const std::string name = Lowered(Trimmed(cell));
    for (const std::string_view board : {"board", "tote", "board odds", "tote odds"}) {
        if (name == board) return OddsColumn::kBoard;
    }
    for (const std::string_view odds : {"odds", "win", "win odds", "odds to 1"}) {
        if (name == odds) return OddsColumn::kOdds;
    }
    if (detail::IsMorningLineHeading(name)) return OddsColumn::kMorningLine;
    return OddsColumn::kNone;
}

// "5", "*5": the left of spaced odds; "2", "2*": the right.
bool OddsNumber(std::string_view word, bool left) {
    if (left && word.starts_with('*')) word.remove_prefix(1);
    if (!left && word.ends_with('*')) word.remove_suffix(1);
    return word.size() <= 6 && detail::AllDigits(word);
}

class BoardGrammar final : public detail::ListGrammar {
public:
    BoardGrammar(int mostRunners, int field) : mostRunners_(mostRunners), field_(field) {}
    bool IsValue(std::string_view word) const override { return ReadBoardOdds(word).has_value(); }
    bool IsPlainDecimal(std::string_view word) const override {
        const std::optional<LeadingNumber> number = WholeTextNumber(word, {});
        return number && number->point && !number->fraction.empty() && word.back() != '0' &&
               IsValue(word);
    }
    bool LooksLikeValue(std::string_view word) const override {
        return !word.empty() &&
               (IsDigit(word.front()) ||
                std::string_view("*.$+-").find(word.front()) != std::string_view::npos);
    }
    bool JoinsSpaced(std::string_view left, std::string_view mark,
                     std::string_view right) const override {
        return (mark == "-" || mark == "/") && OddsNumber(left, true) && OddsNumber(right, false);
    }
    int EarlierWinners() const override { return 0; }
    int MostRunners() const override { return mostRunners_; }
    int Field() const override { return field_; }
    const char* ValueNoun() const override { return "board odds"; }
    const char* ValuesNoun() const override { return "board odds"; }
    const char* AValue() const override { return "board odds"; }
    const char* LineName() const override { return "board"; }

    // Cells headed as odds columns; a one-text heading ("# Horse Odds ML") word by word, where
    // every word must be a column's or the runner's or a name's.
    std::optional<detail::HeadingRead> ReadHeading(std::span<const std::string_view> cells,
                                                   bool oneText) override {
        std::vector<std::string> names;
        std::vector<OddsColumn> columns;
        // A chart's payoffs, or its pools' money, which no board writes.
        if (detail::HeadsWinPlaceShow(cells)) {
            detail::HeadingRead read;
            read.columns = cells.size();
            read.refusal = "looks like win, place and show payoffs, not board odds";
            read.refusesText = true;
            return read;
        }
        if (oneText) {
            const std::string_view text = Trimmed(cells.front());
            std::vector<std::string_view> words;
            for (std::size_t i = 0; i < text.size();) {
                i = SkipBlanks(text, i);
                const std::size_t start = i;
                while (i < text.size() && !IsBlank(text[i])) ++i;
                if (i > start) words.push_back(text.substr(start, i - start));
            }
            for (std::size_t k = 0; k < words.size();) {
                // The longest column's name at k: "Win Odds", "Odds to 1" are one column each.
                // So is a runner's or a name's column: "Post Position", "Horse Name".
                std::size_t length = std::min<std::size_t>(3, words.size() - k);
                OddsColumn column = OddsColumn::kNone;
                std::string name;
                bool runnerOrName = false;
                for (; length > 0; --length) {
                    name = words[k];
                    for (std::size_t j = 1; j < length; ++j) (name += ' ') += words[k + j];
                    runnerOrName = detail::RoleOf(name) != detail::CellRole::kValue;
                    if (!runnerOrName) column = ColumnOf(name);
                    if (runnerOrName || column != OddsColumn::kNone || length == 1) break;
                }
                if (length == 0) length = 1;
                k += length;
                if (runnerOrName) continue;
                if (column == OddsColumn::kNone) return std::nullopt;  // prose, not a heading
                names.push_back(std::move(name));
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
        const bool ownHeader = std::any_of(names.begin(), names.end(), [](const std::string& n) {
            return Lowered(Trimmed(n)).ends_with(" will pay");
        });
        if (count(OddsColumn::kNone) == static_cast<std::ptrdiff_t>(columns.size()) && !ownHeader) {
            return std::nullopt;
        }
        detail::HeadingRead read;
        read.columns = columns.size();
        // Tallyrun's own table: its "odds" are the projection's as a number, never the
        // board's; only its "board odds" column is.
        const bool own = std::any_of(names.begin(), names.end(), [](const std::string& name) {
            const std::string lowered = Lowered(Trimmed(name));
            return lowered == "projected odds" || lowered == "parlay odds" ||
                   lowered == "fair odds" || lowered == "edge" || lowered.ends_with(" will pay");
        });
        if (own) {
            if (count(OddsColumn::kBoard) != 1) {
                read.refusal = "names no board odds column";
                return read;
            }
            std::replace(columns.begin(), columns.end(), OddsColumn::kOdds, OddsColumn::kNone);
            std::replace(columns.begin(), columns.end(), OddsColumn::kMorningLine,
                         OddsColumn::kNone);
        }
        OddsColumn wanted = OddsColumn::kNone;
        for (const OddsColumn kind : {OddsColumn::kBoard, OddsColumn::kOdds}) {
            if (wanted != OddsColumn::kNone || count(kind) == 0) continue;
            if (count(kind) > 1) {
                read.refusal = "names more than one board odds column";
                return read;
            }
            wanted = kind;
        }
        if (wanted == OddsColumn::kNone) {
            // The morning line is the track's odds before the betting, never the board's.
            const auto morning =
                std::find(columns.begin(), columns.end(), OddsColumn::kMorningLine);
            read.refusal = "names no board odds column";
            if (morning != columns.end()) {
                const auto at = static_cast<std::size_t>(morning - columns.begin());
                read.refusal = "the " + Quoted(Trimmed(names[at])) +
                               " column is the morning line, not the board's odds: paste the "
                               "tote's odds";
                read.refusesText = true;
            }
            return read;
        }
        read.taken = static_cast<std::size_t>(std::find(columns.begin(), columns.end(), wanted) -
                                              columns.begin());
        read.column = names[read.taken];
        return read;
    }

    Expected<detail::AcceptedValue> Accept(std::string_view word) const override {
        if (word.empty() || word == "-" || detail::IsScratch(word)) {
            return detail::AcceptedValue{"", -1};
        }
        const Expected<BoardOdds> odds = ReadBoardOdds(word);
        if (!odds) return Expected<detail::AcceptedValue>::Refused(odds.why());
        return detail::AcceptedValue{odds->caption, odds->toOne};
    }

private:
    int mostRunners_;
    int field_;
};

// "1-1 24", "1-2 8", "1-3 11": a Double's will pays after the winner of leg 1, which read as
// board odds alone would give six runners.
std::optional<int> WinnerRunnerPairs(const detail::ListText& text, int field) {
    std::optional<int> winner;
    std::optional<int> first;
    int lines = 0;
    for (const detail::Line& line : text.lines()) {
        if (line.Blank() || detail::IsTotalsLine(line)) continue;
        const std::optional<detail::RunnerWord> pair =
            line.words.size() == 2 ? detail::ReadRunnerWord(line.words[0].text) : std::nullopt;
        const auto runner = [field](const detail::RunnerWord::Part& p) {
            return !p.lettered && p.number >= 1 && p.number <= field;
        };
        if (!pair || pair->separator != '-' || pair->parts.size() != 2 || !runner(pair->parts[0]) ||
            !runner(pair->parts[1]) || !IsDigit(line.words[1].text.front()) ||
            (winner && *winner != pair->parts[0].number)) {
            return std::nullopt;
        }
        winner = pair->parts[0].number;
        if (!first) first = line.number;
        ++lines;
    }
    return lines >= 2 ? first : std::nullopt;
}

// "1 5 2" / "2 3 1" / "3 9 2": lines of three plain numbers (or two, "4 6", among them) whose
// first numbers rise as runner numbers of the field do, as a runner and its odds with a blank
// for the dash ("5 2" for 5-2) are typed, which read as board odds alone too. The reason, on
// the first such line, or nothing for any other text; `headed`: the first content line is the
// list's one-column heading, read past. Only where `read` is those numbers as odds alone, a
// value a number: "1 2 6" over "12 12 12" is a tote's numbers over their odds.
std::optional<ReportedLine> RunnerBesideBlankedOdds(const detail::ListText& text, int field,
                                                    bool headed,
                                                    const std::vector<detail::ListEntry>& read) {
    std::optional<int> first;
    int last = 0;
    int lines = 0;
    std::size_t words = 0;
    bool three = false;
    for (const detail::Line& line : text.lines()) {
        if (line.Blank() || detail::IsOwnTitle(line) || detail::IsTotalsLine(line)) continue;
        if (headed) {
            headed = false;
            continue;
        }
        const auto& w = line.words;
        if (w.size() < 2 || w.size() > 3 ||
            !std::all_of(w.begin(), w.end(), [](const detail::Word& x) {
                return detail::AllDigits(x.text) && x.text.size() <= 3 &&
                       std::any_of(x.text.begin(), x.text.end(), [](char c) { return c != '0'; });
            })) {
            return std::nullopt;
        }
        const std::optional<std::int64_t> runner = SmallWhole(ScanNumber(w[0].text, {}), 2);
        if (!runner || *runner <= last || *runner > field) return std::nullopt;
        last = static_cast<int>(*runner);
        if (!first) first = line.number;
        ++lines;
        words += w.size();
        three = three || w.size() == 3;
    }
    if (lines < 2 || !three || read.size() != words) return std::nullopt;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i].runner != static_cast<int>(i) + 1) return std::nullopt;
    }
    return ReportedLine{*first,
                        "reads two ways: board odds alone for runners 1 to " +
                            WholeNumberText(static_cast<std::int64_t>(words)) +
                            ", or each line a runner and its odds with a blank for the dash (\"1 "
                            "5 2\" as runner 1 at 5-2): write the odds with \"-\" (\"1 5-2\")"};
}

}  // namespace

int BoardList::Taken() const {
    return static_cast<int>(std::count_if(odds.begin(), odds.end(),
                                          [](const auto& o) { return o.has_value(); })) +
           Scratched();
}

int BoardList::Scratched() const {
    return static_cast<int>(std::count(scratched.begin(), scratched.end(), true));
}

namespace {

// A board over runners 1..field, as both readers give it.
struct ReadBoard {
    std::vector<std::optional<BoardOdds>> odds;
    std::vector<bool> scratched;
    std::vector<ReportedLine> reported;
    std::string column;
    std::string refusal;  // refused whole: the reason
    bool willPays = false;
};

// The window's board (`window`: runners 1 to 14) or a race's of `field` runners.
ReadBoard ReadBoardOf(std::string_view text, int field, bool window) {
    ReadBoard list;
    const auto size = static_cast<std::size_t>(field) + 1;
    list.odds.resize(size);
    list.scratched.resize(size);
    if (text.size() > kListTextLimit) {
        list.reported.push_back({1, "the text is over 64 KiB, more than any board"});
        return list;
    }
    if (detail::IsUtf16(text)) {
        list.reported.push_back({1, detail::kUtf16Why});
        list.refusal = detail::kUtf16Why;
        return list;
    }
    const detail::ListText lines(text);
    const auto refuseAsWillPays = [&list](int line) {
        list.willPays = true;
        list.reported = {{line, "these look like will pays"}};
        return list;
    };
    if (const std::optional<int> line = WinnerRunnerPairs(lines, field)) {
        return refuseAsWillPays(*line);
    }
    BoardGrammar grammar(window ? kRunnerCount : kMostRunners, field);
    const detail::RunnerValues values = detail::ReadRunnerValues(lines, grammar);
    // Money among the values read, or anywhere in a text without a table, is will pays; a
    // text without a table that holds amounts with cents reads as will pays or as decimal odds.
    for (const detail::ListEntry& entry : values.entries) {
        if (IsDollarAmount(entry.value)) return refuseAsWillPays(entry.line);
    }
    // Under a bare "Win" heading an amount with two places and a last 0 is the winner's payoff
    // ("8.40", as payoffs are written): decimal odds so written are read only under a heading
    // that names odds.
    if (Lowered(Trimmed(values.column)) == "win") {
        for (const detail::ListEntry& entry : values.entries) {
            if (!IsCentsAmount(entry.value)) continue;
            list.refusal = "the " + Quoted(entry.value) +
                           " under a \"Win\" heading is a payoff, not board odds; give decimal "
                           "odds under an \"Odds\" heading";
            list.reported = {{entry.line, list.refusal}};
            return list;
        }
    }
    if (!values.refusal && !values.table && values.column.empty()) {
        std::optional<int> cents;
        for (const detail::Line& line : lines.lines()) {
            if (detail::IsOwnTitle(line) || detail::IsTotalsLine(line)) continue;
            for (const detail::Word& word : line.words) {
                if (IsDollarAmount(word.text)) return refuseAsWillPays(line.number);
                if (!cents && IsCentsAmount(word.text)) cents = line.number;
            }
        }
        if (cents) {
            list.refusal =
                "reads two ways: will pays pasted as the board, or decimal odds; give decimal "
                "odds under an \"Odds\" heading";
            list.reported = {{*cents, list.refusal}};
            return list;
        }
    }
    if (!values.refusal && !values.table) {
        if (std::optional<ReportedLine> line =
                RunnerBesideBlankedOdds(lines, field, !values.column.empty(), values.entries)) {
            list.refusal = line->why;
            list.reported = {std::move(*line)};
            return list;
        }
    }
    const auto accept = [&grammar](std::string_view word) { return grammar.Accept(word); };
    std::vector<std::optional<std::string>> taken;
    if (window) {
        const auto fourteen = detail::Resolve(values, accept, "board odds", list.reported);
        taken.assign(fourteen.begin(), fourteen.end());
    } else {
        taken = detail::ResolveField(values, accept, "board odds", field, list.reported);
    }
    for (std::size_t r = 1; r < size; ++r) {
        if (!taken[r]) continue;
        if (taken[r]->empty()) {
            list.scratched[r] = true;
        } else {
            list.odds[r] = ReadBoardOdds(*taken[r]).value_or_none();  // the caption reads back
        }
    }
    list.column = values.column;
    list.refusal = values.refusalWhy;
    return list;
}

}  // namespace

BoardList ReadBoardList(std::string_view text) {
    ReadBoard read = ReadBoardOf(text, kRunnerCount, true);
    BoardList list;
    std::move(read.odds.begin(), read.odds.end(), list.odds.begin());
    std::copy(read.scratched.begin(), read.scratched.end(), list.scratched.begin());
    list.reported = std::move(read.reported);
    list.column = std::move(read.column);
    list.refusal = std::move(read.refusal);
    list.willPays = read.willPays;
    return list;
}

RaceBoard ReadRaceBoard(std::string_view text, int field) {
    ReadBoard read = ReadBoardOf(text, std::clamp(field, 1, kMostRunners), false);
    RaceBoard board;
    std::move(read.odds.begin(), read.odds.end(), board.odds.begin());
    std::copy(read.scratched.begin(), read.scratched.end(), board.scratched.begin());
    board.reported = std::move(read.reported);
    board.willPays = read.willPays;
    board.refusal = std::move(read.refusal);
    return board;
}

// The whole percent of an edge and its caption: shared with the race's consensus.
using detail::EdgePercent;
using detail::PercentCaption;

bool IsOverlay(std::string_view edgeCaption) {
    return edgeCaption.starts_with('+');
}

std::string EdgeCaption(double edge) {
    return PercentCaption(std::round(edge * 100));  // halves away from zero
}

BoardFigures CompareWithBoard(const std::array<double, kRunnerCount + 1>& willPays,
                              const std::array<std::optional<BoardOdds>, kRunnerCount + 1>& board) {
    BoardFigures figures;
    figures.edgeCaption.fill("-");
    // Will pays are dollars and cents: the exact figures work in cents.
    std::array<std::int64_t, kRunnerCount + 1> cents{};
    double reciprocals = 0;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (!(willPays[r] > 0)) continue;
        cents[r] = std::llround(willPays[r] * 100);
        reciprocals += 1 / static_cast<double>(cents[r]);
    }
    double total = 0;
    bool anyBoard = false;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (cents[r] > 0) {
            figures.share[r] = (1 / static_cast<double>(cents[r])) / reciprocals;
            figures.fairOdds[r] = 1 / *figures.share[r] - 1;
        }
        if (!board[r]) continue;
        anyBoard = true;
        total += 1 / (board[r]->toOne + 1);
        if (figures.share[r]) {
            figures.edge[r] = *figures.share[r] * (board[r]->toOne + 1) - 1;
            figures.edgeCaption[r] =
                PercentCaption(EdgePercent(*figures.edge[r], cents, r, *board[r]));
        }
    }
    if (anyBoard) figures.boardTotal = total;
    figures.boardTotalCaption = anyBoard ? FormatFixed2(total) : "-";
    return figures;
}

}  // namespace tallyrun
