#include "tallyrun/will_pay_list.h"

#include <algorithm>
#include <cstddef>

#include "runner_list.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

using detail::IsBlank;
using detail::IsDigit;
using detail::Lowered;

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
    for (std::size_t i = 0; i < normal.size();) {
        while (i < normal.size() && (IsBlank(normal[i]) || normal[i] == ',' || normal[i] == ';'))
            ++i;
        const std::size_t start = i;
        while (i < normal.size() && !IsBlank(normal[i]) && normal[i] != ',' && normal[i] != ';')
            ++i;
        if (i > start) words.push_back(normal.substr(start, i - start));
    }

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

// --- the grammar ------------------------------------------------------------------------------

class WillPayGrammar final : public detail::ListGrammar {
public:
    explicit WillPayGrammar(WagerKind wager) : wager_(wager) {}

    bool IsValue(std::string_view word) const override { return AmountDigits(word).has_value(); }
    bool LooksLikeValue(std::string_view word) const override {
        return !word.empty() && (word.front() == '$' || word.front() == '.' ||
                                 word.front() == '+' || IsDigit(word.front()));
    }
    bool JoinsSpaced(std::string_view, std::string_view, std::string_view) const override {
        return false;  // an amount has no blanks
    }
    int EarlierWinners() const override { return wager_ == WagerKind::kDailyDouble ? 1 : 2; }
    const char* ValueNoun() const override { return "will pay"; }
    const char* ValuesNoun() const override { return "will pays"; }
    const char* AValue() const override { return "a will pay"; }
    const char* LineName() const override { return "will-pay"; }

    // The wager columns of the heading, one a cell (or all of a one-text heading, in order);
    // this wager's is read, and its unit, where the heading names one, taken.
    std::optional<detail::HeadingRead> ReadHeading(std::span<const std::string_view> cells,
                                                   bool oneText) override {
        std::vector<Column> columns;
        if (oneText) {
            columns = WagerColumns(cells.front());
        } else {
            bool any = false;
            for (const std::string_view cell : cells) {
                const std::vector<Column> named = WagerColumns(cell);
                columns.push_back(named.empty() ? Column{} : named.front());
                any = any || !named.empty();
            }
            if (!any) columns.clear();
        }
        if (columns.empty()) return std::nullopt;
        detail::HeadingRead read;
        read.columns = columns.size();
        const auto ours = std::find_if(columns.begin(), columns.end(),
                                       [&](const Column& c) { return c.kind == OurKind(); });
        if (ours == columns.end()) {
            read.refusal = std::string("names no ") + WagerName() + " column";
            return read;
        }
        read.taken = static_cast<std::size_t>(ours - columns.begin());
        read.column = ours->name;
        if (ours->unit) {
            const std::optional<int> option = UnitOption(wager_, *ours->unit);
            if (!option) {
                read.refusal = "the " + ours->name + " is not one of this wager's units";
            } else if (unitOption && *unitOption != *option) {
                read.refusal = "names a second wager unit, " + ours->name;
            } else {
                unitOption = option;
            }
        }
        return read;
    }

    // The amount as a typed will pay, or the reason it is left out.
    Expected<detail::AcceptedValue> Accept(std::string_view word) const override {
        using Accepted = Expected<detail::AcceptedValue>;
        if (word.empty() || word == "-" || detail::IsScratch(word)) {
            return detail::AcceptedValue{"0", 0};
        }
        const std::optional<std::string> digits = AmountDigits(word);
        if (!digits) return Accepted::Refused(Quoted(word) + " is not an amount");
        constexpr WillPayEntry kListed = WillPayEntry::kListed;
        const bool accepted = wager_ == WagerKind::kDailyDouble
                                  ? AcceptDailyDoubleWillPay(*digits, kListed).has_value()
                                  : AcceptPick3WillPay(*digits, kListed).has_value();
        const double value = ParseLeadingNumber(*digits);
        if (accepted) return detail::AcceptedValue{*digits, value};
        return Accepted::Refused(Quoted(word) + (value < 3 ? " is below the least will pay, $3"
                                                           : " is above the most, $9,999"));
    }

    std::optional<int> unitOption;

private:
    const char* WagerName() const {
        return wager_ == WagerKind::kDailyDouble ? "Daily Double" : "Pick-3";
    }
    ColumnKind OurKind() const {
        return wager_ == WagerKind::kDailyDouble ? ColumnKind::kDailyDouble : ColumnKind::kPick3;
    }

    WagerKind wager_;
};

}  // namespace

int WillPayList::Taken() const {
    return static_cast<int>(
        std::count_if(amounts.begin(), amounts.end(), [](const auto& a) { return a.has_value(); }));
}

int WillPayList::Scratched() const {
    return static_cast<int>(std::count_if(amounts.begin(), amounts.end(), [](const auto& a) {
        return a.has_value() && ParseLeadingNumber(*a) == 0;
    }));
}

WillPayList ReadWillPayList(std::string_view text, WagerKind wager) {
    WillPayList list;
    if (text.size() > kListTextLimit) {
        list.reported.push_back({1, "the text is over 64 KiB, more than any will-pay list"});
        return list;
    }
    WillPayGrammar grammar(wager);
    const detail::ListText lines(text);
    const detail::RunnerValues values = detail::ReadRunnerValues(lines, grammar);
    list.amounts = detail::Resolve(
        values, [&grammar](std::string_view word) { return grammar.Accept(word); }, "will pay",
        list.reported);
    list.unitOption = grammar.unitOption;
    return list;
}

}  // namespace tallyrun
