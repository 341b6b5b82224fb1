#pragma once
// Window geometry is kept in twips, the unit of the layout tables: 1/1440 inch, so 15 twips
// make one pixel at 96 dpi. Qt's high-DPI scaling maps those pixels onto denser screens.

#include <QRect>
#include <QString>

namespace tallyrun::ui {

inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
    int left;
    int top;
    int width;
    int height;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

// The one place where twips become pixels, to the nearest pixel.
constexpr int TwipsToPixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -(kTwipsPerPixel / 2))) / kTwipsPerPixel;
}

inline QRect ToPixels(const TwipRect& r) {
    const int left = TwipsToPixels(r.left);
    const int top = TwipsToPixels(r.top);
    return QRect(left, top, TwipsToPixels(r.right()) - left, TwipsToPixels(r.bottom()) - top);
}

// Names a new control and puts it at its place in the layout table.
template <typename W>
W* Place(W* widget, const QString& name, const TwipRect& rect) {
    widget->setObjectName(name);
    widget->setGeometry(ToPixels(rect));
    return widget;
}

}  // namespace tallyrun::ui
