/*
 * Writes worked-out figures as JSON text, built up by appending to one string: FiguresJson for a
 * single wager, RaceJson for a race with several pools. Neither calculates odds or chances; they
 * choose which runners get a row, which keys appear and where null stands for a figure that is
 * absent. Strings pass through JsonString for quoting, and wagers and readings are written under
 * fixed names, some of which can be read back by the matching lookups.
 */
#include "tallyrun/figures_json.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "tallyrun/number_text.h"
#include "tallyrun/wager_table.h"

namespace tallyrun {
namespace {

// Null keeps an absent figure apart from one that is really zero.
template <typename Number>
std::string NumberOrNull(const std::optional<Number>& value) {
    return value ? PlainNumberText(*value) : "null";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up is negative and would pass the test for
        // control bytes below; the unsigned copy prevents that.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string_view WagerName(WagerKind wager) {
    switch (wager) {
        case WagerKind::kDailyDouble:
            return "daily double";
        case WagerKind::kPick3:
            return "pick-3";
        case WagerKind::kPick4:
            return "pick-4";
        case WagerKind::kPick5:
            return "pick-5";
        case WagerKind::kPick6:
            return "pick-6";
    }
    // Reached only by a value that is none of the enumerators. With no default case, a compiler
    // can warn when a new wager is left out of the switch.
    return "pick-3";
}

// Reads back only two of the names WagerName writes; "pick-4", "pick-5" and "pick-6" give nullopt.
// The match is exact, including case and the hyphen.
std::optional<WagerKind> WagerNamed(std::string_view name) {
    if (name == "daily double") return WagerKind::kDailyDouble;
    if (name == "pick-3") return WagerKind::kPick3;
    return std::nullopt;
}

std::string_view ReadingName(OddsReading reading) {
    return reading == OddsReading::kStraightParlay ? "straight parlay" : "projected";
}

// The inverse of ReadingName. An unknown name gives nullopt instead of falling back on a reading,
// so the caller can tell the two apart.
std::optional<OddsReading> ReadingNamed(std::string_view name) {
    if (name == "projected") return OddsReading::kProjected;
    if (name == "straight parlay") return OddsReading::kStraightParlay;
    return std::nullopt;
}

// Works for the daily double and the pick-3: any other wager would be given the pick-3's units and
// a second leg. The keys for adjusted figures depend on inputs.target and those for the board on
// inputs.compared, so a reader of the JSON must allow for their absence.
std::string FiguresJson(const WagerInputs& inputs, const WagerFigures& figures, JsonRows rows) {
    const bool dd = inputs.wager == WagerKind::kDailyDouble;
    // Options count from 1 and the unit tables from 0. An option outside the table, 0 included,
    // makes the at() calls below throw std::out_of_range.
    const auto unit = static_cast<std::size_t>(inputs.unitOption - 1);
    std::string json = "{\n  \"wager\": " + JsonString(WagerName(inputs.wager));
    json +=
        ",\n  \"inputs\": {\"unit\": " +
        (dd ? PlainNumberText(kDailyDoubleUnits.at(unit)) : PlainNumberText(kPick3Units.at(unit))) +
        ", \"leg1\": " + PlainNumberText(inputs.payoffs[0]);
    if (!dd) json += ", \"leg2\": " + PlainNumberText(inputs.payoffs[1]);
    json += ", \"target\": " + NumberOrNull(inputs.target);
    json += std::string(", \"bet_lines\": ") + Bool(inputs.betLines);
    json += ", \"reading\": " + JsonString(ReadingName(inputs.reading));
    json += "},\n  \"runners\": [";
    bool first = true;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        const RunnerFigures& runner = figures.runners[r];
        const std::optional<BoardOdds>& board = inputs.board[r];
        // Board odds alone earn a runner a row only while the comparison is on; otherwise the row
        // would have nothing to show for them.
        const bool held = runner.willPay != 0 || (inputs.compared && board);
        if (rows == JsonRows::kHeld && !held) continue;
        // The separator goes before a row, not after it, because skipped runners make it
        // impossible to know here which row is the last.
        json += first ? "\n" : ",\n";
        first = false;
        json += "    {\"runner\": " + WholeNumberText(static_cast<std::int64_t>(r)) +
                ", \"will_pay\": " + PlainNumberText(runner.willPay) +
                ", \"odds\": " + NumberOrNull(runner.odds) +
                ", \"caption\": " + JsonString(runner.caption) +
                ", \"chance\": " + PlainNumberText(runner.chance);
        if (inputs.target) {
            json += ", \"adjusted_odds\": " + NumberOrNull(runner.adjustedOdds) +
                    ", \"adjusted_chance\": " + PlainNumberText(runner.adjustedChance);
        }
        if (inputs.compared) {
            json +=
                ", \"board_odds\": " + (board ? JsonString(board->caption) : std::string("null")) +
                ", \"board_odds_to_one\": " +
                (board ? PlainNumberText(board->toOne) : std::string("null")) +
                ", \"fair_odds\": " + NumberOrNull(runner.fairOdds) +
                ", \"edge\": " + NumberOrNull(runner.edge) +
                ", \"edge_caption\": " + JsonString(runner.edgeCaption) +
                ", \"overlay\": " + Bool(runner.overlay);
        }
        json += "}";
    }
    // If no row was written, first is still true and the array closes at once as [].
    json += first ? "]" : "\n  ]";
    json += ",\n  \"percent_total\": " + PlainNumberText(figures.totalPercent) +
            ", \"percent_total_caption\": " + JsonString(figures.totalPercentCaption);
    // Unlike the adjusted keys of the rows, this total is written even when there is no target.
    json += ",\n  \"adjusted_total\": " + PlainNumberText(figures.adjustedTotal) +
            ", \"adjusted_total_caption\": " + JsonString(figures.adjustedTotalCaption);
    if (inputs.compared) {
        json += ",\n  \"board_total\": " + NumberOrNull(figures.boardTotal) +
                ", \"board_total_caption\": " + JsonString(figures.boardTotalCaption);
    }
    json += "\n}\n";
    return json;
}

namespace {

// Converts to double before dividing, so the cents survive: 250 becomes 2.5, where whole-number
// division would give 2.
std::string Dollars(Cents cents) {
    return PlainNumberText(static_cast<double>(cents) / 100);
}

}  // namespace

// Pools appear twice: once at the top with their totals, and again inside each runner's row with
// that runner's figures. Both lists run in the order of figures.pools, so a position in one
// matches the same position in the other. The board's keys are written in every row, with null
// where there is nothing to compare.
std::string RaceJson(const Race& race, const RaceFigures& figures) {
    std::string json = "{\n  \"field\": " + WholeNumberText(figures.field);
    json += ",\n  \"inputs\": {\"payoffs\": [";
    for (std::size_t i = 0; i < race.payoffs.size(); ++i) {
        json += (i ? ", " : "") + Dollars(race.payoffs[i]);
    }
    json += "], \"target\": " + NumberOrNull(race.target);
    json += std::string(", \"bet_lines\": ") + Bool(race.betLines);
    json += ", \"reading\": " + JsonString(ReadingName(race.reading)) + "}";
    json += ",\n  \"pools\": [";
    for (std::size_t p = 0; p < figures.pools.size(); ++p) {
        const PoolFigures& pool = figures.pools[p];
        // One operand has to be a std::string, since two character pointers cannot be joined with
        // +.
        json += std::string(p ? ",\n" : "\n") +
                "    {\"wager\": " + JsonString(WagerName(pool.wager)) +
                ", \"unit\": " + Dollars(pool.unit) +
                ", \"percent_total\": " + PlainNumberText(pool.totalPercent) +
                ", \"percent_total_caption\": " + JsonString(pool.totalPercentCaption) +
                ", \"adjusted_total\": " + PlainNumberText(pool.adjustedTotal) +
                ", \"adjusted_total_caption\": " + JsonString(pool.adjustedTotalCaption) + "}";
    }
    json += figures.pools.empty() ? "]" : "\n  ]";
    json += ",\n  \"consensus_pools\": " + WholeNumberText(figures.consensusPools);
    json += ",\n  \"runners\": [";
    bool first = true;
    for (std::size_t r = 1; r <= static_cast<std::size_t>(figures.field); ++r) {
        const std::optional<BoardOdds>& board = race.board[r];
        // A scratched runner keeps its row even without a will pay or board odds. Runners with
        // none of the three are skipped, so rows must be matched by their "runner" number and not
        // by their place in the array.
        const bool held =
            board || race.scratched[r] ||
            std::any_of(figures.pools.begin(), figures.pools.end(),
                        [r](const PoolFigures& pool) { return pool.runners[r].willPay != 0; });
        if (!held) continue;
        json += first ? "\n" : ",\n";
        first = false;
        json +=
            "    {\"runner\": " + WholeNumberText(static_cast<std::int64_t>(r)) + ", \"pools\": [";
        // A pool without a will pay for this runner still gets its entry; dropping it would shift
        // the later ones out of step with the pool list above.
        for (std::size_t p = 0; p < figures.pools.size(); ++p) {
            const PoolRunner& runner = figures.pools[p].runners[r];
            // The tabs' wagers work their odds in singles, written as the tabs' JSON writes them.
            const bool single = WagerOf(figures.pools[p].wager).precision == Precision::kSingle;
            // A single widened to double shows digits it never had: 1.2 becomes
            // 1.2000000476837158. Narrowing it again before formatting removes them, while wagers
            // worked in doubles keep full precision.
            const auto odds = [single](const std::optional<double>& value) {
                if (!value || !single) return NumberOrNull(value);
                return PlainNumberText(static_cast<float>(*value));
            };
            // A will pay of zero means none and is written as null; the caption then tells a
            // scratched runner, "SCR", from one merely without a price, "-". A will pay that is
            // present wins over the scratch mark.
            json += std::string(p ? ", " : "") + "{\"will_pay\": " +
                    (runner.willPay != 0 ? Dollars(runner.willPay) : std::string("null")) +
                    ", \"will_pay_caption\": " +
                    JsonString(runner.willPay != 0 ? MoneyText(runner.willPay)
                               : race.scratched[r] ? "SCR"
                                                   : "-") +
                    ", \"odds\": " + odds(runner.odds) +
                    ", \"caption\": " + JsonString(runner.caption) +
                    ", \"chance\": " + PlainNumberText(runner.chance);
            if (race.target) {
                json += ", \"adjusted_odds\": " + odds(runner.adjustedOdds) +
                        ", \"adjusted_chance\": " + PlainNumberText(runner.adjustedChance);
            }
            json += ", \"share\": " + NumberOrNull(runner.share) + "}";
        }
        const ConsensusRunner& consensus = figures.runners[r];
        // The bracket closes the runner's pool entries; the "chance" that follows is the consensus
        // of the pools, not the figure of any one entry above.
        json += "], \"chance\": " + NumberOrNull(consensus.chance) +
                ", \"fair_odds\": " + NumberOrNull(consensus.fairOdds) +
                ", \"board_odds\": " + (board ? JsonString(board->caption) : std::string("null")) +
                ", \"board_odds_to_one\": " +
                (board ? PlainNumberText(board->toOne) : std::string("null")) +
                ", \"edge\": " + NumberOrNull(consensus.edge) +
                ", \"edge_caption\": " + JsonString(consensus.edgeCaption) +
                ", \"overlay\": " + Bool(consensus.overlay) + "}";
    }
    json += first ? "]" : "\n  ]";
    json += ",\n  \"board_total\": " + NumberOrNull(figures.boardTotal) +
            ", \"board_total_caption\": " + JsonString(figures.boardTotalCaption);
    json += "\n}\n";
    return json;
}

}  // namespace tallyrun
