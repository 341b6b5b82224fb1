// The window on a screen too short for it (1024 x 600 at a scale of 1.5 or 2): it never
// leaves the screen, its page scrolls, and every control can be brought into view, before and
// after the comparison grows it; unticked, it goes back where it stood.
#include <QScreen>
#include <QScrollArea>

#include "window_driver.h"

using tallyrun::testing::WindowDriver;

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { driver.Start(); }
    void cleanup() { driver.Stop(); }
    void everyControlCanBeSeen();

private:
    QRect Screen() const { return driver.window().screen()->availableGeometry(); }
    void CheckOnTheScreen(const char* when);

    WindowDriver driver;
};

// The run is on the short screen CTest names, or it proves nothing.
void ScreenTest::initTestCase() {
    driver.Start();
    const QSize page = driver.Get(QStringLiteral("pgWindow"))->size();
    const bool shorter = Screen().height() < page.height() + 140;  // the grown page's height too
    driver.Stop();
    if (!shorter) {
        QFAIL(qPrintable(QStringLiteral("the screen (%1 x %2) holds the grown window: run on the "
                                        "small screen of small_screen.json at a scale of 1.5")
                             .arg(Screen().width())
                             .arg(Screen().height())));
    }
}

void ScreenTest::CheckOnTheScreen(const char* when) {
    const QRect screen = Screen();
    QVERIFY2(screen.contains(driver.window().frameGeometry()),
             qPrintable(QStringLiteral("%1: the window lies off the screen").arg(when)));
    auto* scroll = driver.Get<QScrollArea>(QStringLiteral("scrWindow"));
    int seenControls = 0;
    for (QWidget* w : driver.Get(QStringLiteral("pgWindow"))->findChildren<QWidget*>()) {
        // The controls, not what holds them (a frame, the tab strip), larger than any screen.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) ||
            !w->isVisible() || w->isWindow() || w->findChild<QWidget*>() != nullptr) {
            continue;
        }
        scroll->ensureWidgetVisible(w, 0, 0);
        const QRect seen(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)),
                             scroll->viewport()->size());
        QVERIFY2(screen.contains(seen) && viewport.contains(seen),
                 qPrintable(QStringLiteral("%1: %2 cannot be brought onto the screen")
                                .arg(QLatin1String(when), w->objectName())));
        ++seenControls;
    }
    QVERIFY2(seenControls > 4 * 14,
             qPrintable(QString::number(seenControls)));  // the grid, at least
}

void ScreenTest::everyControlCanBeSeen() {
    CheckOnTheScreen("at start");
    const QRect before = driver.window().geometry();
    driver.Click(QStringLiteral("chkBoardOdds"));
    QVERIFY(driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->isChecked());
    CheckOnTheScreen("compared");
    driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->click();
    QCOMPARE(driver.window().geometry(), before);
}

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
