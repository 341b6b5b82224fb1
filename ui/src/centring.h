#pragma once
// Where start-up places the window: centred where it fits, a little above the middle.

namespace tallyrun::ui {

struct Placement {
    int left;  // twips
    int top;
};

// W, H: the window's outer size; SW, SH: the screen's size, all in twips. A coordinate that
// does not fit (strictly) keeps its initial value. The top is lifted 150 above centre but
// never above the screen's top edge, where the title bar would be out of reach.
Placement CentredPlacement(int w, int h, int sw, int sh);

}  // namespace tallyrun::ui
