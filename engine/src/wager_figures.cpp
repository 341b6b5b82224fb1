#include "tallyrun/wager_figures.h"

#include <cmath>
#include <cstdint>

#include "tallyrun/daily_double.h"
#include "tallyrun/number_text.h"
#include "tallyrun/pick3.h"

namespace tallyrun {
namespace {

// The projection's results that the figures read, whichever the wager.
struct Settled {
    BookCaptions captions;
    OddsTable odds{};
    double total = 0;
    double total2 = 0;
    TextTable table;
};

Settled Settle(const WagerInputs& in, const BookOptions& options, float target) {
    const auto unit = static_cast<std::size_t>(in.unitOption - 1);
    if (in.wager == WagerKind::kDailyDouble) {
        DailyDoubleState state;
        state.DDWagerUnit = kDailyDoubleUnits.at(unit);
        state.DDLeg1WinPay = in.payoffs[0];
        state.DDPercentTarget = target;
        for (std::size_t r = 1; r <= kRunnerCount; ++r) {
            state.DDWillPay[r] = static_cast<std::int16_t>(std::nearbyint(in.willPays[r]));
        }
        const TextTable table = OddsTableOf(state, options);
        BookCaptions captions = SettleCaptions(state, options);
        return {std::move(captions), state.DDProjOdds, state.DDTotalPercent, state.DDTotalPercent2,
                table};
    }
    Pick3State state;
    state.P3WagerUnit = kPick3Units.at(unit);
    state.P3Leg1WinPay = in.payoffs[0];
    state.P3Leg2WinPay = in.payoffs[1];
    state.P3PercentTarget = target;
    state.P3WillPay = in.willPays;
    const TextTable table = OddsTableOf(state, options);
    BookCaptions captions = SettleCaptions(state, options);
    return {std::move(captions), state.P3ProjOdds, state.P3TotalPercent, state.P3TotalPercent2,
            table};
}

}  // namespace

WagerFigures FiguresOf(const WagerInputs& in) {
    BookOptions options;
    options.adjust = in.target.has_value();
    options.betLines = in.betLines;
    options.reading = in.reading;
    const float target = in.target.value_or(1.0f);
    Settled settled = Settle(in, options, target);

    WagerFigures figures;
    figures.totalPercent = settled.total;
    figures.totalPercentCaption = settled.captions.totalPercent;
    figures.adjustedTotal = settled.total2;
    figures.adjustedTotalCaption = settled.captions.totalPercent2;
    figures.table = std::move(settled.table);
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        RunnerFigures& runner = figures.runners[r];
        runner.willPay = in.willPays[r];
        runner.caption = settled.captions.odds[r];
        const float odds = settled.odds[r];
        if (!(odds > 0.0f)) continue;
        runner.odds = odds;
        runner.chance = OddsToChance(odds);
        if (!in.target) continue;
        const float adjusted = AdjustedOdds(odds, target, settled.total);
        runner.adjustedOdds = adjusted;
        runner.adjustedChance = adjusted > 0.0f ? OddsToChance(adjusted) : 0;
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
