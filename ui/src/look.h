#pragma once
// Colours and fonts of the window: the runner colour table, the odds, adjusted-total and
// footer colours, and the faces that stand in for the original 8 pt "MS Sans Serif".

#include <QColor>
#include <QFont>
#include <cstdint>

class QWidget;
class QLabel;

namespace tallyrun::ui::look {

inline constexpr QColor kOddsGreen{0, 128, 0};
inline constexpr QColor kAdjustedPurple{192, 0, 192};
inline constexpr QColor kFooterGrey{128, 128, 128};

struct RunnerColours {
    QColor background;
    QColor text;
};

// The saddle-cloth colours of program numbers 1..14 (entry 0 unused).
RunnerColours RunnerColour(std::int16_t runner);

// The window's font, which every control but the runner labels uses.
QFont WindowFont();
// Bold, 9.75 pt, for the runner labels.
QFont RunnerFont();

void SetTextColour(QWidget& widget, const QColor& colour);
void StyleRunnerLabel(QLabel& label, std::int16_t runner);

}  // namespace tallyrun::ui::look
