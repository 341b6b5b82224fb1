/*
 * Merges the shares of a race's pools into one chance per runner and sets that chance against the
 * board's odds. A single usable pool hands over its shares as they are; several are joined by a
 * geometric mean scaled to sum to 1. Fair odds, edge, caption and overlay then follow from the
 * chance, so the pools' shares must be filled in before the call.
 */
#include <cmath>
#include <cstddef>
#include <vector>

#include "edge_percent.h"
#include "pool_work.h"
#include "tallyrun/number_text.h"

namespace tallyrun::detail {

void WorkOutConsensus(const FieldTable<std::optional<BoardOdds>>& board, RaceFigures& figures) {
    const auto field = static_cast<std::size_t>(figures.field);
    std::vector<const PoolFigures*> pools;
    for (const PoolFigures& pool : figures.pools) {
        int runners = 0;
        for (std::size_t r = 1; r <= field; ++r) runners += pool.runners[r].share ? 1 : 0;
        // A pool that is not whole, or has fewer than two runners with a share, is left out,
        // though a race's only pool needs just to be whole. The pointers refer into figures.pools,
        // which must not be resized while they are in use.
        if (pool.whole && (runners >= 2 || figures.pools.size() == 1)) pools.push_back(&pool);
    }
    figures.consensusPools = static_cast<int>(pools.size());

    FieldTable<ConsensusRunner>& runners = figures.runners;
    FieldTable<Cents> cents{};  // of the one pool, for its exact edges
    if (pools.size() == 1) {
        for (std::size_t r = 1; r <= field; ++r) {
            runners[r].chance = pools.front()->runners[r].share;
            cents[r] = pools.front()->runners[r].willPay;
        }
    } else if (pools.size() > 1) {
        // exp of the mean of the logarithms: no product of two dozen shares underflows.
        FieldTable<double> means{};
        double total = 0;
        for (std::size_t r = 1; r <= field; ++r) {
            bool backed = false;
            double logs = 0;
            for (const PoolFigures* pool : pools) {
                const std::optional<double>& share = pool->runners[r].share;
                backed = backed || share.has_value();
                // The floor stands in for a missing share because the logarithm of zero would drag
                // the whole mean to zero.
                logs += std::log(share.value_or(kFloorShare));
            }
            // A runner without a share in any pool keeps a mean of 0 and so gets no chance below.
            if (!backed) continue;
            means[r] = std::exp(logs / static_cast<double>(pools.size()));
            total += means[r];
        }
        for (std::size_t r = 1; r <= field; ++r) {
            // Shares of 0.8 and 0.2 in one pool and 0.5 each in another give means near 0.632 and
            // 0.316, 0.949 together; the division makes them 2/3 and 1/3.
            if (means[r] > 0) runners[r].chance = means[r] / total;
        }
    }

    double boardTotal = 0;
    bool anyBoard = false;
    for (std::size_t r = 1; r <= field; ++r) {
        ConsensusRunner& runner = runners[r];
        if (runner.chance) runner.fairOdds = 1 / *runner.chance - 1;
        if (!board[r]) continue;
        anyBoard = true;
        // Added before the test for a chance, so the board's total also covers runners the pools
        // say nothing about.
        boardTotal += 1 / (board[r]->toOne + 1);
        if (!runner.chance) continue;
        // A chance of 0.25 at 4 to 1 gives 0.25 x 5 - 1 = 0.25, an edge of 25 percent.
        runner.edge = *runner.chance * (board[r]->toOne + 1) - 1;
        // One pool's shares are exact rationals of its will pays, and their edges decided
        // exactly; a geometric mean is not, and the double decides.
        runner.edgeCaption = pools.size() == 1
                                 ? PercentCaption(EdgePercent(*runner.edge, cents, r, *board[r]))
                                 : EdgeCaption(*runner.edge);
        // Taken from the caption rather than the raw edge, so the mark agrees with the rounded
        // figure on show.
        runner.overlay = IsOverlay(runner.edgeCaption);
    }
    if (anyBoard) figures.boardTotal = boardTotal;
    figures.boardTotalCaption = anyBoard ? FormatFixed2(boardTotal) : "-";
}

}  // namespace tallyrun::detail
