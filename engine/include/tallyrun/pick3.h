#pragma once
// Pick-3: projected win odds of the runners of leg 3 from their will pays.

#include <array>
#include <cstdint>

#include "tallyrun/book.h"

namespace tallyrun {

struct Pick3State {
    // Dollars per wager unit, cents allowed; 0 or 3..9999.
    std::array<float, kRunnerCount + 1> P3WillPay{};
    OddsTable P3ProjOdds{};
    float P3Leg1WinPay = 0;  // both at least 2.1 once the window has started
    float P3Leg2WinPay = 0;
    float P3WagerUnit = 0;  // dollars: the singles nearest 0.2, 0.5, 1 or 2
    double P3TotalPercent = 0;
    double P3TotalPercent2 = 0;
    float P3PercentTarget = 0;
};

// The odds of one runner from its will pay per unit (3 or more) and the factor from the unit to
// $2 (10, 4, 2 or 1): W2 / (leg-1 payoff / 2) / (leg-2 payoff / 2) / 2, W2 = will pay x factor,
// every step in single precision and in that order; the straight parlay less 1.
float Pick3Odds(float willPay, float twoDollarFactor, float leg1WinPay, float leg2WinPay,
                OddsReading reading);

// runner 0 projects all 14 runners, 1..14 that runner alone; the book is settled over all
// 14 either way. Any other runner number changes nothing and shows nothing. A runner whose
// straight-parlay odds come out at 0 or below shows "-" and stays out of the book.
void ProjectPick3(Pick3State& state, BookDisplay& display, std::int16_t runner,
                  OddsReading reading = OddsReading::kProjected);

}  // namespace tallyrun
