#include "tallyrun/wager_figures.h"

#include <cmath>
#include <cstddef>

#include "pool_work.h"
#include "tallyrun/wager_table.h"

namespace tallyrun {

WagerFigures FiguresOf(const WagerInputs& in) {
    detail::PoolInput pool;
    pool.wager = &WagerOf(in.wager);
    pool.unit = pool.wager->units[static_cast<std::size_t>(in.unitOption - 1)];
    for (int leg = 1; leg < pool.wager->legs; ++leg) {
        pool.payoffs.push_back(in.payoffs[static_cast<std::size_t>(leg - 1)]);
    }
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        pool.willPays[r] = in.willPays[r];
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
    figures.table = std::move(worked.table);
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

    std::array<double, kRunnerCount + 1> willPays{};
    for (std::size_t r = 1; r <= kRunnerCount; ++r) willPays[r] = in.willPays[r];
    const BoardFigures board = CompareWithBoard(willPays, in.board);
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        RunnerFigures& runner = figures.runners[r];
        runner.share = board.share[r];
        runner.fairOdds = board.fairOdds[r];
        runner.edge = board.edge[r];
        runner.edgeCaption = board.edgeCaption[r];
        runner.overlay = IsOverlay(runner.edgeCaption);
    }
    figures.boardTotal = board.boardTotal;
    figures.boardTotalCaption = board.boardTotalCaption;
    AddBoardColumns(figures.table, board, in.board);
    return figures;
}

}  // namespace tallyrun
