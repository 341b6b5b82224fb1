#pragma once
// Colours and fonts of the window: the runner colour table, the odds, adjusted-total and
// footer colours, and the faces that stand in for the original 8 pt "MS Sans Serif".

#include <QColor>
#include <QFont>
#include <cstdint>

class QAbstractButton;
class QWidget;
class QLabel;

namespace tallyrun::ui::look {

inline constexpr QColor kOddsGreen{0, 128, 0};
inline constexpr QColor kAdjustedPurple{192, 0, 192};
inline constexpr QColor kFooterGrey{128, 128, 128};
inline constexpr QColor kOverlayBlue{0, 0, 204};

struct RunnerColours {
    QColor background;
    QColor text;
};

// The saddle-cloth colours of program numbers 1..24 (entry 0 unused).
RunnerColours RunnerColour(std::int16_t runner);

// The window's font, which every control but the runner labels uses.
QFont WindowFont();
// Bold, 9.75 pt, for the runner labels.
QFont RunnerFont();

// The caption's colour: the hue itself where it reads at a contrast of at least 4.5:1 against
// the background; elsewhere the nearest shade of the same hue that does, darker on a light
// background, lighter on a dark one (a dark desktop theme). Recolour applies it again after a
// change of palette.
void SetTextColour(QWidget& widget, const QColor& hue);
void Recolour(QWidget& window);
// Back to the window's text colour, which follows the palette by itself.
void ClearTextColour(QWidget& widget);
QColor ReadableOn(const QColor& hue, const QColor& background);
double Contrast(const QColor& a, const QColor& b);  // WCAG's ratio, 1 to 21
void StyleRunnerLabel(QLabel& label, std::int16_t runner);

// A caption is never cut, elided or drawn over a neighbour: it is drawn in its parent's font,
// or where that is too wide for width pixels, in the largest smaller size of the same font in
// which it fits. A face other than the one the layout was drawn for is wider, and so are some
// figures ("45346-1 odds").
void FitCaption(QLabel& label, int width);
void FitCaption(QAbstractButton& button);  // a check box's or option button's, in its width
// Every caption of the window's labels and buttons, runner labels apart; after a change of the
// window's font.
void FitCaptions(QWidget& window);
// A label whose font its owner sets (a runner label's, an edge's bold): FitCaptions leaves it.
void KeepFont(QWidget& widget);
// The width of a blank in the widget's font: the least gap a caption keeps from its neighbour.
int BlankWidth(const QWidget& widget);

}  // namespace tallyrun::ui::look
