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
    state.DDProjOdds[i] = DailyDoubleOdds(state.DDWillPay[i], std::int64_t{state.DDWagerUnit} * 100,
                                          state.DDLeg1WinPay, reading);
    // A will pay that projects to no odds drops out of the book, which would never rewrite
    // its caption: "-" keeps a figure of an earlier will pay from standing.
    if (!(state.DDProjOdds[i] > 0.0f)) display.ShowProjOdds(i, "-");
}

}  // namespace

float DailyDoubleOdds(std::int32_t willPay, std::int64_t unitCents, float leg1WinPay,
                      OddsReading reading) {
    // The $2 will pay and W2 - 2 are whole numbers; then single precision throughout.
    const std::int32_t w2 = unitCents == 100 ? willPay * 2 : willPay;
    // The projected reading takes the $2 stake off first; the straight parlay does not.
    const std::int32_t returned = reading == OddsReading::kProjected ? w2 - 2 : w2;
    return static_cast<float>(returned) / leg1WinPay - 1.0f;
}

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
