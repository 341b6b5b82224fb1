#include "will_pay_bar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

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
    // Qt's value is the mirror image: raising the position lowers it, and at the top it cannot.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if ((action == SliderSingleStepSub || action == SliderPageStepSub) &&
            value() == minimum()) {
            emit raisedAtTop();
        }
    });
}

std::int16_t WillPayBar::position() const {
    return static_cast<std::int16_t>(kTop - value());
}

void WillPayBar::setPosition(std::int16_t position) {
    setValue(kTop - position);
}

void WillPayBar::setValueText(const QString& text) {
    if (text == valueText_) return;
    valueText_ = text;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, int{position()});
        QAccessible::updateAccessibility(&changed);
    }
}

void WillPayBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // Fusion draws no focus on a scroll bar; the keyboard's place must show as on other controls.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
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
