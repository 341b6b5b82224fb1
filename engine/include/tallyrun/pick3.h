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

// runner 0 projects all 14 runners, 1..14 that runner alone; the book is settled over all
// 14 either way. Any other runner number changes nothing and shows nothing. A runner whose
// straight-parlay odds come out at 0 or below shows "-" and stays out of the book.
void ProjectPick3(Pick3State& state, BookDisplay& display, std::int16_t runner,
                  OddsReading reading = OddsReading::kProjected);

}  // namespace tallyrun
