#pragma once
// A label a screen reader hears as an alert: shown afresh (Alert()), it is said at once, as
// AT-SPI says an alert that comes into view. Qt 6.4 has no announcement of its own, and its
// AT-SPI bridge passes no QAccessible::Alert event on.

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <utility>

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

// A refusal, the alert's text, said to a screen reader: once the box's editor has closed and
// the focus is back on what was typed in, so that its being heard again does not cut the
// refusal short, the alert comes into view again and `describe` makes the reason the
// description of what was typed in, which a screen reader says of it. Nothing where another
// note is told meanwhile. Every refusal of a typed value in the window is said through it.
inline void SayRefusal(AlertLabel* alert, std::function<void(const QString& why)> describe) {
    const QString why = alert->text();
    QMetaObject::invokeMethod(
        alert,
        [alert, why, describe = std::move(describe)] {
            if (alert->text() != why) return;  // another note told since
            alert->Alert();
            if (describe) describe(why);
        },
        Qt::QueuedConnection);
}

// A box described with its refusal (a SayRefusal's `describe`) until the next note, then with
// the description it had before.
class RefusedBox {
public:
    void Describe(QWidget* box, const QString& why) {
        Forget();
        box_ = box;
        before_ = box->accessibleDescription();
        box->setAccessibleDescription(why);
    }
    void Forget() {
        if (box_ != nullptr) box_->setAccessibleDescription(before_);
        box_ = nullptr;
    }

private:
    QPointer<QWidget> box_;
    QString before_;
};

}  // namespace tallyrun::ui
