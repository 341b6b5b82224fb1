#include "tallyrun/pick3.h"

#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

// Factor from a will pay per unit to the $2 will pay. Compared as singles, so the stored
// 0.2f matches the single nearest 0.2.
float TwoDollarFactor(float wagerUnit) {
    if (wagerUnit == 0.2f) return 10.0f;
    if (wagerUnit == 0.5f) return 4.0f;
    if (wagerUnit == 1.0f) return 2.0f;
    if (wagerUnit == 2.0f) return 1.0f;
    return 0.0f;  // not one of the four units: no odds
}

void ProjectRunner(Pick3State& state, BookDisplay& display, std::int16_t i, OddsReading reading) {
    if (state.P3WillPay[i] < 3.0f) {
        state.P3ProjOdds[i] = 0;
        display.ShowProjOdds(i, "-");
        return;
    }
    const float odds = Pick3Odds(state.P3WillPay[i], TwoDollarFactor(state.P3WagerUnit),
                                 state.P3Leg1WinPay, state.P3Leg2WinPay, reading);
    state.P3ProjOdds[i] = odds;
    // Odds of 0 or below (a straight parlay paying no more than its stake) are out of the book:
    // "-", so that no earlier figure stands.
    if (!(odds > 0.0f)) return display.ShowProjOdds(i, "-");
    display.ShowProjOdds(i, display.TextOddsChecked() ? OddsToBetLine(odds) : FormatFixed2(odds));
}

}  // namespace

float Pick3Odds(float willPay, float twoDollarFactor, float leg1WinPay, float leg2WinPay,
                OddsReading reading) {
    const float w2 = willPay * twoDollarFactor;
    float odds = w2 / (leg1WinPay / 2.0f);
    odds = odds / (leg2WinPay / 2.0f);
    odds = odds / 2.0f;
    if (reading == OddsReading::kStraightParlay) odds = odds - 1.0f;
    return odds;
}

void ProjectPick3(Pick3State& state, BookDisplay& display, std::int16_t runner,
                  OddsReading reading) {
    if (runner < 0 || runner > kRunnerCount) return;
    if (runner == 0) {
        for (std::int16_t i = 1; i <= kRunnerCount; ++i) ProjectRunner(state, display, i, reading);
    } else {
        ProjectRunner(state, display, runner, reading);
    }
    SettleBook(state.P3ProjOdds, state.P3PercentTarget, state.P3TotalPercent, state.P3TotalPercent2,
               display);
}

}  // namespace tallyrun
