#include "list_generator.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <string_view>
#include <utility>

#include "tallyrun/board.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/pick3.h"
#include "tallyrun/race.h"
#include "tallyrun/wager_words.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun::testing {

std::size_t ByteChoices::Below(std::size_t n) {
    if (n <= 1) return 0;
    std::size_t value = 0;
    for (std::size_t range = 1; range < n && !bytes_.empty(); range <<= 8) {
        value = (value << 8) | bytes_.front();
        bytes_ = bytes_.subspan(1);
    }
    return value % n;
}

namespace {

using State = RunnerTruth::State;

template <typename T, std::size_t N>
const T& OneOf(Choices& choices, const std::array<T, N>& options) {
    return options[choices.Below(N)];
}

std::string OneOf(Choices& choices, std::initializer_list<const char*> options) {
    return *(options.begin() + static_cast<std::ptrdiff_t>(choices.Below(options.size())));
}

bool IsBoard(ListKind kind) {
    return kind == ListKind::kBoard;
}
WagerKind WagerOf(ListKind kind) {
    return kind == ListKind::kPick3 ? WagerKind::kPick3 : WagerKind::kDailyDouble;
}

// --- values ---------------------------------------------------------------------------------

constexpr std::array<const char*, 29> kCommonOdds{
    "1-9", "1-5", "2-5",  "1-2",  "3-5",  "4-5",  "EVN",  "6-5",  "7-5", "3-2",
    "8-5", "9-5", "2-1",  "5-2",  "3-1",  "7-2",  "4-1",  "9-2",  "5-1", "6-1",
    "7-1", "8-1", "10-1", "12-1", "15-1", "20-1", "30-1", "50-1", "99-1"};

RunnerTruth DrawBoardOdds(Choices& choices) {
    std::string text;
    switch (choices.Below(3)) {
        case 0:
            text = OneOf(choices, kCommonOdds);
            break;
        case 1:
            text = std::to_string(choices.Percent(90) ? choices.Between(2, 99)
                                                      : choices.Between(100, 999)) +
                   "-1";
            break;
        default: {
            // One decimal, or two whose last is no 0 ("2.25"): board odds, not an amount.
            text = std::to_string(choices.Below(30)) + "." + std::to_string(choices.Between(1, 9));
            if (choices.Percent(40)) text += std::to_string(choices.Between(1, 9));
            if (text == "0.0") text = "0.5";
        }
    }
    const Expected<BoardOdds> odds = ReadBoardOdds(text);
    return {State::kValue, odds->caption, odds->toOne};
}

RunnerTruth DrawWillPay(Choices& choices, bool whole) {
    static constexpr std::array<std::pair<int, int>, 4> kBands{
        {{3, 19}, {20, 99}, {100, 999}, {1000, 9998}}};
    const auto& [low, high] = OneOf(choices, kBands);
    const auto dollars = static_cast<int>(
        choices.Between(static_cast<std::size_t>(low), static_cast<std::size_t>(high)));
    std::string text = std::to_string(dollars);
    if (!whole && choices.Percent(60)) {
        const std::size_t cents = choices.Below(100);
        text += (cents < 10 ? ".0" : ".") + std::to_string(cents);
    }
    return {State::kValue, text, ParseLeadingNumber(text)};
}

// A will pay as sites write it: "$24.60", "24.60", "$1,410.20", "20.00"; where the layout
// lets a value hold a blank, as a hurried hand types it too: "$ 24.60", "$  24.60".
std::string WriteWillPay(const RunnerTruth& truth, Choices& choices, bool spaced) {
    std::string whole = truth.canonical.substr(0, truth.canonical.find('.'));
    std::string cents = truth.canonical.size() > whole.size() ? truth.canonical.substr(whole.size())
                                                              : (choices.Percent(15) ? ".00" : "");
    if (whole.size() > 3 && choices.Percent(50)) whole.insert(whole.size() - 3, ",");
    if (!choices.Percent(50)) return whole + cents;
    return (spaced && choices.Percent(10) ? OneOf(choices, {"$ ", "$ ", "$  "}) : "$") + whole +
           cents;
}

// Board odds as boards and sites write them. `spaced` lets "5 - 2" be written.
std::string WriteBoardOdds(const RunnerTruth& truth, Choices& choices, bool spaced) {
    const std::string& caption = truth.canonical;
    if (caption == "EVN") return OneOf(choices, {"EVN", "EVEN", "Even", "EV", "1-1", "1/1"});
    const std::size_t dash = caption.find('-');
    const std::string left = caption.substr(0, dash);
    const std::string right = caption.substr(dash + 1);
    if (left.find('.') != std::string::npos) return choices.Percent(70) ? left : caption;
    if (right == "1" && choices.Percent(60)) return choices.Percent(80) ? left : left + "/1";
    const char mark = choices.Percent(70) ? '-' : '/';
    if (spaced && choices.Percent(30)) return left + " " + mark + " " + right;
    // The favourite's mark, before or after.
    if (choices.Percent(5))
        return choices.Percent(50) ? "*" + left + mark + right : left + mark + right + "*";
    return left + mark + right;
}

std::string WriteScratch(Choices& choices, bool dash) {
    return dash && choices.Percent(30) ? "-" : OneOf(choices, {"SCR", "scr", "Scratched", "SCR"});
}

// --- the field ------------------------------------------------------------------------------

struct FieldRules {
    bool absentees = true;  // runners left out between others
    bool scratches = true;
    bool wholeDollars = false;
    std::size_t least = 1;  // runners in the field
};

struct Draft {
    Generated out;
    std::vector<std::string> lines;
    std::array<std::vector<std::size_t>, kRunnerCount + 1> at;  // each runner's lines, 0-based
    std::array<bool, kRunnerCount + 1> coupled{};               // written with a mate ("1A")
    // Board odds to 1 written as decimals with two places ("2.50", "12.00") this often: read
    // under an odds heading, refused without one.
    std::size_t twoPlaces = 0;
    mutable bool wroteTwoPlaces = false;
    // Values alone take every line and give other runners, unless a blank line parts two of
    // the writer's lines (values alone refuse a blank line between their values).
    bool aloneTwoWays = false;
    // The writer's lines must not be parted by blank lines: another reading would take them.
    bool noBlanks = false;
    bool aloneIsTruth = false;  // written as values alone
    // The writer's lines, 0-based, whose plain number after the name may be the name's: all
    // of them unclear, or some of them so.
    std::vector<std::size_t> unclearLines;
    std::vector<std::size_t> mayBeUnclearLines;

    void Add(std::string line, std::initializer_list<int> runners = {}) {
        for (const int r : runners) at[static_cast<std::size_t>(r)].push_back(lines.size());
        lines.push_back(std::move(line));
    }
    std::vector<int> Present() const {
        std::vector<int> runners;
        for (int r = 1; r <= kRunnerCount; ++r) {
            if (out.field[static_cast<std::size_t>(r)].state != State::kAbsent)
                runners.push_back(r);
        }
        return runners;
    }
    const RunnerTruth& Truth(int r) const { return out.field[static_cast<std::size_t>(r)]; }
};

void DrawField(Draft& draft, const FieldRules& rules, Choices& choices) {
    const ListKind kind = draft.out.kind;
    const std::size_t top = choices.Between(std::max<std::size_t>(rules.least, 1), kRunnerCount);
    std::size_t values = 0;
    for (std::size_t r = 1; r <= top; ++r) {
        RunnerTruth& truth = draft.out.field[r];
        if (rules.absentees && choices.Percent(12)) continue;
        if (rules.scratches && choices.Percent(10)) {
            truth.state = State::kScratched;
            continue;
        }
        truth = IsBoard(kind)
                    ? DrawBoardOdds(choices)
                    : DrawWillPay(choices, rules.wholeDollars || (kind == ListKind::kDailyDouble &&
                                                                  choices.Percent(70)));
        ++values;
    }
    // At least the least runners, one of them with a value.
    for (std::size_t r = 1;
         r <= kRunnerCount && (draft.Present().size() < rules.least || values == 0); ++r) {
        RunnerTruth& truth = draft.out.field[r];
        if (truth.state == State::kValue) continue;
        truth = IsBoard(kind) ? DrawBoardOdds(choices) : DrawWillPay(choices, rules.wholeDollars);
        ++values;
    }
}

void DrawCoupled(Draft& draft, Choices& choices) {
    for (const int r : draft.Present()) {
        draft.coupled[static_cast<std::size_t>(r)] =
            draft.Truth(r).state == State::kValue && choices.Percent(8);
    }
}

std::string ValueText(const Draft& draft, int r, Choices& choices, bool spaced, bool dash) {
    const RunnerTruth& truth = draft.Truth(r);
    if (truth.state == State::kScratched) return WriteScratch(choices, dash);
    if (IsBoard(draft.out.kind) && draft.twoPlaces > 0 && truth.canonical.ends_with("-1") &&
        truth.value < 1000 && choices.Percent(draft.twoPlaces)) {
        const std::string written = FormatFixed2(truth.value);
        if (ParseLeadingNumber(written) == truth.value) {
            draft.wroteTwoPlaces = draft.wroteTwoPlaces || written.back() == '0';
            return written;
        }
    }
    return IsBoard(draft.out.kind) ? WriteBoardOdds(truth, choices, spaced)
                                   : WriteWillPay(truth, choices, spaced);
}

int DrawUnit(Draft& draft, Choices& choices) {
    const std::size_t units =
        draft.out.kind == ListKind::kPick3 ? kPick3Units.size() : kDailyDoubleUnits.size();
    return static_cast<int>(choices.Below(units)) + 1;
}

// A wager's column as a site heads it, naming the unit or not: the wager's words and the
// unit's as the readers' table has them, the unit before the wager, after it, or after the
// words that follow it.
// `unitFirst`: the unit before the wager, as a heading of one text with a column after it must
// write it ("$1 Pick 3 $2 DBL"; in "Pick 3 $2 DBL" the "$2" may be either column's).
std::string WagerHeading(Draft& draft, Choices& choices, const char* after = "",
                         bool unitFirst = false) {
    const int unit = DrawUnit(draft, choices);
    const bool named = choices.Percent(70);
    if (named) draft.out.unitOption = unit;
    const HeadingWager wager = draft.out.kind == ListKind::kDailyDouble ? HeadingWager::kDailyDouble
                                                                        : HeadingWager::kPick3;
    std::vector<const char*> words;
    for (const WagerWord& w : kWagerWords) {
        if (w.wager == wager) words.push_back(w.written);
    }
    const std::string name = words[choices.Below(words.size())];
    if (!named) return name + after;
    const double dollars = draft.out.kind == ListKind::kDailyDouble
                               ? kDailyDoubleUnits[static_cast<std::size_t>(unit - 1)]
                               : kPick3Units[static_cast<std::size_t>(unit - 1)];
    std::vector<const char*> units;
    for (const UnitWord& u : kUnitWords) {
        // Before the wager, with a column after it, no "($1 base)": it may be the column's before.
        if (static_cast<float>(u.dollars) == static_cast<float>(dollars) &&
            !(unitFirst && u.written[0] == '('))
            units.push_back(u.written);
    }
    // "$2" alone where no other spelling is listed.
    const std::string written =
        units.empty() ? "$" + PlainNumberText(dollars) : units[choices.Below(units.size())];
    switch (unitFirst ? 0 : choices.Below(3)) {
        case 0:
            return written + " " + name + after;
        case 1:
            return name + " " + written + after;
        default:
            return name + after + " " + written;
    }
}

// --- the writers ----------------------------------------------------------------------------

constexpr std::array<const char*, 14> kNames{
    "Dancing Brave", "Sea Bird",   "Catch 22",  "Mr. O'Brien",   "Big Easy",
    "Seven Seas II", "Route 66",   "Zenyatta",  "Tiz the Law",   "Mo Donegal",
    "Rich Strike",   "Flightline", "Apollo 13", "Number 9 Dream"};
constexpr std::array<const char*, 6> kJockeys{"J. Smith",  "I. Ortiz Jr.", "F. Prat",
                                              "M. Garcia", "L. Saez",      "J. Velazquez"};

std::string Name(int r) {
    return kNames[static_cast<std::size_t>(r) % kNames.size()];
}

// Notes that sites write after a will pay or odds.
constexpr std::array<const char*, 4> kNotes{" (also eligible)", " (AE)", " (Also Eligible)",
                                            " (fav)"};

bool IsPlainNumber(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<int> InOrder(std::vector<int> runners, Choices& choices) {
    if (choices.Percent(20)) {
        for (std::size_t i = runners.size(); i > 1; --i) {
            std::swap(runners[i - 1], runners[choices.Below(i)]);
        }
    }
    return runners;
}

// "1 $24.60", "#2 - 5-2", "3: 8-1", "4)EVN", "5=9 / 2", "1-6 $30" (after a Double's winner).
struct PairStyle {
    std::string mark;     // "", "#", ".", ":", ")", "="
    std::string between;  // what stands between the runner and its value
    std::string winners;  // "1-", "3-1-" before each runner, or ""
};

PairStyle DrawPairStyle(const Draft& draft, Choices& choices, bool oneALine) {
    PairStyle style;
    style.mark = OneOf(choices, {"", "", "#", ".", ":", ")", "="});
    const bool closing = style.mark == ":" || style.mark == ")" || style.mark == "=";
    if (closing && choices.Percent(40)) {
        style.between = "";
    } else if (oneALine) {
        style.between = style.mark.empty() || style.mark == "#"
                            ? OneOf(choices, {" ", " ", "  ", "\t", " - "})
                            : " ";
    } else {
        style.between = " ";
    }
    if (!IsBoard(draft.out.kind) && choices.Percent(25)) {
        style.winners = draft.out.kind == ListKind::kDailyDouble
                            ? std::to_string(choices.Between(1, 12)) + "-"
                            : std::to_string(choices.Between(1, 12)) + "-" +
                                  std::to_string(choices.Between(1, 12)) + "-";
        if (style.mark == "#") style.mark = "";
    }
    return style;
}

std::string PairText(const Draft& draft, const PairStyle& style, const std::string& runner, int r,
                     Choices& choices) {
    const bool dashBetween = style.between == " - ";
    // "1 - 6 - 5" reads as runner 1 at 6-5, or as 1-6, a scratch and 5-1: no spaced odds
    // after a dash.
    std::string value = ValueText(draft, r, choices, !dashBetween, !dashBetween);
    // "1 - 3" is runner 1 at 3-1 or the odds 1-3: a dash between stands before odds with
    // their mark.
    if (dashBetween && IsBoard(draft.out.kind) &&
        std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        value += "-1";
    }
    const std::string prefix = style.mark == "#" ? "#" : "";
    const std::string suffix = style.mark == "#" ? "" : style.mark;
    return style.winners + prefix + runner + suffix + style.between + value;
}

// What a line of plain numbers or values gives under another reading than the writer's, as
// a runner-to-value map, or nothing where that reading does not take every line.
using RunnerMap = std::map<int, std::string>;

// A plain number as a value of the list: a will pay of 3 to 9999, or whole odds to 1.
// "2.5", "2.25": board odds to 1 as a decimal in its shortest form, which without a heading is
// written as plainly as a whole number; its caption, or nothing for any other word.
std::optional<std::string> ShortDecimalOdds(const std::string& word) {
    const std::size_t point = word.find('.');
    const auto digits = [](const std::string& part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (point == std::string::npos || !digits(word.substr(0, point)) ||
        !digits(word.substr(point + 1)) || word.back() == '0') {
        return std::nullopt;
    }
    const Expected<BoardOdds> odds = ReadBoardOdds(word);
    if (!odds) return std::nullopt;
    return odds->caption;
}

std::optional<std::string> PlainValue(ListKind kind, const std::string& number) {
    if (IsBoard(kind) && number.find('.') != std::string::npos) return ShortDecimalOdds(number);
    if (number.empty() || number.size() > 5 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int n = std::stoi(number);
    if (IsBoard(kind)) {
        if (n < 1 || n > 999) return std::nullopt;
        return n == 1 ? "EVN" : number + "-1";
    }
    if (n < 3 || n > kWillPayCeiling) return std::nullopt;
    return number;
}

std::optional<int> PlainRunner(const std::string& word) {
    if (word.empty() || word.size() > 2 ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int n = std::stoi(word);
    if (n < 1 || n > kRunnerCount) return std::nullopt;
    return n;
}

// The truth as a map, to hold another reading against: a will pay by its value, board odds
// by caption.
RunnerMap TruthMap(const Draft& draft) {
    RunnerMap map;
    for (const int r : draft.Present()) {
        const RunnerTruth& t = draft.Truth(r);
        map[r] = t.state == State::kScratched ? ""
                 : IsBoard(draft.out.kind)    ? t.canonical
                                              : PlainNumberText(t.value);
    }
    return map;
}

std::string Canonical(ListKind kind, const std::string& value) {
    return IsBoard(kind) ? value : PlainNumberText(ParseLeadingNumber(value));
}

// Every line of plain numbers read as pairs, runner first (`runnerAt` 0) or value first; a
// runner named twice with the same value is one runner.
std::optional<RunnerMap> PairsMap(ListKind kind, const std::vector<std::vector<std::string>>& words,
                                  std::size_t runnerAt) {
    RunnerMap map;
    for (const auto& line : words) {
        if (line.size() % 2 != 0) return std::nullopt;
        for (std::size_t k = 0; k < line.size(); k += 2) {
            const std::optional<int> runner = PlainRunner(line[k + runnerAt]);
            const std::optional<std::string> value = PlainValue(kind, line[k + 1 - runnerAt]);
            if (!runner || !value) return std::nullopt;
            const std::string canonical = Canonical(kind, *value);
            const auto [at, fresh] = map.try_emplace(*runner, canonical);
            if (!fresh && at->second != canonical) return std::nullopt;
        }
    }
    return map;
}

// Whether line k of plain numbers may be a tote's runner numbers over line k + 1: three or more
// rising runner numbers, from runner 1, or over a line of as many numbers, or of numbers parted
// by one blank (`pairCells`: two blanks part its pairs, which then are pairs, not values).
bool ToteLine(const std::vector<std::vector<std::string>>& words, std::size_t k, bool pairCells) {
    const auto& line = words[k];
    if (k + 1 >= words.size() || line.size() < 3) return false;
    // Of any field a tote has: runner 15 on a list of 14 is past the field, not a value.
    int last = 0;
    for (const std::string& w : line) {
        if (w.size() > 2 ||
            !std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        const int runner = std::stoi(w);
        if (runner <= last || runner > kMostRunners) return false;
        last = runner;
    }
    const auto& below = words[k + 1];
    return line.front() == "1" || !pairCells || below.size() <= 2 || below.size() == line.size();
}

// Lines of plain whole numbers alone whose first two or more lines hold as many numbers as the
// rest, rising as runner numbers of the field do ("4" / "5" / "6" / "24" / "30" / "40"): a
// column of runner numbers, then their values, as the reader takes them too. The map, or
// nothing where the numbers do not so split.
std::optional<RunnerMap> NumbersThenValuesMap(ListKind kind,
                                              const std::vector<std::vector<std::string>>& words) {
    std::size_t total = 0;
    for (const auto& line : words) {
        for (const std::string& w : line) {
            if (!std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return std::nullopt;
            }
        }
        total += line.size();
    }
    std::size_t before = 0;
    std::size_t split = 0;
    while (split < words.size() && 2 * before < total) before += words[split++].size();
    if (split < 2 || 2 * before != total) return std::nullopt;
    std::vector<int> runners;
    for (std::size_t k = 0; k < split; ++k) {
        for (const std::string& w : words[k]) {
            const std::optional<int> runner = PlainRunner(w);
            if (!runner || (!runners.empty() && *runner <= runners.back())) return std::nullopt;
            runners.push_back(*runner);
        }
    }
    RunnerMap map;
    std::size_t i = 0;
    for (std::size_t k = split; k < words.size(); ++k) {
        for (const std::string& w : words[k]) {
            const std::optional<std::string> value = PlainValue(kind, w);
            if (!value) return std::nullopt;
            map[runners[i++]] = Canonical(kind, *value);
        }
    }
    return map;
}

// Whether a text of plain numbers, each line's words as written (runner and value pairs),
// reads as another field by values then runners or numbers over values; `alone` is set where
// values alone (unless separators part the pairs) do. Values alone never take a line that may
// be a tote's runner numbers (ToteLine).
bool OtherReadingFits(const Draft& draft, const std::vector<std::vector<std::string>>& words,
                      bool separated, bool& alone, bool pairCells = false) {
    const ListKind kind = draft.out.kind;
    const RunnerMap truth = TruthMap(draft);
    std::vector<RunnerMap> others;
    // Values alone: every number a value, for runners 1, 2, 3, ...
    if (!separated) {
        RunnerMap map;
        bool fits = true;
        int runner = 0;
        for (std::size_t k = 0; k < words.size(); ++k)
            fits = fits && !ToteLine(words, k, pairCells);
        for (const auto& line : words) {
            for (const std::string& w : line) {
                const std::optional<std::string> value = PlainValue(kind, w);
                fits = fits && value && runner < kRunnerCount;
                if (fits) map[++runner] = Canonical(kind, *value);
            }
        }
        alone = fits && map != truth;
    }
    // Values then runners: each pair the other way round.
    if (const std::optional<RunnerMap> map = PairsMap(kind, words, 1)) others.push_back(*map);
    if (!separated) {
        if (const std::optional<RunnerMap> map = NumbersThenValuesMap(kind, words)) {
            others.push_back(*map);
        }
    }
    // Numbers over values: lines two by two, two or more runners in any order, no two the
    // same, over as many values; no separator among them.
    if (words.size() % 2 == 0 && !separated) {
        RunnerMap map;
        bool fits = true;
        for (std::size_t k = 0; k < words.size() && fits; k += 2) {
            const auto& over = words[k];
            const auto& under = words[k + 1];
            fits = over.size() >= 2 && over.size() == under.size();
            std::set<std::string> seen;
            for (std::size_t i = 0; i < over.size() && fits; ++i) {
                // A coupled entry ("3A") is its runner's, its value the same.
                const bool lettered = over[i].back() >= 'A' && over[i].back() <= 'Z';
                const std::optional<int> runner =
                    PlainRunner(lettered ? over[i].substr(0, over[i].size() - 1) : over[i]);
                const std::optional<std::string> value = PlainValue(kind, under[i]);
                fits = runner && value && seen.insert(over[i]).second &&
                       (!map.contains(*runner) || map[*runner] == Canonical(kind, *value));
                if (fits) map[*runner] = Canonical(kind, *value);
            }
        }
        if (fits) others.push_back(map);
    }
    return std::any_of(others.begin(), others.end(),
                       [&](const RunnerMap& m) { return m != truth; });
}

// The words of lines that hold nothing but plain numbers, or nothing when one holds more.
std::optional<std::vector<std::vector<std::string>>> PlainWords(
    const std::vector<std::string>& lines, bool& separated, bool decimals = false) {
    std::vector<std::vector<std::string>> words;
    separated = false;
    for (const std::string& line : lines) {
        words.emplace_back();
        std::string word;
        for (const char c : line + " ") {
            // Digits, and a coupled entry's letter after them ("3A").
            // `decimals`: board odds as decimals in their shortest form too ("2.5").
            if ((c >= '0' && c <= '9') ||
                (c >= 'A' && c <= 'Z' && !word.empty() && word.back() >= '0' &&
                 word.back() <= '9') ||
                (decimals && c == '.' && !word.empty())) {
                word += c;
                continue;
            }
            if (c != ' ' && c != '\t' && c != ',' && c != ';') return std::nullopt;
            separated = separated || c == ',' || c == ';';
            if (word.find('.') != std::string::npos && !ShortDecimalOdds(word)) return std::nullopt;
            if (!word.empty()) words.back().push_back(word);
            word.clear();
        }
        if (words.back().size() % 2 != 0) return std::nullopt;
    }
    return words;
}

// A board written without a heading, its odds as plain whole numbers and decimals in their
// shortest form ("1 2.5 2 3"): a decimal proves no runner before it, and values alone, values
// then runners or numbers over values may read the text as another field.
void MarkDecimalTwoWays(Draft& draft) {
    bool separated = false;
    const auto words = PlainWords(draft.lines, separated, true);
    if (!words || std::none_of(words->begin(), words->end(), [](const auto& line) {
            return std::any_of(line.begin(), line.end(), [](const std::string& w) {
                return w.find('.') != std::string::npos;
            });
        })) {
        return;
    }
    bool alone = false;
    draft.out.twoWays = OtherReadingFits(draft, *words, separated, alone) || draft.out.twoWays;
    draft.aloneTwoWays = draft.aloneTwoWays || alone;
}

void MarkPlainTwoWays(Draft& draft) {
    bool separated = false;
    if (const auto words = PlainWords(draft.lines, separated)) {
        draft.out.twoWays = OtherReadingFits(draft, *words, separated, draft.aloneTwoWays);
    }
}

void WritePairsALine(Draft& draft, Choices& choices) {
    DrawField(draft, {}, choices);
    DrawCoupled(draft, choices);
    const PairStyle style = DrawPairStyle(draft, choices, true);
    for (const int r : InOrder(draft.Present(), choices)) {
        draft.Add(PairText(draft, style, std::to_string(r), r, choices), {r});
        if (draft.coupled[static_cast<std::size_t>(r)]) {
            draft.Add(PairText(draft, style, std::to_string(r) + "A", r, choices), {r});
        }
    }
    MarkPlainTwoWays(draft);
}

void WriteSeveralALine(Draft& draft, Choices& choices) {
    DrawField(draft, {}, choices);
    const PairStyle style = DrawPairStyle(draft, choices, false);
    const std::string separator = OneOf(choices, {", ", "; ", ";", " ; ", " , "});
    const std::vector<int> runners = InOrder(draft.Present(), choices);
    std::size_t i = 0;
    while (i < runners.size()) {
        const std::size_t count = std::min(choices.Between(1, 4), runners.size() - i);
        std::string line;
        std::vector<int> on;
        for (std::size_t k = 0; k < count; ++k, ++i) {
            if (k > 0) line += separator;
            line += PairText(draft, style, std::to_string(runners[i]), runners[i], choices);
            on.push_back(runners[i]);
        }
        draft.lines.push_back(line);
        for (const int r : on)
            draft.at[static_cast<std::size_t>(r)].push_back(draft.lines.size() - 1);
    }
    MarkPlainTwoWays(draft);
}

// Values alone one a line that read as a column of runner numbers, then their values, too:
// the text reads two ways, and a blank line, which that reading reads past, may not part them.
void MarkNumbersThenValues(Draft& draft, const std::vector<std::string>& values) {
    std::vector<std::vector<std::string>> words;
    for (const std::string& value : values) words.push_back({value});
    if (const std::optional<RunnerMap> map = NumbersThenValuesMap(draft.out.kind, words)) {
        draft.out.twoWays = draft.out.twoWays || *map != TruthMap(draft);
        draft.noBlanks = true;
    }
}

void WriteValuesAlone(Draft& draft, Choices& choices) {
    if (choices.Percent(15)) draft.twoPlaces = 30;
    FieldRules rules;
    rules.absentees = false;
    DrawField(draft, rules, choices);
    draft.aloneIsTruth = true;
    const std::vector<int> runners = draft.Present();
    std::vector<std::string> values;
    for (const int r : runners) values.push_back(ValueText(draft, r, choices, true, true));
    const auto plain = [](const std::string& v) {
        return std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // A plain number before a value of another form is a runner beside its value: on one
    // line, values alone are all plain or none.
    if (!std::all_of(values.begin(), values.end(), plain)) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!plain(values[i])) continue;
            values[i] = IsBoard(draft.out.kind) ? values[i] + "-1" : "$" + values[i];
        }
    }
    // Spaced odds whose left is a runner ("3 - 5") read as that runner at whole odds too: where
    // every value is so, pairs take the text as well.
    // A runner named twice with the same odds is still one reading.
    std::map<std::string, std::string> lefts;
    draft.out.twoWays = std::all_of(values.begin(), values.end(), [&](const std::string& v) {
        const std::size_t dash = v.find(" - ");
        if (dash == std::string::npos) return false;
        const std::string right = v.substr(dash + 3);
        const std::string left = v.substr(0, dash);
        return PlainRunner(left) && lefts.try_emplace(left, right).first->second == right &&
               PlainValue(draft.out.kind, right.substr(0, right.find('*')));
    });
    draft.noBlanks = std::any_of(values.begin(), values.end(),
                                 [](const std::string& v) { return v.find(" - ") != v.npos; });
    const bool twoPlain = values.size() == 2 && std::all_of(values.begin(), values.end(), plain);
    // Two plain numbers on one line are a runner and its value: those go one a line.
    if (choices.Percent(50) || twoPlain) {
        for (std::size_t i = 0; i < runners.size(); ++i) draft.Add(values[i], {runners[i]});
        // "4", "24", "5", "8": records of rising runners' numbers, each over its value, too.
        bool records = values.size() % 2 == 0;
        std::optional<int> last;
        for (std::size_t i = 0; i < values.size() && records; i += 2) {
            const std::optional<int> runner = PlainRunner(values[i]);
            records = runner && (!last || *runner > *last);
            last = runner;
        }
        if (records) {
            draft.out.twoWays = true;
            draft.noBlanks = true;  // records read past blank lines; values alone do not
        }
        MarkNumbersThenValues(draft, values);
        // A first number that is a runner over a value starts a record: a blank line further
        // down would leave both readings short of the whole text, and so the text unclear.
        if (values.size() >= 2 && PlainRunner(values[0]) && plain(values[0])) draft.noBlanks = true;
        return;
    }
    const std::string between = OneOf(choices, {" ", " ", "  ", "\t"});
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? between : "") + values[i];
    draft.lines.push_back(line);
    for (const int r : runners) draft.at[static_cast<std::size_t>(r)].push_back(0);
    // An even count of plain numbers may be runner and value pairs, or values then runners, as
    // well ("12 12 12 12": runner 12 at 12-1): where either takes the line as another field,
    // the text reads two ways.
    if (values.size() % 2 == 0 && std::all_of(values.begin(), values.end(), plain)) {
        for (const std::size_t runnerAt : {0, 1}) {
            RunnerMap map;
            bool fits = true;
            for (std::size_t k = 0; k + 1 < values.size() && fits; k += 2) {
                const std::optional<int> runner = PlainRunner(values[k + runnerAt]);
                const std::optional<std::string> value =
                    PlainValue(draft.out.kind, values[k + 1 - runnerAt]);
                fits =
                    runner && value &&
                    (!map.contains(*runner) || map[*runner] == Canonical(draft.out.kind, *value));
                if (fits) map[*runner] = Canonical(draft.out.kind, *value);
            }
            if (fits && map != TruthMap(draft)) draft.out.twoWays = true;
        }
    }
}

// "5 20 6 40 7 80": runner and value pairs of plain numbers, several a line, as a hurried
// thumb types them. Where values alone, values then runners or numbers over values read the
// same numbers as another field, the text reads two ways.
void WritePlainPairs(Draft& draft, Choices& choices) {
    const ListKind kind = draft.out.kind;
    FieldRules rules;
    rules.scratches = false;
    rules.wholeDollars = true;
    DrawField(draft, rules, choices);
    if (!IsBoard(kind) && choices.Percent(50)) {
        // A few runners from 3 on at small will pays, as "5 20 6 40" is typed: these read as
        // will pays alone too.
        draft.out.field = {};
        const std::size_t count = choices.Between(1, 6);
        for (std::size_t k = 0; k < count; ++k) {
            RunnerTruth& truth = draft.out.field[choices.Between(3, kRunnerCount)];
            const std::string dollars = std::to_string(choices.Between(3, 99));
            truth = {State::kValue, dollars, ParseLeadingNumber(dollars)};
        }
    }
    if (IsBoard(kind)) {  // whole odds, written as their number alone
        for (const int r : draft.Present()) {
            const std::string n = std::to_string(choices.Between(2, choices.Percent(70) ? 14 : 60));
            const Expected<BoardOdds> odds = ReadBoardOdds(n);
            draft.out.field[static_cast<std::size_t>(r)] = {State::kValue, odds->caption,
                                                            odds->toOne};
        }
    }
    const std::vector<int> runners = InOrder(draft.Present(), choices);
    const auto plain = [&](int r) {
        const RunnerTruth& t = draft.Truth(r);
        return IsBoard(kind) ? t.canonical.substr(0, t.canonical.find('-')) : t.canonical;
    };
    std::vector<std::vector<std::pair<int, std::string>>> lines;
    const bool oneLine = choices.Percent(40);
    for (std::size_t i = 0; i < runners.size();) {
        const std::size_t count =
            oneLine ? runners.size() : std::min(choices.Between(1, 4), runners.size() - i);
        lines.emplace_back();
        for (std::size_t k = 0; k < count; ++k, ++i) {
            lines.back().emplace_back(runners[i], plain(runners[i]));
        }
    }
    // Three or more rising runner numbers from runner 1, of any field a tote has, are a tote's,
    // never pairs: such lines are joined. Other rising numbers read as a tote's too, and the
    // readings are compared.
    const auto tote = [&](std::size_t k) {
        if (k + 1 >= lines.size()) return false;
        std::vector<int> numbers;
        for (const auto& [r, v] : lines[k]) {
            numbers.push_back(r);
            numbers.push_back(std::stoi(v));
        }
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            if (numbers[i] <= numbers[i - 1]) return false;
        }
        return numbers.back() <= kMostRunners && numbers.front() == 1;
    };
    bool join = false;
    for (std::size_t k = 0; k < lines.size(); ++k) join = join || tote(k);
    if (join) {
        std::vector<std::pair<int, std::string>> all;
        for (const auto& line : lines) all.insert(all.end(), line.begin(), line.end());
        lines = {all};
    }
    const std::string between = OneOf(choices, {" ", " ", "  "});
    std::vector<std::vector<std::string>> words;
    for (const auto& line : lines) {
        std::string text;
        std::vector<int> on;
        words.emplace_back();
        for (const auto& [r, v] : line) {
            text += (text.empty() ? "" : between) + std::to_string(r) + " " + v;
            words.back().push_back(std::to_string(r));
            words.back().push_back(v);
            on.push_back(r);
        }
        draft.lines.push_back(text);
        for (const int r : on)
            draft.at[static_cast<std::size_t>(r)].push_back(draft.lines.size() - 1);
    }
    draft.out.twoWays = OtherReadingFits(draft, words, false, draft.aloneTwoWays, between == "  ");
}

// "$24.60 1", "5-2 3": each value before its runner, one or several a line. Where the runner
// numbers are values too, values alone read the text as well: in a line of values each
// followed by a plain number, the number may be its value's runner, and proves no pair.
void WriteValuesBeforeRunners(Draft& draft, Choices& choices) {
    const ListKind kind = draft.out.kind;
    DrawField(draft, {}, choices);
    const std::vector<int> runners = InOrder(draft.Present(), choices);
    const bool oneALine = choices.Percent(60);
    bool aloneFits = runners.size() * 2 <= kRunnerCount;
    for (std::size_t i = 0; i < runners.size();) {
        const std::size_t count =
            oneALine ? 1 : std::min(choices.Between(1, 3), runners.size() - i);
        std::string line;
        std::vector<int> on;
        for (std::size_t k = 0; k < count; ++k, ++i) {
            const int r = runners[i];
            std::string value = ValueText(draft, r, choices, false, false);
            if (std::all_of(value.begin(), value.end(),
                            [](char c) { return c >= '0' && c <= '9'; }))
                value = IsBoard(kind) ? value + "-1" : "$" + value;
            const std::string runner =
                choices.Percent(15) ? "#" + std::to_string(r) : std::to_string(r);
            if (runner.front() == '#' || !PlainValue(kind, runner)) aloneFits = false;
            line += (line.empty() ? "" : OneOf(choices, {" ", "  "})) + value + " " + runner;
            on.push_back(r);
        }
        draft.lines.push_back(line);
        for (const int r : on)
            draft.at[static_cast<std::size_t>(r)].push_back(draft.lines.size() - 1);
    }
    draft.aloneTwoWays = aloneFits;
    // "12-1 3" a line, the same left every line: a Double's winner and runner with a will pay.
    if (IsBoard(kind) && draft.lines.size() >= 2) {
        std::optional<std::string> left;
        bool pairs = true;
        for (const std::string& line : draft.lines) {
            const std::size_t dash = line.find('-');
            const std::size_t blank = line.find(' ');
            const std::string first = line.substr(0, dash);
            const std::string second = dash < blank ? line.substr(dash + 1, blank - dash - 1) : "";
            pairs = pairs && dash < blank && blank != std::string::npos &&
                    line.find(' ', blank + 1) == std::string::npos && PlainRunner(first) &&
                    PlainRunner(second) && (!left || *left == first) && line[blank + 1] != '#';
            left = first;
        }
        // Such lines are a Double's will pays or odds, as what stands around them decides:
        // written with "/" ("12/1 3"), they are only odds.
        if (pairs) {
            for (std::string& line : draft.lines) line[line.find('-')] = '/';
        }
    }
}

// A probables grid: a will pay for each runner after each of several earlier winners, of
// which only one won. Refused whole, whichever won. A board is written as pairs a line.
void WriteProbablesGrid(Draft& draft, Choices& choices) {
    if (IsBoard(draft.out.kind)) return WritePairsALine(draft, choices);
    FieldRules rules;
    rules.scratches = false;
    DrawField(draft, rules, choices);
    const std::size_t winners = choices.Between(2, 4);
    const std::string mark = choices.Percent(30) ? "/" : "-";  // "1/2 $30" as "1-2 $30"
    std::vector<std::string> prefixes;
    for (std::size_t w = 1; w <= winners; ++w) {
        std::string prefix = std::to_string(w) + mark;
        if (draft.out.kind == ListKind::kPick3)
            prefix = std::to_string(choices.Between(1, 9)) + mark + prefix;
        prefixes.push_back(prefix);
    }
    for (const std::string& prefix : prefixes) {
        for (const int r : draft.Present()) {
            draft.Add(prefix + std::to_string(r) + " " + ValueText(draft, r, choices, false, false),
                      {r});
        }
    }
    draft.out.refused = true;
}

// "1  Catch 22  $24.60 (also eligible)": the runner, its name and its value in cells of their
// own with no heading, a note after some values.
void WriteNamedRows(Draft& draft, Choices& choices) {
    DrawField(draft, {}, choices);
    const bool tabbed = choices.Percent(40);
    for (const int r : InOrder(draft.Present(), choices)) {
        const std::string between = tabbed ? "\t" : OneOf(choices, {"  ", "   ", "    "});
        std::string line = std::to_string(r) + between + Name(r) + between;
        if (draft.Truth(r).state == State::kScratched && choices.Percent(40)) {
            line += OneOf(choices, {"(scratched)", "(SCR)", "(Scratched)"});
        } else {
            line += ValueText(draft, r, choices, false, true);
            if (choices.Percent(25)) {
                line += OneOf(choices, {" (also eligible)", " (1-1)", " (fav)", " (ML 5-2)"});
            }
        }
        draft.Add(line, {r});
    }
}

// A site's table: tabbed or padded with blanks, extra columns, names with digits.
void WriteTable(Draft& draft, Choices& choices) {
    if (choices.Percent(20)) draft.twoPlaces = 40;  // under the odds column's heading
    DrawField(draft, {}, choices);
    DrawCoupled(draft, choices);
    const bool board = IsBoard(draft.out.kind);
    const bool tabbed = choices.Percent(60);
    enum class Column { kRunner, kName, kValue, kMorningLine, kWeight, kJockey, kOtherWager };
    std::vector<Column> columns{Column::kRunner};
    if (choices.Percent(70)) columns.push_back(Column::kName);
    std::vector<Column> extra{Column::kValue};
    for (const Column c :
         {Column::kMorningLine, Column::kWeight, Column::kJockey, Column::kOtherWager}) {
        if ((c != Column::kOtherWager || !board) && choices.Percent(35)) extra.push_back(c);
    }
    for (std::size_t i = extra.size(); i > 1; --i) std::swap(extra[i - 1], extra[choices.Below(i)]);
    columns.insert(columns.end(), extra.begin(), extra.end());

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> heading;
    for (const Column c : columns) {
        switch (c) {
            case Column::kRunner:
                heading.push_back(OneOf(choices, {"#", "Pgm", "PP", "No."}));
                break;
            case Column::kName:
                heading.push_back(OneOf(choices, {"Horse", "Name", "Horse Name"}));
                break;
            case Column::kValue:
                heading.push_back(board
                                      ? OneOf(choices, {"Odds", "Win", "Tote", "Board", "Win Odds",
                                                        "Odds to 1", "Board Odds", "Tote Odds"})
                                      : WagerHeading(draft, choices));
                // Under a bare "Win", two places are a payoff's: decimal odds need "Odds".
                if (board && heading.back() == "Win") draft.twoPlaces = 0;
                break;
            case Column::kMorningLine:
                heading.push_back(OneOf(choices, {"ML", "M/L", "Morning Line"}));
                break;
            case Column::kWeight:
                heading.emplace_back("Wt");
                break;
            case Column::kJockey:
                heading.emplace_back("Jockey");
                break;
            case Column::kOtherWager:
                heading.push_back(draft.out.kind == ListKind::kPick3
                                      ? OneOf(choices, {"$2 DBL", "$1 PK4", "$.50 Pick 5"})
                                      : OneOf(choices, {"$1 PK3", "$.50 Pick 4", "$2 Exacta"}));
                break;
        }
    }
    rows.push_back(heading);

    std::vector<std::pair<std::string, int>> entries;  // runner word, runner; 0 for none
    for (int r = 1; r <= kRunnerCount; ++r) {
        const RunnerTruth& truth = draft.Truth(r);
        if (truth.state != State::kAbsent) {
            entries.emplace_back(std::to_string(r), r);
            if (draft.coupled[static_cast<std::size_t>(r)]) {
                entries.emplace_back(std::to_string(r) + "A", r);
            }
        } else if (r < 10 && choices.Percent(15)) {
            entries.emplace_back(std::to_string(r), -r);  // a row with an empty cell
        }
    }
    std::vector<int> rowRunners;
    std::vector<bool> rowMayBeUnclear;
    for (const auto& [word, r] : entries) {
        std::vector<std::string> row;
        bool doubled = false;
        for (const Column c : columns) {
            switch (c) {
                case Column::kRunner:
                    row.push_back(word);
                    break;
                case Column::kName:
                    row.push_back(Name(std::abs(r)));
                    break;
                case Column::kValue:
                    // An empty cell: nothing between tabs, or at the end of a padded row, where
                    // the row then has fewer cells than the heading ("2  Route 66").
                    row.push_back(r > 0 ? ValueText(draft, r, choices, true, false)
                                  : ((tabbed || c == columns.back()) && choices.Percent(50)) ? ""
                                                                                             : "-");
                    // "$24.60 (also eligible)": a note after the value, read past.
                    if (r > 0 && draft.Truth(r).state == State::kValue && choices.Percent(12)) {
                        row.back() += OneOf(choices, kNotes);
                    }
                    break;
                case Column::kMorningLine:
                    row.push_back(choices.Percent(30)
                                      ? "-"
                                      : WriteBoardOdds(DrawBoardOdds(choices), choices, false));
                    break;
                case Column::kWeight:
                    row.push_back(std::to_string(choices.Between(110, 126)));
                    break;
                case Column::kJockey:
                    row.emplace_back(OneOf(choices, kJockeys));
                    break;
                case Column::kOtherWager:
                    row.push_back(choices.Percent(20)
                                      ? (tabbed ? "" : "-")
                                      : "$" + DrawWillPay(choices, false).canonical);
                    break;
            }
        }
        // In a padded row, a plain number in the cell after the name's, "$" amounts after it.
        const auto name = std::find(columns.begin(), columns.end(), Column::kName);
        const auto after = static_cast<std::size_t>(name - columns.begin()) + 1;
        // "3  Route  66  $60": a name ending in digits with its last blank doubled, in a padded
        // row whose amounts are all written with "$" (else which number is the name's, no
        // reader can tell: "6  Route  66  5-2").
        const std::size_t blank =
            name == columns.end() ? std::string::npos : row[after - 1].rfind(' ');
        if (!tabbed && !board && blank != std::string::npos && after < row.size() &&
            IsPlainNumber(row[after - 1].substr(blank + 1)) && row[after].starts_with('$') &&
            std::all_of(
                row.begin() + static_cast<std::ptrdiff_t>(after), row.end(),
                [](const std::string& cell) { return cell.empty() || cell.starts_with('$'); }) &&
            choices.Percent(25)) {
            row[after - 1].insert(blank, " ");
            doubled = true;
        }
        const bool plainAfterName =
            !tabbed && name != columns.end() && after < row.size() && IsPlainNumber(row[after]) &&
            std::any_of(row.begin() + static_cast<std::ptrdiff_t>(after) + 1, row.end(),
                        [](const std::string& cell) { return cell.starts_with('$'); });
        rows.push_back(row);
        rowRunners.push_back(r);
        rowMayBeUnclear.push_back(doubled || plainAfterName);
    }
    if (choices.Percent(30))
        draft.Add(OneOf(choices, {"Race 5", "Belmont Park - Race 7", "Results"}));
    std::vector<std::size_t> widths(columns.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::string line;
        for (std::size_t i = 0; i < rows[k].size(); ++i) {
            if (tabbed) {
                line += (i ? "\t" : "") + rows[k][i];
            } else {
                line += rows[k][i];
                if (i + 1 < rows[k].size())
                    line += std::string(widths[i] - rows[k][i].size() + 2, ' ');
            }
        }
        if (k == 0) {
            draft.Add(line);
        } else {
            const int r = rowRunners[k - 1];
            draft.Add(line);
            if (r > 0) draft.at[static_cast<std::size_t>(r)].push_back(draft.lines.size() - 1);
            if (rowMayBeUnclear[k - 1]) draft.mayBeUnclearLines.push_back(draft.lines.size() - 1);
        }
    }
}

// "# Horse $2 DBL $1 PK3" over "1 Catch 22 $24.60 $120.50": a table with one blank between
// all its words, as some sites copy one. A plain number after a name's word ("2 Route 66",
// "3 Big Red 8") may be the name's own or the row's first value: that row is unclear.
void WriteSpacedTable(Draft& draft, Choices& choices) {
    if (choices.Percent(20)) draft.twoPlaces = 40;  // under the odds column's heading
    DrawField(draft, {}, choices);
    DrawCoupled(draft, choices);
    const bool board = IsBoard(draft.out.kind);
    const bool named = choices.Percent(80);
    // Another pool's will pays (a board's one text heads its odds alone).
    const bool other = !board && choices.Percent(40);
    const bool otherFirst = other && choices.Percent(50);
    std::string heading = OneOf(choices, {"#", "Pgm", "PP"});
    if (named) heading += " Horse";
    const std::string value =
        board ? OneOf(choices, {"Odds", "Win", "Tote", "Board", "Win Odds", "Odds to 1"})
              : WagerHeading(draft, choices, "", other);
    if (board && value == "Win") draft.twoPlaces = 0;  // two places under it are payoffs
    const std::string otherColumn =
        board ? OneOf(choices, {"ML", "M/L"})
              : (draft.out.kind == ListKind::kPick3 ? OneOf(choices, {"$2 DBL", "$1 Daily Double"})
                                                    : OneOf(choices, {"$1 PK3", "$1 Pick 3"}));
    if (otherFirst) heading += " " + otherColumn;
    heading += " " + value;
    if (other && !otherFirst) heading += " " + otherColumn;
    if (choices.Percent(30)) draft.Add(OneOf(choices, {"Race 5", "Results"}));
    draft.Add(heading);
    for (int r = 1; r <= kRunnerCount; ++r) {
        const RunnerTruth& truth = draft.Truth(r);
        const bool empty = truth.state == State::kAbsent;
        if (empty && (r >= 10 || !choices.Percent(15))) continue;  // a row with "-"
        const auto row = [&](const std::string& runner) {
            std::vector<std::string> cells;
            const auto otherCell = [&] {
                if (choices.Percent(30)) return std::string("-");
                return board ? WriteBoardOdds(DrawBoardOdds(choices), choices, false)
                             : "$" + DrawWillPay(choices, false).canonical;
            };
            if (otherFirst) cells.push_back(otherCell());
            cells.push_back(empty ? "-" : ValueText(draft, r, choices, false, false));
            const bool unclear = named && IsPlainNumber(cells.front());
            if (!empty && truth.state == State::kValue && choices.Percent(15)) {
                cells.back() += OneOf(choices, kNotes);
            }
            if (other && !otherFirst) cells.push_back(otherCell());
            std::string line = runner;
            if (named) line += " " + Name(r);
            for (const std::string& cell : cells) line += " " + cell;
            if (empty) {
                draft.Add(line);
            } else {
                draft.Add(line, {r});
            }
            if (unclear) draft.unclearLines.push_back(draft.lines.size() - 1);
        };
        row(std::to_string(r));
        if (!empty && draft.coupled[static_cast<std::size_t>(r)]) row(std::to_string(r) + "A");
    }
}

// "1 2 3 4 5 6" over "5-2 9-2 6-1 8-1 12 20", in blocks, single blanks or padded, coupled
// entries among the numbers ("4 5 5A 6").
void WriteNumbersOverValues(Draft& draft, Choices& choices) {
    FieldRules rules;
    rules.least = 3;
    DrawField(draft, rules, choices);
    DrawCoupled(draft, choices);
    const std::vector<int> runners = draft.Present();
    const bool padded = choices.Percent(50);
    std::vector<std::size_t> blocks{runners.size()};
    if (runners.size() >= 8 && choices.Percent(60)) {
        const std::size_t first = choices.Between(3, runners.size() - 3);
        blocks = {first, runners.size() - first};
    }
    // Numbers from runner 1, a coupled entry or numbers in cells of their own are a tote's
    // only; others are pairs too, runner or value first, and then spaced odds ("4 - 1") are
    // not written: their left may be a runner as well.
    bool whole = padded || std::any_of(runners.begin(), runners.end(), [&](int r) {
                     return draft.coupled[static_cast<std::size_t>(r)];
                 });
    for (std::size_t at = 0, k = 0; k < blocks.size(); at += blocks[k++]) {
        whole = whole || runners[at] == 1;
    }
    std::size_t i = 0;
    const RunnerMap truth = TruthMap(draft);
    std::vector<std::vector<std::pair<std::string, std::optional<std::string>>>> units;
    for (const std::size_t count : blocks) {
        // A coupled entry stands after its number, as a tote writes it ("5 5A 6"), with the
        // same value written again.
        std::vector<std::string> numbers, values;
        for (std::size_t k = 0; k < count; ++k) {
            const int r = runners[i + k];
            numbers.push_back(std::to_string(r));
            values.push_back(ValueText(draft, r, choices, whole, false));
            if (draft.coupled[static_cast<std::size_t>(r)]) {
                numbers.push_back(std::to_string(r) + "A");
                values.push_back(ValueText(draft, r, choices, whole, false));
            }
        }
        std::string over, under;
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const std::size_t width = std::max(numbers[k].size(), values[k].size()) + 2;
            over += numbers[k];
            under += values[k];
            if (k + 1 < numbers.size()) {
                over += padded ? std::string(width - numbers[k].size(), ' ') : " ";
                under += padded ? std::string(width - values[k].size(), ' ') : " ";
            }
        }
        std::vector<int> on(runners.begin() + static_cast<std::ptrdiff_t>(i),
                            runners.begin() + static_cast<std::ptrdiff_t>(i + count));
        // As pairs, a number is a plain value, and a value written is the one its runner has.
        units.emplace_back();
        for (const std::string& n : numbers) units.back().push_back({n, std::nullopt});
        units.emplace_back();
        for (std::size_t k = 0; k < values.size(); ++k) {
            const int r = std::stoi(numbers[k]);  // "5A" is runner 5's
            units.back().push_back({values[k], truth.at(r)});
        }
        draft.lines.push_back(over);
        draft.lines.push_back(under);
        for (const int r : on) {
            draft.at[static_cast<std::size_t>(r)].push_back(draft.lines.size() - 2);
            draft.at[static_cast<std::size_t>(r)].push_back(draft.lines.size() - 1);
        }
        i += count;
    }
    if (whole) return;
    for (const std::size_t runnerAt : {0, 1}) {
        RunnerMap map;
        bool fits = true;
        for (const auto& line : units) {
            fits = fits && line.size() % 2 == 0;
            for (std::size_t k = 0; k < line.size() && fits; k += 2) {
                const std::optional<int> runner = PlainRunner(line[k + runnerAt].first);
                const auto& [text, canonical] = line[k + 1 - runnerAt];
                std::optional<std::string> value = canonical;
                if (!value) {
                    value = PlainValue(draft.out.kind, text);
                    if (value) value = Canonical(draft.out.kind, *value);
                }
                fits = runner && value;
                if (!fits) break;
                const auto [at, fresh] = map.try_emplace(*runner, *value);
                fits = fresh || at->second == *value;
            }
        }
        draft.out.twoWays = draft.out.twoWays || (fits && map != truth);
    }
}

// A runner's record on a few lines: its number (with its name, or the name below), perhaps
// its jockey, and its value.
void WriteRecords(Draft& draft, Choices& choices) {
    DrawField(draft, {}, choices);
    const bool nameBeside = choices.Percent(40);
    // "4" over "$24.60": a runner's number on a line of its own, then its value, no name.
    const bool unnamed = !nameBeside && choices.Percent(30);
    const std::string mark = OneOf(choices, {"", "", "#", "."});
    // The runners' numbers are values too: values alone take every line unless one is not.
    bool aloneFits = mark.empty() && unnamed && draft.Present().size() * 2 <= kRunnerCount;
    // A blank line between a bare number and its value parts them: none is put inside a record.
    draft.noBlanks = draft.noBlanks || unnamed;
    for (const int r : draft.Present()) {
        const std::string number =
            (mark == "#" ? "#" : "") + std::to_string(r) + (mark == "." ? "." : "");
        if (unnamed) {
            aloneFits = aloneFits && PlainValue(draft.out.kind, number).has_value();
            if (!draft.lines.empty() && draft.lines.back().empty()) aloneFits = false;
            draft.Add(number, {r});
            // No spaced odds: "12 - 1" under "1." reads as runner 12 at even money too.
            draft.Add(ValueText(draft, r, choices, false, false), {r});
            if (choices.Percent(20)) draft.Add("");
            continue;
        }
        if (nameBeside) {
            draft.Add(number + " " + Name(r), {r});
        } else {
            draft.Add(number, {r});
            draft.Add(Name(r), {r});
        }
        if (choices.Percent(30)) draft.Add(OneOf(choices, kJockeys), {r});
        draft.Add(ValueText(draft, r, choices, true, false), {r});
        if (choices.Percent(20)) draft.Add("");
    }
    draft.aloneTwoWays = aloneFits;
    if (unnamed) {
        // "3" / "12", a blank, "4" / "4": a column of runner numbers, then theirs, as well.
        std::vector<std::string> written;
        std::copy_if(draft.lines.begin(), draft.lines.end(), std::back_inserter(written),
                     [](const std::string& line) { return !line.empty(); });
        MarkNumbersThenValues(draft, written);
    }
}

// Tallyrun's own copy (tab-separated) or command-line output (aligned).
void WriteOwn(Draft& draft, Choices& choices, bool aligned) {
    const bool board = IsBoard(draft.out.kind);
    FieldRules rules;
    rules.scratches = false;  // the copy has no row for a runner without a will pay
    rules.wholeDollars = draft.out.kind == ListKind::kDailyDouble;  // the window's dollars
    DrawField(draft, rules, choices);
    const bool pick3 = draft.out.kind == ListKind::kPick3 || (board && choices.Percent(50));
    std::array<double, kRunnerCount + 1> willPays{};
    std::array<std::optional<BoardOdds>, kRunnerCount + 1> odds;
    for (int r = 1; r <= kRunnerCount; ++r) {
        const RunnerTruth& truth = draft.Truth(r);
        const auto slot = static_cast<std::size_t>(r);
        if (!board) {
            willPays[slot] = truth.value;
        } else if (truth.state == State::kValue) {
            odds[slot] = ReadBoardOdds(truth.canonical).value_or_none();
            willPays[slot] = DrawWillPay(choices, !pick3).value;
        } else if (r < 12 && choices.Percent(15)) {
            willPays[slot] = DrawWillPay(choices, !pick3).value;  // shows "-" as its board odds
        }
    }
    BookOptions options;
    options.adjust = choices.Percent(40);
    options.betLines = choices.Percent(40);
    options.reading = choices.Percent(30) ? OddsReading::kStraightParlay : OddsReading::kProjected;
    const auto payoff = [&choices] { return static_cast<float>(choices.Between(21, 400)) / 10; };
    const int unit = DrawUnit(draft, choices);
    TextTable table;
    if (pick3) {
        Pick3State state;
        state.P3WagerUnit = kPick3Units[static_cast<std::size_t>(board ? 4 : unit) - 1];
        state.P3Leg1WinPay = payoff();
        state.P3Leg2WinPay = payoff();
        state.P3PercentTarget = static_cast<float>(choices.Between(10, 200)) / 100;
        for (std::size_t r = 1; r <= kRunnerCount; ++r) {
            state.P3WillPay[r] = static_cast<float>(willPays[r]);
        }
        table = OddsTableOf(state, options);
    } else {
        DailyDoubleState state;
        state.DDWagerUnit = static_cast<std::int16_t>(board ? 2 : unit);
        state.DDLeg1WinPay = payoff();
        state.DDPercentTarget = static_cast<float>(choices.Between(10, 200)) / 100;
        for (std::size_t r = 1; r <= kRunnerCount; ++r) {
            state.DDWillPay[r] = static_cast<std::int16_t>(willPays[r]);
        }
        table = OddsTableOf(state, options);
    }
    if (!board) draft.out.unitOption = unit;
    // A board's own output without its columns holds no board odds: it is refused.
    const bool boardColumns = board ? choices.Percent(80) : choices.Percent(30);
    if (boardColumns) AddBoardColumns(table, CompareWithBoard(willPays, odds), odds);
    if (board && !boardColumns) draft.out.refused = true;
    const std::string text = aligned ? ToAligned(table) : ToTabSeparated(table);
    std::size_t start = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (row >= 2 && row + 1 < table.size()) {
            draft.Add(line, {std::stoi(table[row].front())});
        } else {
            draft.Add(line);
        }
    }
}

// A results chart: the win, place and show payoffs of the race's first three ("#  Horse  Win
// Place  Show", the second's win cell empty), tabbed or padded. It holds no will pays and no
// board odds, and is refused whole as payoffs.
void WriteWinPlaceShow(Draft& draft, Choices& choices) {
    const bool board = IsBoard(draft.out.kind);
    // Padded or tabbed; a board's heading read as one text too ("# Horse Win Place Show").
    const std::size_t layout = choices.Below(board ? 3 : 2);
    const std::string gap = layout == 0 ? "\t" : layout == 1 ? "   " : " ";
    const bool named = layout == 2 || choices.Percent(70);
    const bool show = choices.Percent(80);
    const std::string unit = choices.Percent(25) ? "$2 " : "";
    std::vector<std::string> heading{OneOf(choices, {"#", "Pgm", "PP", "No."})};
    if (named) heading.push_back(OneOf(choices, {"Horse", "Name", "Horse Name"}));
    const std::size_t values = show ? 3 : 2;
    for (const char* column : {"Win", "Place", "Show"}) {
        if (heading.size() < values + (named ? 2 : 1)) heading.push_back(unit + column);
    }
    std::vector<std::vector<std::string>> rows{heading};
    // The first three of runners 1 to 14, none twice (drawn from those left: a choice may
    // give 0 every time).
    std::vector<int> left(kRunnerCount);
    std::iota(left.begin(), left.end(), 1);
    std::vector<int> order;
    for (std::size_t place = 0; place < values; ++place) {
        const auto at = static_cast<std::ptrdiff_t>(choices.Below(left.size()));
        order.push_back(left[static_cast<std::size_t>(at)]);
        left.erase(left.begin() + at);
    }
    const bool dollars = choices.Percent(40);
    for (std::size_t place = 0; place < values; ++place) {
        std::vector<std::string> row{std::to_string(order[place])};
        if (named) row.emplace_back(Name(order[place]));
        // A payoff from $2.10, falling from win to show: "8.40", "$4.20".
        std::size_t cents = choices.Between(420, 4000);
        for (std::size_t k = 0; k < values; ++k) {
            const std::string amount =
                (dollars ? "$" : "") + FormatFixed2(static_cast<double>(cents) / 100);
            row.push_back(k < place ? "" : amount);
            cents = std::max<std::size_t>(210, cents / 2 + choices.Below(40));
        }
        rows.push_back(row);
    }
    std::vector<std::size_t> widths(heading.size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) line += gap;
            line += row[i];
            if (layout == 1 && i + 1 < row.size())
                line += std::string(widths[i] - row[i].size(), ' ');
        }
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        draft.Add(line);
    }
    draft.out.refused = true;
    draft.out.refusedFor = {board ? "looks like win, place and show payoffs"
                                  : "looks like win, place and show payoffs, not will pays"};
}

// Another wager's winners or payoff among the lines of its day ("$2 Exacta (3-5) $45.20",
// "Winners: 3-1-5-1", "$1 Pick 4 (3-1-5-1) $1,410.20", "Carryover $12,345") above or below the
// will pays (or the board), written a runner a line with its value in a form of its own
// ("$24", "5-2"). A line naming another wager is a heading of that wager's, and refuses the
// text; so do bare winners of another count, or money on a board; winners named as such and a
// jackpot's or carryover's amount without a wager are reported, and the rest read.
void WriteOtherWagersLines(Draft& draft, Choices& choices) {
    const ListKind kind = draft.out.kind;
    const bool board = IsBoard(kind);
    DrawField(draft, {}, choices);
    std::vector<std::string> list;
    std::vector<int> runners = InOrder(draft.Present(), choices);
    for (const int r : runners) {
        std::string value = ValueText(draft, r, choices, false, false);
        if (IsPlainNumber(value)) value = board ? value + "-1" : "$" + value;
        // "3.57" beside its runner is also two runners' odds alone: written as its caption.
        if (board && ShortDecimalOdds(value)) value = *ShortDecimalOdds(value);
        std::string line = std::to_string(r);
        line += OneOf(choices, {" ", " ", "  ", "\t"});
        list.push_back(line + value);
    }
    // The winners of `count` legs, or an exotic's first `count` finishers, none twice running
    // ("3-5", never "5-5": a Double's winner and its own runner, "1-1", is a will pay).
    const auto winners = [&choices](std::size_t count) {
        std::string text;
        std::size_t last = 0;
        for (std::size_t k = 0; k < count; ++k) {
            std::size_t next = choices.Between(1, 11);
            if (next >= last && last != 0) ++next;
            text += (k ? "-" : "") + std::to_string(next);
            last = next;
        }
        return text;
    };
    const auto payoff = [&choices] {
        std::string whole = std::to_string(choices.Between(12, 4800));
        if (whole.size() > 3) whole.insert(whole.size() - 3, ",");
        return "$" + whole + "." + std::to_string(choices.Between(10, 99));
    };
    const char* const refusedAsOther =
        kind == ListKind::kPick3 ? "names no Pick-3 column" : "names no Daily Double column";
    // Each line, the reason it refuses the text for (none where it is reported), and whether it
    // names another wager, as a heading of that wager's list.
    struct Other {
        std::string text;
        const char* why = nullptr;
        bool named = false;
        bool doubles = false;  // an Exacta's bare line
    };
    std::vector<Other> others;
    const std::size_t count = choices.Between(1, 2);
    for (std::size_t k = 0; k < count; ++k) {
        switch (choices.Below(5)) {
            case 0: {  // another pool's payoff, named
                static constexpr std::array<std::pair<const char*, std::size_t>, 6> kPools{
                    {{"Exacta", 2},
                     {"Quinella", 2},
                     {"Trifecta", 3},
                     {"Superfecta", 4},
                     {"Pick 4", 4},
                     {"Pick 6", 6}}};
                const auto& [pool, legs] = OneOf(choices, kPools);
                const std::string unit = OneOf(choices, {"$2 ", "$1 ", "$.50 ", ""});
                const std::string numbers = winners(legs);
                others.push_back({unit + pool + " " +
                                      (choices.Percent(50) ? "(" + numbers + ")" : numbers) +
                                      OneOf(choices, {" ", " paid ", "  "}) + payoff(),
                                  board ? "look like will pays" : refusedAsOther, true});
                break;
            }
            case 1: {  // a jackpot or a carryover, with its wager or without
                const bool named = choices.Percent(50);
                others.push_back(
                    {(named ? OneOf(choices, {"Pick 6 ", "Pick 5 ", "Rainbow Pick 6 "}) : "") +
                         OneOf(choices, {"Jackpot", "Carryover", "Carryover:"}) + " " + payoff(),
                     board   ? "look like will pays"
                     : named ? refusedAsOther
                             : nullptr,
                     named});
                break;
            }
            case 2:  // the winners named as such
                others.push_back({OneOf(choices, {"Winners: ", "Winners ", "Winning numbers: "}) +
                                  winners(choices.Between(2, 6))});
                break;
            case 3: {  // a Pick-4's (or Pick-5's) winners bare, with their payoff or without
                const bool paid = choices.Percent(50);
                others.push_back({winners(choices.Between(4, 5)) + (paid ? " " + payoff() : ""),
                                  !board ? "earlier winners in"
                                  : paid ? "look like will pays"
                                         : nullptr});
                break;
            }
            default:  // an Exacta's numbers and payoff bare: a Double's form on the Pick-3
                others.push_back({winners(2) + " " + payoff(),
                                  board                      ? "look like will pays"
                                  : kind == ListKind::kPick3 ? "names one earlier winner"
                                                             : nullptr,
                                  false, true});
        }
    }
    // A title of the tab's own wager ("Daily Double Will Pays") at the top, or between the
    // lines above the list and the list.
    const bool titled = !board && choices.Percent(30);
    const bool titleFirst = choices.Percent(50);
    // An Exacta's bare line is a Double's own form ("8-1 $250.45": a winner and runner 1),
    // taken as a will pay under a Double's title: it is written below a Double's list only.
    const bool doublesForm =
        kind == ListKind::kDailyDouble &&
        std::any_of(others.begin(), others.end(), [](const Other& o) { return o.doubles; });
    const bool above = !doublesForm && choices.Percent(50);
    const std::string title =
        titled
            ? WagerHeading(draft, choices, OneOf(choices, {" Will Pays", "", " will pays"}).c_str())
            : "";
    if (titled && (titleFirst || !above)) draft.Add(title);
    if (above) {
        for (const Other& line : others) draft.Add(line.text);
    }
    if (titled && !titleFirst && above) draft.Add(title);
    for (std::size_t i = 0; i < list.size(); ++i) draft.Add(list[i], {runners[i]});
    if (!above) {
        for (const Other& line : others) draft.Add(line.text);
    }
    std::set<std::string> why;  // the refusals the lines give; none where the list is read
    for (const Other& line : others) {
        // Below the title and the list, a line naming another wager heads that wager's lines
        // and is reported; what follows it is its wager's. Above a title, lines are no list's.
        if (titled && !above && line.named) break;
        if (titled && above && !titleFirst) break;
        if (line.why) why.insert(line.why);
    }
    draft.out.refused = !why.empty();
    draft.out.refusedFor.assign(why.begin(), why.end());
}

// "4" / "5" / "6" over "$24" / "$30" / "$40": a column of runner numbers copied, then the
// column of their values, one a line. Values in a form no runner number has ("$24", "24.60",
// "5-2", SCR), the numbers in any order; or all plain ("24", "5" for 5-1), the numbers rising.
// Values alone take such a text too where every number is a value and the runners stay within
// 14, and the text reads two ways; so it does, plain, where the lines are also records of
// rising runners over their values ("2" / "5" / "3" / "8").
void WriteNumbersThenValues(Draft& draft, Choices& choices) {
    const ListKind kind = draft.out.kind;
    const bool plain = choices.Percent(50);
    FieldRules rules;
    rules.least = 2;
    rules.scratches = !plain;
    rules.wholeDollars = plain;
    DrawField(draft, rules, choices);
    if (plain && IsBoard(kind)) {  // whole odds, written as their number alone
        for (const int r : draft.Present()) {
            const std::string n = std::to_string(choices.Between(2, choices.Percent(70) ? 14 : 60));
            const Expected<BoardOdds> odds = ReadBoardOdds(n);
            draft.out.field[static_cast<std::size_t>(r)] = {State::kValue, odds->caption,
                                                            odds->toOne};
        }
    }
    const std::vector<int> runners = plain ? draft.Present() : InOrder(draft.Present(), choices);
    const auto digits = [](const std::string& w) {
        return !w.empty() &&
               std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::vector<std::string> column;
    for (const int r : runners) column.push_back(std::to_string(r));
    for (const int r : runners) {
        const RunnerTruth& truth = draft.Truth(r);
        std::string value;
        if (plain) {
            value = IsBoard(kind) ? truth.canonical.substr(0, truth.canonical.find('-'))
                                  : truth.canonical;
        } else {
            value = ValueText(draft, r, choices, false, false);
            if (digits(value)) value = IsBoard(kind) ? value + "-1" : "$" + value;
        }
        column.push_back(value);
    }
    for (std::size_t i = 0; i < column.size(); ++i) {
        if (i < runners.size()) {
            draft.Add(column[i]);
        } else {
            draft.Add(column[i], {runners[i - runners.size()]});
        }
    }
    // Blank lines are read past by this reading and by records, but stop values alone.
    draft.noBlanks = true;
    const bool aloneFits = column.size() <= kRunnerCount &&
                           std::all_of(column.begin(), column.end(), [&](const std::string& w) {
                               return !digits(w) || PlainValue(kind, w).has_value();
                           });
    bool records = plain;
    RunnerMap recorded;
    for (std::size_t i = 0; i + 1 < column.size() && records; i += 2) {
        const std::optional<int> runner = PlainRunner(column[i]);
        const std::optional<std::string> value = PlainValue(kind, column[i + 1]);
        records = runner && (i == 0 || *runner > *PlainRunner(column[i - 2])) && value;
        if (records) recorded[*runner] = Canonical(kind, *value);
    }
    // Records that give each runner the same ("1" / "3" / "3" / "18") are the same reading.
    draft.out.twoWays = aloneFits || (records && recorded != TruthMap(draft));
}

// --- dressing -------------------------------------------------------------------------------

// A heading of the list's one column above a list without one: "$2 Double will pays", "Odds".
void AddHeading(Draft& draft, Choices& choices) {
    std::string heading =
        IsBoard(draft.out.kind)
            ? OneOf(choices, {"Odds", "Tote", "ODDS"})
            : WagerHeading(draft, choices,
                           OneOf(choices, {" will pays", "", " Will Pays"}).c_str());
    bool unnamed = false;
    if (!IsBoard(draft.out.kind) && choices.Percent(20)) {
        // A will pay's column that names no wager, with the unit or without.
        unnamed = true;
        draft.out.unitOption.reset();
        heading = OneOf(choices, {"Will Pays", "WILL PAY", "Will Pay"});
        if (choices.Percent(50)) {
            const int unit = DrawUnit(draft, choices);
            draft.out.unitOption = unit;
            const double dollars = draft.out.kind == ListKind::kDailyDouble
                                       ? kDailyDoubleUnits[static_cast<std::size_t>(unit - 1)]
                                       : kPick3Units[static_cast<std::size_t>(unit - 1)];
            heading = "$" +
                      (dollars < 1 ? FormatFixed2(dollars).substr(1) : PlainNumberText(dollars)) +
                      " " + heading;
        }
    }
    if (!IsBoard(draft.out.kind) && !unnamed && choices.Percent(20)) {
        // A track's or race's words before the wager, which a heading reads past.
        heading = OneOf(choices, {"Belmont Park", "Saratoga Race 9", "Late Card", "Aqueduct"}) +
                  " " + heading;
    }
    if (!IsBoard(draft.out.kind) && choices.Percent(20)) {
        // Its words parted by two blanks or a tab, as a site's padded title: read the same.
        const std::string gap = choices.Percent(50) ? "  " : "\t";
        std::string spaced;
        for (const char c : heading) spaced += c == ' ' ? gap : std::string(1, c);
        heading = spaced;
    }
    draft.lines.insert(draft.lines.begin(), heading);
    for (auto& lines : draft.at) {
        for (std::size_t& line : lines) ++line;
    }
}

// `from` to `to`: the writer's lines, between which a blank line parts values alone.
std::string Dress(Draft& draft, Choices& choices, std::size_t from, std::size_t to) {
    if (choices.Percent(20)) {
        draft.Add(OneOf(choices, {"Odds subject to change.", "Post time 4:30 PM",
                                  "Race 5, 6 furlongs, turf", "Will pays as of 3:58"}));
    }
    // Blank lines between any two, no-break spaces for blanks, CRLF, a byte-order mark.
    std::vector<std::size_t> moved(draft.lines.size());
    std::vector<std::string> lines;
    const bool blanks = choices.Percent(30);
    bool parted = false;
    for (std::size_t i = 0; i < draft.lines.size(); ++i) {
        const bool between = i > from && i < to;
        if (blanks && !(between && draft.noBlanks) && choices.Percent(20)) {
            lines.emplace_back(choices.Percent(50) ? "" : "   ");
            parted = parted || between;
        }
        moved[i] = lines.size();
        lines.push_back(draft.lines[i]);
    }
    if (choices.Percent(15)) {
        for (std::string& line : lines) {
            for (std::size_t at = line.find(' '); at != std::string::npos;
                 at = line.find(' ', at)) {
                if (choices.Percent(40)) {
                    line.replace(at, 1, "\xC2\xA0");
                    at += 2;
                } else {
                    ++at;
                }
            }
        }
    }
    for (int r = 1; r <= kRunnerCount; ++r) {
        for (const std::size_t line : draft.at[static_cast<std::size_t>(r)]) {
            draft.out.linesOf[static_cast<std::size_t>(r)].push_back(static_cast<int>(moved[line]) +
                                                                     1);
        }
    }
    // What phones and web pages put in: other dashes between odds, full-width and
    // Arabic-Indic digits, and characters that take no room.
    const bool dashes = choices.Percent(10);
    const bool digits = choices.Percent(10);
    const bool invisible = choices.Percent(10);
    for (std::string& line : lines) {
        std::string dressed;
        for (const char c : line) {
            if (invisible && static_cast<unsigned char>(c) < 0x80 && choices.Percent(10)) {
                dressed += OneOf(choices, {"\xE2\x80\x8B", "\xE2\x80\x8E", "\xE2\x80\x8F",
                                           "\xC2\xAD", "\xE2\x80\x8D", "\xE2\x81\xA0"});
            }
            if (dashes && c == '-' && choices.Percent(50)) {
                dressed += OneOf(choices, {"\xE2\x80\x93", "\xE2\x88\x92", "\xE2\x80\x92"});
            } else if (digits && c >= '0' && c <= '9' && choices.Percent(40)) {
                const auto d = static_cast<unsigned char>(c - '0');
                switch (choices.Below(3)) {
                    case 0:
                        dressed += "\xEF\xBC";
                        dressed += static_cast<char>(0x90 + d);
                        break;
                    case 1:
                        dressed += "\xD9";
                        dressed += static_cast<char>(0xA0 + d);
                        break;
                    default:
                        dressed += "\xDB";
                        dressed += static_cast<char>(0xB0 + d);
                }
            } else {
                dressed += c;
            }
        }
        line = dressed;
    }
    if (draft.aloneTwoWays && !parted) draft.out.twoWays = true;
    draft.out.parted = draft.aloneIsTruth && parted;
    const std::string end = choices.Percent(25) ? "\r\n" : "\n";
    std::string text = choices.Percent(15) ? "\xEF\xBB\xBF" : "";
    for (const std::string& line : lines) text += line + end;
    return text;
}

// The layouts, and whether a heading of the list's one column may stand above them (a table
// and the program's own texts have headings of their own).
struct Writer {
    const char* name;
    void (*write)(Draft&, Choices&);
    bool headed;
};
constexpr std::array<Writer, 16> kWriters{{
    {"pairs a line", WritePairsALine, true},
    {"several a line", WriteSeveralALine, true},
    {"values alone", WriteValuesAlone, true},
    {"table", WriteTable, false},
    {"single-spaced table", WriteSpacedTable, false},
    {"numbers over values", WriteNumbersOverValues, true},
    {"records", WriteRecords, true},
    {"own copy", [](Draft& draft, Choices& choices) { WriteOwn(draft, choices, false); }, false},
    {"own output", [](Draft& draft, Choices& choices) { WriteOwn(draft, choices, true); }, false},
    {"plain pairs", WritePlainPairs, true},
    {"values before runners", WriteValuesBeforeRunners, true},
    {"probables grid", WriteProbablesGrid, true},
    {"named rows", WriteNamedRows, true},
    {"win, place and show", WriteWinPlaceShow, false},
    {"other wagers' lines", WriteOtherWagersLines, false},
    {"numbers then values", WriteNumbersThenValues, true},
}};

}  // namespace

Generated Generate(ListKind kind, Choices& choices) {
    Draft draft;
    draft.out.kind = kind;
    const Writer& writer = kWriters[choices.Below(kWriters.size())];
    draft.out.writer = writer.name;
    writer.write(draft, choices);
    const std::size_t written = draft.lines.size();
    const bool heading = writer.headed && choices.Percent(25);
    if (heading) AddHeading(draft, choices);
    // Numbers over values know their own readings: a tote's numbers in cells are never pairs.
    if (IsBoard(kind) && writer.headed && !heading && writer.write != WriteNumbersOverValues) {
        MarkDecimalTwoWays(draft);
    }
    const std::size_t from = draft.lines.size() - written;
    // Two places with a last 0 and no heading: will pays pasted by mistake, or decimal odds.
    if (draft.wroteTwoPlaces && writer.headed && !heading) draft.out.refused = true;
    draft.out.text = Dress(draft, choices, from, from + written);
    const auto among = [](const std::vector<std::size_t>& lines, std::size_t line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        const std::vector<std::size_t>& at = draft.at[r];
        if (at.empty()) continue;
        draft.out.unclear[r] = std::all_of(at.begin(), at.end(), [&](std::size_t line) {
            return among(draft.unclearLines, line);
        });
        draft.out.mayBeUnclear[r] = std::any_of(at.begin(), at.end(), [&](std::size_t line) {
            return among(draft.unclearLines, line) || among(draft.mayBeUnclearLines, line);
        });
    }
    return std::move(draft.out);
}

ReadBack CheckReadBack(const Generated& generated) {
    std::array<std::optional<std::string>, kRunnerCount + 1> taken;  // value, "" for a scratch
    std::vector<ReportedLine> reported;
    std::optional<int> unitOption;
    if (IsBoard(generated.kind)) {
        const BoardList list = ReadBoardList(generated.text);
        for (std::size_t r = 0; r <= kRunnerCount; ++r) {
            if (list.scratched[r]) taken[r] = "";
            if (list.odds[r]) taken[r] = list.odds[r]->caption;
        }
        reported = list.reported;
    } else {
        const WillPayList list = ReadWillPayList(generated.text, WagerOf(generated.kind));
        for (std::size_t r = 0; r <= kRunnerCount; ++r) {
            if (list.amounts[r]) {
                taken[r] = ParseLeadingNumber(*list.amounts[r]) == 0 ? "" : *list.amounts[r];
            }
        }
        reported = list.reported;
        unitOption = list.unitOption;
    }
    const bool refusedWhole =
        std::none_of(taken.begin(), taken.end(), [](const auto& t) { return t.has_value(); }) &&
        !reported.empty();
    std::string wrong;
    const auto fault = [&wrong](const std::string& what) { wrong += what + "\n"; };
    const bool twoWays = std::any_of(reported.begin(), reported.end(), [](const ReportedLine& l) {
        return l.why.find(" ways: ") != std::string::npos;
    });
    const auto report = [&] {
        return "written as " + generated.writer + ":\n" + generated.text + "---\n" + wrong +
               "reported: " + SummarizeReported(reported, 20);
    };
    if (generated.twoWays || generated.refused) {
        if (!refusedWhole) fault("read, though it must be refused whole");
        if (generated.twoWays && !twoWays) fault("not refused as reading two ways");
        if (!generated.refusedFor.empty() &&
            std::none_of(reported.begin(), reported.end(), [&](const ReportedLine& l) {
                return std::any_of(
                    generated.refusedFor.begin(), generated.refusedFor.end(),
                    [&](const std::string& why) { return l.why.find(why) != std::string::npos; });
            })) {
            fault("refused for another reason than \"" + generated.refusedFor.front() + "\"");
        }
        return wrong.empty() ? ReadBack{"", true} : ReadBack{report(), false};
    }
    // A parted text is one that no reading takes whole: where another reading takes what is
    // left of it ("12" / "12" after the blank line as a runner over its odds), the readers
    // cannot tell which holds and refuse it whole, which moves no value either.
    if (twoWays && !(generated.parted && refusedWhole)) {
        fault("refused as reading two ways, though one reading fits");
    }
    bool whole = true;
    const bool partedWhole = generated.parted;  // checked once the runners are
    if (taken[0]) fault("runner 0 taken");
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        const RunnerTruth& truth = generated.field[r];
        const std::string runner = "runner " + std::to_string(r);
        if (taken[r] && generated.unclear[r]) {
            fault(runner + " taken as \"" + *taken[r] +
                  "\", though a plain number after its name may be the name's");
            continue;
        }
        if (taken[r]) {
            if (truth.state == State::kAbsent) {
                fault(runner + " taken as \"" + *taken[r] + "\" but not in the field");
            } else if (truth.state == State::kScratched) {
                if (!taken[r]->empty()) fault(runner + " scratched, taken as " + *taken[r]);
            } else if (taken[r]->empty()) {
                fault(runner + " taken as scratched, drawn " + truth.canonical);
            } else if (IsBoard(generated.kind) ? *taken[r] != truth.canonical
                                               : ParseLeadingNumber(*taken[r]) != truth.value) {
                fault(runner + " taken as " + *taken[r] + ", drawn " + truth.canonical);
            }
            continue;
        }
        if (truth.state == State::kAbsent) continue;
        if (!generated.mayBeUnclear[r]) whole = false;
        if (refusedWhole) continue;
        const auto& lines = generated.linesOf[r];
        const bool onReported =
            std::any_of(reported.begin(), reported.end(), [&](const ReportedLine& l) {
                return std::find(lines.begin(), lines.end(), l.line) != lines.end();
            });
        if (!onReported)
            fault(runner + " (drawn " + truth.canonical + ") neither taken nor reported");
    }
    if (generated.unitOption && !refusedWhole && unitOption != generated.unitOption) {
        fault("the unit named is option " + std::to_string(*generated.unitOption) + ", read " +
              (unitOption ? std::to_string(*unitOption) : std::string("none")));
    }
    if (partedWhole && whole) fault("read whole, though a blank line parts its values alone");
    if (wrong.empty()) return {"", whole};
    return {"written as " + generated.writer + ":\n" + generated.text + "---\n" + wrong +
                "reported: " + SummarizeReported(reported, 20),
            false};
}

}  // namespace tallyrun::testing
