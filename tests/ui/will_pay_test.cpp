// Will-pay entry on both tabs: scroll bars, the in-place editors, clearing by double-click.
#include <QSignalSpy>

#include "click_label.h"
#include "tallyrun/number_text.h"
#include "twips.h"
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;

namespace {

// The odds caption of a will pay at the start-up payoffs (2.10) and $2 units.
QString OddsAtStart(const QString& wager, float willPay) {
    // Below 3 there are no odds to show, so will pays of 0 give the dash on both tabs.
    if (willPay < 3) return QStringLiteral("-");
    if (wager == kDD) {
        // The Daily Double takes the $2 stake off the whole-dollar will pay, divides by the 2.10
        // payoff and subtracts 1. A will pay of 10 gives 8 / 2.1 - 1 = 2.81, while 3 and 4 come
        // out negative and show the dash. Tests that expect a number here therefore need at least
        // 5.
        const float odds = static_cast<float>(static_cast<int>(willPay) - 2) / 2.1f - 1.0f;
        return odds > 0 ? QString::fromStdString(tallyrun::FormatFixed2(odds))
                        : QStringLiteral("-");
    }
    // The Pick 3 divides by 1.05, half of the 2.10 payoff, once for each of two legs, and then by
    // the $2 unit. 45.6 / 1.05 / 1.05 / 2 is 20.68. Cents count here, and even the least will pay,
    // 3, has odds of 1.36.
    return QString::fromStdString(tallyrun::FormatFixed2(willPay / 1.05f / 1.05f / 2.0f));
}

}  // namespace

// Qt Test finds the tests by their being private slots and runs them in the order declared. A slot
// named like a test with _data appended fills the table of rows for that test, which then runs
// once a row and reads the columns by name with QFETCH. Most tests follow one pattern: set a known
// will pay through the user interface, act on a bar, label or editor, then compare stored value,
// bar and captions together in CheckRunner.
class WillPayTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of all the tests. A failure recorded here keeps Qt Test from running the
    // test functions at all.
    void initTestCase() { tallyrun::testing::VerifyTestLocale(); }
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // every row has its own Start and Stop. The tests count on this: several take it that a runner
    // they have not touched still has a will pay of 0.
    void init() { driver.Start(); }
    void cleanup() { driver.Stop(); }

    void arrows_data();
    void arrows();
    void thumbRelease_data();
    void thumbRelease();
    void trackClicks();
    void typed_data();
    void typed();
    void pick3CentsStand_data();
    void pick3CentsStand();
    void cancelCommitsNothing_data();
    void cancelCommitsNothing();
    void enterRightAfterOpeningCloses();
    void shiftEnterCommits();
    void doubleClickClears_data();
    void doubleClickClears();
    void secondEditorThenEnter();
    void otherTabUntouched();
    void keyboardTypesAndClears_data();
    void keyboardTypesAndClears();
    void openedEditorIsReplacedByTyping_data();
    void openedEditorIsReplacedByTyping();
    void closingHandsTheFocusBack_data();
    void closingHandsTheFocusBack();
    void focusLostStaysWhereTheUserPutIt();
    void wholeCellOpensTheEditor_data();
    void wholeCellOpensTheEditor();
    void doubleClickOpensTheEditorOnce();
    void deactivatingKeepsTheEditorOpen();

private:
    // Opens an editor as the row says: a click on its label, or Enter or F2 on its control.
    void Open(const QString& editor, const QString& how);
    // Sets a runner's will pay by typing it, as a user would.
    void SetWillPay(const QString& wager, int runner, int willPay);
    // The will pay, position, caption and odds caption of a runner as shown.
    void CheckRunner(const QString& wager, int runner, float willPay, int position,
                     const QString& caption);

    // Shared by all the tests, and the only state they have in common. It is started and stopped
    // by init and cleanup, so nothing should be kept from it between rows.
    WindowDriver driver;
};

// The value must be one the editor accepts, 0 or a whole number from 3 to 9998; typing 9999 is
// refused, so the position check would fail. The tab is left selected afterwards, and callers rely
// on that for their next click.
void WillPayTest::SetWillPay(const QString& wager, int runner, int willPay) {
    driver.SelectTabOf(wager);
    driver.EnterWillPay(wager, runner, QString::number(willPay));
    // A failing QCOMPARE returns from this helper only. The calling test is marked as failed but
    // carries on, so failures reported after this one may just follow from it. The same holds for
    // CheckRunner and Open.
    QCOMPARE(driver.Bar(wager, runner)->position(), willPay);
}

void WillPayTest::CheckRunner(const QString& wager, int runner, float willPay, int position,
                              const QString& caption) {
    // The two tabs keep their will pays in separate arrays, indexed by the runner number as shown
    // in the control names.
    const float stored =
        wager == kDD ? driver.dd().DDWillPay[runner] : driver.p3().P3WillPay[runner];
    // For floats QCOMPARE allows a relative difference of about one in 100000, so 12.6f typed and
    // stored need not match bit for bit, while 9998.6 and 9999 still count as different.
    QCOMPARE(stored, willPay);
    QCOMPARE(driver.Bar(wager, runner)->position(), position);
    QCOMPARE(driver.Text(WindowDriver::Name("lbl", wager, "WillPay", runner)), caption);
    // The expected odds assume the payoffs and units the window starts with. A test that changes
    // either one cannot use CheckRunner as it stands.
    QCOMPARE(driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", runner)),
             OddsAtStart(wager, willPay));
}

void WillPayTest::arrows_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("end");
    for (const QString& w : {kDD, kP3}) {
        const auto row = [&](const char* name, int start, bool upper, int end) {
            QTest::newRow(qPrintable(w + QLatin1Char(' ') + QLatin1String(name)))
                << w << start << upper << end;
        };
        // A will pay is 0 or at least 3, so 1 and 2 must be stepped over in both directions. The
        // rows on both sides of that gap and at both ends of the range pin down where a one-dollar
        // step is not simply plus or minus one.
        row("up from 0 skips to 3", 0, true, 3);
        row("down from 3 skips to 0", 3, false, 0);
        row("down from 4", 4, false, 3);
        row("up from 3", 3, true, 4);
        row("up from 9998", 9998, true, 9999);
        row("up at 9999 stays", 9999, true, 9999);
        row("down at 0 stays", 0, false, 0);
    }
}

void WillPayTest::arrows() {
    QFETCH(QString, wager);
    QFETCH(int, start);
    QFETCH(bool, upper);
    QFETCH(int, end);
    driver.SelectTabOf(wager);
    // 9999 cannot be typed, as typed_data shows, so the test types 9998 and reaches the top with
    // one step of the arrow. A start of 0 needs no setting up.
    if (start == 9999) {
        SetWillPay(wager, 5, 9998);
        driver.ClickArrow(wager, 5, true);
    } else if (start != 0) {
        SetWillPay(wager, 5, start);
    }
    driver.ClickArrow(wager, 5, upper);
    CheckRunner(wager, 5, static_cast<float>(end), end, QStringLiteral("$%1").arg(end));
    const double total = wager == kDD ? driver.dd().DDTotalPercent : driver.p3().P3TotalPercent;
    // The total must be above zero exactly when this runner has odds, as no other runner has a
    // will pay. For the Daily Double, 3 and 4 are will pays without odds, so stepping from 3 to 4
    // must leave the total at 0; for the Pick 3 the same step gives a positive total.
    QCOMPARE(total > 0, OddsAtStart(wager, static_cast<float>(end)) != QLatin1String("-"));
    QCOMPARE(driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)),
             QString::fromStdString(tallyrun::FormatFixed2(total)));
}

void WillPayTest::thumbRelease_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<int>("released");
    QTest::addColumn<int>("end");
    for (const QString& w : {kDD, kP3}) {
        // The results for 1 and 2 agree with the arrows: a step up from 0 would land on 1 and ends
        // at 3, a step down from 3 would land on 2 and ends at 0. So 1 goes up and 2 goes down,
        // although 2 is nearer to 3.
        QTest::newRow(qPrintable(w + QLatin1String(" on 2 gives 0"))) << w << 2 << 0;
        QTest::newRow(qPrintable(w + QLatin1String(" on 1 gives 3"))) << w << 1 << 3;
        QTest::newRow(qPrintable(w + QLatin1String(" on 250"))) << w << 250 << 250;
    }
}

void WillPayTest::thumbRelease() {
    QFETCH(QString, wager);
    QFETCH(int, released);
    QFETCH(int, end);
    SetWillPay(wager, 3, 40);
    // The 25-pixel bar has no room for a thumb to grab; drive the slider as a drag does.
    tallyrun::ui::WillPayBar* bar = driver.Bar(wager, 3);
    // While the slider counts as held down, moving it must change neither the will pay nor its
    // captions; the release below is what commits the new position.
    bar->setSliderDown(true);
    // The slider's own scale runs the other way round from the will pay, with the top of the bar
    // as its least value. A will pay of 250 is therefore set as kTop - 250.
    bar->setSliderPosition(tallyrun::ui::WillPayBar::kTop - released);
    CheckRunner(wager, 3, 40, 40, QStringLiteral("$40"));  // nothing while dragging
    bar->setSliderDown(false);
    CheckRunner(wager, 3, static_cast<float>(end), end, QStringLiteral("$%1").arg(end));
}

void WillPayTest::trackClicks() {
    SetWillPay(kDD, 2, 10);
    tallyrun::ui::WillPayBar* bar = driver.Bar(kDD, 2);
    // Because the scale is reversed, the slider's "Sub" action raises the will pay and "Add"
    // lowers it. A click on the track moves a single dollar, like an arrow: 10 to 11, then twice
    // down to 9.
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);  // the track above the thumb
    CheckRunner(kDD, 2, 11, 11, QStringLiteral("$11"));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // the track below it
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    CheckRunner(kDD, 2, 9, 9, QStringLiteral("$9"));
}

void WillPayTest::typed_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("willPay");
    QTest::addColumn<QString>("caption");
    for (const QString& w : {kDD, kP3}) {
        const auto row = [&](const char* name, const char* text, float willPay,
                             const char* caption) {
            QTest::newRow(qPrintable(w + QLatin1Char(' ') + QLatin1String(name)))
                << w << QString::fromUtf8(text) << willPay << QString::fromLatin1(caption);
        };
        // Every row starts from a will pay of 100.
        row("9999 refused", "9999", 100, "$100");
        // The upper limit applies to the number as typed, before rounding: 9998.6 is accepted and
        // the Daily Double rounds it up to 9999, yet 9999 itself is refused. The lower limit works
        // the same way in the row for 2.6, which is refused though it would round to 3.
        row("9998.6 gives 9999", "9998.6", w == kDD ? 9999.0f : 9998.6f,
            w == kDD ? "$9999" : "$9998.6");
        row("2.6 refused", "2.6", 100, "$100");
        row("0.5 refused", "0.5", 100, "$100");
        row("-4 refused", "-4", 100, "$100");
        row("infinite refused", "1e400", 100, "$100");
        row("minus infinite refused", "-1e400", 100, "$100");
        row("letters refused", "abc", 100, "$100");
        row("nan refused", "nan", 100, "$100");
        row("inf refused", "inf", 100, "$100");
        row("dollar alone refused", "$", 100, "$100");
        row("letter outside ASCII refused", "\u00e945", 100, "$100");
        // Typed as a paste is read: a no-break space is a blank, full-width digits digits.
        row("number behind a no-break space", "\u00a045", 45, "$45");
        row("full-width digits", "\uff14\uff15", 45, "$45");
        row("comma refused", "12,40", 100, "$100");
        row("second point refused", "5.607.4", 100, "$100");
        // An empty box is a valid entry meaning 0, unlike text without any number in it, which
        // leaves the old will pay standing.
        row("empty gives 0", "", 0, "$0");
        row("0 gives 0", "0", 0, "$0");
        // The number is read from the front of the text and may stop at a letter, so 0x10 is 0 and
        // 12abc is 12. A comma or a second point instead refuses the whole entry, as the two rows
        // for them above show.
        row("0x10 gives its leading 0", "0x10", 0, "$0");
        row("12abc gives 12", "12abc", 12, "$12");
        row("the caption's form $45 gives 45", "$45", 45, "$45");
        row("3 is the least", "3", 3, "$3");
    }
    // Halves round to the even dollar, so both 3.5 and 4.5 give 4.
    QTest::newRow("DD 3.5 gives 4") << kDD << "3.5" << 4.0f << "$4";
    QTest::newRow("DD 4.5 gives 4") << kDD << "4.5" << 4.0f << "$4";
    // This must be rounded before it is narrowed to float: the float nearest to 3.4999999 is 3.5,
    // which would round to 4 instead of 3.
    QTest::newRow("DD 3.4999999 gives 3") << kDD << "3.4999999" << 3.0f << "$3";
}

void WillPayTest::typed() {
    QFETCH(QString, wager);
    QFETCH(QString, text);
    QFETCH(float, willPay);
    QFETCH(QString, caption);
    // The start of 100 makes a refused entry visible, since it leaves $100, and differs from the
    // result of every accepted row.
    SetWillPay(wager, 9, 100);
    driver.EnterWillPay(wager, 9, text);
    QVERIFY(!driver.Get(WindowDriver::Name("txt", wager, "WillPay", 9))->isVisible());
    // The bar has whole dollars only. In the default rounding mode nearbyint takes halves to the
    // even number, which matches the row where 12.5 puts the bar at 12.
    CheckRunner(wager, 9, willPay, static_cast<int>(std::nearbyint(willPay)), caption);
}

void WillPayTest::pick3CentsStand_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("willPay");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("up");  // whole dollars after a step of either arrow
    QTest::addColumn<int>("down");
    QTest::newRow("45.6 at 100 moves the bar to 46") << 100 << "45.6" << 45.6f << 46 << 46 << 45;
    // The bar stands at 12 before and after, so its position does not change here. The stored will
    // pay and both captions must still move to 12.40.
    QTest::newRow("12.4 at 12 leaves the bar") << 12 << "12.4" << 12.4f << 12 << 13 << 12;
    QTest::newRow("12.60 steps to 13 and 12") << 100 << "12.60" << 12.6f << 13 << 13 << 12;
    QTest::newRow("3.40 down gives 3") << 100 << "3.40" << 3.4f << 3 << 4 << 3;
    // The Pick 3 rounds to the cent first and the bar then rounds that result: 3.4999999 becomes
    // 3.50, and 3.50 puts the bar at 4. Rounding the typed number straight to dollars would give
    // 3.
    QTest::newRow("3.4999999 is 3.50 to the cent") << 100 << "3.4999999" << 3.5f << 4 << 4 << 3;
    QTest::newRow("12.5 rounds half to even") << 100 << "12.5" << 12.5f << 12 << 13 << 12;
    QTest::newRow("12.345 is 12.35 on its digits") << 100 << "12.345" << 12.35f << 12 << 13 << 12;
    QTest::newRow("1234.568 is kept to the cent")
        << 100 << "1234.568" << 1234.57f << 1235 << 1235 << 1234;
    QTest::newRow("whole dollars step a dollar") << 100 << "45.00" << 45.0f << 45 << 46 << 44;
    // The thumb is at the top already; the upper arrow still reaches the top's whole dollar.
    QTest::newRow("9998.60 up is 9999") << 100 << "9998.60" << 9998.6f << 9999 << 9999 << 9998;
}

void WillPayTest::pick3CentsStand() {
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(float, willPay);
    QFETCH(int, position);
    QFETCH(int, up);
    QFETCH(int, down);
    // The step of the arrow overwrites the will pay with cents, so the entry is made again for
    // each direction. Starting from SetWillPay also puts the bar back at the row's start position,
    // which the 12.4 row needs.
    for (const bool upper : {true, false}) {
        SetWillPay(kP3, 6, start);
        driver.EnterWillPay(kP3, 6, text);
        CheckRunner(kP3, 6, willPay, position,
                    QLatin1Char('$') + QString::fromStdString(tallyrun::PlainNumberText(willPay)));
        // Reopening shows the cents; a step of the bar goes to the next whole dollar that way.
        driver.Click(QStringLiteral("lblP3WillPay(6)"));
        // The editor shows the bare number, without the dollar sign that the caption has in front.
        QCOMPARE(driver.Text(QStringLiteral("txtP3WillPay(6)")),
                 QString::fromStdString(tallyrun::PlainNumberText(willPay)));
        driver.Key(Qt::Key_Escape);
        // With cents present, a step goes to the nearest whole dollar in its direction, not a full
        // dollar from the bar's position. From 45.60, with the bar at 46, up gives 46 and down
        // gives 45; from 45.00 the steps are 46 and 44.
        driver.ClickArrow(kP3, 6, upper);
        const int end = upper ? up : down;
        CheckRunner(kP3, 6, static_cast<float>(end), end, QStringLiteral("$%1").arg(end));
    }
}

void WillPayTest::cancelCommitsNothing_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<QString>("how");
    for (const QString& w : {kDD, kP3}) {
        // Only Enter commits. Each of these three ways of leaving the editor has to close it and
        // drop the 75 typed, keeping the 50 set before.
        for (const char* how : {"Escape", "click elsewhere", "Tab"}) {
            QTest::newRow(qPrintable(w + QLatin1Char(' ') + QLatin1String(how)))
                << w << QString::fromLatin1(how);
        }
    }
}

void WillPayTest::cancelCommitsNothing() {
    QFETCH(QString, wager);
    QFETCH(QString, how);
    SetWillPay(wager, 4, 50);
    driver.Click(WindowDriver::Name("lbl", wager, "WillPay", 4));
    driver.Type(QStringLiteral("75"));
    if (how == QLatin1String("Escape")) {
        driver.Key(Qt::Key_Escape);
    } else if (how == QLatin1String("Tab")) {
        driver.Key(Qt::Key_Tab);
    } else {
        driver.FocusElsewhere();
    }
    QVERIFY(!driver.Get(WindowDriver::Name("txt", wager, "WillPay", 4))->isVisible());
    CheckRunner(wager, 4, 50, 50, QStringLiteral("$50"));
}

void WillPayTest::enterRightAfterOpeningCloses() {
    for (const QString& wager : {kDD, kP3}) {
        SetWillPay(wager, 1, 20);
        // Reopening writes the text the box already holds: no change notification.
        driver.Click(WindowDriver::Name("lbl", wager, "WillPay", 1));
        driver.Key(Qt::Key_Return);
        QVERIFY(!driver.Get(WindowDriver::Name("txt", wager, "WillPay", 1))->isVisible());
        CheckRunner(wager, 1, 20, 20, QStringLiteral("$20"));
    }
}

void WillPayTest::shiftEnterCommits() {
    driver.Click(QStringLiteral("lblDDWillPay(2)"));
    driver.Type(QStringLiteral("45"));
    // Enter must commit whichever modifiers come with it: here Shift, and below the keypad flag,
    // which arrives with a different key code as well.
    driver.Key(Qt::Key_Return, Qt::ShiftModifier);
    CheckRunner(kDD, 2, 45, 45, QStringLiteral("$45"));
    driver.Click(QStringLiteral("lblDDWillPay(3)"));
    driver.Type(QStringLiteral("46"));
    driver.Key(Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter
    CheckRunner(kDD, 3, 46, 46, QStringLiteral("$46"));
}

void WillPayTest::doubleClickClears_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<int>("start");
    for (const QString& w : {kDD, kP3}) {
        QTest::newRow(qPrintable(w + QLatin1String(" on 25"))) << w << 25;
        QTest::newRow(qPrintable(w + QLatin1String(" on 0"))) << w << 0;
    }
}

void WillPayTest::doubleClickClears() {
    QFETCH(QString, wager);
    QFETCH(int, start);
    // Runner 8 keeps the total above zero throughout and shows that clearing runner 11 leaves
    // other runners alone.
    SetWillPay(wager, 8, 60);
    if (start != 0) SetWillPay(wager, 11, start);
    const QString total = driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager));
    driver.DoubleClick(WindowDriver::Name("lbl", wager, "Runner", 11));
    CheckRunner(wager, 11, 0, 0, QStringLiteral("$0"));
    // Clearing a runner on 25 has to change the total, and clearing one already on 0 must not.
    // Comparing the equality with start == 0 covers both rows in one line.
    QCOMPARE(driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)) == total, start == 0);
    CheckRunner(wager, 8, 60, 60, QStringLiteral("$60"));
}

void WillPayTest::secondEditorThenEnter() {
    SetWillPay(kDD, 1, 30);
    SetWillPay(kDD, 2, 40);
    driver.Click(QStringLiteral("lblDDWillPay(1)"));
    driver.Type(QStringLiteral("99"));
    // Opening the second editor takes the focus from the first, which closes it and drops the 99.
    // The Enter that follows must act on the second editor only.
    driver.Click(QStringLiteral("lblDDWillPay(2)"));
    QVERIFY(!driver.Get(QStringLiteral("txtDDWillPay(1)"))->isVisible());
    QVERIFY(driver.Get(QStringLiteral("txtDDWillPay(2)"))->isVisible());
    driver.Key(Qt::Key_Return);  // closes the second editor, committing its unchanged text
    QVERIFY(!driver.Get(QStringLiteral("txtDDWillPay(2)"))->isVisible());
    CheckRunner(kDD, 1, 30, 30, QStringLiteral("$30"));
    CheckRunner(kDD, 2, 40, 40, QStringLiteral("$40"));
}

void WillPayTest::otherTabUntouched() {
    SetWillPay(kP3, 5, 77);
    driver.SelectTabOf(kDD);
    driver.ClickArrow(kDD, 5, true);
    driver.EnterWillPay(kDD, 6, QStringLiteral("88"));
    // The arrow has just put runner 5 of this tab on 3 and the double-click clears it again, while
    // the Pick 3's runner 5 must stay on 77. CheckRunner reads the Pick 3 values here with the
    // other tab in front.
    driver.DoubleClick(QStringLiteral("lblDDRunner(5)"));
    CheckRunner(kP3, 5, 77, 77, QStringLiteral("$77"));
    CheckRunner(kP3, 6, 0, 0, QStringLiteral("$0"));
    driver.SelectTabOf(kP3);
    driver.EnterWillPay(kP3, 7, QStringLiteral("90"));
    CheckRunner(kDD, 6, 88, 88, QStringLiteral("$88"));
    CheckRunner(kDD, 7, 0, 0, QStringLiteral("$0"));
}

void WillPayTest::keyboardTypesAndClears_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<int>("key");
    for (const QString& w : {kDD, kP3}) {
        QTest::newRow(qPrintable(w + QLatin1String(" Enter"))) << w << int(Qt::Key_Return);
        QTest::newRow(qPrintable(w + QLatin1String(" F2"))) << w << int(Qt::Key_F2);
    }
}

void WillPayTest::keyboardTypesAndClears() {
    // From the keyboard alone: the scroll bar takes the focus by Tab; Up steps the will pay,
    // Enter or F2 opens its editor, Delete clears it.
    QFETCH(QString, wager);
    QFETCH(int, key);
    driver.SelectTabOf(wager);
    driver.Bar(wager, 6)->setFocus(Qt::TabFocusReason);
    // The step starts from 0, so it skips to 3 as a click on the arrow does.
    driver.Key(Qt::Key_Up);
    CheckRunner(wager, 6, 3, 3, QStringLiteral("$3"));
    driver.Key(static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(),
             driver.Get(WindowDriver::Name("txt", wager, "WillPay", 6)));
    driver.Type(QStringLiteral("64"));
    driver.Key(Qt::Key_Return);
    CheckRunner(wager, 6, 64, 64, QStringLiteral("$64"));
    // Setting the focus again makes the Delete step independent of where Enter left it;
    // closingHandsTheFocusBack checks that part.
    driver.Bar(wager, 6)->setFocus(Qt::TabFocusReason);
    driver.Key(Qt::Key_Delete);
    CheckRunner(wager, 6, 0, 0, QStringLiteral("$0"));
}

// Derives the other control names from the editor's, so the name must be "txt", a two-character
// wager and the rest. "txtP3WillPay(3)" leads to "lblP3WillPay(3)" for a click and
// "vsP3WillPay(3)" for a key; "txtP3PercentTarget" leads to its label or to "chkP3AdjustPercent".
// Any other word than "click" or "F2" is taken as Enter. The editor's tab should already be
// selected.
void WillPayTest::Open(const QString& editor, const QString& how) {
    const bool target = editor.contains(QLatin1String("PercentTarget"));
    const QString wager = editor.mid(3, 2);
    if (how == QLatin1String("click")) {
        driver.Click(target ? QStringLiteral("lbl%1PercentTarget").arg(wager)
                            : QLatin1String("lbl") + editor.mid(3));
        return;
    }
    QWidget* control = target ? driver.Get(QStringLiteral("chk%1AdjustPercent").arg(wager))
                              : driver.Get(QLatin1String("vs") + editor.mid(3));
    control->setFocus(Qt::TabFocusReason);
    driver.Key(how == QLatin1String("F2") ? Qt::Key_F2 : Qt::Key_Return);
}

void WillPayTest::openedEditorIsReplacedByTyping_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("caption");  // of the editor's label afterwards
    for (const char* how : {"click", "Enter", "F2"}) {
        for (const QString& w : {kDD, kP3}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 will pay by %2").arg(w, how)))
                << QStringLiteral("txt%1WillPay(3)").arg(w) << QString::fromLatin1(how) << "$45";
            QTest::newRow(qPrintable(QStringLiteral("%1 target by %2").arg(w, how)))
                << QStringLiteral("txt%1PercentTarget").arg(w) << QString::fromLatin1(how)
                << "1.50";
        }
    }
}

// Typing into an editor just opened replaces what it showed: "$20", then 45, is $45.
void WillPayTest::openedEditorIsReplacedByTyping() {
    QFETCH(QString, editor);
    QFETCH(QString, how);
    QFETCH(QString, caption);
    const QString wager = editor.mid(3, 2);
    const bool target = editor.contains(QLatin1String("PercentTarget"));
    driver.SelectTabOf(wager);
    SetWillPay(wager, 3, 20);
    Open(editor, how);
    auto* box = driver.Get<QLineEdit>(editor);
    QCOMPARE(QApplication::focusWidget(), box);
    // The whole text has to be selected on opening. The keys below go straight to the box, so
    // without the selection 45 would be added to the 20 already there.
    QCOMPARE(box->selectedText(), box->text());
    QTest::keyClicks(box, target ? QStringLiteral("1.5") : QStringLiteral("45"));
    driver.Key(Qt::Key_Return);
    QCOMPARE(driver.Text(target ? QStringLiteral("lbl%1PercentTarget").arg(wager)
                                : WindowDriver::Name("lbl", wager, "WillPay", 3)),
             caption);
    // The arrow keys still move the caret in an opened editor.
    Open(editor, how);
    // End must reach the box and drop the selection, not be taken for a command to the scroll bar.
    driver.Key(Qt::Key_End);
    QVERIFY(!box->hasSelectedText());
    driver.Key(Qt::Key_Escape);
}

void WillPayTest::closingHandsTheFocusBack_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("back");  // the control with the focus afterwards
    for (const char* how : {"click", "Enter", "F2"}) {
        for (const auto& [key, name] :
             {std::pair{Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Escape"}}) {
            for (const QString& w : {kDD, kP3}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 will pay, %2, %3").arg(w, how, name)))
                    << QStringLiteral("txt%1WillPay(9)").arg(w) << QString::fromLatin1(how)
                    << int(key) << QStringLiteral("vs%1WillPay(9)").arg(w);
                QTest::newRow(qPrintable(QStringLiteral("%1 target, %2, %3").arg(w, how, name)))
                    << QStringLiteral("txt%1PercentTarget").arg(w) << QString::fromLatin1(how)
                    << int(key) << QStringLiteral("chk%1AdjustPercent").arg(w);
            }
        }
    }
}

// Enter or Escape gives the focus back to the editor's own control, never to a unit button
// that the next arrow key would change.
void WillPayTest::closingHandsTheFocusBack() {
    QFETCH(QString, editor);
    QFETCH(QString, how);
    QFETCH(int, key);
    QFETCH(QString, back);
    const QString wager = editor.mid(3, 2);
    driver.SelectTabOf(wager);
    // Puts the focus on a field that is neither the editor nor its control. In the "click" rows
    // this tells handing the focus to the editor's own control apart from giving it back to
    // whatever had it before; in the key rows Open moves it to the control first.
    driver.Click(QStringLiteral("txt%1Leg1WinPay").arg(wager));  // the focus before a click
    Open(editor, how);
    QCOMPARE(QApplication::focusWidget(), driver.Get(editor));
    driver.Key(static_cast<Qt::Key>(key));
    QVERIFY(!driver.Get(editor)->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), back);
}

void WillPayTest::focusLostStaysWhereTheUserPutIt() {
    Open(QStringLiteral("txtDDWillPay(4)"), QStringLiteral("Enter"));
    // The editor closes because the user chose another field, so the focus must stay there and not
    // jump back to the scroll bar as it does after Enter or Escape.
    driver.Click(QStringLiteral("txtDDLeg1WinPay"));
    QVERIFY(!driver.Get(QStringLiteral("txtDDWillPay(4)"))->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtDDLeg1WinPay"));
}

void WillPayTest::wholeCellOpensTheEditor_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<int>("runner");
    for (const QString& w : {kDD, kP3}) {
        for (const int r : {1, 10}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 runner %2").arg(w).arg(r))) << w << r;
        }
    }
}

// "$0" is a narrow caption; a click at the right end of its cell, just before the scroll bar,
// opens the editor all the same, and the caption stands where it always did.
void WillPayTest::wholeCellOpensTheEditor() {
    QFETCH(QString, wager);
    QFETCH(int, runner);
    driver.SelectTabOf(wager);
    auto* frame = driver.Get(QStringLiteral("frame%1WillPays").arg(wager));
    auto* label = driver.Get<QLabel>(WindowDriver::Name("lbl", wager, "WillPay", runner));
    const QRect bar = driver.Bar(wager, runner)->geometry();
    // Two pixels left of the scroll bar, at the label's mid-height, in the frame's coordinates.
    // childAt then proves that the label itself reaches this far and nothing lies over it.
    const QPoint end(bar.left() - 2, label->geometry().center().y());
    QCOMPARE(frame->childAt(end), label);
    // The cells repeat every seven runners, 840 twips apart from 960. Runner 10 is at 960 + 840 *
    // (9 % 7) = 2640; runner 1 is the exception at 975, where the formula would give 960.
    const int left =
        tallyrun::ui::TwipsToPixels(runner == 1 ? 975 : 960 + 840 * ((runner - 1) % 7));
    QCOMPARE(label->geometry().left(), left);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->mapFrom(frame, end));
    QVERIFY(driver.Get(WindowDriver::Name("txt", wager, "WillPay", runner))->isVisible());
}

// A double-click on a will pay opens its editor once, with the will pay selected, so that
// typing replaces it: the second click is part of the double-click, not a click of its own.
// The events come through the window, as the platform's do, which makes the double-click.
void WillPayTest::doubleClickOpensTheEditorOnce() {
    SetWillPay(kDD, 2, 20);
    auto* label = driver.Get<tallyrun::ui::ClickLabel>(QStringLiteral("lblDDWillPay(2)"));
    QSignalSpy clicks(label, &tallyrun::ui::ClickLabel::clicked);
    // Sent to the window's handle and not to the label, so the position is mapped to window
    // coordinates and Qt itself decides which widget gets the events and when two presses make a
    // double-click.
    QTest::mouseDClick(driver.window().windowHandle(), Qt::LeftButton, {},
                       label->mapTo(&driver.window(), QPoint(3, label->height() / 2)));
    QCOMPARE(clicks.count(), 1);
    auto* editor = driver.Get<QLineEdit>(QStringLiteral("txtDDWillPay(2)"));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->selectedText(), QStringLiteral("20"));
    QTest::keyClicks(editor, QStringLiteral("45"));
    driver.Key(Qt::Key_Return);
    CheckRunner(kDD, 2, 45, 45, QStringLiteral("$45"));
}

// Switching to another application is no loss of focus: the editor stays open with what was
// typed, and Enter commits it on return.
void WillPayTest::deactivatingKeepsTheEditorOpen() {
    // The 30 committed first tells the outcomes apart: the 48 typed next is still uncommitted when
    // the window loses activation.
    driver.EnterWillPay(kDD, 5, QStringLiteral("30"));
    driver.Click(QStringLiteral("lblDDWillPay(5)"));
    driver.Type(QStringLiteral("48"));
    QWidget other;
    other.setWindowTitle(QStringLiteral("another application"));
    other.show();
    other.activateWindow();
    // Activation comes asynchronously from the window system, so the test waits for it here and
    // again on the way back; checking at once could see the old state.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!driver.window().isActiveWindow());
    QVERIFY(driver.Get(QStringLiteral("txtDDWillPay(5)"))->isVisible());
    other.hide();
    driver.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
    QCOMPARE(driver.Text(QStringLiteral("txtDDWillPay(5)")), QStringLiteral("48"));
    // The key goes directly to the box, so this step tests the commit alone and not whether the
    // focus came back with the window.
    QTest::keyClick(driver.Get(QStringLiteral("txtDDWillPay(5)")), Qt::Key_Return);
    CheckRunner(kDD, 5, 48, 48, QStringLiteral("$48"));
}

// Supplies main with the QApplication that widgets need. The .moc include after it brings in the
// meta-object code, which a Q_OBJECT class declared in a .cpp file needs to link.
QTEST_MAIN(WillPayTest)
#include "will_pay_test.moc"
