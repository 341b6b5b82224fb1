#include "edge_percent.h"

#include <cmath>
#include <compare>

#include "big_whole.h"
#include "tallyrun/number_text.h"

namespace tallyrun::detail {

std::string PercentCaption(double percent) {
    if (percent == 0) return "0%";  // never "+0%" or "-0%"
    return (percent > 0 ? "+" : "-") + PlainNumberText(std::fabs(percent)) + "%";
}

// Far from a half the double decides; near one, 100 x edge is held against the half
// h = k + 1/2 exactly:
//   100 x edge > h  <=>  200 (against + stake) L  >  stake (2k + 201) S,
// where L is the product of the will pays in cents and S the sum over runners i of the
// runner's will pay times the product of all will pays but i's (share = L / S).
double EdgePercent(double edge, std::span<const std::int64_t> cents, std::size_t runner,
                   const BoardOdds& odds) {
    const double percent = edge * 100;
    const double below = std::floor(percent);
    if (std::fabs(percent - (below + 0.5)) > 1e-6) return std::round(percent);
    const auto k = static_cast<std::int64_t>(below);
    const auto small = [](std::int64_t n) { return static_cast<std::uint32_t>(n); };
    constexpr std::int64_t kLargest = 0xFFFFFFFF;
    if (2 * k + 201 <= 0 || 2 * k + 201 > kLargest || odds.stake > kLargest ||
        200 * (odds.against + odds.stake) > kLargest) {
        return std::round(percent);  // beyond any board the exact terms are built for
    }
    BigWhole product(1);
    BigWhole sum;
    for (std::size_t i = 1; i < cents.size(); ++i) {
        if (cents[i] <= 0) continue;
        product *= small(cents[i]);
        BigWhole term(small(cents[runner]));
        for (std::size_t j = 1; j < cents.size(); ++j) {
            if (j != i && cents[j] > 0) term *= small(cents[j]);
        }
        sum += term;
    }
    product *= small(200 * (odds.against + odds.stake));
    sum *= small(odds.stake);
    sum *= small(2 * k + 201);
    const auto order = product <=> sum;
    if (order == std::strong_ordering::greater) return below + 1;
    if (order == std::strong_ordering::less) return below;
    return below + 0.5 > 0 ? below + 1 : below;  // on the half: away from zero
}

}  // namespace tallyrun::detail
