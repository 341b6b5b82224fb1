// A window everyone can read: the coloured captions on a light and on a dark palette, the
// keyboard's place on a scroll bar, and what screen readers are told.
#include <QAccessible>
#include <QPalette>

#include "look.h"
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;
namespace look = tallyrun::ui::look;

class ReadabilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        saved_ = QApplication::palette();
        driver.Start();
    }
    void cleanup() {
        driver.Stop();
        QApplication::setPalette(saved_);
    }

    void colouredCaptions_data();
    void colouredCaptions();
    void focusedScrollBarShowsIt();
    void scrollBarsReadTheWillPay();
    void windowTabsAndAdjustBox();

private:
    WindowDriver driver;
    QPalette saved_;
};

void ReadabilityTest::colouredCaptions_data() {
    QTest::addColumn<QColor>("window");  // invalid: the platform's own light default
    QTest::addColumn<QColor>("base");
    QTest::newRow("light default") << QColor() << QColor();
    QTest::newRow("dark palette") << QColor(43, 43, 43) << QColor(30, 30, 30);
    for (const int grey : {0, 64, 128, 192, 255}) {
        QTest::addRow("grey %d", grey) << QColor(grey, grey, grey) << QColor(grey, grey, grey);
    }
}

// The odds, the adjusted total and the footer in their designed colours wherever those read
// at a contrast of 4.5:1; on any other background, from black to white, the nearest shade of
// the same hue that does. The runner labels keep their own colours either way.
void ReadabilityTest::colouredCaptions() {
    QFETCH(QColor, window);
    QFETCH(QColor, base);
    if (window.isValid()) {
        QPalette palette = QApplication::palette();
        for (const auto role : {QPalette::Window, QPalette::Button}) palette.setColor(role, window);
        palette.setColor(QPalette::Base, base);
        const QColor text = window.lightness() < 128 ? QColor(224, 224, 224) : QColor(0, 0, 0);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, text);
        }
        QApplication::setPalette(palette);
        // The captions follow the new palette once every control has it.
        QTRY_COMPARE(
            driver.Get(QStringLiteral("lblDDProjOdds(1)"))->palette().color(QPalette::Window),
            window);
        // The recolouring is queued: wait for the shade of the new background, not merely for
        // a readable one, which the last background's shade may already be.
        QTRY_COMPARE(
            driver.Get(QStringLiteral("lblDDProjOdds(1)"))->palette().color(QPalette::WindowText),
            look::ReadableOn(look::kOddsGreen, window));
    }
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    driver.Click(QStringLiteral("chkDDAdjustPercent"));
    driver.Click(QStringLiteral("chkBoardOdds"));  // an overlay against the board
    driver.Click(QStringLiteral("lblDDBoardOdds(1)"));
    driver.Type(QStringLiteral("3-1"));
    driver.Key(Qt::Key_Return);
    QCOMPARE(driver.Text(QStringLiteral("lblDDEdge(1)")), QStringLiteral("+300%"));
    const std::array<std::pair<const char*, QColor>, 8> captions{{
        {"lblDDEdge(1)", look::kOverlayBlue},
        {"lblDDProjOdds(1)", look::kOddsGreen},
        {"lblP3ProjOdds(14)", look::kOddsGreen},
        {"lblDDTotalPercent2", look::kAdjustedPurple},
        {"lblP3TotalPercent2", look::kAdjustedPurple},
        {"lblDonate1", look::kFooterGrey},
        {"lblDonate2", look::kFooterGrey},
        {"txtDonate", look::kFooterGrey},
    }};
    for (const auto& [name, designed] : captions) {
        QWidget* w = driver.Get(QLatin1String(name));
        const bool box = qobject_cast<QLineEdit*>(w) != nullptr;
        const QColor text = w->palette().color(box ? QPalette::Text : QPalette::WindowText);
        const QColor background = w->palette().color(box ? QPalette::Base : QPalette::Window);
        const QString what =
            QStringLiteral("%1: %2 on %3").arg(name, text.name(), background.name());
        QVERIFY2(look::Contrast(text, background) >= 4.5, qPrintable(what));
        if (look::Contrast(designed, background) >= 4.5) {
            QCOMPARE(text, designed);
        } else if (text != Qt::black && text != Qt::white) {
            QVERIFY2(text.hslHue() == designed.hslHue(), qPrintable(what));  // a shade of it
        }
    }
    QCOMPARE(driver.Get(QStringLiteral("lblDDRunner(1)"))->palette().color(QPalette::Window),
             QColor(255, 0, 0));
    QCOMPARE(driver.Get(QStringLiteral("lblDDRunner(6)"))->palette().color(QPalette::WindowText),
             QColor(255, 255, 128));
}

// A scroll bar that the Tab key reached shows the focus, as other controls do.
void ReadabilityTest::focusedScrollBarShowsIt() {
    tallyrun::ui::WillPayBar* bar = driver.Bar(kDD, 3);
    const QImage unfocused = bar->grab().toImage();
    QCOMPARE(driver.Bar(kDD, 4)->grab().toImage(), unfocused);
    driver.Bar(kDD, 2)->setFocus(Qt::TabFocusReason);
    driver.Key(Qt::Key_Tab);
    QTRY_VERIFY(bar->hasFocus());
    QVERIFY(bar->grab().toImage() != unfocused);
    driver.Key(Qt::Key_Tab);
    QTRY_VERIFY(driver.Bar(kDD, 4)->hasFocus());
    QCOMPARE(bar->grab().toImage(), unfocused);
}

// The value a screen reader reads is the will pay in dollars with its odds, not Qt's mirrored
// position; and a value set by a screen reader is a move of the bar like a user's.
void ReadabilityTest::scrollBarsReadTheWillPay() {
    driver.EnterPayoff(QStringLiteral("txtDDLeg1WinPay"), QStringLiteral("6.2"));
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(driver.Bar(kDD, 1));
    QVERIFY(bar != nullptr && bar->valueInterface() != nullptr);
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 20);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 9999);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("$20, odds 1.90"));
    driver.ClickArrow(kDD, 1, true);
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 21);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("$21, odds 2.06"));
    driver.Click(QStringLiteral("chkTextOdds"));
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("$21, odds 2-1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(driver.Bar(kDD, 2))->text(QAccessible::Value),
             QStringLiteral("$0, no odds"));
    bar->valueInterface()->setCurrentValue(45);
    QCOMPARE(driver.Text(QStringLiteral("lblDDWillPay(1)")), QStringLiteral("$45"));
    QCOMPARE(driver.dd().DDWillPay[1], 45);
    QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("$45, odds 5-1 odds"));
}

void ReadabilityTest::windowTabsAndAdjustBox() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver.window());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name),
             QStringLiteral("Tallyrun (via Will Pays) by Bexamor"));

    // With the tab strip focused, only the selected page tab reports the focus.
    auto* tabs = driver.Get<QTabWidget>(QStringLiteral("TabStrip1"))->findChild<QTabBar*>();
    for (const int selected : {0, 1}) {
        driver.SelectTab(selected);
        tabs->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tabs->hasFocus());
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(tabs);
        int focused = 0;
        for (int i = 0; i < strip->childCount(); ++i) {
            QAccessibleInterface* tab = strip->child(i);
            if (tab->role() != QAccessible::PageTab) continue;
            focused += tab->state().focused ? 1 : 0;
            QCOMPARE(tab->state().focused, i == selected);
        }
        QCOMPARE(focused, 1);
    }

    driver.SelectTab(0);
    auto* adjust = driver.Get(QStringLiteral("chkDDAdjustPercent"));
    QVERIFY2(adjust->accessibleDescription().contains(QLatin1String("target 1.00")),
             qPrintable(adjust->accessibleDescription()));
    QVERIFY(adjust->accessibleDescription().contains(QLatin1String("Enter or F2")));
    driver.EnterTarget(kDD, QStringLiteral("1.19"));
    QVERIFY(adjust->accessibleDescription().contains(QLatin1String("target 1.19")));
}

QTEST_MAIN(ReadabilityTest)
#include "readability_test.moc"
