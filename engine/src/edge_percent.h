#pragma once
// The edge of a runner as a whole percent, decided exactly where double precision cannot:
// shared by the board comparison of a tab and the consensus of a race's one pool.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "tallyrun/board.h"

namespace tallyrun::detail {

// The whole percent of edge = share x (odds + 1) - 1, an exact half away from zero, where the
// share is the runner's (1 / W) over the sum of 1 / W of the will pays in cents (0 for none).
double EdgePercent(double edge, std::span<const std::int64_t> cents, std::size_t runner,
                   const BoardOdds& odds);

// "+14%", "-14%", "0%" of a whole percent.
std::string PercentCaption(double percent);

}  // namespace tallyrun::detail
