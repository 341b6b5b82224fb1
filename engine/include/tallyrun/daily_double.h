#pragma once
// Daily Double: projected win odds of the runners of leg 2 from their will pays.

#include <array>
#include <cstdint>

#include "tallyrun/book.h"

namespace tallyrun {

struct DailyDoubleState {
    // Whole dollars per wager unit; 0 or 3..9999, so twice a will pay fits 16 bits.
    std::array<std::int16_t, kRunnerCount + 1> DDWillPay{};
    OddsTable DDProjOdds{};
    float DDLeg1WinPay = 0;        // at least 2.1 once the window has started
    std::int16_t DDWagerUnit = 0;  // option number: 1 = "$1 Double", 2 = "$2 Double"
    double DDTotalPercent = 0;
    double DDTotalPercent2 = 0;
    float DDPercentTarget = 0;  // 0.1..2 once the window has started
};

// The odds of one runner from its will pay in whole dollars (3 or more) and the unit in cents
// (100 or 200): (W2 - 2) / leg-1 payoff - 1 on the projected reading, W2 / payoff - 1 on the
// straight parlay, W2 the $2 will pay, a whole number converted to single precision, and single
// steps after. The window's 16-bit will pays give the same odds through these wider ones.
float DailyDoubleOdds(std::int32_t willPay, std::int64_t unitCents, float leg1WinPay,
                      OddsReading reading);

// runner 0 projects all 14 runners, 1..14 that runner alone; the book is settled over all
// 14 either way. Any other runner number changes nothing and shows nothing. A runner whose
// straight-parlay odds come out at 0 or below shows "-" and stays out of the book.
void ProjectDailyDouble(DailyDoubleState& state, BookDisplay& display, std::int16_t runner,
                        OddsReading reading = OddsReading::kProjected);

}  // namespace tallyrun
