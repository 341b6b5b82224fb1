#include "runner_list.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "tallyrun/number_text.h"
#include "tallyrun/race.h"
#include "tallyrun/wager_table.h"
#include "tallyrun/wager_words.h"

namespace tallyrun {
namespace detail {

namespace {

enum class RunnerKind { kNone, kProgram, kPost };

RunnerKind RunnerKindOf(std::string_view cell) {
    // The program number as screens, tote pages and programs head it; the post position too.
    static constexpr std::array<std::string_view, 16> kProgram{
        "#",    "no",      "no.",          "pgm",        "pgm#",    "pgm #",
        "prog", "prog.",   "prog#",        "prog #",     "program", "program #",
        "p#",   "horse #", "saddle cloth", "saddlecloth"};
    static constexpr std::array<std::string_view, 10> kPost{
        "pp",       "p.p.",      "pp.", "post", "post position",
        "post pos", "post pos.", "pos", "pos.", "gate"};
    // Blanks inside a cell are one blank: "Post  Position" in a tabbed cell.
    std::string lowered;
    for (const char c : Lowered(Trimmed(cell))) {
        if (IsBlank(c) && (lowered.empty() || lowered.back() == ' ')) continue;
        lowered += IsBlank(c) ? ' ' : c;
    }
    if (std::find(kProgram.begin(), kProgram.end(), lowered) != kProgram.end()) {
        return RunnerKind::kProgram;
    }
    if (std::find(kPost.begin(), kPost.end(), lowered) != kPost.end()) return RunnerKind::kPost;
    return RunnerKind::kNone;
}

}  // namespace

CellRole RoleOf(std::string_view cell) {
    static constexpr std::array<std::string_view, 6> kNameHeadings{"horse",  "name",   "horse name",
                                                                   "runner", "jockey", "trainer"};
    if (RunnerKindOf(cell) != RunnerKind::kNone) return CellRole::kRunner;
    const std::string lowered = Lowered(cell);
    if (std::find(kNameHeadings.begin(), kNameHeadings.end(), lowered) != kNameHeadings.end()) {
        return CellRole::kName;
    }
    return CellRole::kValue;
}

RunnerColumns RunnerColumnsOf(std::span<const std::string_view> cells) {
    RunnerColumns columns;
    std::optional<std::size_t> program;
    std::optional<std::size_t> post;
    for (std::size_t i = 0; i < cells.size() && !columns.refusal; ++i) {
        const RunnerKind kind = RunnerKindOf(cells[i]);
        if (kind == RunnerKind::kNone) continue;
        std::optional<std::size_t>& first = kind == RunnerKind::kProgram ? program : post;
        if (first) {
            columns.refusal =
                "the " + Quoted(Trimmed(cells[*first])) + " and " + Quoted(Trimmed(cells[i])) +
                " columns are both " +
                (kind == RunnerKind::kProgram ? "program numbers" : "post positions") +
                ": which is the runner is not clear";
        }
        first = i;
    }
    if (columns.refusal) return columns;
    columns.runner = program ? program : post;
    if (program && post) columns.pastCell = post;
    return columns;
}

bool IsMorningLineHeading(std::string_view cell) {
    static constexpr std::array<std::string_view, 8> kMorningLine{
        "ml", "m/l", "m.l.", "m.l", "morning line", "ml odds", "m/l odds", "morning line odds"};
    const std::string lowered = Lowered(Trimmed(cell));
    return std::find(kMorningLine.begin(), kMorningLine.end(), lowered) != kMorningLine.end();
}

bool IsHeadingOfCells(const Line& line) {
    if (line.cells.size() < 2 || line.words.empty() || IsTotalsLine(line) || IsOwnTitle(line)) {
        return false;
    }
    // A row starts with its runner ("1", "3-1-5", "#2"); a heading may start with its unit.
    const std::string_view first = line.words.front().text;
    const bool unitFirst = ReadUnitWord(first) ||
                           (line.words.size() > 1 && ReadUnitWord(std::string(first) + " " +
                                                                  std::string(line.words[1].text)));
    if (ReadRunnerAt(first) && !unitFirst) return false;
    static constexpr std::array<std::string_view, 14> kColumns{
        "odds",  "board", "board odds", "win odds",  "tote", "tote odds",      "win",
        "place", "show",  "chance",     "fair odds", "edge", "projected odds", "parlay odds"};
    for (const std::string_view cell : line.cells) {
        if (RoleOf(cell) != CellRole::kValue || IsMorningLineHeading(cell)) return false;
        const std::string lowered = Lowered(Trimmed(cell));
        if (std::find(kColumns.begin(), kColumns.end(), lowered) != kColumns.end()) return false;
    }
    std::string joined;
    for (const std::string_view cell : line.cells) {
        if (cell.empty()) continue;
        joined += std::string(joined.empty() ? "" : " ") + std::string(cell);
    }
    const std::string lowered = Lowered(joined);
    return ReadHeadingWagers(joined).size() == 1 || lowered == "will pays" ||
           lowered.ends_with(" will pays") || lowered.ends_with(" will pay");
}

std::optional<std::string> ListOnHeadingWhy(std::string_view heading, const char* values) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < heading.size();) {
        while (at < heading.size() && IsBlank(heading[at])) ++at;
        const std::size_t start = at;
        while (at < heading.size() && !IsBlank(heading[at])) ++at;
        if (at > start) words.push_back(heading.substr(start, at - start));
    }
    const auto amount = [](std::string_view word) {
        while (!word.empty() && (word.back() == ',' || word.back() == ';')) word.remove_suffix(1);
        const std::optional<LeadingNumber> number =
            WholeTextNumber(word, {.dollar = true, .grouping = true});
        return (number && (number->dollar || number->point)) || IsScratch(word);
    };
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::optional<RunnerAt> at = ReadRunnerAt(words[i]);
        if (!at || ReadUnitWord(words[i])) continue;
        std::string before;
        for (std::size_t k = 0; k < i; ++k)
            before += std::string(k > 0 ? " " : "") + std::string(words[k]);
        if (ReadHeadingWagers(before).empty()) continue;
        const bool after = (!at->rest.empty() && amount(at->rest)) ||
                           (i + 1 < words.size() && amount(words[i + 1]));
        if (!after) continue;
        return "the " + std::string(values) + " are on the heading's line, from " +
               Quoted(words[i]) + ": write them on the lines below the heading";
    }
    return std::nullopt;
}

std::string HeadingCellsJoined(std::string_view text, bool (*joins)(const Line&)) {
    const ListText lines(text);
    if (std::none_of(lines.lines().begin(), lines.lines().end(), joins)) return std::string(text);
    std::string joined;
    for (const Line& line : lines.lines()) {
        if (joins(line)) {
            bool any = false;
            for (const std::string_view cell : line.cells) {
                if (cell.empty()) continue;
                joined += std::string(any ? " " : "") + std::string(cell);
                any = true;
            }
        } else {
            joined += line.text;
        }
        joined += '\n';
    }
    return joined;
}

namespace {

using Lines = std::vector<const Line*>;

std::string Count(std::size_t n, const char* one, const char* many) {
    return WholeNumberText(n) + " " + (n == 1 ? one : many);
}

// "one" to "six", as a count of earlier winners is said; a greater count in figures.
std::string CountInWords(std::size_t n) {
    static constexpr std::array<std::string_view, 6> kWords{"one",  "two",  "three",
                                                            "four", "five", "six"};
    return n >= 1 && n <= kWords.size() ? std::string(kWords[n - 1]) : WholeNumberText(n);
}

// A runner in the list: the runner word as written and what it names.
struct Pair {
    std::string_view runnerText;
    RunnerWord runner;
    std::string_view value;  // empty for none
    bool valueLike = true;   // a value as written, or a scratch: not a stray word
};

struct PairsRead {
    std::vector<Pair> pairs;
    std::optional<std::string> why;
    bool unfinished = false;  // pairs but for a last runner number with nothing beside it
};

struct ValuesRead {
    std::vector<std::string_view> items;  // "-" and scratches as written
    std::optional<std::string> why;
    bool provesPairs = false;     // a runner stands beside its value: "1 $24.60", "3 SCR"
    std::string_view pairRunner;  // the plain number that stands so, and its value
    bool mistypedBeside = false;  // a plain number before a mistyped value: "1 $24,60"
    std::string_view pairValue;
    bool plainOnly = true;  // nothing but plain numbers
};

class Reader {
public:
    Reader(const ListText& text, ListGrammar& grammar) : grammar_(grammar) {
        bool blank = false;
        for (const Line& line : text.lines()) {
            if (line.Blank()) {
                blank = !content_.empty();
                continue;
            }
            if (IsTotalsLine(line) || IsOwnTitle(line)) continue;
            if (blank) afterBlank_.push_back(line.number);
            blank = false;
            content_.push_back(&line);
        }
    }

    RunnerValues Read() {
        for (std::size_t k = 0; k < content_.size(); ++k) {
            std::optional<Table> heading = Heading(*content_[k]);
            if (!heading) continue;
            // A table from its first heading on; nothing above it is read. Above a heading of no
            // use (another wager's line), the lines may be a list: the reason names the heading.
            const std::string why =
                heading->read.refusal
                    ? "is above line " + std::to_string(heading->heading->number) +
                          ", whose heading " + *heading->read.refusal + ", and is not read"
                    : NotALine();
            for (std::size_t above = 0; above < k; ++above) Report(*content_[above], why);
            ReadTables(k, std::move(*heading));
            return std::move(values_);
        }
        ReadBody(content_);
        return std::move(values_);
    }

private:
    struct Table {
        const Line* heading = nullptr;
        bool tabbed = false;
        std::size_t cells = 0;
        std::optional<std::size_t> runnerCell;
        std::optional<std::size_t> pastCell;  // a post position beside the runner's
        // A post position and a program number the heading names, where its rows may not lie
        // under its cells: such a row is reported, never read by the order of its words.
        std::optional<std::string> twoRunners;
        std::size_t takenCell = 0;  // the value column's cell in the heading
        // The last of the runner's and the post position's cells: a name's cell follows it.
        std::size_t RunnerEnd() const {
            return std::max(runnerCell.value_or(0), pastCell.value_or(0));
        }
        HeadingRead read;
    };

    // --- reports ---

    std::string NotALine() const { return std::string("not a ") + grammar_.LineName() + " line"; }
    void Report(const Line& line, std::string why) {
        values_.reported.push_back({line.number, std::move(why)});
    }
    // The whole text refused: nothing of it is read.
    void Refuse(const Line& line, const std::string& why) {
        Report(line, why);
        values_.refusal = true;
        values_.refusalWhy = why;
    }
    std::string Unread(std::string_view word) const {
        return Quoted(word) + " is neither a runner nor " + grammar_.AValue();
    }

    // --- words as the grammar sees them ---

    bool IsNone(std::string_view word) const { return word == "-" || IsScratch(word); }
    // A cell of a name's words alone: "Catch 22", "Mr. O'Brien".
    bool IsNameCell(const Line& line, std::size_t cell) const {
        bool first = true;
        for (const Word& w : line.words) {
            if (w.cell != cell) continue;
            if (!(IsName(w.text) || (!first && AllDigits(w.text)))) return false;
            first = false;
        }
        return !first;
    }

    // A name's word that is no value: "Dancing", but not "EVN".
    bool IsName(std::string_view word) const { return IsNameWord(word) && !grammar_.IsValue(word); }
    bool ValueLike(std::string_view word) const {
        return AllDigits(word) || IsNone(word) || grammar_.IsValue(word) ||
               grammar_.LooksLikeValue(word);
    }

    // A runner word where a runner stands: a value as written is none ("5-2" of a board),
    // but "5." is a runner; a group needs earlier winners or a letter ("1/1A").
    std::optional<RunnerAt> RunnerAtStart(std::string_view word) const {
        const bool dotted =
            word.size() > 1 && word.back() == '.' && AllDigits(word.substr(0, word.size() - 1));
        if (!dotted && !AllDigits(word) && grammar_.IsValue(word)) return std::nullopt;
        std::optional<RunnerAt> at = ReadRunnerAt(word);
        if (!at) return std::nullopt;
        const auto& parts = at->runner.parts;
        if (parts.size() > 1 && grammar_.EarlierWinners() == 0 &&
            std::none_of(parts.begin(), parts.end(),
                         [](const RunnerWord::Part& p) { return p.lettered; })) {
            return std::nullopt;
        }
        return at;
    }

    // "1-24.60", "2-$8.20": a runner and its value with a thumb's dash for the blank between,
    // which no reading takes; why, naming the form, or nothing for any other word.
    std::optional<std::string> DashJoined(std::string_view word) const {
        const std::size_t dash = word.find('-');
        if (dash == 0 || dash == std::string_view::npos || dash > 2) return std::nullopt;
        const std::string_view runner = word.substr(0, dash);
        const std::string_view value = word.substr(dash + 1);
        const std::optional<std::int64_t> number = SmallWhole(ScanNumber(runner, {}), 2);
        if (!AllDigits(runner) || !number || *number < 1 || *number > grammar_.MostRunners() ||
            (!value.starts_with('$') && value.find('.') == std::string_view::npos) ||
            !grammar_.IsValue(value)) {
            return std::nullopt;
        }
        return Quoted(word) + " joins runner " + WholeNumberText(*number) + " and its " +
               grammar_.ValueNoun() + " with \"-\": write a blank between them (\"" +
               std::string(runner) + " " + std::string(value) + "\")";
    }

    // A runner word that can be nothing else: "1.", "#1", "1:", "1A", "1/1A", "1-5".
    bool IsRunnerWord(std::string_view word) const {
        const std::optional<RunnerAt> at = RunnerAtStart(word);
        return at && at->rest.empty() && at->runner.marked;
    }

    // A runner word that is no value where a value would stand: the next entry's runner.
    bool IsNextRunner(std::string_view word) const {
        return !grammar_.IsValue(word) && IsRunnerWord(word);
    }
    // "2.": a number and a point, then a blank; "2.50" is a value.
    static bool IsDotted(std::string_view word) {
        return word.size() > 1 && word.back() == '.' && AllDigits(word.substr(0, word.size() - 1));
    }
    // The word at i is the next entry's runner where a value of the pair of a runner written
    // with a point ("1.") would stand: as "2:" and "2)" are, "2." is one before a value of its
    // own ("1. 24 2. 30"), but not before another "3." ("1. 5. 2. 3." of a board: 5-1 and 3-1).
    bool NextRunnerAt(const Line& line, std::size_t i, bool dotted) const {
        const auto& w = line.words;
        if (IsNextRunner(w[i].text)) return true;
        return dotted && IsDotted(w[i].text) && i + 1 < w.size() && !IsDotted(w[i + 1].text) &&
               ValueStartsAt(line, i + 1);
    }

    // Words of one cell that make one value: three ("5 - 2"), two ("$ 24.60"), else 0.
    std::size_t Spaced(const Line& line, std::size_t i) const {
        const auto& w = line.words;
        if (i + 1 >= w.size() || w[i].cell != w[i + 1].cell) return 0;
        if (grammar_.JoinsTwo(w[i].text, w[i + 1].text)) return 2;
        if (i + 2 >= w.size() || w[i].cell != w[i + 2].cell) return 0;
        return grammar_.JoinsSpaced(w[i].text, w[i + 1].text, w[i + 2].text) ? 3 : 0;
    }
    static std::string_view Joined(const Line& line, std::size_t i, std::size_t count) {
        const std::string_view first = line.words[i].text;
        const std::string_view last = line.words[i + count - 1].text;
        return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
    }

    // A value or a scratch at i, or nothing there: the next runner, a separator, the end.
    bool ValueStartsAt(const Line& line, std::size_t i) const {
        if (i >= line.words.size()) return false;
        const std::string_view w = line.words[i].text;
        return !IsSeparator(w) && w != "-" && (ValueLike(w) || Spaced(line, i) > 0);
    }

    // --- the two forms of a line ---

    // The line as runners beside their values, or why it is not.
    PairsRead ReadPairs(const Line& line) const {
        PairsRead read;
        const auto& w = line.words;
        const auto fail = [&read](std::string why) {
            read.why = std::move(why);
            return read;
        };
        std::size_t i = 0;
        while (i < w.size()) {
            if (IsSeparator(w[i].text)) {
                ++i;
                continue;
            }
            const std::string_view word = w[i].text;
            const std::optional<RunnerAt> at = RunnerAtStart(word);
            if (!at) {
                if (std::optional<std::string> why = DashJoined(word)) return fail(std::move(*why));
                if (ValueLike(word) && !IsNone(word)) {
                    return fail(std::string(grammar_.AValue()) + " with no runner number");
                }
                return fail(Unread(word));
            }
            Pair pair{word.substr(0, word.size() - at->rest.size()), at->runner, {}, true};
            const bool dotted = IsDotted(word);  // "1. $24 2. $30": each runner so written
            ++i;
            // "1  Catch 22  $24.60": a name in a cell of its own between the runner and its value.
            if (at->rest.empty() && i < w.size() && w[i].cell != w[i - 1].cell &&
                IsNameCell(line, w[i].cell)) {
                const std::size_t cell = w[i].cell;
                while (i < w.size() && w[i].cell == cell) ++i;
            }
            bool missing = false;     // no value and no scratch: only a marked runner may stand so
            if (!at->rest.empty()) {  // "2:$30"
                pair.value = at->rest;
                pair.valueLike = ValueLike(at->rest);
            } else {
                // "#1 - $24.60": a dash between the runner and its value.
                if (i < w.size() && w[i].text == "-" && ValueStartsAt(line, i + 1)) ++i;
                const std::string_view next = i < w.size() ? w[i].text : std::string_view();
                if (i >= w.size() || IsSeparator(next) || NextRunnerAt(line, i, dotted)) {
                    missing = true;  // the end, or the next entry
                } else if (const std::size_t spaced = Spaced(line, i)) {
                    pair.value = Joined(line, i, spaced);
                    i += spaced;
                } else if (IsNone(next)) {
                    pair.value = next;  // "3 -", "3 SCR": a scratch is kept as written
                    ++i;
                } else if (AllDigits(next)) {
                    // A plain number is the value, unless a value of its own follows it.
                    const bool ownValue =
                        (ValueStartsAt(line, i + 1) && !AllDigits(w[i + 1].text) &&
                         !NextRunnerAt(line, i + 1, dotted)) ||
                        (i + 1 < w.size() && w[i + 1].text == "-" && ValueStartsAt(line, i + 2));
                    if (ownValue) {
                        missing = true;
                    } else {
                        pair.value = next;
                        ++i;
                    }
                } else {
                    pair.value = next;  // a value, or a word refused by name
                    pair.valueLike = ValueLike(next);
                    ++i;
                }
                if (missing && !at->runner.marked) {
                    // "1 24 2 30 3 40 4": rising runners' pairs, then the next runner alone.
                    const int lone = at->runner.parts.back().number;
                    int last = 0;
                    bool rising = read.pairs.size() >= 2;
                    for (const Pair& p : read.pairs) {
                        rising = rising && p.runner.parts.size() == 1 &&
                                 p.runner.parts.front().number > last;
                        last = p.runner.parts.back().number;
                    }
                    read.unfinished = i >= w.size() && rising && lone > last;
                    return fail(Quoted(pair.runnerText) + " has no runner or no " +
                                grammar_.ValueNoun() + " beside it");
                }
            }
            // A note after the value: "(also eligible)", "(1-1)"; a scratch's beside a value is
            // two things for one runner.
            if (i < w.size() && w[i].text.starts_with('(') && !IsScratch(w[i].text)) {
                const std::size_t start = i;
                while (i < w.size() && !w[i].text.ends_with(')')) ++i;
                if (i == w.size())
                    return fail(Quoted(w[start].text) + " opens a note that no \")\" closes");
                ++i;
            } else if (i < w.size() && IsScratch(w[i].text) && !pair.value.empty()) {
                return fail("runner " + WholeNumberText(pair.runner.parts.back().number) + " has " +
                            grammar_.AValue() + " and is scratched");
            }
            // After the value of a runner written with a point, "2." is the next runner.
            const bool nextDotted = dotted && i < w.size() && IsDotted(w[i].text);
            if (i < w.size() && !IsSeparator(w[i].text) && !AllDigits(w[i].text) &&
                !IsNextRunner(w[i].text) && !nextDotted &&
                (ValueLike(w[i].text) || Spaced(line, i) > 0)) {
                // "1)24.60 2)8.20": the next pair is written as one word, its runner glued on.
                const std::optional<RunnerAt> glued = RunnerAtStart(w[i].text);
                if (glued && !glued->rest.empty() && ValueLike(glued->rest)) {
                    return fail(Quoted(w[i].text) + " is runner " +
                                WholeNumberText(glued->runner.parts.back().number) + " and its " +
                                grammar_.ValueNoun() +
                                " written as one word after another pair: part such pairs "
                                "with commas or write them one a line");
                }
                return fail(std::string("two ") + grammar_.ValuesNoun() + " for runner " +
                            WholeNumberText(pair.runner.parts.back().number));
            }
            read.pairs.push_back(pair);
        }
        // A stray word where a value stands places none of the line's pairs: in "12 Apollo 13
        // - 16.5" the 13 is the name's, no runner's.
        if (read.pairs.size() > 1) {
            for (const Pair& pair : read.pairs) {
                if (pair.valueLike) continue;
                const Expected<AcceptedValue> accepted = grammar_.Accept(pair.value);
                return fail(accepted ? Unread(pair.value) : accepted.why());
            }
        }
        return read;
    }

    // The line as values alone, from word `from` on, or why it is not.
    ValuesRead ReadValues(const Line& line, std::size_t from = 0) const {
        ValuesRead read;
        const auto& w = line.words;
        // A plain number before a value of another form is a runner beside it ("1 $24.60"),
        // but in a line of values each followed by a plain number ("$20 5 $40 6"), each
        // plain number may be its value's runner instead, which another reading reads.
        bool afterPlain = false;       // the word before was a plain number...
        bool plainAfterValue = false;  // ...which followed a value
        bool beforeNext = false;       // such a number stood before a value
        std::size_t tokens = 0;        // values and plain numbers, separators aside
        bool alternating = true;       // a value, a plain number, a value, ...
        bool separated = false;
        std::size_t inSegment = 0;
        std::size_t most = 0;  // items in a segment that starts with a plain number
        bool plainFirst = false;
        std::string_view plain;  // the last plain number
        const auto value = [&](std::string_view word) {
            // Without a heading that names the values, a decimal in its shortest form ("2.5"
            // beside "3") is written as plainly as a whole number: no runner stands before it.
            const bool plainBefore =
                afterPlain && !plainAfterValue && !(!headed_ && grammar_.IsPlainDecimal(word));
            if (plainBefore && !read.provesPairs) {
                read.pairRunner = plain;
                read.pairValue = word;
            }
            if (afterPlain && plainAfterValue) beforeNext = true;
            if (plainBefore) read.provesPairs = true;
            afterPlain = false;
            alternating = alternating && tokens++ % 2 == 0;
        };
        std::size_t i = from;
        while (i < w.size()) {
            const std::string_view word = w[i].text;
            if (IsSeparator(word)) {
                separated = true;
                if (plainFirst) most = std::max(most, inSegment);
                inSegment = 0;
                plainFirst = false;
                afterPlain = false;
                ++i;
                continue;
            }
            if (const std::size_t spaced = Spaced(line, i)) {
                if (inSegment++ == 0) plainFirst = false;
                read.items.push_back(Joined(line, i, spaced));
                read.plainOnly = false;
                value(read.items.back());
                i += spaced;
                continue;
            }
            if (inSegment++ == 0) plainFirst = AllDigits(word);
            if (AllDigits(word)) {
                plainAfterValue = !afterPlain && tokens > 0 && inSegment > 1;
                afterPlain = true;
                plain = word;
                alternating = alternating && tokens++ % 2 == 1;
            } else if (IsRunnerWord(word)) {
                read.provesPairs = true;  // "1.", "#1", "1A", "1-5": a runner, no value
                read.why = Quoted(word) + " is not " + grammar_.AValue();
                return read;
            } else if (std::optional<std::string> why = DashJoined(word)) {
                read.why = std::move(why);
                return read;
            } else if (IsNone(word) || grammar_.IsValue(word) || grammar_.LooksLikeValue(word)) {
                if (IsNone(word) || grammar_.IsValue(word)) {
                    value(word);
                } else {
                    read.mistypedBeside =
                        read.mistypedBeside ||
                        (afterPlain && std::any_of(word.begin(), word.end(), IsDigit));
                    afterPlain = false;  // a mistyped value, refused by name
                    alternating = alternating && tokens++ % 2 == 0;
                }
                read.plainOnly = false;
            } else {
                read.why = Quoted(word) + " is not " + grammar_.AValue();
                return read;
            }
            read.items.push_back(word);
            ++i;
        }
        if (beforeNext && !(alternating && tokens % 2 == 0)) read.provesPairs = true;
        // "1 8, 2 5": several between the separators are runners beside their values.
        if (plainFirst) most = std::max(most, inSegment);
        if (separated && most > 1) read.provesPairs = true;
        return read;
    }

    // --- the layouts ---

    // A heading's words, a runner column's two words as one ("Prog #", "Saddle Cloth").
    static std::vector<std::string_view> HeadingWords(const Line& line) {
        std::vector<std::string_view> words;
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            if (i + 1 < line.words.size() && line.words[i].cell == line.words[i + 1].cell &&
                RoleOf(Joined(line, i, 2)) == CellRole::kRunner) {
                words.push_back(Joined(line, i, 2));
                ++i;
            } else {
                words.push_back(line.words[i].text);
            }
        }
        return words;
    }

    // Tables: a heading, its rows, and any heading after them with rows of its own.
    std::optional<Table> Heading(const Line& line) {
        // "1  Double Trouble  $24.60": a runner's row, whatever its name says; "1$ DBL" is a unit.
        if (line.words.size() > 1) {
            const std::string_view first = line.words.front().text;
            const std::optional<std::int64_t> number = SmallWhole(ScanNumber(first, {}), 2);
            if (number && *number >= 1 && *number <= grammar_.MostRunners() && first.size() <= 2 &&
                !first.ends_with('$')) {
                return std::nullopt;
            }
        }
        Table table;
        table.heading = &line;
        table.tabbed = line.tabbed;
        table.cells = line.cells.size();
        std::vector<std::string_view> valueCells;
        std::vector<std::size_t> valueIndex;
        std::optional<std::string> runnersWhy;
        bool headsRunners = false;
        if (line.cells.size() > 1) {
            RunnerColumns runners = RunnerColumnsOf(line.cells);
            table.runnerCell = runners.runner;
            table.pastCell = runners.pastCell;
            runnersWhy = std::move(runners.refusal);
        } else {
            const std::vector<std::string_view> words = HeadingWords(line);
            const RunnerColumns runners = RunnerColumnsOf(words);
            // "# Win Place Show": words only, one of them a runner column's, head a table.
            headsRunners = runners.runner.has_value() &&
                           std::none_of(line.words.begin(), line.words.end(), [](const Word& w) {
                               return std::any_of(w.text.begin(), w.text.end(), [](char c) {
                                   return (c >= '0' && c <= '9') || c == '$';
                               });
                           });
            if (runners.pastCell) {
                table.twoRunners = "the heading names a post position, " +
                                   Quoted(words[*runners.pastCell]) + ", and a program number, " +
                                   Quoted(words[*runners.runner]);
            }
        }
        if (table.pastCell) {
            table.twoRunners = "the heading names a post position, " +
                               Quoted(Trimmed(line.cells[*table.pastCell])) +
                               ", and a program number, " +
                               Quoted(Trimmed(line.cells[*table.runnerCell]));
        }
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const CellRole role = line.cells.size() > 1 ? RoleOf(line.cells[i]) : CellRole::kValue;
            if (role != CellRole::kValue) continue;
            valueCells.push_back(line.cells[i]);
            valueIndex.push_back(i);
        }
        if (valueCells.empty()) return std::nullopt;
        std::optional<HeadingRead> read = grammar_.ReadHeading(valueCells, line.cells.size() == 1);
        if (!read && (table.runnerCell || runnersWhy || headsRunners)) {
            // A table's heading all the same ("#", "Pgm"), of no use to this list.
            read = HeadingRead{valueCells.size(),
                               0,
                               {},
                               std::string("names no ") + grammar_.ValueNoun() + " column"};
        }
        if (!read) return std::nullopt;
        table.read = std::move(*read);
        if (runnersWhy) {
            table.read.refusal = std::move(runnersWhy);
            table.read.refusesText = true;
        }
        if (line.cells.size() > 1 && table.read.taken < valueIndex.size()) {
            table.takenCell = valueIndex[table.read.taken];
        }
        return table;
    }

    void ReadTables(std::size_t k, Table table) {
        headed_ = true;
        while (true) {
            if (table.read.refusal && table.read.refusesText) {
                // A unit no reading may take: nothing of the text is read.
                values_ = RunnerValues{};
                Refuse(*table.heading, *table.read.refusal);
                return;
            }
            if (table.read.refusal) {
                Report(*table.heading, *table.read.refusal);
                values_.table = true;  // a table, though of no use
            }
            if (values_.column.empty()) values_.column = table.read.column;
            Lines rows;
            std::optional<Table> next;
            for (++k; k < content_.size() && !next; ++k) {
                next = Heading(*content_[k]);
                if (!next) rows.push_back(content_[k]);
            }
            --k;
            if (!table.read.refusal) {
                ReadRows(table, rows);
            } else {
                // The rows under a heading of no use are its own, not read; after rows that were
                // read they may be the list's own, cut off, so each is said.
                const std::string why = "is under the heading of line " +
                                        std::to_string(table.heading->number) + ", not read";
                for (const Line* row : rows) {
                    if (!row->Blank() && !values_.entries.empty()) Report(*row, why);
                }
            }
            if (!next) return;
            table = std::move(*next);
        }
    }

    void ReadRows(const Table& table, const Lines& rows) {
        // A heading of one column that names no runner's or name's column ("$1 Double will
        // pays") starts a list.
        const std::vector<std::string_view> words = HeadingWords(*table.heading);
        if (table.cells == 1 && table.read.columns == 1 &&
            std::all_of(words.begin(), words.end(),
                        [](std::string_view w) { return RoleOf(w) == CellRole::kValue; })) {
            return ReadBody(rows);
        }
        values_.table = true;
        bool anyValue = false;
        bool anyEmpty = false;
        for (const Line* row : rows) {
            const RowRead read = ReadRow(table, *row);
            anyValue = anyValue || read == RowRead::kValue;
            anyEmpty = anyEmpty || read == RowRead::kEmpty;
        }
        // Empty only where rows were read and none held anything in the column.
        if (anyEmpty && !anyValue) {
            Report(*table.heading, "the " + Quoted(table.read.column) + " column is empty");
        }
    }

    enum class RowRead { kValue, kEmpty, kReported };

    // The row with each note after a value passed over ("$24.60 (also eligible)", "5-2 (AE)"):
    // words in parentheses after a value that close in its cell; a scratch's is no note.
    Line WithoutNotes(const Line& line) const {
        Line row = line;
        row.words.clear();
        const auto& w = line.words;
        for (std::size_t i = 0; i < w.size(); ++i) {
            const bool afterValue = i > 0 && w[i - 1].cell == w[i].cell &&
                                    ValueLike(w[i - 1].text) && !IsNone(w[i - 1].text) &&
                                    w[i].text.starts_with('(') && !IsScratch(w[i].text);
            std::size_t end = i;
            while (afterValue && end < w.size() && w[end].cell == w[i].cell &&
                   !w[end].text.ends_with(')')) {
                ++end;
            }
            if (!afterValue || end == w.size() || w[end].cell != w[i].cell) {
                row.words.push_back(w[i]);
                continue;
            }
            if (end + 1 == w.size() || w[end + 1].cell != w[i].cell) {
                std::string_view& cell = row.cells[w[i].cell];  // the note ends its cell
                cell = Trimmed(
                    cell.substr(0, static_cast<std::size_t>(w[i].text.data() - cell.data())));
            }
            i = end;
        }
        return row;
    }

    // An amount written with "$" after word `at` of the row.
    static bool DollarsAfter(const Line& line, std::size_t at) {
        return std::any_of(line.words.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                           line.words.end(), [](const Word& w) { return w.text.starts_with('$'); });
    }

    // A plain number after a name's word that may be the name's own ("Route 66") or a value:
    // with one blank between (two readings), or, in a row of blanks, starting the cell after
    // the name's where the row writes its amounts after it with "$" (`dollars`), and so none
    // bare ("3  Route  66  $60"). Such a row is reported with the reason, never read; a
    // tabbed row's cells are clear.
    std::optional<std::string> NameOrValue(const Line& line, std::size_t at, bool dollars) const {
        const auto& w = line.words;
        if (at < 2 || at >= w.size() || !AllDigits(w[at].text) ||
            !(IsName(w[at - 1].text) || AllDigits(w[at - 1].text))) {
            return std::nullopt;
        }
        const bool oneBlank = w[at].cell == w[at - 1].cell;
        const bool nextCell = !line.tabbed && w[at].cell == w[at - 1].cell + 1 &&
                              IsNameCell(line, w[at - 1].cell) && dollars;
        if (!oneBlank && !nextCell) return std::nullopt;
        return Quoted(w[at].text) + " is the name's or the " + grammar_.ValueNoun() +
               ", which is not clear";
    }

    // Tabbed, or with as many cells as the heading, a row's cells lie under the heading's;
    // otherwise the runner comes first, then any name (its words may hold numbers: "Catch
    // 22"), then one value for each column.
    RowRead ReadRow(const Table& table, const Line& written) {
        const Line line = WithoutNotes(written);
        if ((table.tabbed && line.tabbed) ||
            (table.cells > 1 && line.cells.size() == table.cells)) {
            const std::size_t runnerAt = table.runnerCell.value_or(0);
            const std::size_t runnerEnd = table.RunnerEnd();
            const std::size_t skip = ExtraNameCell(table, line);
            if (skip == kUnclear) return RowRead::kReported;
            // A tabbed row short of the heading's cells, with a value but not one in every
            // column ("2\t$45.10" under "#\t$1 DD\t$1 PK3"): which column's is missing is not
            // clear, and no value is placed by position alone.
            if (skip == 0 && table.read.columns > 1 && line.cells.size() < table.cells &&
                line.cells.size() > table.cells - table.read.columns) {
                Report(line, "the row has " + Count(line.cells.size(), "cell", "cells") +
                                 " for the heading's " + WholeNumberText(table.cells) +
                                 ": which column's value is missing is not clear");
                return RowRead::kReported;
            }
            const auto cell = [&line, runnerEnd, skip](std::size_t at) {
                if (at > runnerEnd) at += skip;
                return at < line.cells.size() ? line.cells[at] : std::string_view();
            };
            const std::string_view runner = cell(runnerAt);
            // The first word of the cell after the name's: the one after the runner's, or the
            // horse's wherever it stands ("#  Jockey  Horse  $2 DBL"); a jockey's after the
            // horse's holds no digits of the name.
            const auto nameCell = [&table, runnerEnd, skip](std::size_t at) {
                if (at == runnerEnd + 1) return true;
                const std::size_t headed = at > runnerEnd + skip ? at - skip : at;
                if (!table.heading || headed >= table.heading->cells.size()) return false;
                const std::string lowered = Lowered(Trimmed(table.heading->cells[headed]));
                return lowered == "horse" || lowered == "name" || lowered == "horse name";
            };
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                if (line.words[i].cell != line.words[i - 1].cell + 1 ||
                    !nameCell(line.words[i - 1].cell)) {
                    continue;
                }
                if (const std::optional<std::string> why =
                        NameOrValue(line, i, DollarsAfter(line, i))) {
                    Report(line, *why);
                    return RowRead::kReported;
                }
            }
            if (table.runnerCell && runner.empty()) {
                Report(line, "the " + Quoted(Trimmed(table.heading->cells[*table.runnerCell])) +
                                 " cell is empty: the row names no runner");
                return RowRead::kReported;
            }
            if (!table.runnerCell && !ReadRunnerWord(runner)) {
                Report(line, Quoted(runner) +
                                 " is not a runner: the row's cells do not match "
                                 "the heading's, which names no runner's column");
                return RowRead::kReported;
            }
            return AddRow(line, runner, cell(table.takenCell));
        }
        if (table.twoRunners) {
            Report(line, *table.twoRunners +
                             ", and the row's cells do not lie under the heading's: which is "
                             "the runner is not clear");
            return RowRead::kReported;
        }
        // Where the name ends: the one place after which the values fill the columns.
        std::optional<std::size_t> split;
        std::size_t splits = 0;
        std::size_t count = 0;
        for (std::size_t i = 1; i <= line.words.size(); ++i) {
            const bool named =
                i == 1 || (IsName(line.words[1].text) &&
                           (IsName(line.words[i - 1].text) || AllDigits(line.words[i - 1].text)));
            if (!named) break;
            // Between cells of two or more blanks, a plain number inside the name's cell is
            // the name's own ("2  Route 66"): a value starts a cell, or is written as one.
            const bool inNameCell = i > 1 && i < line.words.size() && line.cells.size() > 1 &&
                                    line.words[i].cell == line.words[i - 1].cell &&
                                    AllDigits(line.words[i].text);
            if (inNameCell) continue;
            const ValuesRead read = ReadValues(line, i);
            if (i == 1 || !read.why) count = read.why ? 0 : read.items.size();
            if (!read.why && read.items.size() == table.read.columns) {
                split = i;
                ++splits;
            }
        }
        if (splits > 1) {
            Report(line, "reads two ways: the name's last word is a " +
                             std::string(grammar_.ValueNoun()) + " or the name's own");
            return RowRead::kReported;
        }
        if (split) {
            if (const std::optional<std::string> why =
                    NameOrValue(line, *split, DollarsAfter(line, *split))) {
                Report(line, *why);
                return RowRead::kReported;
            }
        }
        if (!split && line.cells.size() > 1 &&
            line.cells.size() + table.read.columns == table.cells &&
            IsNameCell(line, line.cells.size() - 1) && line.words.front().cell == 0 &&
            (line.words.size() < 2 || line.words[1].cell == 1)) {
            // "2  Sea Bird" under "#  Horse  Will Pay": the runner and its name, the value
            // cells left empty; but "2  Route 66" may be "Route" and $66 written with one blank.
            const std::string_view last = line.words.back().text;
            if (!AllDigits(last)) return AddRow(line, line.words.front().text, {});
            Report(line, Quoted(last) + " is the name's or the " + grammar_.ValueNoun() +
                             ": the row has " + Count(line.cells.size(), "cell", "cells") +
                             " for the heading's " + WholeNumberText(table.cells));
            return RowRead::kReported;
        }
        if (!split) {
            Report(line, "has " + Count(count, grammar_.ValueNoun(), grammar_.ValuesNoun()) +
                             " for " + Count(table.read.columns, "column", "columns"));
            return RowRead::kReported;
        }
        const ValuesRead read = ReadValues(line, *split);
        return AddRow(line, line.words.front().text, read.items[table.read.taken]);
    }

    static constexpr std::size_t kUnclear = static_cast<std::size_t>(-1);

    // How many cells of a row under a heading's cells to pass over after the runner's: 1 where
    // the row names its runner in a cell the heading has no column for ("1\tCatch 22\t$24.60"
    // under "#\t$2 DBL"), with that one cell more than the heading; kUnclear, reported, where
    // the row's cells outnumber the heading's otherwise, or it names its runner without that
    // cell more: which cell is extra is not clear, and no value is moved into another column.
    std::size_t ExtraNameCell(const Table& table, const Line& line) {
        std::size_t filled = line.cells.size();
        while (filled > 0 && line.cells[filled - 1].empty()) --filled;  // "$24.60\t\t"
        const std::size_t nameAt = table.RunnerEnd() + 1;
        const std::vector<std::string_view>& heading = table.heading->cells;
        const bool namesColumn =
            nameAt < heading.size() && RoleOf(heading[nameAt]) == CellRole::kName;
        const auto shape = [&] {
            return "the row has " + Count(filled, "cell", "cells") + " for the heading's " +
                   WholeNumberText(table.cells);
        };
        if (!namesColumn && nameAt < filled && !IsNone(line.cells[nameAt]) &&
            IsNameCell(line, nameAt)) {
            if (line.cells.size() > table.cells && filled <= table.cells + 1) return 1;
            const std::string name =
                Quoted(line.cells[nameAt]) + " is a name the heading has no column for, and ";
            Report(line, line.cells.size() > table.cells
                             ? name + shape() + ": which cell is extra is not clear"
                             : name + "the row has no cell more than the heading's " +
                                   WholeNumberText(table.cells) +
                                   ": which column's value is missing is not clear");
            return kUnclear;
        }
        if (filled > table.cells) {
            Report(line, shape() + ": which cell is extra is not clear");
            return kUnclear;
        }
        return 0;
    }

    // A row's runner and its cell: an empty cell ("" or "-") gives the runner nothing.
    RowRead AddRow(const Line& line, std::string_view runnerText, std::string_view value) {
        const std::optional<RunnerWord> runner = ReadRunnerWord(runnerText);
        const std::optional<ListEntry> entry =
            runner ? EntryOf(line.number, *runner, false, value) : std::nullopt;
        if (!entry) {
            Report(line, Quoted(runnerText) + " is not a runner");
            return RowRead::kReported;
        }
        if (value.empty() || value == "-") return RowRead::kEmpty;
        values_.entries.push_back(*entry);
        return RowRead::kValue;
    }

    // A runner word's runner: its number; a group's when it is one interest ("1/1A"), or with
    // earlier winners before it, its last number.
    static std::optional<ListEntry> EntryOf(int line, const RunnerWord& word, bool afterWinners,
                                            std::string_view value) {
        const RunnerWord::Part& last = word.parts.back();
        if (word.parts.size() == 1 || afterWinners) {
            return ListEntry{line, last.number, last.lettered, value};
        }
        const bool one = std::all_of(word.parts.begin(), word.parts.end(),
                                     [&](const auto& p) { return p.number == last.number; });
        if (!one) return std::nullopt;
        const bool coupled = std::all_of(word.parts.begin(), word.parts.end(),
                                         [](const auto& p) { return p.lettered; });
        return ListEntry{line, last.number, coupled, value};
    }

    // A runner word of a tote's numbers: "5", or coupled, "5A".
    std::optional<RunnerWord::Part> ToteNumber(std::string_view word, int most) const {
        const bool lettered = word.size() > 1 && IsLetter(word.back());
        const std::string_view digits = lettered ? word.substr(0, word.size() - 1) : word;
        const std::optional<std::int64_t> n = SmallWhole(ScanNumber(digits, {}), 2);
        if (!n || !AllDigits(digits) || *n < 1 || *n > most) return std::nullopt;
        return RunnerWord::Part{static_cast<int>(*n), lettered};
    }

    // Runner numbers over values: a line of `least` or more runner numbers in the field, no
    // two the same, coupled entries ("5A") among them; `rising` in the tote's order ("4 5 5A
    // 6"), and then of any field a tote has, so that "12 13 14 15" over values on a list of 14
    // is a tote's numbers whose runner 15 is past the field, never values alone.
    std::optional<std::vector<RunnerWord::Part>> RunnerNumbers(const Line& line, std::size_t least,
                                                               bool rising) const {
        if (line.words.size() < least) return std::nullopt;
        std::vector<RunnerWord::Part> numbers;
        const auto order = [](const RunnerWord::Part& p) {
            return 2 * p.number + (p.lettered ? 1 : 0);
        };
        const int most = rising ? kMostRunners : grammar_.MostRunners();
        for (const Word& w : line.words) {
            const std::optional<RunnerWord::Part> part = ToteNumber(w.text, most);
            if (!part) return std::nullopt;
            const bool repeated = std::any_of(numbers.begin(), numbers.end(), [&](const auto& p) {
                return order(p) == order(*part);
            });
            if (repeated || (rising && !numbers.empty() && order(*part) < order(numbers.back()))) {
                return std::nullopt;
            }
            numbers.push_back(*part);
        }
        return numbers;
    }

    // The values of a line under `count` runner numbers: its values, or its cells; nothing
    // where a runner stands beside a value ("2 30 / 1").
    std::optional<std::vector<std::string_view>> ValuesUnder(const Line& line,
                                                             std::size_t count) const {
        ValuesRead read = ReadValues(line);
        if (read.why || (read.provesPairs && !beside_)) return std::nullopt;
        if (read.items.size() == count) return std::move(read.items);
        if (line.cells.size() == count) return line.cells;
        return std::nullopt;
    }

    // Runner numbers over values: "1 2 3 4 5 6" over "5-2 9-2 6-1 8-1 12 20", "5 6" over "20
    // 40", "5 4 3" over "$24 $30 $40". A tote's numbers (below) stand over whatever line is
    // below them, which must then hold as many values; others only over as many values.
    std::optional<std::vector<RunnerWord::Part>> NumbersOver(const Lines& lines,
                                                             std::size_t k) const {
        if (IsToteNumbers(lines, k)) return RunnerNumbers(*lines[k], 3, true);
        std::optional<std::vector<RunnerWord::Part>> numbers = RunnerNumbers(*lines[k], 2, false);
        if (!numbers || k + 1 == lines.size() || !ValuesUnder(*lines[k + 1], numbers->size())) {
            return std::nullopt;
        }
        return numbers;
    }

    bool ReadNumbersOverValues(const Lines& lines) {
        const auto under = [&](std::size_t k) {
            return k + 1 < lines.size() && NumbersOver(lines, k) && !ReadValues(*lines[k + 1]).why;
        };
        bool found = false;
        for (std::size_t k = 0; k < lines.size() && !found; ++k) found = under(k);
        if (!found) return false;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const Line& line = *lines[k];
            const std::optional<std::vector<RunnerWord::Part>> numbers = NumbersOver(lines, k);
            if (!numbers || k + 1 == lines.size()) {
                Report(line, NotALine());
                continue;
            }
            const Line& below = *lines[++k];
            const std::vector<std::string_view> items =
                ValuesUnder(below, numbers->size()).value_or(ReadValues(below).items);
            if (items.size() != numbers->size()) {
                const std::string why =
                    "has " + Count(numbers->size(), "runner", "runners") + " over " +
                    Count(items.size(), grammar_.ValueNoun(), grammar_.ValuesNoun());
                Report(line, why);
                Report(below, why);
                continue;
            }
            std::vector<ListEntry> entries;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (items[i].empty() || items[i] == "-") continue;  // an empty cell
                const Expected<AcceptedValue> accepted = grammar_.Accept(items[i]);
                if (!accepted) {
                    // Nothing of the line is taken: the columns may have slipped.
                    Report(below, i + 1 < items.size()
                                      ? accepted.why() + "; the runners after it are not known"
                                      : accepted.why());
                    entries.clear();
                    break;
                }
                const RunnerWord::Part& runner = (*numbers)[i];
                entries.push_back({below.number, runner.number, runner.lettered, items[i]});
            }
            values_.entries.insert(values_.entries.end(), entries.begin(), entries.end());
        }
        return true;
    }

    // Records: a runner's line, its name's lines, its value's line.
    struct RunnerLine {
        RunnerWord runner;
        bool named = false;
    };

    std::optional<RunnerLine> RunnerLineOf(const Line& line) const {
        const auto& w = line.words;
        const std::optional<RunnerAt> at = RunnerAtStart(w.front().text);
        if (!at || !at->rest.empty() || at->runner.parts.size() != 1) return std::nullopt;
        const int number = at->runner.parts.front().number;
        if (number < 1 || number > grammar_.MostRunners()) return std::nullopt;
        // Its name's words, the first a word of letters: "1 Catch 22".
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (!IsName(w[i].text) && (i == 1 || !AllDigits(w[i].text))) return std::nullopt;
        }
        return RunnerLine{at->runner, w.size() > 1};
    }
    // "Number 9 Dream", "I. Ortiz Jr.": a name's words and nothing else.
    bool IsNameLine(const Line& line) const {
        const auto& w = line.words;
        return IsName(w.front().text) && std::all_of(w.begin(), w.end(), [this](const Word& word) {
                   return IsName(word.text) || AllDigits(word.text);
               });
    }
    std::optional<std::string_view> ValueLineOf(const Line& line) const {
        const ValuesRead read = ReadValues(line);
        if (read.why || read.items.size() != 1) return std::nullopt;
        return read.items.front();
    }

    bool ReadRecords(const Lines& lines) {
        // A whole record starts at k: a runner, a name beside it or below, then a value.
        const auto starts = [&](std::size_t k) {
            const std::optional<RunnerLine> runner = RunnerLineOf(*lines[k]);
            if (!runner) return false;
            std::size_t j = k + 1;
            while (j < lines.size() && IsNameLine(*lines[j])) ++j;
            return (runner->named || j > k + 1) && j < lines.size() &&
                   ValueLineOf(*lines[j]).has_value();
        };
        // "4" over "$24.60": a runner's number alone over its value is a record too, where
        // such runners rise and nothing, not even a blank line, stands between the two.
        const auto bare = [&](std::size_t k) {
            return k + 1 < lines.size() && RunnerLineOf(*lines[k]) && !AfterBlank(*lines[k + 1]) &&
                   ValueLineOf(*lines[k + 1]).has_value();
        };
        bool found = false;
        for (std::size_t k = 0; k < lines.size() && !found; ++k) found = starts(k) || bare(k);
        if (!found) return false;
        std::size_t k = 0;
        int lastBare = 0;
        while (k < lines.size()) {
            const std::optional<RunnerLine> runner = RunnerLineOf(*lines[k]);
            std::size_t j = k + 1;
            while (runner && j < lines.size() && IsNameLine(*lines[j])) ++j;
            const bool unnamed = runner && !runner->named && j == k + 1;
            if (unnamed && runner->runner.parts.front().number <= lastBare) {
                Report(*lines[k], NotALine());
                ++k;
                continue;
            }
            if (unnamed) lastBare = runner->runner.parts.front().number;
            if (!runner) {
                Report(*lines[k], NotALine());
                ++k;
                continue;
            }
            // Its value, unless that line is the next runner's number with a name below it.
            const std::optional<std::string_view> value =
                j < lines.size() && !starts(j) && !(unnamed && AfterBlank(*lines[j]))
                    ? ValueLineOf(*lines[j])
                    : std::nullopt;
            const int number = runner->runner.parts.front().number;
            if (!value) {
                // Its name's lines are left out with it: a note of words is no runner's name.
                for (std::size_t i = k; i < j; ++i) {
                    Report(*lines[i], "runner " + WholeNumberText(number) + " has no " +
                                          grammar_.ValueNoun() + " below it");
                }
                k = j;
                continue;
            }
            const RunnerWord::Part& part = runner->runner.parts.front();
            values_.entries.push_back({lines[j]->number, number, part.lettered,
                                       *value == "-" ? std::string_view() : *value});
            k = j + 1;
        }
        return true;
    }

    // "4" / "5" / "6" over "$24" / "$30" / "$40": a column of runner numbers copied, then the
    // column of their values, as many, each written in a form a runner number is not ("$",
    // odds' "-", SCR), or all plain numbers (below). Values alone read such a text too, and the
    // two are compared.
    bool ReadNumbersThenValues(const Lines& lines) {
        if (ReadNumbersThenOtherValues(lines)) return true;
        values_ = RunnerValues{};
        return ReadPlainNumbersThenValues(lines);
    }
    bool ReadNumbersThenOtherValues(const Lines& lines) {
        std::vector<int> numbers;
        std::size_t k = 0;
        for (; k < lines.size(); ++k) {
            const auto& w = lines[k]->words;
            const bool plain = !w.empty() && std::all_of(w.begin(), w.end(), [](const Word& x) {
                return AllDigits(x.text) && x.text.size() <= 2;
            });
            if (!plain) break;
            for (const Word& x : w) {
                const std::optional<RunnerWord::Part> part = ToteNumber(x.text, kMostRunners);
                if (!part ||
                    std::find(numbers.begin(), numbers.end(), part->number) != numbers.end()) {
                    return false;
                }
                numbers.push_back(part->number);
            }
        }
        // One line of numbers over values is the numbers over values themselves.
        if (k < 2 || k == lines.size()) return false;
        std::vector<ListEntry> entries;
        for (; k < lines.size(); ++k) {
            const ValuesRead read = ReadValues(*lines[k]);
            if (read.why || read.provesPairs) {
                Report(*lines[k], NotALine());
                continue;
            }
            for (const std::string_view item : read.items) {
                if (AllDigits(item) || entries.size() == numbers.size()) return false;
                entries.push_back({lines[k]->number, numbers[entries.size()], false,
                                   item == "-" ? std::string_view() : item});
            }
        }
        if (entries.size() != numbers.size()) return false;
        values_.entries = std::move(entries);
        return true;
    }

    // "4" / "5" / "6" / "24" / "30" / "40": plain numbers alone, whose first lines may be a
    // column of runner numbers copied before as many values, where those numbers are distinct
    // and rise within the field ("4 5 6" of "4 5 6 24 30 40", never "6 4 5"), so that values
    // alone are not the only reading. The lines split where as many numbers stand before as
    // after, two lines or more before; a line of other words ("Post time 4:30 PM") is reported.
    bool ReadPlainNumbersThenValues(const Lines& all) {
        Lines lines;
        for (const Line* line : all) {
            if (std::all_of(line->words.begin(), line->words.end(),
                            [](const Word& w) { return AllDigits(w.text); })) {
                lines.push_back(line);
            }
        }
        std::size_t total = 0;
        for (const Line* line : lines) total += line->words.size();
        std::size_t before = 0;
        std::size_t split = 0;
        while (split < lines.size() && 2 * before < total) before += lines[split++]->words.size();
        if (split < 2 || 2 * before != total) return false;
        for (const Line* line : all) {
            if (std::find(lines.begin(), lines.end(), line) == lines.end()) {
                Report(*line, NotALine());
            }
        }
        std::vector<int> numbers;
        for (std::size_t k = 0; k < split; ++k) {
            for (const Word& w : lines[k]->words) {
                const std::optional<RunnerWord::Part> part = ToteNumber(w.text, grammar_.Field());
                if (!part || (!numbers.empty() && part->number <= numbers.back())) return false;
                numbers.push_back(part->number);
            }
        }
        std::vector<ListEntry> entries;
        for (std::size_t k = split; k < lines.size(); ++k) {
            for (const Word& w : lines[k]->words) {
                entries.push_back({lines[k]->number, numbers[entries.size()], false, w.text});
            }
        }
        values_.entries = std::move(entries);
        return true;
    }

    // --- lines of pairs, of values alone, of values then runners ---

    // Runner and value pairs, one or several a line; a line that does not read is reported.
    void ReadPairLines(const Lines& lines) {
        std::vector<std::pair<const Line*, PairsRead>> read;
        read.reserve(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            read.emplace_back(lines[k], ReadPairs(*lines[k]));
            if (IsWholeTote(lines, k)) read.back().second.why = ToteNumbersWhy();
        }
        // "1-1", "1-2", "1-3": the winner of the earlier leg, then the runner; every pair must
        // follow the same winners.
        const int winners = grammar_.EarlierWinners();
        std::vector<std::vector<RunnerWord::Part>> prefixes;
        bool afterWinners = winners > 0;
        const auto same = [](const auto& a, const auto& b) {
            return a.number == b.number && a.lettered == b.lettered;
        };
        for (const auto& [line, pairs] : read) {
            if (pairs.why) continue;
            for (const Pair& pair : pairs.pairs) {
                const RunnerWord& word = pair.runner;
                // "1/2" as "1-2": winners before a runner; "1/1A" is a coupled group.
                const bool unlettered =
                    std::none_of(word.parts.begin(), word.parts.end(),
                                 [](const RunnerWord::Part& p) { return p.lettered; });
                const bool slashed = word.separator == '/' && unlettered;
                // "1-5" on a Pick-3's list, "3-1-5" on a Double's: another wager's will pays.
                if (winners > 0 && (word.separator == '-' || slashed) && unlettered &&
                    word.parts.size() > 1 &&
                    word.parts.size() != static_cast<std::size_t>(winners) + 1) {
                    const std::size_t named = word.parts.size() - 1;
                    std::string why = "names " + CountInWords(named) +
                                      (named == 1 ? " earlier winner" : " earlier winners") +
                                      " in " + Quoted(pair.runnerText);
                    // The wagers whose will pays name so many earlier winners: "3-1-5" a Pick-3's.
                    const auto wagerOf = [](std::size_t earlier) -> const Wager* {
                        for (const Wager& wager : kWagers) {
                            if (static_cast<std::size_t>(wager.legs) == earlier + 1) return &wager;
                        }
                        return nullptr;
                    };
                    if (const Wager* other = wagerOf(named)) {
                        why += ", as a " + std::string(other->name) + "'s will pays do";
                    }
                    static constexpr std::array<std::string_view, 5> kExamples{
                        "1-5", "3-1-5", "3-1-5-1", "3-1-5-1-2", "3-1-5-1-2-4"};
                    const auto ours = static_cast<std::size_t>(winners);
                    if (const Wager* own = wagerOf(ours);
                        own != nullptr && ours <= kExamples.size()) {
                        why += ": a " + std::string(own->name) + "'s name " + CountInWords(ours) +
                               " (\"" + std::string(kExamples[ours - 1]) + "\")";
                    }
                    Refuse(*line, why);
                    return;
                }
                if ((word.separator != '-' && !slashed) ||
                    word.parts.size() != static_cast<std::size_t>(winners) + 1) {
                    afterWinners = false;
                    continue;
                }
                const std::vector<RunnerWord::Part> earlier(word.parts.begin(),
                                                            word.parts.end() - 1);
                const bool known =
                    std::any_of(prefixes.begin(), prefixes.end(), [&](const auto& p) {
                        return std::equal(earlier.begin(), earlier.end(), p.begin(), same);
                    });
                if (!known) prefixes.push_back(earlier);
            }
        }
        if (afterWinners && prefixes.size() > 1) {
            // A probables grid: will pays after several winners, of which only one won.
            std::string named;
            for (std::size_t i = 0; i < prefixes.size(); ++i) {
                if (i > 0) named += i + 1 == prefixes.size() ? " and " : ", ";
                for (std::size_t k = 0; k < prefixes[i].size(); ++k) {
                    if (k > 0) named += '-';
                    named += WholeNumberText(prefixes[i][k].number);
                    if (prefixes[i][k].lettered) named += 'A';
                }
            }
            const std::string legs = winners == 1   ? std::string("leg 1")
                                     : winners == 2 ? std::string("legs 1 and 2")
                                                    : "legs 1 to " + WholeNumberText(winners);
            Refuse(*lines.front(), std::string("the ") + grammar_.ValuesNoun() +
                                       " follow more than one winner of " + legs + ": " + named);
            return;
        }
        afterWinners = afterWinners && !prefixes.empty();
        for (const auto& [line, pairs] : read) {
            if (pairs.why) {
                Report(*line, *pairs.why);
                continue;
            }
            std::vector<ListEntry> entries;
            for (const Pair& pair : pairs.pairs) {
                std::optional<ListEntry> entry =
                    EntryOf(line->number, pair.runner, afterWinners, pair.value);
                if (!entry) {
                    entries.clear();
                    Report(*line, Quoted(pair.runnerText) + " is not a runner");
                    break;
                }
                entries.push_back(*entry);
            }
            values_.entries.insert(values_.entries.end(), entries.begin(), entries.end());
        }
    }

    // A line of three or more rising runner numbers ("1 2 3", "4 5 5A 6") above another line,
    // where they start at 1 or the line below is one of values (plain numbers too) or holds as
    // many values, or as many cells of one value each, is a tote's numbers: no reading but the
    // numbers over values takes it. A line of words below ("Post time 4:30 PM") is a note, under
    // no tote's numbers; nor are cells of plain pairs ("6 13  8 18"), which read as the same
    // pairs between one blank would.
    bool IsToteNumbers(const Lines& lines, std::size_t k) const {
        const std::optional<std::vector<RunnerWord::Part>> numbers =
            RunnerNumbers(*lines[k], 3, true);
        if (!numbers || k + 1 == lines.size()) return false;
        const Line& below = *lines[k + 1];
        if (IsName(below.words.front().text)) return false;
        const ValuesRead under = ReadValues(below);
        const bool plainPairs = under.plainOnly && below.cells.size() > 1 && !OneValueACell(below);
        return numbers->front().number == 1 || (!under.why && !plainPairs) ||
               (!under.why && under.items.size() == numbers->size()) ||
               (below.cells.size() == numbers->size() && OneValueACell(below));
    }
    // Tote numbers that list the field from runner 1 ("1 2 3 4"), stand in cells of their own
    // ("3  4  5  6") or hold a coupled entry after its number ("4 5 5A 6") are no runner and
    // value pairs, either way round. Other rising numbers ("2 5 9 11") are pairs as well as a
    // tote's, and each reading is compared with the others.
    bool IsWholeTote(const Lines& lines, std::size_t k) const {
        if (!IsToteNumbers(lines, k)) return false;
        const Line& line = *lines[k];
        const std::vector<RunnerWord::Part> numbers = *RunnerNumbers(line, 3, true);
        return numbers.front().number == 1 || line.cells.size() == line.words.size() ||
               std::any_of(numbers.begin(), numbers.end(),
                           [](const RunnerWord::Part& p) { return p.lettered; });
    }
    // Every cell of the line empty, or one value or scratch as written ("5 - 2", "SCR", "-",
    // "$12,40"): as the numbers over values would take its cells.
    bool OneValueACell(const Line& line) const {
        const auto& w = line.words;
        std::size_t i = 0;
        while (i < w.size()) {
            const std::size_t spaced = Spaced(line, i);
            const std::size_t count = spaced > 0 ? spaced : 1;
            if (spaced == 0 && !ValueLike(w[i].text)) return false;
            if (i + count < w.size() && w[i + count].cell == w[i].cell) return false;
            i += count;
        }
        return true;
    }
    std::string ToteNumbersWhy() const {
        return std::string("runner numbers with no ") + grammar_.ValuesNoun() + " under them";
    }

    // Values alone number the runners in order. After a line that does not read, the order is
    // lost: later values are reported, not moved up to runners they do not belong to.
    void ReadValueLines(const Lines& lines) {
        int runner = 0;
        std::optional<int> lost;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const Line& line = *lines[k];
            const ValuesRead read = ReadValues(line);
            std::optional<std::string> why = read.why;
            // "1 $24,60" reads as no list, and is named by its pair's value, not by its "1".
            provedPairs_ = provedPairs_ || read.provesPairs || read.mistypedBeside;
            if (!why && read.provesPairs) {
                why = std::string("a runner beside its ") + grammar_.ValueNoun() + ", among " +
                      grammar_.ValuesNoun() + " alone";
                // "210 60.40": no race has runner 210; the plain number is written as a runner is.
                const std::optional<std::int64_t> number =
                    SmallWhole(ScanNumber(read.pairRunner, {}), 4);
                if (!read.pairRunner.empty() && AllDigits(read.pairRunner) &&
                    (!number || *number > kMostRunners)) {
                    why = Quoted(read.pairRunner) + " is a plain number before " +
                          Quoted(read.pairValue) + ", as a runner is written beside its " +
                          grammar_.ValueNoun() + ", among " + grammar_.ValuesNoun() +
                          " alone: write it as " + Quoted(std::string(read.pairRunner) + ".00") +
                          " or with \"$\"";
                }
            }
            if (!why && IsToteNumbers(lines, k)) why = ToteNumbersWhy();
            if (!why && k > 0 && AfterBlank(line)) {
                // A runner with none, or only a gap? Values alone never guess which.
                why = std::string("a blank line among ") + grammar_.ValuesNoun() +
                      " alone: write SCR or - for a runner with none";
            }
            const bool ownWhy = why.has_value();
            if (!why && lost) {
                why = "after line " + WholeNumberText(*lost) +
                      ", which was left out, the runners are not known";
            }
            // A refused value leaves its whole line out: no runner takes a value of it.
            std::vector<ListEntry> entries;
            for (std::size_t i = 0; i < read.items.size() && !why; ++i) {
                const std::string_view value = read.items[i] == "-" ? "" : read.items[i];
                const Expected<AcceptedValue> accepted = grammar_.Accept(value);
                if (!accepted) {
                    why = accepted.why();
                    if (i + 1 < read.items.size()) {
                        why = *why + "; the runners after it are not known";
                    }
                    break;
                }
                entries.push_back({line.number, ++runner, false, value});
            }
            if (why) {
                Report(line, *why);
                // "1 24 2 30 3 40 4": pairs but for the last runner, which is what to name.
                provedPairs_ = provedPairs_ || ReadPairs(line).unfinished;
                // The later lines are told of the last line left out for its own reason.
                if (ownWhy || !lost) lost = line.number;
                continue;
            }
            values_.entries.insert(values_.entries.end(), entries.begin(), entries.end());
        }
    }

    // "$24.60 1", "5-2 3": each value written before its runner, one or several a line.
    void ReadValueFirstLines(const Lines& lines) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const Line* line = lines[k];
            const auto& w = line->words;
            std::vector<ListEntry> entries;
            std::optional<std::string> why;
            if (IsWholeTote(lines, k)) why = ToteNumbersWhy();
            std::size_t i = 0;
            while (i < w.size() && !why) {
                if (IsSeparator(w[i].text)) {
                    ++i;
                    continue;
                }
                std::string_view value = w[i].text;
                if (std::optional<std::string> joined = DashJoined(value)) {
                    why = std::move(joined);
                    break;
                }
                if (const std::size_t spaced = Spaced(*line, i)) {
                    value = Joined(*line, i, spaced);
                    i += spaced;
                } else if (ValueLike(value) && value != "-" && !IsRunnerWord(value)) {
                    ++i;
                } else {
                    why = Quoted(value) + " is not " + grammar_.AValue();
                    break;
                }
                const std::optional<RunnerWord> runner =
                    i < w.size() ? ReadRunnerWord(w[i].text) : std::nullopt;
                if (!runner || runner->parts.size() != 1 ||
                    (!AllDigits(w[i].text) && grammar_.IsValue(w[i].text))) {
                    why = Quoted(value) + " has no runner after it";
                    break;
                }
                const RunnerWord::Part& part = runner->parts.front();
                entries.push_back({line->number, part.number, part.lettered, value});
                ++i;
            }
            if (why) {
                Report(*line, *why);
                continue;
            }
            values_.entries.insert(values_.entries.end(), entries.begin(), entries.end());
        }
    }

    // --- the readings compared ---

    struct Reading {
        std::string name;
        std::string kind;  // the name without the runners that values alone give
        RunnerValues values;
        std::vector<std::optional<std::string>> taken;  // by runner 0..field
        std::size_t badLines = 0;  // lines reported, its values' refusals included
        std::vector<int> left;     // their numbers, rising
        bool anyTaken = false;
    };

    Reading Score(std::string name, RunnerValues values) const {
        Reading reading{name, std::move(name), std::move(values), {}, 0, {}, false};
        std::vector<ReportedLine> reported;
        reading.taken = ResolveField(
            reading.values, [this](std::string_view word) { return grammar_.Accept(word); },
            grammar_.ValueNoun(), grammar_.Field(), reported);
        std::vector<int> lines;
        lines.reserve(reported.size());
        for (const ReportedLine& r : reported) lines.push_back(r.line);
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());  // sorted by line
        reading.badLines = lines.size();
        reading.left = std::move(lines);
        reading.anyTaken = std::any_of(reading.taken.begin(), reading.taken.end(),
                                       [](const auto& t) { return t.has_value(); });
        return reading;
    }

    // Every reading of the lines, tried on all of them; values alone are named with the
    // runners they give, and stand at `aloneAt`.
    struct Tried {
        std::vector<Reading> readings;
        std::size_t aloneAt = 0;
        bool provedPairs = false;  // a runner stood beside a value on a line of values alone
    };
    Tried TryAll(const Lines& lines) {
        RunnerValues kept = std::move(values_);
        Tried tried;
        provedPairs_ = false;
        const std::string values = grammar_.ValuesNoun();
        const auto attempt = [&](std::string name, auto read) {
            values_ = RunnerValues{};
            if (read()) tried.readings.push_back(Score(std::move(name), std::move(values_)));
        };
        attempt("runner numbers over " + values, [&] { return ReadNumbersOverValues(lines); });
        attempt("runner numbers, then their " + values,
                [&] { return ReadNumbersThenValues(lines); });
        attempt("a runner's number and its " + std::string(grammar_.ValueNoun()) +
                    " on lines of their own",
                [&] { return ReadRecords(lines); });
        attempt(std::string("runner and ") + grammar_.ValueNoun() + " pairs", [&] {
            ReadPairLines(lines);
            return true;
        });
        tried.aloneAt = tried.readings.size();
        attempt(values + " alone", [&] {
            ReadValueLines(lines);
            return true;
        });
        attempt(values + " then runners", [&] {
            ReadValueFirstLines(lines);
            return true;
        });
        Reading& alone = tried.readings[tried.aloneAt];
        int last = 0;
        for (const ListEntry& e : alone.values.entries) last = std::max(last, e.runner);
        alone.name += last == 1 ? " for runner 1" : " for runners 1 to " + WholeNumberText(last);
        tried.provedPairs = provedPairs_;
        values_ = std::move(kept);
        return tried;
    }

    // "line 3", "lines 1 and 3", "lines 1, 3 and 8".
    static std::string LinesText(const std::vector<int>& numbers) {
        std::string text = numbers.size() == 1 ? "line " : "lines ";
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) text += i + 1 == numbers.size() ? " and " : ", ";
            text += WholeNumberText(numbers[i]);
        }
        return text;
    }

    static std::size_t Fewest(const std::vector<const Reading*>& among) {
        std::size_t least = among.front()->badLines;
        for (const Reading* r : among) least = std::min(least, r->badLines);
        return least;
    }

    // The readings of the text that take some of it, the fewest lines left out: one, or all
    // of one mind; empty when they disagree.
    static std::vector<const Reading*> Best(const std::vector<Reading>& readings) {
        std::vector<const Reading*> pool;
        for (const Reading& r : readings) {
            if (r.anyTaken || r.values.refusal) pool.push_back(&r);
        }
        if (pool.empty()) return pool;
        const std::size_t least = Fewest(pool);
        std::vector<const Reading*> best;
        for (const Reading* r : pool) {
            if (r->badLines == least) best.push_back(r);
        }
        return best;
    }
    static bool Agree(const std::vector<const Reading*>& readings) {
        return std::all_of(readings.begin(), readings.end(), [&](const Reading* r) {
            return !r->values.refusal && !readings.front()->values.refusal &&
                   r->taken == readings.front()->taken;
        });
    }

    // `left`: the lines the first way leaves out, after which the others read what it takes.
    // `tied`: the ways leave out as many lines, and the reason names them.
    void RefuseTwoWays(const Line& first, const std::vector<const Reading*>& ways,
                       const std::vector<int>& left = {}, bool tied = false) {
        static constexpr std::array<const char*, 6> kWays{"two",  "three", "four",
                                                          "five", "six",   "seven"};
        std::string why = std::string("reads ") + kWays.at(ways.size() - 2) + " ways: ";
        const bool leaving = tied && ways.front()->badLines > 0;
        const bool same = std::all_of(ways.begin(), ways.end(), [&](const Reading* r) {
            return r->left == ways.front()->left;
        });
        for (std::size_t i = 0; i < ways.size(); ++i) {
            if (i > 0) why += i + 1 == ways.size() ? ", or " : ", ";
            if (i == 1 && !left.empty()) why += "what it takes as ";
            why += ways[i]->name;
            if (i == 0 && !left.empty()) why += ", which leaves out " + LinesText(left);
            if (leaving && !same) why += ", which leaves out " + LinesText(ways[i]->left);
        }
        if (leaving && same) why += "; each leaves out " + LinesText(ways.front()->left);
        Refuse(first, why);
    }

    // Every reading of the lines is tried on all of them; the text is read only where the
    // readings that read best agree on every runner's value, else refused whole with their
    // names. A reading that leaves lines out places its values only where the lines it takes,
    // read on their own, read one way and give the same values: the lines left out must not
    // be what decides where a value stands ("61" above "12" / "12" / "12" is no runner 12 at
    // 12-1, whose "12" / "12" may as well be odds alone).
    void ReadBody(const Lines& lines) {
        if (lines.empty()) return;
        const Tried tried = TryAll(lines);
        const std::vector<Reading>& readings = tried.readings;
        const std::vector<const Reading*> best = Best(readings);
        if (best.empty()) {
            // Nothing reads: the reports of the reading that comes nearest, values alone before
            // pairs unless a runner stands beside a value somewhere.
            std::vector<const Reading*> all;
            all.reserve(readings.size());
            for (const Reading& r : readings) all.push_back(&r);
            if (!tried.provedPairs) std::swap(all[tried.aloneAt - 1], all[tried.aloneAt]);
            const std::size_t least = Fewest(all);
            for (const Reading* r : all) {
                if (r->badLines == least) return Take(*r);
            }
        }
        if (best.size() > 1 && !Agree(best)) {
            if (const std::optional<std::string> why = OverRunnersBeside(lines, best)) {
                return Refuse(*lines.front(), *why);
            }
            return RefuseTwoWays(*lines.front(), best, {}, true);
        }
        const Reading& chosen = *best.front();
        if (chosen.badLines > 0 && !chosen.values.refusal) {
            // The lines it takes, on their own: every reading that takes them all must agree.
            Lines kept;
            for (const Line* line : lines) {
                if (!std::binary_search(chosen.left.begin(), chosen.left.end(), line->number)) {
                    kept.push_back(line);
                }
            }
            const Tried alone = TryAll(kept);
            std::vector<const Reading*> ways{&chosen};
            for (const Reading& r : alone.readings) {
                if (r.badLines > 0 || (!r.anyTaken && !r.values.refusal)) continue;
                // Its own way too: what it takes, read again, may fall otherwise.
                if (r.values.refusal || r.taken != chosen.taken) ways.push_back(&r);
            }
            if (ways.size() > 1) return RefuseTwoWays(*lines.front(), ways, chosen.left);
            if (const std::optional<std::string> why = OtherWayOfABlock(lines, chosen)) {
                return Refuse(*lines.front(), *why);
            }
        }
        return Take(chosen);
    }

    // Runner numbers over values may take a line of a plain number before a value of another
    // form ("3 4" over "24 30.20"), which the other readings read as a runner beside its value;
    // where those disagree on what they leave out, the text reads the two ways, and the reason
    // names them both. Nothing where the numbers over such values do not take every line.
    std::optional<std::string> OverRunnersBeside(const Lines& lines,
                                                 const std::vector<const Reading*>& others) {
        if (others.front()->badLines == 0) return std::nullopt;
        RunnerValues kept = std::move(values_);
        values_ = RunnerValues{};
        beside_ = true;
        const bool read = ReadNumbersOverValues(lines);
        beside_ = false;
        RunnerValues over = std::move(values_);
        values_ = std::move(kept);
        if (!read) return std::nullopt;
        const Reading numbers =
            Score(std::string("runner numbers over ") + grammar_.ValuesNoun(), std::move(over));
        if (numbers.badLines > 0 || !numbers.anyTaken || numbers.values.refusal) {
            return std::nullopt;
        }
        static constexpr std::array<const char*, 6> kWays{"two",  "three", "four",
                                                          "five", "six",   "seven"};
        std::string why = std::string("reads ") +
                          kWays.at(std::min(others.size(), kWays.size()) - 1) +
                          " ways: " + numbers.name + ", or, taking a runner beside its " +
                          grammar_.ValueNoun() + " below them";
        const bool same = std::all_of(others.begin(), others.end(), [&](const Reading* r) {
            return r->left == others.front()->left;
        });
        if (same) why += " and leaving out " + LinesText(others.front()->left);
        why += ", ";
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (i > 0) why += i + 1 == others.size() ? ", or " : ", ";
            why += others[i]->name;
            if (!same) why += ", which leaves out " + LinesText(others[i]->left);
        }
        return why;
    }

    // Blank lines stop values alone, so the lines a reading takes may read one way as a whole
    // and yet not block by block. Where a line it leaves out is one another reading takes in its
    // block between blank lines, the lines it takes of each block must read one way on their own
    // and give the same values: "78", a blank, "10" / "12", a blank, "3" is no runner 10 at
    // 12-1, where "78" and "10" / "12" may as well be odds alone. The reason, or nothing.
    std::optional<std::string> OtherWayOfABlock(const Lines& lines, const Reading& chosen) {
        const auto leftOut = [&chosen](const Line* line) {
            return std::binary_search(chosen.left.begin(), chosen.left.end(), line->number);
        };
        std::vector<Lines> blocks;
        for (const Line* line : lines) {
            if (blocks.empty() || AfterBlank(*line)) blocks.emplace_back();
            blocks.back().push_back(line);
        }
        if (blocks.size() < 2) return std::nullopt;  // the lines it takes, read whole, decide
        const auto decides = [&](const Lines& block) {
            const Tried tried = TryAll(block);
            return std::any_of(block.begin(), block.end(), [&](const Line* line) {
                return leftOut(line) &&
                       std::any_of(tried.readings.begin(), tried.readings.end(),
                                   [&](const auto& r) {
                                       return r.anyTaken && !r.values.refusal &&
                                              !std::binary_search(r.left.begin(), r.left.end(),
                                                                  line->number);
                                   });
            });
        };
        if (std::none_of(blocks.begin(), blocks.end(), decides)) return std::nullopt;
        for (const Lines& block : blocks) {
            Lines kept;
            std::copy_if(block.begin(), block.end(), std::back_inserter(kept),
                         [&](const Line* line) { return !leftOut(line); });
            if (kept.empty()) continue;
            RunnerValues own;
            for (const ListEntry& e : chosen.values.entries) {
                if (std::any_of(kept.begin(), kept.end(),
                                [&e](const Line* l) { return l->number == e.line; })) {
                    own.entries.push_back(e);
                }
            }
            const Reading mine = Score(chosen.name, std::move(own));
            const Tried tried = TryAll(kept);
            for (const Reading& r : tried.readings) {
                if (r.badLines > 0 || !r.anyTaken || r.values.refusal || r.taken == mine.taken) {
                    continue;
                }
                std::vector<int> numbers;
                for (const Line* line : kept) numbers.push_back(line->number);
                return "reads two ways: " + chosen.name + ", which leaves out " +
                       LinesText(chosen.left) + ", or " + r.kind + " in " + LinesText(numbers);
            }
        }
        return std::nullopt;
    }

    void Take(const Reading& reading) {
        if (reading.values.refusal && !values_.refusal) {
            values_.refusal = true;
            values_.refusalWhy = reading.values.refusalWhy;
        }
        values_.entries.insert(values_.entries.end(), reading.values.entries.begin(),
                               reading.values.entries.end());
        values_.reported.insert(values_.reported.end(), reading.values.reported.begin(),
                                reading.values.reported.end());
    }

    // A blank line stands between this content line and the one before it.
    bool AfterBlank(const Line& line) const {
        return std::binary_search(afterBlank_.begin(), afterBlank_.end(), line.number);
    }

    ListGrammar& grammar_;
    std::vector<int> afterBlank_;  // line numbers, rising
    bool provedPairs_ = false;     // a runner stood beside a value on a line read as values alone
    bool headed_ = false;          // read under a heading that names the values' column
    bool beside_ = false;  // runner numbers over values take a line of a runner beside a value
    Lines content_;
    RunnerValues values_;
};

}  // namespace

RunnerValues ReadRunnerValues(const ListText& text, ListGrammar& grammar) {
    return Reader(text, grammar).Read();
}

namespace {

// `outside` words a runner past the field: " is outside 1 to 14".
std::vector<std::optional<std::string>> ResolveUpTo(const RunnerValues& values,
                                                    const Acceptor& accept, std::string_view noun,
                                                    int field, const std::string& outside,
                                                    std::vector<ReportedLine>& reported) {
    const auto size = static_cast<std::size_t>(field) + 1;
    reported = values.reported;
    // The entries outside `left` (line numbers, rising), own lines first: the values taken,
    // and each entry refused reported.
    const auto take = [&](const std::vector<int>& left, std::vector<ReportedLine>& why) {
        std::vector<std::optional<std::string>> taken(size);
        std::vector<std::optional<double>> keys(size);
        std::vector<int> lineOf(size);
        for (const bool coupled : {false, true}) {
            for (const ListEntry& entry : values.entries) {
                if (entry.coupled != coupled ||
                    std::binary_search(left.begin(), left.end(), entry.line)) {
                    continue;
                }
                const int r = entry.runner;
                if (r < 1 || r > field) {
                    why.push_back({entry.line, "runner " + WholeNumberText(r) + outside});
                    continue;
                }
                const Expected<AcceptedValue> value = accept(entry.value);
                if (!value) {
                    why.push_back({entry.line, value.why()});
                    continue;
                }
                const auto slot = static_cast<std::size_t>(r);
                if (keys[slot] && *keys[slot] != value->key) {
                    why.push_back({entry.line, "runner " + WholeNumberText(r) + " has another " +
                                                   std::string(noun) + " on line " +
                                                   WholeNumberText(lineOf[slot])});
                    continue;
                }
                if (!keys[slot]) lineOf[slot] = entry.line;
                keys[slot] = value->key;
                taken[slot] = value->text;
            }
        }
        return taken;
    };
    std::vector<std::optional<std::string>> taken = take({}, reported);
    std::stable_sort(reported.begin(), reported.end(),
                     [](const ReportedLine& a, const ReportedLine& b) { return a.line < b.line; });
    // A line reported gives no runner anything, not even the values before its refused word:
    // its entries are taken out, and what is left, which agreed before, is taken again.
    std::vector<int> left;
    for (const ReportedLine& r : reported) {
        if (left.empty() || left.back() != r.line) left.push_back(r.line);
    }
    const bool anyLeft =
        std::any_of(values.entries.begin(), values.entries.end(), [&left](const ListEntry& e) {
            return std::binary_search(left.begin(), left.end(), e.line);
        });
    if (anyLeft) {
        std::vector<ReportedLine> none;
        taken = take(left, none);
    }
    return taken;
}

}  // namespace

std::vector<std::optional<std::string>> ResolveField(const RunnerValues& values,
                                                     const Acceptor& accept, std::string_view noun,
                                                     int field,
                                                     std::vector<ReportedLine>& reported) {
    return ResolveUpTo(values, accept, noun, field,
                       " is outside the field of " + WholeNumberText(field), reported);
}

std::array<std::optional<std::string>, kRunnerCount + 1> Resolve(
    const RunnerValues& values, const Acceptor& accept, std::string_view noun,
    std::vector<ReportedLine>& reported) {
    std::vector<std::optional<std::string>> field =
        ResolveUpTo(values, accept, noun, kRunnerCount,
                    " is outside 1 to " + WholeNumberText(kRunnerCount), reported);
    std::array<std::optional<std::string>, kRunnerCount + 1> taken;
    std::move(field.begin(), field.end(), taken.begin());
    return taken;
}

}  // namespace detail
}  // namespace tallyrun
