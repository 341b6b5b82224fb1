/*
 * Lays a worked race out as rows of text, and reads typed will pays and payoffs back into cents.
 * The table side works out no odds: it takes the captions and figures that RaceFigures already
 * holds, and writes "-" where there is nothing to show. The reading side returns either an amount
 * within its limits or a reason that quotes what was typed.
 */
#include "tallyrun/race_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tallyrun/entry_rules.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

// Takes blanks off the end only; leading ones stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// What a refusal of an amount out of range says: "below the least will pay, $3".
struct AmountRange {
    // Both limits are themselves accepted. The two texts begin with a blank because they are
    // joined straight onto the quoted entry.
    Cents least;
    Cents most;
    const char* below;
    const char* above;
};

// An amount in whole cents, or the reason there is none. Past the cent it is rounded half away
// from zero on the digits as typed ("12.345" is 12.35), as the wagers' tabs take money.
Expected<Cents> ReadAmount(std::string_view typed, const AmountRange& range) {
    using Result = Expected<Cents>;
    // `text` is a view into this string, so `cleaned` has to live as long as `text` is used.
    const std::string cleaned = TypedAsPasted(typed);
    std::string_view text = cleaned;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Tested before the number is read, so that a mistyped number gets its own reason instead of
    // "is not an amount".
    if (IsMistypedNumber(text)) return Result::Refused(Quoted(typed) + " is mistyped");
    const std::optional<LeadingNumber> number =
        WholeTextNumber(text, {.dollar = true, .grouping = true});
    if (!number || !number->HasDigits() || number->negative) {
        return Result::Refused(Quoted(typed) + " is not an amount");
    }
    // Leading zeros go before the length is tested, so that "0000000000012" counts as 12. The last
    // digit stays, and "000" becomes "0".
    std::string_view whole = number->whole;
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    // Stops a very long number before the sum below could overflow. Twelve digits and two for the
    // cents make at most 14, and the exact limit is tested further down.
    if (whole.size() > 12) return Result::Refused(Quoted(typed) + range.above);
    Cents cents = 0;
    for (const char c : whole) cents = cents * 10 + (c - '0');
    for (std::size_t i = 0; i < 2; ++i) {
        // A missing decimal counts as 0: "12.5" goes from 12 to 125 to 1250 cents.
        cents = cents * 10 + (i < number->fraction.size() ? number->fraction[i] - '0' : 0);
    }
    // Only the third decimal decides, so "12.3449" stays at 1234 cents. Rounding comes before the
    // range tests: "2.095" becomes 210 and is accepted as a payoff.
    if (number->fraction.size() > 2 && number->fraction[2] >= '5') ++cents;
    if (cents < range.least) return Result::Refused(Quoted(typed) + range.below);
    if (cents > range.most) return Result::Refused(Quoted(typed) + range.above);
    return cents;
}

}  // namespace

std::string WillPayCell(const PoolRunner& runner, bool scratched) {
    // A will pay is shown even for a runner marked scratched; SCR appears only where there is
    // none.
    if (runner.willPay != 0) return MoneyText(runner.willPay);
    return scratched ? "SCR" : "-";
}

std::string PoolOddsCell(const PoolRunner& runner) {
    // Goes by the will pay and not by the caption, so the odds cell is "-" whenever the runner has
    // no will pay.
    return runner.willPay != 0 ? Trimmed(runner.caption) : "-";
}

std::string ChanceCell(const ConsensusRunner& runner) {
    // The chance is held as a fraction, so 0.25 is written as 25.00%.
    return runner.chance ? FormatFixed2(*runner.chance * 100) + "%" : "-";
}

std::string FairOddsCell(const ConsensusRunner& runner) {
    return runner.fairOdds ? FormatFixed2(*runner.fairOdds) : "-";
}

// The rows are a title, a header, the runners and the totals. `figures` must come from this same
// race, as its pools and runners are read by position. Scratches are taken from the `scratched`
// argument, not from race.scratched.
TextTable RaceTableOf(const Race& race, const RaceFigures& figures,
                      const FieldTable<bool>& scratched) {
    TextTable table;
    std::string payoffs = race.payoffs.empty() ? "no leg payoffs" : "leg payoffs";
    for (const Cents payoff : race.payoffs) {
        payoffs += " " + FormatFixed2(static_cast<double>(payoff) / 100);
    }
    std::vector<std::string> title{
        "Race of " + WholeNumberText(race.field) + (race.field == 1 ? " runner" : " runners"),
        payoffs};
    if (race.target) title.push_back("target " + FormatFixed2(*race.target));
    table.push_back(title);
    // One runner with board odds is enough to give each runner's row the Board and Edge cells,
    // which keeps the rows as long as the header.
    const bool board = std::any_of(race.board.begin(), race.board.end(),
                                   [](const auto& odds) { return odds.has_value(); });
    std::vector<std::string> header{"#"};
    for (const PoolFigures& pool : figures.pools) {
        header.push_back(UnitCaption(WagerOf(pool.wager), pool.unit));
        header.push_back("Odds");
    }
    header.insert(header.end(), {"Chance", "Fair odds"});
    if (board) header.insert(header.end(), {"Board", "Edge"});
    table.push_back(header);
    for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field); ++r) {
        // A runner with no board odds, no scratch and no will pay in the pools gets no row, so the
        // numbers in the first column may skip.
        const bool held = race.board[r] || scratched[r] ||
                          std::any_of(figures.pools.begin(), figures.pools.end(),
                                      [r](const PoolFigures& p) { return p.runners[r].willPay; });
        if (!held) continue;
        std::vector<std::string> row{WholeNumberText(static_cast<std::int64_t>(r))};
        for (const PoolFigures& pool : figures.pools) {
            row.push_back(WillPayCell(pool.runners[r], scratched[r]));
            row.push_back(PoolOddsCell(pool.runners[r]));
        }
        row.push_back(ChanceCell(figures.runners[r]));
        row.push_back(FairOddsCell(figures.runners[r]));
        if (board) {
            row.push_back(race.board[r] ? race.board[r]->caption : "-");
            row.push_back(figures.runners[r].edgeCaption);
        }
        table.push_back(row);
    }
    // Holds one cell for each pool where the header has two, so these cells name their own unit
    // and do not line up with the columns above.
    std::vector<std::string> totals{"percent total"};
    for (const PoolFigures& pool : figures.pools) {
        std::string total =
            UnitCaption(WagerOf(pool.wager), pool.unit) + " " + pool.totalPercentCaption;
        if (race.target) total += " adjusted " + pool.adjustedTotalCaption;
        if (!pool.whole) total += std::string(kNotInTheConsensus);
        totals.push_back(total);
    }
    if (board) totals.push_back("board total " + figures.boardTotalCaption);
    table.push_back(totals);
    return table;
}

Expected<RaceWillPay> ReadRaceWillPay(std::string_view typed) {
    using Result = Expected<RaceWillPay>;
    // A blank entry and a scratch are both accepted with zero cents, and only the scratch flag
    // tells them apart.
    const TypedWillPay read = ReadTypedWillPay(TypedAsPasted(typed));
    switch (read.read) {
        case TypedWillPay::Read::kBlank:
            return RaceWillPay{};
        case TypedWillPay::Read::kScratch:
            return RaceWillPay{.cents = 0, .scratch = true};
        case TypedWillPay::Read::kMistyped:
            return Result::Refused(Quoted(typed) + " is mistyped");
        case TypedWillPay::Read::kNoNumber:
            return Result::Refused(Quoted(typed) + " is not an amount");
        case TypedWillPay::Read::kNumber:
            break;
    }
    // Has to come before the test against the least, which would otherwise call -5 too small
    // instead of no amount.
    if (read.value < 0) return Result::Refused(Quoted(typed) + " is not an amount");
    // The limits are compared as doubles, before the cast at the end, because casting a double too
    // large for the integer type is undefined.
    if (read.cents < static_cast<double>(kLeastWillPay)) {
        return Result::Refused(Quoted(typed) + " is below the least will pay, $3");
    }
    if (read.cents > static_cast<double>(kMostWillPay)) {
        return Result::Refused(Quoted(typed) + " is above the most, $999,999.99");
    }
    return RaceWillPay{.cents = static_cast<Cents>(read.cents)};
}

Expected<Cents> ReadRacePayoff(std::string_view typed) {
    // The limits are also written out in these texts, so a change to kLeastPayoff or kMostPayoff
    // needs the words changed with it.
    return ReadAmount(typed, {kLeastPayoff, kMostPayoff, " is below the least payoff, 2.10",
                              " is above the most payoff, 999999.99"});
}

}  // namespace tallyrun
