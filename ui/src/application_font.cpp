#include "tallyrun/ui/application_font.h"

#include <QApplication>

#include "look.h"

namespace tallyrun::ui {

void UseWindowFontThroughout() {
    // Setting the application's font drops every class's own, so the popups' are read first.
    const QFont menu = QApplication::font("QMenu");
    const QFont tip = QApplication::font("QTipLabel");
    QApplication::setFont(look::WindowFont());
    QApplication::setFont(menu, "QMenu");
    QApplication::setFont(tip, "QTipLabel");
}

}  // namespace tallyrun::ui
