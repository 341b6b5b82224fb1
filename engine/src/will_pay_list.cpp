/*
 * Turns pasted text into a list of will pays for one wager, by runner. ReadWillPayList screens the
 * text for size and encoding, joins heading cells, and has the shared list reader split it into
 * runners and words, with WillPayGrammar answering what counts as an amount and what a heading
 * means. Resolve then puts the words through Accept, which applies the entry rules for a listed
 * will pay. The grammar also carries state: ReadHeading stores the unit a heading names, so it can
 * be copied out only after the lines are read. Amounts stay as digit text and are parsed again
 * where a number is needed.
 */
#include "tallyrun/will_pay_list.h"

#include <algorithm>
#include <cstddef>

#include "runner_list.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"
#include "tallyrun/wager_words.h"

namespace tallyrun {
namespace {

using detail::IsDigit;

// "$1,410.20", "24.60", "$8", "$ 24.60": an amount with or without its sign, commas grouping
// thousands, blanks after the sign as a typed will pay may have them. Gives the digits without
// "$" and commas, or nothing when the word is no amount.
std::optional<std::string> AmountDigits(std::string_view word) {
    const bool dollar = word.starts_with('$');
    if (dollar) word.remove_prefix(1);
    // The two options are opposites: once a "$" has been taken off, blanks may follow it and a
    // second "$" may not.
    const std::optional<LeadingNumber> number =
        WholeTextNumber(word, {.blanks = dollar, .dollar = !dollar, .grouping = true});
    if (!number) return std::nullopt;
    // "$1,410.20" has whole "1410" and fraction "20", giving "1410.20"; without a point only the
    // whole part is returned.
    return number->whole + (number->point ? "." + std::string(number->fraction) : "");
}

// --- the grammar ------------------------------------------------------------------------------

class WillPayGrammar final : public detail::ListGrammar {
public:
    explicit WillPayGrammar(WagerKind wager) : wager_(wager) {}

    bool IsValue(std::string_view word) const override { return AmountDigits(word).has_value(); }
    // Looser than IsValue, since only the first character is looked at: "$abc" looks like a value
    // though it is no amount.
    bool LooksLikeValue(std::string_view word) const override {
        return !word.empty() && (word.front() == '$' || word.front() == '.' ||
                                 word.front() == '+' || IsDigit(word.front()));
    }
    bool JoinsSpaced(std::string_view, std::string_view, std::string_view) const override {
        return false;  // an amount has no blanks, but after its "$"
    }
    // Rejoins a "$" split from its amount, as "$" and "24.60". AmountDigits would accept "$8" on
    // the right too, so the last test is what keeps "$" and "$8" apart.
    bool JoinsTwo(std::string_view left, std::string_view right) const override {
        return left == "$" && AmountDigits(right).has_value() && !right.starts_with('$');
    }
    // The will pays are for the last leg: one leg comes before it in a Daily Double, two in a
    // Pick-3.
    int EarlierWinners() const override { return wager_ == WagerKind::kDailyDouble ? 1 : 2; }
    const char* ValueNoun() const override { return "will pay"; }
    const char* ValuesNoun() const override { return "will pays"; }
    const char* AValue() const override { return "a will pay"; }
    const char* LineName() const override { return "will-pay"; }

    // The wager columns of the heading, one a cell (or all of a one-text heading, in order);
    // this wager's is read, and its unit, where the heading names one, taken.
    std::optional<detail::HeadingRead> ReadHeading(std::span<const std::string_view> cells,
                                                   bool oneText) override {
        // Tested before any wager is looked for, and refuses the whole text, so the payoffs under
        // such a heading are not taken as will pays.
        if (detail::HeadsWinPlaceShow(cells)) {
            detail::HeadingRead read;
            read.columns = cells.size();
            read.refusal = "looks like win, place and show payoffs, not will pays";
            read.refusesText = true;
            return read;
        }
        std::vector<HeadingColumn> columns;
        if (oneText) {
            columns = ReadHeadingWagers(cells.front());
        } else {
            // Each cell gives exactly one column, so an index into columns is also a cell index. A
            // cell that names no wager holds its place with an empty name, which the searches
            // below skip; of several names in one cell the first counts.
            bool any = false;
            for (const std::string_view cell : cells) {
                const std::vector<HeadingColumn> named = ReadHeadingWagers(cell);
                columns.push_back(named.empty() ? HeadingColumn{} : named.front());
                if (named.empty()) columns.back().name.clear();
                any = any || !named.empty();
            }
            // Placeholders alone are no heading, so they are dropped and the empty test below
            // answers with nothing.
            if (!any) columns.clear();
        }
        if (columns.empty()) return std::nullopt;
        detail::HeadingRead read;
        read.columns = columns.size();
        // A column whose wager is unnamed counts as this wager's, as long as it has a name.
        const auto ours = std::find_if(columns.begin(), columns.end(), [&](const HeadingColumn& c) {
            return (c.wager == OurWager() || c.wager == HeadingWager::kUnnamed) && !c.name.empty();
        });
        if (ours == columns.end()) {
            read.refusal = std::string("names no ") + WagerName() + " column";
            return read;
        }
        // An unnamed column counts here as well, so one Pick-3 column beside an unnamed one is
        // refused rather than the first being picked.
        if (std::count_if(columns.begin(), columns.end(), [&](const HeadingColumn& c) {
                return (c.wager == OurWager() || c.wager == HeadingWager::kUnnamed) &&
                       !c.name.empty();
            }) > 1) {
            read.refusal = std::string("names more than one ") + WagerName() + " column";
            return read;
        }
        read.taken = static_cast<std::size_t>(ours - columns.begin());
        read.column = ours->unit ? ours->unitText + " " + ours->name : ours->name;
        read.refusesText = true;  // the text is taken at the unit it names, or not at all
        // Stray words are judged first, then two units in one column, then the unit itself. Only
        // the two branches that end without a refusal clear refusesText.
        if (ours->stray) {
            read.refusal =
                oneText ? detail::ListOnHeadingWhy(cells.front(), ValuesNoun()) : std::nullopt;
            if (!read.refusal) read.refusal = StrayWordWhy(*ours->stray);
        } else if (ours->conflict) {
            read.refusal = "names two units of the " + std::string(WagerName()) + ", " +
                           ours->unitText + " and " + *ours->conflict;
        } else if (ours->unit) {
            const std::optional<int> option = UnitOption(wager_, *ours->unit);
            if (!option) {
                // unitOption outlives this call, so a later heading may repeat the same unit but
                // not name another; on a refusal the earlier option is kept.
                read.refusal = "the " + read.column + " is not one of this wager's units";
            } else if (unitOption && *unitOption != *option) {
                read.refusal = "names a second wager unit, " + read.column;
            } else {
                unitOption = option;
                read.refusesText = false;
            }
        } else {
            read.refusesText = false;
        }
        return read;
    }

    // The amount as a typed will pay, or the reason it is left out.
    Expected<detail::AcceptedValue> Accept(std::string_view word) const override {
        using Accepted = Expected<detail::AcceptedValue>;
        // No amount, a dash and a scratch mark are all accepted as "0", which Scratched later
        // counts. That differs from a refused word, which yields a reason and no amount.
        if (word.empty() || word == "-" || detail::IsScratch(word)) {
            return detail::AcceptedValue{"0", 0};
        }
        const std::optional<std::string> digits = AmountDigits(word);
        if (!digits) return Accepted::Refused(Quoted(word) + " is not an amount");
        // Only whether the rule accepts the digits is used; the amount handed back is the digit
        // text itself.
        constexpr WillPayEntry kListed = WillPayEntry::kListed;
        const bool accepted = wager_ == WagerKind::kDailyDouble
                                  ? AcceptDailyDoubleWillPay(*digits, kListed).has_value()
                                  : AcceptPick3WillPay(*digits, kListed).has_value();
        const double value = ParseLeadingNumber(*digits);
        if (accepted) return detail::AcceptedValue{*digits, value};
        // The parsed value picks the wording: "2.50" is 2.5, under 3, so it is below the least,
        // while "12,000" is 12000 and so above the most.
        return Accepted::Refused(Quoted(word) + (value < 3 ? " is below the least will pay, $3"
                                                           : " is above the most, $9,999"));
    }

    // Empty until ReadHeading accepts a heading's unit; ReadWillPayList reads it once the lines
    // are done.
    std::optional<int> unitOption;

private:
    const char* WagerName() const {
        return wager_ == WagerKind::kDailyDouble ? "Daily Double" : "Pick-3";
    }
    HeadingWager OurWager() const {
        return wager_ == WagerKind::kDailyDouble ? HeadingWager::kDailyDouble
                                                 : HeadingWager::kPick3;
    }

    WagerKind wager_;
};

}  // namespace

// Counts scratched runners too, since they hold "0" rather than nothing.
int WillPayList::Taken() const {
    return static_cast<int>(
        std::count_if(amounts.begin(), amounts.end(), [](const auto& a) { return a.has_value(); }));
}

// A subset of Taken, so Taken() less Scratched() is the number of runners with an amount above 0.
int WillPayList::Scratched() const {
    return static_cast<int>(std::count_if(amounts.begin(), amounts.end(), [](const auto& a) {
        return a.has_value() && ParseLeadingNumber(*a) == 0;
    }));
}

WillPayList ReadWillPayList(std::string_view text, WagerKind wager) {
    WillPayList list;
    // Comes before anything that scans the text, which bounds the work; a text of exactly the
    // limit is still read.
    if (text.size() > kListTextLimit) {
        list.reported.push_back({1, "the text is over 64 KiB, more than any will-pay list"});
        return list;
    }
    if (detail::IsUtf16(text)) {
        list.reported.push_back({1, detail::kUtf16Why});
        list.refusal = detail::kUtf16Why;
        return list;
    }
    // One grammar must serve both the reading and Resolve below, because it gathers the unit on
    // the way.
    WillPayGrammar grammar(wager);
    const std::string source = detail::HeadingCellsJoined(text, detail::IsHeadingOfCells);
    const detail::ListText lines(source);
    const detail::RunnerValues values = detail::ReadRunnerValues(lines, grammar);
    // A chart's rows under no heading of their own: nothing of the text is read.
    if (const std::optional<int> row =
            values.refusal ? std::nullopt : detail::ResultsChartRow(lines)) {
        // Reached only when the list reader refused nothing; otherwise its own reason stands.
        list.reported.push_back({*row, detail::kChartRowWhy});
        list.refusal = detail::kChartRowWhy;
        return list;
    }
    list.amounts = detail::Resolve(
        values, [&grammar](std::string_view word) { return grammar.Accept(word); }, "will pay",
        list.reported);
    // A heading may have set the unit before a later line made the reader refuse the text, so the
    // unit is passed on only when there was no refusal.
    if (!values.refusal) list.unitOption = grammar.unitOption;
    list.refusal = values.refusalWhy;
    return list;
}

}  // namespace tallyrun
