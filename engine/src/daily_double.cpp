#include "tallyrun/daily_double.h"

namespace tallyrun {
namespace {

void ProjectRunner(DailyDoubleState& state, BookDisplay& display, std::int16_t i,
                   OddsReading reading) {
    if (state.DDWillPay[i] < 3) {
        state.DDProjOdds[i] = 0;
        display.ShowProjOdds(i, "-");
        return;
    }
    // The $2 will pay and W2 - 2 are 16-bit integers; then single precision throughout.
    const auto w2 = static_cast<std::int16_t>(state.DDWagerUnit == 1 ? state.DDWillPay[i] * 2
                                                                     : state.DDWillPay[i]);
    // The projected reading takes the $2 stake off first; the straight parlay does not.
    const auto returned =
        reading == OddsReading::kProjected ? static_cast<std::int16_t>(w2 - 2) : w2;
    state.DDProjOdds[i] = static_cast<float>(returned) / state.DDLeg1WinPay - 1.0f;
    // A will pay that projects to no odds drops out of the book, which would never rewrite
    // its caption: "-" keeps a figure of an earlier will pay from standing.
    if (!(state.DDProjOdds[i] > 0.0f)) display.ShowProjOdds(i, "-");
}

}  // namespace

void ProjectDailyDouble(DailyDoubleState& state, BookDisplay& display, std::int16_t runner,
                        OddsReading reading) {
    if (runner < 0 || runner > kRunnerCount) return;
    if (runner == 0) {
        for (std::int16_t i = 1; i <= kRunnerCount; ++i) ProjectRunner(state, display, i, reading);
    } else {
        ProjectRunner(state, display, runner, reading);
    }
    SettleBook(state.DDProjOdds, state.DDPercentTarget, state.DDTotalPercent, state.DDTotalPercent2,
               display);
}

}  // namespace tallyrun
