#include "runner_list.h"

#include <algorithm>
#include <charconv>
#include <variant>

namespace tallyrun {

std::string Quoted(std::string_view word) {
    constexpr std::size_t kShown = 20;
    std::string quoted = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if ((c & 0xC0) != 0x80 && ++characters > kShown) {  // a character starts here
            quoted += "...";
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            // U+2400 + c, U+2421 for DEL: three bytes of UTF-8.
            const unsigned symbol = c == 0x7F ? 0x2421 : 0x2400 + c;
            quoted += static_cast<char>(0xE0 | (symbol >> 12));
            quoted += static_cast<char>(0x80 | ((symbol >> 6) & 0x3F));
            quoted += static_cast<char>(0x80 | (symbol & 0x3F));
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

std::string SummarizeReported(const std::vector<ReportedLine>& reported, std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < reported.size() && i < shown; ++i) {
        if (i > 0) text += ", ";
        text += "line " + std::to_string(reported[i].line) + " (" + reported[i].why + ")";
    }
    if (reported.size() > shown)
        text += " and " + std::to_string(reported.size() - shown) + " more";
    return text;
}

namespace detail {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsScratch(std::string_view word) {
    const std::string w = Lowered(word);
    return w == "scr" || w == "scr." || w == "scratched" || w == "scratch";
}

CellRole RoleOf(std::string_view cell) {
    static constexpr std::array<std::string_view, 9> kRunnerHeadings{
        "#", "no", "no.", "pgm", "prog", "program", "pp", "post", "horse #"};
    static constexpr std::array<std::string_view, 6> kNameHeadings{"horse",  "name",   "horse name",
                                                                   "runner", "jockey", "trainer"};
    const std::string lowered = Lowered(cell);
    if (std::find(kRunnerHeadings.begin(), kRunnerHeadings.end(), lowered) !=
        kRunnerHeadings.end()) {
        return CellRole::kRunner;
    }
    if (std::find(kNameHeadings.begin(), kNameHeadings.end(), lowered) != kNameHeadings.end()) {
        return CellRole::kName;
    }
    return CellRole::kValue;
}

namespace {

// The UTF-8 of the no-break space, the figure space, the thin space and the narrow no-break
// space: blanks as copied from web pages. Gives the length of the one at i, or 0.
std::size_t WideBlankAt(std::string_view text, std::size_t i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\xC2\xA0")) return 2;
    for (const std::string_view blank : {"\xE2\x80\x87", "\xE2\x80\x89", "\xE2\x80\xAF"}) {
        if (rest.starts_with(blank)) return 3;
    }
    return 0;
}

}  // namespace

ListText::ListText(std::string_view text) {
    text_.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            text_ += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (const std::size_t wide = WideBlankAt(text, i); wide > 0) {
            text_ += ' ';
            i += wide - 1;
        } else {
            text_ += text[i];
        }
    }
    const std::string_view all(text_);
    std::size_t start = 0;
    int number = 0;
    while (start <= all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        lines_.push_back({++number, all.substr(start, end - start)});
        start = end + 1;
    }
}

namespace {

// --- words ------------------------------------------------------------------------------------

enum class Kind { kRunner, kPlainInt, kValue, kNone, kDash, kSeparator, kUnknown };

struct Word {
    std::string_view text;
    Kind kind;
};

// A runner word: "#1", "1:", "1)", "1=", "1.", "1A", or a group "1/1A", "1&1A", "1-5", "3-1-5".
struct RunnerWord {
    struct Part {
        int number;
        bool lettered;
    };
    std::vector<Part> parts;
    char separator = '\0';
    bool marked = false;  // "#", a closing mark or a letter: a runner, never an amount
};

int NumberOf(std::string_view digits) {
    int number = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return parsed.ec == std::errc() ? number : 9999;  // far outside 1..14 either way
}

std::optional<RunnerWord> ReadRunnerWord(std::string_view word) {
    RunnerWord runner;
    if (!word.empty() && word.front() == '#') {
        word.remove_prefix(1);
        runner.marked = true;
    }
    if (!word.empty() && std::string_view(":)=.").find(word.back()) != std::string_view::npos) {
        word.remove_suffix(1);
        runner.marked = true;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        while (end < word.size() && IsDigit(word[end])) ++end;
        if (end == start || end - start > 4) return std::nullopt;
        RunnerWord::Part part{NumberOf(word.substr(start, end - start)), false};
        if (end < word.size() && IsLetter(word[end])) {
            part.lettered = true;
            runner.marked = true;
            ++end;
        }
        runner.parts.push_back(part);
        if (end == word.size()) break;
        const char separator = word[end];
        if (std::string_view("/&-").find(separator) == std::string_view::npos) return std::nullopt;
        if (runner.separator != '\0' && runner.separator != separator) return std::nullopt;
        runner.separator = separator;
        start = end + 1;
    }
    if (runner.parts.size() > 1) runner.marked = true;
    return runner;
}

Kind Classify(std::string_view word, const ListGrammar& grammar) {
    if (word == "," || word == ";") return Kind::kSeparator;
    if (word == "-") return Kind::kDash;
    if (IsScratch(word)) return Kind::kNone;
    if (AllDigits(word)) return Kind::kPlainInt;
    // "1." is a runner number, though "1." could be read as an amount.
    if (word.size() > 1 && word.back() == '.' && AllDigits(word.substr(0, word.size() - 1))) {
        return Kind::kRunner;
    }
    if (grammar.IsValue(word)) return Kind::kValue;
    // A group of plain numbers ("5-2") is a runner only where earlier winners may stand before
    // it; elsewhere a coupled group needs a letter ("1/1A").
    if (const auto runner = ReadRunnerWord(word);
        runner && runner->marked &&
        (runner->parts.size() == 1 || grammar.EarlierWinners() > 0 ||
         std::any_of(runner->parts.begin(), runner->parts.end(),
                     [](const RunnerWord::Part& p) { return p.lettered; }))) {
        return Kind::kRunner;
    }
    if (grammar.LooksLikeValue(word)) return Kind::kValue;  // reported by name when accepted
    return Kind::kUnknown;
}

// Splits a line at blanks and at list separators; ":", ")" and "=" end a runner's word, and so
// does "." after a number where a blank follows.
std::vector<Word> Words(std::string_view line, const ListGrammar& grammar) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == ';' || line[i] == ',') {
            words.push_back({line.substr(i, 1), Kind::kSeparator});
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]) && line[i] != ';') {
            // A comma between digits stays in the word: it groups thousands, or it makes the
            // word no amount ("12,40"), which is reported rather than read as two.
            if (line[i] == ',' && !(i > start && IsDigit(line[i - 1]) && i + 1 < line.size() &&
                                    IsDigit(line[i + 1]))) {
                break;
            }
            const char c = line[i++];
            if (c == ':' || c == ')' || c == '=') break;
        }
        const std::string_view word = line.substr(start, i - start);
        words.push_back({word, Classify(word, grammar)});
    }
    return words;
}

bool IsValueKind(Kind kind) {
    return kind == Kind::kValue || kind == Kind::kNone || kind == Kind::kPlainInt;
}

// A name after the runner in a table's row: "Dancing", "Brave", "O'Brien", "Mr.".
bool IsNameWord(std::string_view word) {
    return std::any_of(word.begin(), word.end(), IsLetter) &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return IsLetter(c) || c == '\'' || c == '.' || c == '-' ||
                      static_cast<unsigned char>(c) >= 0x80;
           });
}

// A table's cells: between tabs, or between runs of two or more blanks; one cell without.
std::vector<std::string_view> Cells(std::string_view line, bool tabbed) {
    std::vector<std::string_view> cells;
    if (tabbed) {
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            cells.push_back(Trimmed(line.substr(start, tab - start)));
            if (tab == std::string_view::npos) return cells;
            start = tab + 1;
        }
    }
    const std::string_view trimmed = Trimmed(line);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < trimmed.size()) {
        if (trimmed[i] == ' ' && i + 1 < trimmed.size() && trimmed[i + 1] == ' ') {
            cells.push_back(trimmed.substr(start, i - start));
            while (i < trimmed.size() && trimmed[i] == ' ') ++i;
            start = i;
        } else {
            ++i;
        }
    }
    cells.push_back(trimmed.substr(start));
    return cells;
}

bool IsTotalsLine(std::string_view line) {
    const std::string lowered = Lowered(Trimmed(line));
    for (const std::string_view totals : {"percent total", "adjusted total", "board total"}) {
        if (lowered.starts_with(totals)) return true;
    }
    return false;
}

// --- the reader -----------------------------------------------------------------------------

class Reader {
public:
    Reader(const ListText& text, ListGrammar& grammar) : text_(text), grammar_(grammar) {}

    RunnerValues Read() {
        const auto& lines = text_.lines();
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            if (IsTotalsLine(line->text)) continue;
            std::optional<Table> heading = Heading(line->text);
            if (!heading) continue;
            // A table from its first heading on; nothing above it is read.
            for (auto above = lines.begin(); above != line; ++above) {
                if (!Trimmed(above->text).empty()) Report(above->number, NotALine());
            }
            StartTable(line->number, std::move(*heading));
            for (++line; line != lines.end(); ++line) ReadTableLine(*line);
            return std::move(values_);
        }
        ReadLines();
        return std::move(values_);
    }

private:
    struct Table {
        bool tabbed = false;
        std::size_t cells = 0;  // in the heading
        std::optional<std::size_t> runnerCell;
        std::size_t takenCell = 0;  // the value column's cell in the heading
        HeadingRead read;
    };

    std::string NotALine() const { return std::string("not a ") + grammar_.LineName() + " line"; }
    void Report(int line, std::string why) { values_.reported.push_back({line, std::move(why)}); }

    std::optional<Table> Heading(std::string_view line) {
        if (Trimmed(line).empty()) return std::nullopt;
        Table table;
        table.tabbed = line.find('\t') != std::string_view::npos;
        const std::vector<std::string_view> cells = Cells(line, table.tabbed);
        table.cells = cells.size();
        std::vector<std::string_view> valueCells;
        std::vector<std::size_t> valueIndex;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const CellRole role = cells.size() > 1 ? RoleOf(cells[i]) : CellRole::kValue;
            if (role == CellRole::kRunner && !table.runnerCell) table.runnerCell = i;
            if (role != CellRole::kValue) continue;
            valueCells.push_back(cells[i]);
            valueIndex.push_back(i);
        }
        const std::optional<HeadingRead> read = grammar_.ReadHeading(valueCells, cells.size() == 1);
        if (!read) return std::nullopt;
        table.read = *read;
        if (cells.size() > 1 && read->taken < valueIndex.size()) {
            table.takenCell = valueIndex[read->taken];
        }
        return table;
    }

    // --- tables ---

    void StartTable(int line, Table heading) {
        table_ = std::move(heading);
        if (table_->read.refusal) Report(line, *table_->read.refusal);
    }

    void ReadTableLine(const ListText::Line& line) {
        if (Trimmed(line.text).empty() || IsTotalsLine(line.text)) return;
        if (std::optional<Table> heading = Heading(line.text)) {
            return StartTable(line.number, std::move(*heading));
        }
        if (table_->read.refusal) return;  // under a refused heading: nothing is taken
        ReadRow(line);
    }

    // Tabbed, or with as many cells as the heading, a row's cells lie under the heading's;
    // otherwise the runner comes first, then any name, then one value for each column.
    void ReadRow(const ListText::Line& line) {
        const Table& table = *table_;
        const std::vector<std::string_view> cells = Cells(line.text, table.tabbed);
        if (table.tabbed || (table.cells > 1 && cells.size() == table.cells)) {
            const std::size_t at = table.runnerCell.value_or(0);
            const std::string_view runner = at < cells.size() ? cells[at] : std::string_view();
            const std::string_view value =
                table.takenCell < cells.size() ? cells[table.takenCell] : std::string_view();
            AddRow(line.number, runner, value);
            return;
        }
        std::vector<Word> words;
        for (const Word& w : Words(line.text, grammar_)) {
            if (w.kind != Kind::kSeparator) words.push_back(w);
        }
        std::size_t i = 1;
        while (i < words.size() && words[i].kind == Kind::kUnknown && IsNameWord(words[i].text)) {
            ++i;
        }
        const std::size_t count = words.size() - std::min(i, words.size());
        if (count != table.read.columns) {
            Report(line.number, "has " + std::to_string(count) + " " + grammar_.ValueNoun() +
                                    (count == 1 ? "" : "s") + " for " +
                                    std::to_string(table.read.columns) + " column" +
                                    (table.read.columns == 1 ? "" : "s"));
            return;
        }
        AddRow(line.number, words.front().text, words[i + table.read.taken].text);
    }

    void AddRow(int line, std::string_view runnerText, std::string_view value) {
        const std::optional<RunnerWord> runner = ReadRunnerWord(runnerText);
        const std::optional<ListEntry> entry =
            runner ? EntryOf(line, *runner, false, value) : std::nullopt;
        if (!entry) return Report(line, Quoted(runnerText) + " is not a runner");
        if (entry->value == "-") {
            values_.entries.push_back({entry->line, entry->runner, entry->coupled, {}});
        } else {
            values_.entries.push_back(*entry);
        }
    }

    // A runner word's runner: its number; a group's when it is one interest ("1/1A"), or with
    // earlier winners before it, its last number.
    std::optional<ListEntry> EntryOf(int line, const RunnerWord& word, bool afterWinners,
                                     std::string_view value) const {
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

    // --- lists without a heading ---

    // A runner word and its value word as a line gives them.
    struct Pair {
        std::string_view runner;
        std::string_view value;
    };

    std::string Unread(std::string_view word) const {
        return Quoted(word) + " is neither a runner nor a " + grammar_.ValueNoun();
    }

    // The pairs of a line of runners and values, or the reason the line does not read.
    std::variant<std::vector<Pair>, std::string> Pairs(const std::vector<Word>& all) const {
        std::vector<Word> words;
        for (const Word& w : all) {
            if (w.kind != Kind::kSeparator) words.push_back(w);
        }
        const auto valueAt = [&](std::size_t k) {
            return k < words.size() &&
                   (words[k].kind == Kind::kValue || words[k].kind == Kind::kNone);
        };
        const std::string noun = grammar_.ValueNoun();
        std::vector<Pair> pairs;
        std::size_t i = 0;
        while (i < words.size()) {
            const Word& runner = words[i];
            if (runner.kind == Kind::kUnknown) return Unread(runner.text);
            if (runner.kind != Kind::kRunner && runner.kind != Kind::kPlainInt) {
                return "a " + noun + " with no runner number";
            }
            ++i;
            // "#1 - $24.60": the dash only separates when a value follows it.
            if (i + 1 < words.size() && words[i].kind == Kind::kDash &&
                (valueAt(i + 1) || words[i + 1].kind == Kind::kPlainInt)) {
                ++i;
            }
            std::string_view value;
            if (valueAt(i) ||
                (i < words.size() && words[i].kind == Kind::kPlainInt && !valueAt(i + 1) &&
                 !(i + 1 < words.size() && words[i + 1].kind == Kind::kDash))) {
                value = words[i++].text;
            } else if (i < words.size() && words[i].kind == Kind::kDash) {
                ++i;  // "3 -": none
            } else if (runner.kind == Kind::kPlainInt) {
                return Quoted(runner.text) + " has no runner or no " + noun + " beside it";
            }
            if (valueAt(i)) return "two " + noun + "s for runner " + std::string(runner.text);
            if (i < words.size() && words[i].kind == Kind::kUnknown) return Unread(words[i].text);
            pairs.push_back({runner.text, value});
        }
        return pairs;
    }

    // A runner beside its value proves a list of pairs: a runner word, or a plain number before
    // a value that is no plain number. Without one, lines of exactly two plain numbers are
    // pairs too; anything else is values alone.
    static bool ProvesPairs(const std::vector<Word>& all) {
        std::vector<Kind> kinds;
        for (const Word& w : all) {
            if (w.kind != Kind::kSeparator) kinds.push_back(w.kind);
        }
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == Kind::kRunner) return true;
            if (kinds[i] == Kind::kPlainInt && i + 1 < kinds.size() &&
                (kinds[i + 1] == Kind::kValue || kinds[i + 1] == Kind::kNone ||
                 kinds[i + 1] == Kind::kDash)) {
                return true;
            }
        }
        return false;
    }
    static bool TwoPlainNumbers(const std::vector<Word>& all) {
        std::size_t count = 0;
        for (const Word& w : all) {
            if (w.kind == Kind::kSeparator) continue;
            if (w.kind != Kind::kPlainInt) return false;
            ++count;
        }
        return count == 2;
    }

    void ReadLines() {
        std::vector<std::pair<int, std::vector<Word>>> lines;
        bool pairs = false;
        bool allTwoNumbers = true;
        for (const ListText::Line& line : text_.lines()) {
            if (Trimmed(line.text).empty() || IsTotalsLine(line.text)) continue;
            std::vector<Word> words = Words(line.text, grammar_);
            pairs = pairs || ProvesPairs(words);
            allTwoNumbers = allTwoNumbers && TwoPlainNumbers(words);
            lines.emplace_back(line.number, std::move(words));
        }
        if (pairs || (allTwoNumbers && !lines.empty())) {
            ReadPairLines(lines);
        } else {
            ReadValueLines(lines);
        }
    }

    void ReadPairLines(const std::vector<std::pair<int, std::vector<Word>>>& lines) {
        std::vector<std::pair<int, std::vector<Pair>>> read;
        for (const auto& [number, words] : lines) {
            auto pairs = Pairs(words);
            if (auto* why = std::get_if<std::string>(&pairs)) {
                Report(number, std::move(*why));
            } else {
                read.emplace_back(number, std::move(std::get<std::vector<Pair>>(pairs)));
            }
        }
        // "1-1", "1-2", "1-3": the winner of the earlier leg, then the runner.
        const int winners = grammar_.EarlierWinners();
        std::optional<std::vector<RunnerWord::Part>> prefix;
        bool afterWinners = winners > 0;
        for (const auto& line : read) {
            for (const Pair& pair : line.second) {
                const std::optional<RunnerWord> word = ReadRunnerWord(pair.runner);
                if (!word || word->separator != '-' ||
                    word->parts.size() != static_cast<std::size_t>(winners) + 1) {
                    afterWinners = false;
                    continue;
                }
                const std::vector<RunnerWord::Part> earlier(word->parts.begin(),
                                                            word->parts.end() - 1);
                const auto same = [](const auto& a, const auto& b) {
                    return a.number == b.number && a.lettered == b.lettered;
                };
                if (!prefix) prefix = earlier;
                if (!std::equal(earlier.begin(), earlier.end(), prefix->begin(), same)) {
                    afterWinners = false;
                }
            }
        }
        for (const auto& [number, pairs] : read) {
            std::vector<ListEntry> entries;
            for (const Pair& pair : pairs) {
                const std::optional<RunnerWord> word = ReadRunnerWord(pair.runner);
                std::optional<ListEntry> entry =
                    word ? EntryOf(number, *word, afterWinners, pair.value) : std::nullopt;
                if (!entry) {
                    entries.clear();
                    Report(number, Quoted(pair.runner) + " is not a runner");
                    break;
                }
                entries.push_back(*entry);
            }
            values_.entries.insert(values_.entries.end(), entries.begin(), entries.end());
        }
    }

    // Values alone number the runners in order. After a line that does not read, the order is
    // lost: later values are reported, not moved up to runners they do not belong to.
    void ReadValueLines(const std::vector<std::pair<int, std::vector<Word>>>& lines) {
        int runner = 0;
        std::optional<int> lost;
        for (const auto& [number, words] : lines) {
            const auto odd = std::find_if(words.begin(), words.end(), [](const Word& w) {
                return w.kind != Kind::kSeparator && !IsValueKind(w.kind) && w.kind != Kind::kDash;
            });
            if (odd != words.end()) {
                Report(number, Quoted(odd->text) + " is not a " + grammar_.ValueNoun());
                if (!lost) lost = number;
                continue;
            }
            if (lost) {
                Report(number, "after line " + std::to_string(*lost) +
                                   ", which was left out, the runners are not known");
                continue;
            }
            for (const Word& w : words) {
                if (w.kind == Kind::kSeparator) continue;
                values_.entries.push_back(
                    {number, ++runner, false, w.kind == Kind::kDash ? std::string_view() : w.text});
            }
        }
    }

    const ListText& text_;
    ListGrammar& grammar_;
    RunnerValues values_;
    std::optional<Table> table_;
};

}  // namespace

RunnerValues ReadRunnerValues(const ListText& text, ListGrammar& grammar) {
    return Reader(text, grammar).Read();
}

std::array<std::optional<std::string>, kRunnerCount + 1> Resolve(
    const RunnerValues& values, const Acceptor& accept, std::string_view noun,
    std::vector<ReportedLine>& reported) {
    std::array<std::optional<std::string>, kRunnerCount + 1> taken;
    std::array<std::optional<double>, kRunnerCount + 1> keys;
    std::array<int, kRunnerCount + 1> lineOf{};
    reported = values.reported;
    for (const bool coupled : {false, true}) {
        for (const ListEntry& entry : values.entries) {
            if (entry.coupled != coupled) continue;
            const int r = entry.runner;
            if (r < 1 || r > kRunnerCount) {
                reported.push_back({entry.line, "runner " + std::to_string(r) +
                                                    " is outside 1 to " +
                                                    std::to_string(kRunnerCount)});
                continue;
            }
            std::string why;
            const std::optional<AcceptedValue> value = accept(entry.value, why);
            if (!value) {
                reported.push_back({entry.line, why});
                continue;
            }
            const auto slot = static_cast<std::size_t>(r);
            if (keys[slot] && *keys[slot] != value->key) {
                reported.push_back({entry.line, "runner " + std::to_string(r) + " has another " +
                                                    std::string(noun) + " on line " +
                                                    std::to_string(lineOf[slot])});
                continue;
            }
            if (!keys[slot]) lineOf[slot] = entry.line;
            keys[slot] = value->key;
            taken[slot] = value->text;
        }
    }
    std::stable_sort(reported.begin(), reported.end(),
                     [](const ReportedLine& a, const ReportedLine& b) { return a.line < b.line; });
    return taken;
}

}  // namespace detail
}  // namespace tallyrun
