// Leg payoffs, wager units, percent targets, the adjust and bet-line boxes, and both worked
// examples entered through the window end to end.
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;

namespace {}  // namespace

// Drives the window through one WindowDriver and checks what typed payoffs, will pays, units,
// targets and check boxes do to its captions and to the values held behind them. Qt Test runs
// init, one row of a test and cleanup in turn, so each row meets a newly started window, with
// payoffs of 2.10 and targets of 1.00. A test enters its inputs, then compares label text and the
// fields of dd() and p3(). The _data slots hold the rows and their expected values, while
// CheckOdds compares the odds of several runners at once.
class InputsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tallyrun::testing::VerifyTestLocale(); }
    void init() { driver.Start(); }
    void cleanup() { driver.Stop(); }

    // Qt Test pairs a test with its rows by name: payoffCommit_data feeds payoffCommit, so the two
    // must be renamed together.
    void payoffCommit_data();
    void payoffCommit();
    void payoffShownIsThePayoffUsed();
    void firstEnterAfterStartUpCommits();
    void payoffKeys_data();
    void payoffKeys();
    void eachWagerProjectedAlone();
    void units_data();
    void units();
    void targets_data();
    void targets();
    void targetEntryDropped_data();
    void targetEntryDropped();
    void targetTakesEffectWhenChecked();
    void targetFromTheKeyboard();
    void dailyDoubleWorkedExample();
    void pick3WorkedExample();

private:
    void CheckOdds(const QString& wager, const QStringList& captions);  // runners 1..n
    void ClickBox(const char* name) { driver.Click(QLatin1String(name)); }

    WindowDriver driver;
};

// Checks only as many runners as captions are given, so a short list leaves the later runners
// unchecked. A failed QCOMPARE returns from this helper alone; the calling test carries on with
// its next statement.
void InputsTest::CheckOdds(const QString& wager, const QStringList& captions) {
    for (int r = 1; r <= captions.size(); ++r) {
        QCOMPARE(driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", r)), captions[r - 1]);
    }
}

void InputsTest::payoffCommit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("payoff");
    QTest::addColumn<QString>("tag");
    // Every row is run for all three payoff boxes, so they are held to the same reading rules. The
    // box name leads the row name, which keeps the names distinct.
    for (const char* box : {"txtDDLeg1WinPay", "txtP3Leg1WinPay", "txtP3Leg2WinPay"}) {
        const auto row = [&](const char* name, const char* typed, const char* shown, float payoff,
                             const char* tag) {
            QTest::newRow(qPrintable(QLatin1String(box) + QLatin1Char(' ') + QLatin1String(name)))
                << QString::fromLatin1(box) << QString::fromLatin1(typed)
                << QString::fromLatin1(shown) << payoff << QString::fromLatin1(tag);
        };
        // Every row starts from an accepted 6.2.
        row("2.1 accepted", "2.1", "2.10", 2.1f, "2.1");
        // One cent under 2.10, the least payoff taken. In the refused rows box, tag and held
        // payoff all stay at the earlier 6.2.
        row("2.09 refused", "2.09", "6.20", 6.2f, "6.2");
        row("12.5xyz gives 12.50", "12.5xyz", "12.50", 12.5f, "12.5");
        row("200 accepted", "200", "200.00", 200.0f, "200");
        row("empty refused", "", "6.20", 6.2f, "6.2");
        row("letters refused", "abc", "6.20", 6.2f, "6.2");
        // 1e39 fits a double but not a float, whose largest value is about 3.4e38; 1e400 in the
        // next row is past a double as well.
        row("beyond a single refused", "1e39", "6.20", 6.2f, "6.2");
        row("infinite refused", "1e400", "6.20", 6.2f, "6.2");
        row("negative refused", "-7", "6.20", 6.2f, "6.2");
        row("decimal comma refused, not cut", "6,80", "6.20", 6.2f, "6.2");
        row("second point refused, not cut", "5.607.4", "6.20", 6.2f, "6.2");
        // No digit follows this comma, so the 7 before it is taken; in "6,80" digits follow and
        // the whole entry is refused.
        row("comma then text read as before", "7, or so", "7.00", 7.0f, "7");
        // A payoff is money: kept to the cent as typed, so the box shows what the odds use.
        row("8.401 kept to the cent", "8.401", "8.40", 8.4f, "8.4");
        row("8.405 rounds half up", "8.405", "8.41", 8.41f, "8.41");
        row("a will-pay list by mistake", "8.401 $20 2 $40 3 $80", "8.40", 8.4f, "8.4");
    }
}

void InputsTest::payoffCommit() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    // Characters 3 and 4 of the box name are the wager: "txtDDLeg1WinPay" gives "DD",
    // "txtP3Leg2WinPay" gives "P3".
    const QString wager = box.mid(3, 2);
    driver.SelectTabOf(wager);
    // The will pay gives runner 1 odds to project. Without one its caption would be "-" under any
    // payoff, and the last check could not see a reprojection.
    driver.EnterWillPay(wager, 1, QStringLiteral("40"));
    driver.EnterPayoff(box, QStringLiteral("6.2"));
    const QString oddsBefore = driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", 1));

    driver.EnterPayoff(box, typed);
    QTEST(driver.Text(box), "shown");
    // The tag carries the accepted payoff without padding, "2.1" where the box shows "2.10", and
    // must not follow a refused entry.
    QTEST(driver.Get(box)->property("tag").toString(), "tag");
    const float payoff = box == QLatin1String("txtDDLeg1WinPay")   ? driver.dd().DDLeg1WinPay
                         : box == QLatin1String("txtP3Leg1WinPay") ? driver.p3().P3Leg1WinPay
                                                                   : driver.p3().P3Leg2WinPay;
    QTEST(payoff, "payoff");
    const bool changed = driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", 1)) != oddsBefore;
    // This comparison with 6.2f is exact, unlike the fuzzy float compare of QTEST, so a refused
    // entry must leave the very float that 6.2 was read into.
    QCOMPARE(changed, payoff != 6.2f);  // an accepted new payoff reprojects the runner
}

// The payoff shown is the payoff used: $80 over 8.401 projects as over 8.40.
void InputsTest::payoffShownIsThePayoffUsed() {
    driver.EnterWillPay(kDD, 3, QStringLiteral("80"));
    driver.EnterPayoff(QStringLiteral("txtDDLeg1WinPay"), QStringLiteral("8.401"));
    // The two payoffs differ in the last digit here: 78 / 8.40 - 1 = 8.286 shows 8.29, while 78 /
    // 8.401 - 1 = 8.285 would show 8.28.
    QCOMPARE(driver.Text(QStringLiteral("lblDDProjOdds(3)")), QStringLiteral("8.29"));
}

void InputsTest::firstEnterAfterStartUpCommits() {
    // Start-up left the box's edited flag set: Enter commits 2.10 and projects, which writes
    // the adjusted total for the first time.
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("n/a"));
    ClickBox("txtDDLeg1WinPay");
    driver.Key(Qt::Key_Return);
    // With no will pay entered no runner adds a chance, so the first projection writes a sum of
    // 0.00 in place of "n/a".
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("0.00"));
    QCOMPARE(driver.Text(QStringLiteral("txtDDLeg1WinPay")), QStringLiteral("2.10"));
    QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent2")), QStringLiteral("n/a"));
}

void InputsTest::payoffKeys_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("payoff");
    // The entry is neither committed nor put back: the box keeps the raw "7" while the payoff in
    // use is still 2.10. A committed 7 would read "7.00".
    QTest::newRow("Escape does nothing") << "Escape"
                                         << "7" << 2.1f;
    QTest::newRow("Shift+Enter commits") << "Shift+Enter"
                                         << "7.00" << 7.0f;
    QTest::newRow("Ctrl+Enter commits") << "Ctrl+Enter"
                                        << "7.00" << 7.0f;
    QTest::newRow("Tab away commits") << "Tab"
                                      << "7.00" << 7.0f;
    QTest::newRow("click away commits") << "click"
                                        << "7.00" << 7.0f;
}

void InputsTest::payoffKeys() {
    QFETCH(QString, how);
    ClickBox("txtDDLeg1WinPay");
    driver.Type(QStringLiteral("7"));
    if (how == QLatin1String("Escape")) driver.Key(Qt::Key_Escape);
    if (how == QLatin1String("Shift+Enter")) driver.Key(Qt::Key_Return, Qt::ShiftModifier);
    if (how == QLatin1String("Ctrl+Enter")) driver.Key(Qt::Key_Return, Qt::ControlModifier);
    if (how == QLatin1String("Tab")) driver.Key(Qt::Key_Tab);
    if (how == QLatin1String("click")) driver.FocusElsewhere();
    QTEST(driver.Text(QStringLiteral("txtDDLeg1WinPay")), "shown");
    QTEST(driver.dd().DDLeg1WinPay, "payoff");
}

// A payoff entry projects its own wager only. The "n/a" of the other wager's adjusted total is the
// evidence, since it lasts only until that wager is first projected.
void InputsTest::eachWagerProjectedAlone() {
    driver.EnterPayoff(QStringLiteral("txtDDLeg1WinPay"), QStringLiteral("3"));
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("0.00"));
    QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent2")), QStringLiteral("n/a"));
    // Each box needs a new window: once a total reads 0.00, a later entry that projected nothing
    // would pass the same check.
    driver.Stop();
    for (const char* box : {"txtP3Leg1WinPay", "txtP3Leg2WinPay"}) {
        driver.Start();
        driver.SelectTabOf(kP3);
        driver.EnterPayoff(QLatin1String(box), QStringLiteral("3"));
        QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent2")), QStringLiteral("0.00"));
        QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("n/a"));
        driver.Stop();
    }
    // Leaves a started window for cleanup to stop, as init did.
    driver.Start();
}

void InputsTest::units_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("willPay");
    QTest::addColumn<QString>("odds");
    // Each is the $2 will pay of 100 in its own unit: at payoffs 2.10, odds 45.67 / 45.35.
    QTest::newRow("$1 Double") << "optDDWagerUnit(1)"
                               << "50"
                               << "45.67";
    QTest::newRow("$2 Double") << "optDDWagerUnit(2)"
                               << "100"
                               << "45.67";
    // Pick-3 odds are the will pay at $2 over the two payoffs' parlay: 10 at $.20 is 100 at $2,
    // and 100 / (2.10 x 2.10 / 2) = 45.35.
    QTest::newRow("$.20 Pick-3") << "optP3WagerUnit(1)"
                                 << "10"
                                 << "45.35";
    QTest::newRow("$.50 Pick-3") << "optP3WagerUnit(2)"
                                 << "25"
                                 << "45.35";
    QTest::newRow("$1 Pick-3") << "optP3WagerUnit(3)"
                               << "50"
                               << "45.35";
    QTest::newRow("$2 Pick-3") << "optP3WagerUnit(4)"
                               << "100"
                               << "45.35";
}

void InputsTest::units() {
    QFETCH(QString, option);
    QFETCH(QString, willPay);
    const QString wager = option.mid(3, 2);
    driver.SelectTabOf(wager);
    driver.EnterWillPay(wager, 3, willPay);
    // The unit is chosen after the will pay, so the odds are right only if the click reprojects an
    // amount already entered.
    driver.Click(option);
    QVERIFY(driver.Get<QRadioButton>(option)->isChecked());
    QTEST(driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", 3)), "odds");
    if (option == QLatin1String("optP3WagerUnit(1)")) QCOMPARE(driver.p3().P3WagerUnit, 0.2f);
    if (option == QLatin1String("optDDWagerUnit(1)")) QCOMPARE(driver.dd().DDWagerUnit, 1);
}

void InputsTest::targets_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<float>("target");
    for (const QString& w : {kDD, kP3}) {
        const auto row = [&](const char* name, const char* typed, const char* shown, float target) {
            QTest::newRow(qPrintable(w + QLatin1Char(' ') + QLatin1String(name)))
                << w << QString::fromLatin1(typed) << QString::fromLatin1(shown) << target;
        };
        // Both ends of the range 0.1 to 2 are taken, and the values just outside, 0.09 and 2.01,
        // leave the starting 1.00.
        row("0.1 accepted", "0.1", "0.10", 0.1f);
        row("2 accepted", "2", "2.00", 2.0f);
        row("0.09 refused", "0.09", "1.00", 1.0f);
        row("2.01 refused", "2.01", "1.00", 1.0f);
        // Unlike a payoff, a target is not rounded to what is shown: the label reads 1.23 while
        // 1.234 is held.
        row("1.234 shows 1.23", "1.234", "1.23", 1.234f);
        row("1.5abc accepted", "1.5abc", "1.50", 1.5f);
        row("letters refused", "abc", "1.00", 1.0f);
        row("decimal comma refused", "1,5", "1.00", 1.0f);
        row("second point refused", "1.5.2", "1.00", 1.0f);
    }
}

void InputsTest::targets() {
    QFETCH(QString, wager);
    QFETCH(QString, typed);
    driver.SelectTabOf(wager);
    driver.EnterTarget(wager, typed);
    // The entry box closes whether the target was taken or refused; the label then shows the
    // target held.
    QVERIFY(!driver.Get(QStringLiteral("txt%1PercentTarget").arg(wager))->isVisible());
    QTEST(driver.Text(QStringLiteral("lbl%1PercentTarget").arg(wager)), "shown");
    QTEST(wager == kDD ? driver.dd().DDPercentTarget : driver.p3().P3PercentTarget, "target");
    // The other wager's target is untouched.
    QCOMPARE(wager == kDD ? driver.p3().P3PercentTarget : driver.dd().DDPercentTarget, 1.0f);
}

void InputsTest::targetEntryDropped_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("click elsewhere") << false;
}

void InputsTest::targetEntryDropped() {
    QFETCH(bool, escape);
    driver.Click(QStringLiteral("lblDDPercentTarget"));
    // 1.5 is within the range, so only the way the entry ends can drop it. Clicking away drops a
    // target, though it commits a payoff.
    driver.Type(QStringLiteral("1.5"));
    if (escape) {
        driver.Key(Qt::Key_Escape);
    } else {
        driver.FocusElsewhere();
    }
    QVERIFY(!driver.Get(QStringLiteral("txtDDPercentTarget"))->isVisible());
    QCOMPARE(driver.Text(QStringLiteral("lblDDPercentTarget")), QStringLiteral("1.00"));
    QCOMPARE(driver.dd().DDPercentTarget, 1.0f);
}

void InputsTest::targetTakesEffectWhenChecked() {
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    driver.EnterWillPay(kDD, 2, QStringLiteral("45"));
    driver.EnterTarget(kDD, QStringLiteral("1.19"));
    const QString unadjusted = driver.Text(QStringLiteral("lblDDProjOdds(1)"));
    QCOMPARE(unadjusted, QStringLiteral("7.57"));  // 18 / 2.10 - 1, not rescaled yet
    ClickBox("chkDDAdjustPercent");
    QVERIFY(driver.Get(QStringLiteral("lblDDTotalPercent2"))->isVisible());
    // The chances 1 / 8.571 and 1 / 20.476 sum to 0.1655. Scaled to 1.19 they give odds of 0.19
    // and 1.85, both positive, so the adjusted total meets the target.
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("1.19"));
    ClickBox("chkDDAdjustPercent");
    QVERIFY(!driver.Get(QStringLiteral("lblDDTotalPercent2"))->isVisible());
    QCOMPARE(driver.Text(QStringLiteral("lblDDProjOdds(1)")), unadjusted);
}

void InputsTest::targetFromTheKeyboard() {
    driver.SelectTabOf(kP3);
    driver.Get(QStringLiteral("chkP3AdjustPercent"))->setFocus(Qt::TabFocusReason);
    // F2 on the check box opens the target's entry box and moves the focus into it.
    driver.Key(Qt::Key_F2);
    QCOMPARE(QApplication::focusWidget(), driver.Get(QStringLiteral("txtP3PercentTarget")));
    driver.Type(QStringLiteral("1.25"));
    driver.Key(Qt::Key_Return);
    QCOMPARE(driver.Text(QStringLiteral("lblP3PercentTarget")), QStringLiteral("1.25"));
    // Space toggles whichever box has the focus, so the focus is put back on the check box first.
    driver.Get(QStringLiteral("chkP3AdjustPercent"))->setFocus(Qt::TabFocusReason);
    driver.Key(Qt::Key_Space);
    QVERIFY(driver.Get<QCheckBox>(QStringLiteral("chkP3AdjustPercent"))->isChecked());
    QVERIFY(driver.Get(QStringLiteral("lblP3TotalPercent2"))->isVisible());
}

void InputsTest::dailyDoubleWorkedExample() {
    ClickBox("optDDWagerUnit(2)");
    driver.EnterPayoff(QStringLiteral("txtDDLeg1WinPay"), QStringLiteral("6.2"));
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    driver.EnterWillPay(kDD, 2, QStringLiteral("45"));
    driver.EnterWillPay(kDD, 4, QStringLiteral("7"));
    // At 6.20, 20 gives 18 / 6.2 - 1 = 1.90 and 45 gives 43 / 6.2 - 1 = 5.94. Runner 4's 7 would
    // give 5 / 6.2 - 1, below zero, and shows "-" like the runners without a will pay.
    CheckOdds(kDD, {"1.90", "5.94", "-", "-", "-"});
    // The sum of 1 / (odds + 1): 1 / 2.903 + 1 / 6.935 = 0.49.
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent")), QStringLiteral("0.49"));

    ClickBox("chkTextOdds");
    // Captions are compared exactly, so the blank that ends "2-1 " is part of what is expected.
    CheckOdds(kDD, {"2-1 ", "5-1 odds", "-", "-"});
    // A click flips the box, so each one is clicked again before the next check that expects
    // decimals.
    ClickBox("chkTextOdds");

    ClickBox("chkDDAdjustPercent");
    // Odds plus 1 is multiplied by total over target: 2.903 x 0.4886 / 1.00 - 1 = 0.42 and 6.935 x
    // 0.4886 - 1 = 2.39.
    CheckOdds(kDD, {"0.42", "2.39", "-", "-"});
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent")), QStringLiteral("0.49"));
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("1.00"));
    ClickBox("chkTextOdds");
    CheckOdds(kDD, {"2-5 ", "2-1 "});
    ClickBox("chkTextOdds");

    driver.EnterTarget(kDD, QStringLiteral("2"));
    // Target 2 halves the factor: 2.903 x 0.2443 - 1 = -0.29. Adjusted odds below zero are shown
    // as they are, while unadjusted ones show "-".
    CheckOdds(kDD, {"-0.29", "0.69", "-", "-"});
    // Runner 1, below zero, is not counted, so the total is 1 / 1.694 = 0.59 and not the target of
    // 2.
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("0.59"));
}

void InputsTest::pick3WorkedExample() {
    driver.SelectTabOf(kP3);
    ClickBox("optP3WagerUnit(3)");
    driver.EnterPayoff(QStringLiteral("txtP3Leg1WinPay"), QStringLiteral("5"));
    driver.EnterPayoff(QStringLiteral("txtP3Leg2WinPay"), QStringLiteral("8.4"));
    driver.EnterWillPay(kP3, 1, QStringLiteral("150"));
    driver.EnterWillPay(kP3, 2, QStringLiteral("60"));
    driver.EnterWillPay(kP3, 3, QStringLiteral("3"));
    // At $1 the will pays double to 300, 120 and 6, each divided by 5 x 8.4 / 2 = 21. The Pick-3
    // takes no 1 off, so 300 / 21 = 14.29.
    CheckOdds(kP3, {"14.29", "5.71", "0.29", "-"});
    QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent")), QStringLiteral("0.99"));

    ClickBox("chkTextOdds");
    CheckOdds(kP3, {"14-1 odds", "5-1 odds", "1-5 ", "-"});
    ClickBox("chkTextOdds");

    ClickBox("chkP3AdjustPercent");
    // The total before rounding is 0.9921, so runner 1 becomes 15.286 x 0.9921 - 1 = 14.17. With
    // the rounded 0.99 it would come out as 14.13.
    CheckOdds(kP3, {"14.17", "5.66", "0.28", "-"});
    QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent")), QStringLiteral("0.99"));
    QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent2")), QStringLiteral("1.00"));
    // The bet-line box rewrote the Daily Double tab too.
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("0.00"));
}

// Supplies main with the application object and runs the slots. The moc output is included after
// it because a Q_OBJECT class declared in a .cpp file needs its meta-object code compiled there.
QTEST_MAIN(InputsTest)
#include "inputs_test.moc"
