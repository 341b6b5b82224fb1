#pragma once
// A label a screen reader hears as an alert: shown afresh (Alert()), it is said at once, as
// AT-SPI says an alert that comes into view. Qt 6.4 has no announcement of its own, and its
// AT-SPI bridge passes no QAccessible::Alert event on.

#include <QLabel>

namespace tallyrun::ui {

class AlertLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Said again to a screen reader as it stands: hidden and shown at once, with no paint
    // between, so that the alert comes into view again.
    void Alert() {
        if (isHidden()) return;
        hide();
        show();
    }
};

}  // namespace tallyrun::ui
