/*
 * Turns a table of odds into a settled book: the two totals and the captions on the display. One
 * pass sums the chances of the runners with odds above zero. A second pass scales the odds by that
 * sum, so it cannot start until the first has finished.
 */
#include "tallyrun/book.h"

#include "tallyrun/number_text.h"

namespace tallyrun {

// The chance is multiplied by percentTarget / totalPercent and turned back into odds: a chance of
// 0.25 in a total of 1.25 with a target of 1 becomes 0.2, which is 4 to 1. A scaled chance above 1
// comes out as negative odds.
float AdjustedOdds(float odds, float percentTarget, double totalPercent) {
    const double chance = OddsToChance(odds);
    const float k = 1.0f / percentTarget;
    return static_cast<float>(1.0 / (chance / (totalPercent * k)) - 1.0);  // double steps
}

void SettleBook(const OddsTable& projOdds, float percentTarget, double& totalPercent,
                double& totalPercent2, BookDisplay& display) {
    SettleBook(std::span<const float>(projOdds), percentTarget, totalPercent, totalPercent2,
               display);
}

void SettleBook(std::span<const float> projOdds, float percentTarget, double& totalPercent,
                double& totalPercent2, BookDisplay& display) {
    const auto runners = static_cast<std::int16_t>(projOdds.size());
    totalPercent = 0;
    totalPercent2 = 0;

    for (std::int16_t i = 1; i < runners; ++i) {
        if (projOdds[i] > 0.0f) totalPercent += OddsToChance(projOdds[i]);
    }
    display.ShowTotalPercent(FormatFixed2(totalPercent));

    for (std::int16_t i = 1; i < runners; ++i) {
        const float odds = projOdds[i];
        // Written as a negation so that a NaN is skipped too; the caption of a skipped runner is
        // left as it was.
        if (!(odds > 0.0f)) continue;

        float shown = odds;
        if (display.AdjustPercentChecked()) {
            const float adjusted = AdjustedOdds(odds, percentTarget, totalPercent);
            if (adjusted > 0.0f) totalPercent2 += OddsToChance(adjusted);
            shown = adjusted;  // shown whatever its sign, counted only above 0
        }
        display.ShowProjOdds(
            i, display.TextOddsChecked() ? OddsToBetLine(shown) : FormatFixed2(shown));
    }
    display.ShowTotalPercent2(FormatFixed2(totalPercent2));
}

}  // namespace tallyrun
