#pragma once
// A race and every pool that ends in it, as plain values: the field, the earlier winners'
// payoffs, one or more pools (a wager, a unit and its will pays) and the board go in; each
// pool's odds, captions and book, and the pools' consensus against the board come out. Money is
// whole cents; every front end calls the same FiguresOf.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tallyrun/board.h"
#include "tallyrun/book.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/wager_table.h"

namespace tallyrun {

// The tote's limit of betting interests. Runner tables run 0..kMostRunners, entry 0 unused.
inline constexpr int kMostRunners = 24;

template <typename T>
using FieldTable = std::array<T, kMostRunners + 1>;

// What one pool shows of one runner.
struct PoolRunner {
    Cents willPay = 0;                // per unit; 0 for none
    std::string willPayCaption;       // "$24.6", "$15,566.10"; empty without a will pay
    std::optional<double> odds;       // in the book: above 0
    std::string caption = "-";        // as shown: "5.94", "9-2 ", "-"
    std::string numberCaption = "-";  // the shown odds as a number, also where bet lines show
    double chance = 0;                // 1 / (odds + 1); 0 outside the book
    // While a target applies, for a runner in the book: its rescaled odds, whatever their
    // sign, and their chance where they are above 0.
    std::optional<double> adjustedOdds;
    double adjustedChance = 0;
    // The runner's share of the pool's live money: (1 / W) / (sum of 1 / W) over the runners
    // with will pays, W in cents.
    std::optional<double> share;
};

struct PoolFigures {
    WagerKind wager = WagerKind::kDailyDouble;
    Cents unit = 0;
    FieldTable<PoolRunner> runners;
    double totalPercent = 0;
    std::string totalPercentCaption;
    double adjustedTotal = 0;  // 0 while no target applies
    std::string adjustedTotalCaption;
    // As the window copies it: a heading (wager, unit, leg payoffs, the target while
    // adjusting), a header, a row per runner with a will pay and the totals.
    TextTable table;
};

}  // namespace tallyrun
