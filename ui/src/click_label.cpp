/*
 * Turns mouse events into the two signals, with one flag carried from a double-click to the
 * release after it.
 */
#include "click_label.h"

#include <QMouseEvent>

namespace tallyrun::ui {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared on every release, whatever the button, so it holds back one click at most: press,
    // release, double-click, release.
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    if (event->button() == Qt::LeftButton && !endsDoubleClick &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        releaseEndsDoubleClick_ = true;
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace tallyrun::ui
