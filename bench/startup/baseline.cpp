// The floor Tallyrun's start-up is measured against: a bare Qt Widgets window of the same
// size holding one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(520, 384);
    QLabel label(QStringLiteral("Baseline"), &window);
    window.show();
    return app.exec();
}
