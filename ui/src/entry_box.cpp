/*
 * Lets QLineEdit handle each event first, then reports as signals those the handlers wait for.
 */
#include "entry_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace tallyrun::ui {

EntryBox::EntryBox(QWidget* parent) : QLineEdit(parent) {}

void EntryBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat()) return;  // a held key is released once, at the end
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterReleased();
            break;
        case Qt::Key_Escape:
            emit escapeReleased();
            break;
        default:
            break;
    }
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Qt gives the reason for the move: Tab or a click on another control emits the signal, a
    // switch of window or an opening menu does not.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        emit focusLost();
    }
}

}  // namespace tallyrun::ui
