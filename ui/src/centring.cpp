/*
 * Works out each axis by itself, in whole twips.
 */
#include "centring.h"

#include <algorithm>

#include "layout.h"

namespace tallyrun::ui {

Placement CentredPlacement(int w, int h, int sw, int sh) {
    Placement placement{layout::kInitialLeft, layout::kInitialTop};
    if (static_cast<float>(w) < static_cast<float>(sw)) placement.left = (sw - w) / 2;
    if (static_cast<float>(h) < static_cast<float>(sh)) {
        // Screen 12000, window 5760: 3120 - 150 = 2970. Screen 5900: 70 - 150 is negative, so 0.
        placement.top = std::max(0, (sh - h) / 2 - 150);
    }
    return placement;
}

}  // namespace tallyrun::ui
