#include "tallyrun/will_pay_list.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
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
std::string Str(std::string_view text) {
    return std::string(text);
}

// --- words of a line --------------------------------------------------------------------------

enum class WordKind { kRunner, kPlainInt, kAmount, kScratch, kDash, kSeparator, kUnknown };

struct Word {
    std::string_view text;
    WordKind kind;
};

// "$1,410.20", "24.60", "$8": an amount with or without its sign, commas grouping thousands.
// Gives the digits without "$" and commas, or nothing when the word is no amount.
std::optional<std::string> AmountDigits(std::string_view word) {
    if (!word.empty() && word.front() == '$') word.remove_prefix(1);
    if (word.empty()) return std::nullopt;
    std::string digits;
    std::size_t i = 0;
    std::size_t groupLength = 0;
    bool grouped = false;
    for (; i < word.size() && (IsDigit(word[i]) || word[i] == ','); ++i) {
        if (word[i] == ',') {
            if (digits.empty() || (grouped ? groupLength != 3 : groupLength > 3))
                return std::nullopt;
            grouped = true;
            groupLength = 0;
            continue;
        }
        digits += word[i];
        ++groupLength;
    }
    if (grouped && groupLength != 3) return std::nullopt;
    if (i < word.size() && word[i] == '.') {
        digits += '.';
        ++i;
        while (i < word.size() && IsDigit(word[i])) digits += word[i++];
    }
    if (i != word.size() || digits == ".") return std::nullopt;
    return digits;
}

bool IsScratch(std::string_view word) {
    const std::string w = Lowered(word);
    return w == "scr" || w == "scr." || w == "scratched" || w == "scratch";
}

// "#1", "1A", "1:", "1)", "1=": a runner number; a plain "12" may be a runner or an amount.
struct RunnerRead {
    int number = 0;
    bool coupled = false;
};

std::optional<RunnerRead> ReadRunner(std::string_view word) {
    if (!word.empty() && (word.back() == ':' || word.back() == ')' || word.back() == '=')) {
        word.remove_suffix(1);
    }
    if (!word.empty() && word.front() == '#') word.remove_prefix(1);
    RunnerRead runner;
    if (!word.empty() && IsLetter(word.back())) {
        runner.coupled = true;
        word.remove_suffix(1);
    }
    if (!AllDigits(word) || word.size() > 3) return std::nullopt;
    std::from_chars(word.data(), word.data() + word.size(), runner.number);
    return runner;
}

WordKind Classify(std::string_view word) {
    if (word == "," || word == ";") return WordKind::kSeparator;
    if (word == "-") return WordKind::kDash;
    if (IsScratch(word)) return WordKind::kScratch;
    if (AllDigits(word)) return WordKind::kPlainInt;
    if (ReadRunner(word)) return WordKind::kRunner;
    // Shaped like an amount but none ("$12,40", "24.6x"): taken as an amount, so that the line
    // reports it by name.
    if (AmountDigits(word) || word.front() == '$' || word.front() == '.' || IsDigit(word.front())) {
        return WordKind::kAmount;
    }
    return WordKind::kUnknown;
}

// Splits a line at blanks and at list separators; ":", ")" and "=" end a runner's word.
std::vector<Word> Words(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == ';' || line[i] == ',') {
            words.push_back({line.substr(i, 1), WordKind::kSeparator});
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
        words.push_back({word, Classify(word)});
    }
    return words;
}

// --- headers ------------------------------------------------------------------------------

enum class ColumnKind { kNone, kDailyDouble, kPick3, kOtherWager };

struct Column {
    ColumnKind kind = ColumnKind::kNone;
    std::optional<double> unit;  // dollars, where the header names them
    std::string name;            // as written, for the reports
};

// The legs of a pick wager written as one word: '3' from "pick3", "pk3" or "p3".
char PickLegs(std::string_view word) {
    for (const std::string_view prefix : {"pick", "pk", "p"}) {
        if (word.size() == prefix.size() + 1 && word.substr(0, prefix.size()) == prefix &&
            word.back() >= '3' && word.back() <= '9') {
            return word.back();
        }
    }
    return '\0';
}

// The wagers a header text names, in order: "$2 DBL", "$.50 Pick 3", "PK4", "Daily Double".
std::vector<Column> WagerColumns(std::string_view text) {
    std::string normal = Lowered(text);
    std::replace(normal.begin(), normal.end(), '-', ' ');
    std::vector<std::string> words;
    for (const Word& w : Words(normal)) words.emplace_back(w.text);

    std::vector<Column> columns;
    std::optional<double> unit;
    std::string unitText;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const std::string next = i + 1 < words.size() ? words[i + 1] : std::string();
        if (w.size() > 1 && w.front() == '$' && AmountDigits(w)) {
            unit = ParseLeadingNumber(*AmountDigits(w));
            unitText = w;
            continue;
        }
        ColumnKind kind = ColumnKind::kNone;
        std::string name = w;
        char legs = PickLegs(w);
        if (w == "pick" && next.size() == 1) {
            legs = PickLegs(w + next);
            if (legs != '\0') {
                name = w;
                name += ' ';
                name += next;
                ++i;
            }
        }
        if (legs != '\0') {
            kind = legs == '3' ? ColumnKind::kPick3 : ColumnKind::kOtherWager;
        } else if (w == "dbl" || w == "dd" || w == "double") {
            kind = ColumnKind::kDailyDouble;
        } else if (w == "daily" && next == "double") {
            kind = ColumnKind::kDailyDouble;
            name = "daily double";
            ++i;
        } else if (w == "exacta" || w == "trifecta" || w == "superfecta" || w == "quinella") {
            kind = ColumnKind::kOtherWager;
        }
        if (kind == ColumnKind::kNone) continue;
        if (unit) name.insert(0, unitText + ' ');
        columns.push_back({kind, unit, name});
        unit.reset();
    }
    return columns;
}

// --- reading ------------------------------------------------------------------------------

struct Entry {
    int line;
    RunnerRead runner;
    std::string_view amount;  // the word; empty for no amount
};

class Reader {
public:
    Reader(std::string_view text, WagerKind wager) : text_(text), wager_(wager) {}

    WillPayList Read() {
        int number = 0;
        std::size_t start = 0;
        while (start <= text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string_view::npos) end = text_.size();
            ReadLine(++number, text_.substr(start, end - start));
            start = end + 1;
        }
        // Amounts alone number the runners in order, unless other lines name their runners:
        // then an amount without a runner is not guessed at.
        int runner = 0;
        for (const auto& [line, word] : amountsAlone_) {
            if (anyPairs_) {
                Report(line, "an amount with no runner number");
            } else {
                entries_.push_back({line, {++runner, false}, word});
            }
        }
        Resolve();
        std::sort(list_.reported.begin(), list_.reported.end(),
                  [](const ReportedLine& a, const ReportedLine& b) { return a.line < b.line; });
        return std::move(list_);
    }

private:
    struct Table {
        bool tabbed = false;
        std::vector<Column> columns;  // tabbed: one per cell
        std::size_t ours = 0;         // index of this wager's column
        bool usable = false;
    };

    const char* WagerName() const {
        return wager_ == WagerKind::kDailyDouble ? "Daily Double" : "Pick-3";
    }
    ColumnKind OurKind() const {
        return wager_ == WagerKind::kDailyDouble ? ColumnKind::kDailyDouble : ColumnKind::kPick3;
    }
    void Report(int line, std::string why) { list_.reported.push_back({line, std::move(why)}); }

    void ReadLine(int number, std::string_view line) {
        if (Trimmed(line).empty()) return;
        if (ReadHeader(number, line)) return;
        // The totals line of a table this program copied.
        if (Lowered(Trimmed(line)).rfind("percent total", 0) == 0) return;
        if (table_ && !table_->usable) return;  // under a reported header: nothing is taken
        if (table_ && (table_->tabbed || table_->columns.size() > 1)) return ReadRow(number, line);

        const std::vector<Word> words = Words(line);
        if (IsPairsLine(words)) {
            anyPairs_ = true;
            if (!ReadPairs(number, words)) Report(number, "not a will-pay line");
            return;
        }
        const bool amounts = std::all_of(words.begin(), words.end(), [](const Word& w) {
            return w.kind == WordKind::kSeparator || w.kind == WordKind::kAmount ||
                   w.kind == WordKind::kPlainInt || w.kind == WordKind::kScratch;
        });
        if (!amounts) return Report(number, "not a will-pay line");
        for (const Word& w : words) {
            if (w.kind != WordKind::kSeparator) amountsAlone_.emplace_back(number, w.text);
        }
    }

    // A runner's word, or a plain number directly before an amount, or two plain numbers.
    static bool IsPairsLine(const std::vector<Word>& words) {
        std::vector<WordKind> kinds;
        for (const Word& w : words) {
            if (w.kind != WordKind::kSeparator) kinds.push_back(w.kind);
        }
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == WordKind::kRunner) return true;
            if (kinds[i] == WordKind::kPlainInt && i + 1 < kinds.size() &&
                (kinds[i + 1] == WordKind::kAmount || kinds[i + 1] == WordKind::kScratch ||
                 kinds[i + 1] == WordKind::kDash)) {
                return true;
            }
        }
        return kinds.size() == 2 && kinds[0] == WordKind::kPlainInt &&
               kinds[1] == WordKind::kPlainInt;
    }

    bool ReadPairs(int number, const std::vector<Word>& words) {
        std::vector<Entry> pairs;
        std::size_t i = 0;
        const auto isAmount = [&](std::size_t k) {
            return k < words.size() &&
                   (words[k].kind == WordKind::kAmount || words[k].kind == WordKind::kScratch ||
                    words[k].kind == WordKind::kDash);
        };
        while (i < words.size()) {
            if (words[i].kind == WordKind::kSeparator) {
                ++i;
                continue;
            }
            const std::optional<RunnerRead> runner = ReadRunner(words[i].text);
            if (!runner ||
                (words[i].kind != WordKind::kRunner && words[i].kind != WordKind::kPlainInt)) {
                return false;
            }
            ++i;
            // "#1 - $24.60": the dash only separates when an amount follows it.
            if (i < words.size() && words[i].kind == WordKind::kDash &&
                (isAmount(i + 1) ||
                 (i + 1 < words.size() && words[i + 1].kind == WordKind::kPlainInt))) {
                ++i;
            }
            // An amount follows, or a plain number that is not itself the next runner's.
            std::string_view amount;
            if (isAmount(i) ||
                (i < words.size() && words[i].kind == WordKind::kPlainInt && !isAmount(i + 1))) {
                amount = words[i++].text;
            }
            if (isAmount(i)) return false;  // two amounts for one runner
            pairs.push_back({number, *runner, amount});
        }
        entries_.insert(entries_.end(), pairs.begin(), pairs.end());
        return true;
    }

    bool ReadHeader(int number, std::string_view line) {
        Table table;
        table.tabbed = line.find('\t') != std::string_view::npos;
        if (table.tabbed) {
            bool any = false;
            for (const std::string_view cell : Cells(line)) {
                const std::vector<Column> named = WagerColumns(cell);
                table.columns.push_back(named.empty() ? Column{} : named.front());
                any = any || !named.empty();
            }
            if (!any) return false;
        } else {
            table.columns = WagerColumns(line);
            if (table.columns.empty()) return false;
        }
        const auto ours = std::find_if(table.columns.begin(), table.columns.end(),
                                       [&](const Column& c) { return c.kind == OurKind(); });
        table_ = table;
        if (ours == table.columns.end()) {
            Report(number, std::string("names no ") + WagerName() + " column");
            return true;
        }
        table_->ours = static_cast<std::size_t>(ours - table.columns.begin());
        if (ours->unit) {
            const std::optional<int> option = UnitOption(wager_, *ours->unit);
            if (!option) {
                Report(number, "the " + ours->name + " is not one of this wager's units");
                return true;
            }
            if (list_.unitOption && *list_.unitOption != *option) {
                Report(number, "names a second wager unit, " + ours->name);
                return true;
            }
            list_.unitOption = option;
        }
        table_->usable = true;
        return true;
    }

    static std::vector<std::string_view> Cells(std::string_view line) {
        std::vector<std::string_view> cells;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            cells.push_back(Trimmed(line.substr(start, tab - start)));
            if (tab == std::string_view::npos) return cells;
            start = tab + 1;
        }
    }

    // A line under a table's header: a runner, then an amount for each column.
    // Tabbed, cell i lies under header cell i; otherwise the runner's word comes first and then
    // one amount for each of the header's wagers.
    void ReadRow(int number, std::string_view line) {
        std::vector<std::string_view> cells;
        if (table_->tabbed) {
            cells = Cells(line);
        } else {
            for (const Word& w : Words(line)) {
                if (w.kind != WordKind::kSeparator) cells.push_back(w.text);
            }
            if (cells.size() != table_->columns.size() + 1) {
                return Report(number, "has " + std::to_string(cells.size() - 1) + " amounts for " +
                                          std::to_string(table_->columns.size()) + " columns");
            }
        }
        const std::optional<RunnerRead> runner = ReadRunner(cells.front());
        if (!runner) return Report(number, "not a will-pay line");
        const std::size_t at = table_->tabbed ? table_->ours : table_->ours + 1;
        entries_.push_back({number, *runner, at < cells.size() ? cells[at] : std::string_view()});
    }

    // The amount as a typed will pay, or the reason it is left out.
    std::optional<std::string> Accept(const Entry& entry) {
        const std::string_view word = entry.amount;
        if (word.empty() || word == "-" || IsScratch(word)) return "0";
        std::optional<std::string> digits = AmountDigits(word);
        if (!digits) {
            Report(entry.line, Str(word) + " is not an amount");
            return std::nullopt;
        }
        const bool accepted = wager_ == WagerKind::kDailyDouble
                                  ? AcceptDailyDoubleWillPay(*digits).has_value()
                                  : AcceptPick3WillPay(*digits).has_value();
        if (accepted) return digits;
        const double value = ParseLeadingNumber(*digits);
        Report(entry.line, Str(word) + (value < 3 ? " is below the least will pay, $3"
                                                  : " is not below the most, $9,999"));
        return std::nullopt;
    }

    // Own lines first, then coupled entries, which must agree with their number's will pay.
    void Resolve() {
        std::array<int, kRunnerCount + 1> lineOf{};
        for (const bool coupled : {false, true}) {
            for (const Entry& entry : entries_) {
                if (entry.runner.coupled != coupled) continue;
                const int r = entry.runner.number;
                if (r < 1 || r > kRunnerCount) {
                    Report(entry.line, "runner " + std::to_string(r) + " is outside 1 to 14");
                    continue;
                }
                const std::optional<std::string> amount = Accept(entry);
                if (!amount) continue;
                std::optional<std::string>& slot = list_.amounts[static_cast<std::size_t>(r)];
                if (slot && ParseLeadingNumber(*slot) != ParseLeadingNumber(*amount)) {
                    Report(entry.line, "runner " + std::to_string(r) +
                                           " has another will pay on line " +
                                           std::to_string(lineOf[static_cast<std::size_t>(r)]));
                    continue;
                }
                if (!slot) lineOf[static_cast<std::size_t>(r)] = entry.line;
                slot = amount;
            }
        }
    }

    std::string_view text_;
    WagerKind wager_;
    WillPayList list_;
    std::vector<Entry> entries_;
    std::vector<std::pair<int, std::string_view>> amountsAlone_;  // line, amount
    bool anyPairs_ = false;
    std::optional<Table> table_;
};

}  // namespace

int WillPayList::Taken() const {
    return static_cast<int>(
        std::count_if(amounts.begin(), amounts.end(), [](const auto& a) { return a.has_value(); }));
}

WillPayList ReadWillPayList(std::string_view text, WagerKind wager) {
    return Reader(text, wager).Read();
}

}  // namespace tallyrun
