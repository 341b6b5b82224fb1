/*
 * Opens the main window, with the window font applied first, and runs Qt's event loop.
 */
#include <QApplication>

#include "tallyrun/ui/application_font.h"
#include "tallyrun/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tallyrun::ui::UseWindowFontThroughout();
    tallyrun::ui::MainWindow window;
    window.show();
    return app.exec();
}
