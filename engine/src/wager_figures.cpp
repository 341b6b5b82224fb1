/*
 * Turns the will-pays of one wager into odds and chances by runner. The inputs are packed for
 * WorkOutPool, and its results are copied into the WagerFigures that is returned. If a board is to
 * be compared, the same pool then becomes the sole pool of a race, WorkOutConsensus sets the board
 * against it, and the board's columns join the finished table.
 */
#include "tallyrun/wager_figures.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "pool_work.h"
#include "tallyrun/wager_table.h"

namespace tallyrun {

WagerFigures FiguresOf(const WagerInputs& in) {
    detail::PoolInput pool;
    pool.wager = &WagerOf(in.wager);
    // Options count from 1, so option 1 reads units[0]; an option of 0 would wrap to a huge index.
    pool.unit = pool.wager->units[static_cast<std::size_t>(in.unitOption - 1)];
    // A wager of three legs takes two payoffs, payoffs[0] and payoffs[1].
    for (int leg = 1; leg < pool.wager->legs; ++leg) {
        pool.payoffs.push_back(in.payoffs[static_cast<std::size_t>(leg - 1)]);
    }
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        pool.willPays[r] = in.willPays[r];
        // Rounded, since a product such as 19.99 * 100 can land just under 1999 and truncation
        // would lose a cent.
        if (in.willPays[r] > 0) pool.cents[r] = std::llround(pool.willPays[r] * 100);
    }
    detail::BookInput book;
    book.field = kRunnerCount;
    book.reading = in.reading;
    if (in.target) book.target = *in.target;
    book.betLines = in.betLines;
    PoolFigures worked = detail::WorkOutPool(pool, book);

    WagerFigures figures;
    figures.totalPercent = worked.totalPercent;
    figures.totalPercentCaption = worked.totalPercentCaption;
    figures.adjustedTotal = worked.adjustedTotal;
    figures.adjustedTotalCaption = worked.adjustedTotalCaption;
    figures.table = worked.table;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        RunnerFigures& runner = figures.runners[r];
        const PoolRunner& from = worked.runners[r];
        runner.willPay = in.willPays[r];
        runner.caption = from.caption;
        if (from.odds) runner.odds = static_cast<float>(*from.odds);
        runner.chance = from.chance;
        if (from.adjustedOdds) runner.adjustedOdds = static_cast<float>(*from.adjustedOdds);
        runner.adjustedChance = from.adjustedChance;
    }
    if (!in.compared) return figures;

    // The board against the one pool, as the race's consensus has it.
    RaceFigures race;
    race.field = kRunnerCount;
    // The move comes after the last read of worked, whose contents can't be relied on from here.
    race.pools.push_back(std::move(worked));
    FieldTable<std::optional<BoardOdds>> board;
    std::copy(in.board.begin(), in.board.end(), board.begin());
    detail::WorkOutConsensus(board, race);
    BoardFigures compared;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        const ConsensusRunner& from = race.runners[r];
        RunnerFigures& runner = figures.runners[r];
        // Each chained assignment fills the runner and the board column together, so the two can't
        // differ.
        runner.share = compared.share[r] = from.chance;
        runner.fairOdds = compared.fairOdds[r] = from.fairOdds;
        runner.edge = compared.edge[r] = from.edge;
        runner.edgeCaption = compared.edgeCaption[r] = from.edgeCaption;
        runner.overlay = from.overlay;
    }
    figures.boardTotal = compared.boardTotal = race.boardTotal;
    figures.boardTotalCaption = compared.boardTotalCaption = race.boardTotalCaption;
    AddBoardColumns(figures.table, compared, in.board);
    return figures;
}

}  // namespace tallyrun
