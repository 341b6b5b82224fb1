#include "will_pay_bar.h"

#include <QKeyEvent>

namespace tallyrun::ui {

WillPayBar::WillPayBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setRange(0, kTop);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);  // the frame's menu, not Qt's scrolling one
    setValue(kTop);                           // position 0, thumb at the bottom
    // A direct connection: the nested notification of a corrected position must run before
    // the setter returns.
    connect(this, &QAbstractSlider::valueChanged, this, &WillPayBar::positionChanged,
            Qt::DirectConnection);
}

std::int16_t WillPayBar::position() const {
    return static_cast<std::int16_t>(kTop - value());
}

void WillPayBar::setPosition(std::int16_t position) {
    setValue(kTop - position);
}

void WillPayBar::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return QScrollBar::keyReleaseEvent(event);
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            emit editRequested();
            break;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            emit clearRequested();
            break;
        default:
            QScrollBar::keyReleaseEvent(event);
    }
}

}  // namespace tallyrun::ui
