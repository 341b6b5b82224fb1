// The comparison with the tote board, driven as a bettor does: the check box on each tab, board
// odds typed and cleared in place, the edges following the will pays, a board pasted and
// undone, the copy with the comparison, and what a screen reader hears of an overlay.
#include <QAccessible>
#include <QFont>

#include "window_driver.h"

using tallyrun::kRunnerCount;
using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;

namespace {

struct Placement {
    QRect geometry;
    bool visible;
    bool operator==(const Placement&) const = default;
};

}  // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QGuiApplication::clipboard()->clear();
        driver.Start();
    }
    void cleanup() { driver.Stop(); }

    void offAtStartAndWhereItWasWhenUnticked_data();
    void offAtStartAndWhereItWasWhenUnticked();
    void checkFigures_data();
    void checkFigures();
    void typedBoardOddsAreReadNeverGuessed();
    void typedBoardOddsAreReadAsPasted_data();
    void typedBoardOddsAreReadAsPasted();
    void edgesFollowTheWillPays();
    void pasteOfABoardAndItsUndo();
    void pastedLayoutsAndRefusals_data();
    void pastedLayoutsAndRefusals();
    void copyWithTheComparisonReadsBack();
    void copyKeepsEveryRunnerOfTheBoard_data();
    void copyKeepsEveryRunnerOfTheBoard();
    void copyWithBetLinesIsNoBoard();
    void anOverlayIsHeard();
    void boardOddsAreHeard();
    void tabReachesTheBoardOddsAfterTheBars_data();
    void tabReachesTheBoardOddsAfterTheBars();
    void aNoteOfTheBoardGoesWithIt();

private:
    void Compare(bool on) {
        if (driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->isChecked() != on) {
            driver.Click(QStringLiteral("chkBoardOdds"));
        }
    }
    void EnterBoardOdds(const QString& wager, int runner, const QString& text) {
        driver.Click(WindowDriver::Name("lbl", wager, "BoardOdds", runner));
        QCOMPARE(QApplication::focusWidget(),
                 driver.Get(WindowDriver::Name("txt", wager, "BoardOdds", runner)));
        driver.Type(text);
        driver.Key(Qt::Key_Return);
    }
    QStringList Row(const QString& wager, const char* what, int runners = 3) {
        QStringList captions;
        for (int r = 1; r <= runners; ++r) {
            captions << driver.Text(WindowDriver::Name("lbl", wager, what, r));
        }
        return captions;
    }
    QMap<QString, Placement> Placements() {
        QMap<QString, Placement> all;
        // The window's own controls, by name; Qt's parts of them ("qt_...") apart.
        for (QWidget* w : driver.window().findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
                all[w->objectName()] = {w->geometry(), w->isVisible()};
            }
        }
        return all;
    }

    WindowDriver driver;
};

// Off at start, its rows not even built; ticked, both tabs gain the rows and the window grows,
// whole on the screen; unticked, every control stands where it stood, the rows are hidden, and
// the window looks as it did.
void BoardTest::offAtStartAndWhereItWasWhenUnticked_data() {
    QTest::addColumn<QString>("wager");
    QTest::newRow("Daily Double") << kDD;
    QTest::newRow("Pick-3") << kP3;
}

void BoardTest::offAtStartAndWhereItWasWhenUnticked() {
    QFETCH(QString, wager);
    driver.SelectTabOf(wager);
    QVERIFY(!driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->isChecked());
    for (const QString& w : {kDD, kP3}) {
        QCOMPARE(driver.window().findChild<QWidget*>(WindowDriver::Name("lbl", w, "Edge", 1)),
                 nullptr);
    }
    const QMap<QString, Placement> before = Placements();
    const QImage look = driver.window().grab().toImage();
    const int height = driver.window().height();

    Compare(true);
    QVERIFY(driver.window().height() > height);
    for (const QString& w : {kDD, kP3}) {
        auto* frame = driver.Get(QStringLiteral("frame%1WillPays").arg(w));
        for (int r : {1, 8, 14}) {
            auto* edge = driver.Get(WindowDriver::Name("lbl", w, "Edge", r));
            QCOMPARE(edge->isVisible(), frame->isVisible());
            QVERIFY(frame->rect().contains(edge->geometry()));
        }
        // The lower block moves down below the upper block's board rows.
        QVERIFY(driver.Get(WindowDriver::Name("lbl", w, "Runner", 8))->y() >
                driver.Get(WindowDriver::Name("lbl", w, "Edge", 1))->geometry().bottom());
    }
    QVERIFY(
        driver.window().screen()->availableGeometry().contains(driver.window().frameGeometry()));

    Compare(false);
    QMap<QString, Placement> after = Placements();
    for (auto it = after.begin(); it != after.end();) {
        const bool boardRow = !before.contains(it.key());
        if (boardRow) QVERIFY2(!it->visible, qPrintable(it.key()));
        it = boardRow ? after.erase(it) : std::next(it);
    }
    QCOMPARE(after, before);
    QCOMPARE(driver.window().grab().toImage(), look);
}

// The worked check: will pays 20, 40 and 80 (any wager, any unit), board odds 1-1, 5-2, 5-1;
// then 3-1, 5-2, 8-1. The other tab shows the same board.
void BoardTest::checkFigures_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<QString>("unit");
    QTest::newRow("Daily Double at $2") << kDD << QStringLiteral("optDDWagerUnit(2)");
    QTest::newRow("Daily Double at $1") << kDD << QStringLiteral("optDDWagerUnit(1)");
    QTest::newRow("Pick-3 at $.20") << kP3 << QStringLiteral("optP3WagerUnit(1)");
}

void BoardTest::checkFigures() {
    QFETCH(QString, wager);
    QFETCH(QString, unit);
    driver.SelectTabOf(wager);
    driver.Click(unit);
    Compare(true);
    for (int r = 1; r <= 3; ++r) driver.EnterWillPay(wager, r, QString::number(10 << r));
    EnterBoardOdds(wager, 1, QStringLiteral("1-1"));
    EnterBoardOdds(wager, 2, QStringLiteral("5/2"));
    EnterBoardOdds(wager, 3, QStringLiteral("5"));
    QCOMPARE(Row(wager, "BoardOdds", 4), (QStringList{"EVN", "5-2", "5-1", "-"}));
    QCOMPARE(Row(wager, "Edge", 4), (QStringList{"+14%", "0%", "-14%", "-"}));
    QCOMPARE(driver.Text(QStringLiteral("lbl%1BoardTotal").arg(wager)), QStringLiteral("0.95"));

    EnterBoardOdds(wager, 1, QStringLiteral("3-1"));
    EnterBoardOdds(wager, 3, QStringLiteral("8-1"));
    QCOMPARE(Row(wager, "Edge"), (QStringList{"+129%", "0%", "+29%"}));
    QCOMPARE(driver.Text(QStringLiteral("lbl%1BoardTotal").arg(wager)), QStringLiteral("0.65"));

    const QString other = wager == kDD ? kP3 : kDD;
    driver.SelectTabOf(other);
    QCOMPARE(Row(other, "BoardOdds"), (QStringList{"3-1", "5-2", "8-1"}));
    QCOMPARE(Row(other, "Edge"), (QStringList{"-", "-", "-"}));  // no will pays there
    QCOMPARE(driver.Text(QStringLiteral("lbl%1BoardTotal").arg(other)), QStringLiteral("0.65"));
}

void BoardTest::typedBoardOddsAreReadAsPasted_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en dash") << QStringLiteral("5\u20132") << QStringLiteral("5-2");
    QTest::newRow("minus sign") << QStringLiteral("9\u22122") << QStringLiteral("9-2");
    QTest::newRow("full-width digits") << QStringLiteral("\uFF18-1") << QStringLiteral("8-1");
    QTest::newRow("zero-width space") << QStringLiteral("\u200B3-1") << QStringLiteral("3-1");
}

// What a paste reads, typed into a box is read the same: the readers' clean-up comes first.
void BoardTest::typedBoardOddsAreReadAsPasted() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Compare(true);
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    EnterBoardOdds(kDD, 1, typed);
    QCOMPARE(driver.Text(QStringLiteral("lblDDBoardOdds(1)")), shown);
}

// A refused text changes nothing and says why; Escape cancels; empty and Delete clear.
void BoardTest::typedBoardOddsAreReadNeverGuessed() {
    Compare(true);
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    EnterBoardOdds(kDD, 1, QStringLiteral("5-2"));
    for (const QString& refused : {QStringLiteral("abc"), QStringLiteral("0-1"),
                                   QStringLiteral("1000-1"), QStringLiteral("4.5-2")}) {
        EnterBoardOdds(kDD, 1, refused);
        QCOMPARE(driver.Text(QStringLiteral("lblDDBoardOdds(1)")), QStringLiteral("5-2"));
        QVERIFY2(driver.Get(QStringLiteral("frameDDWillPays"))
                     ->accessibleDescription()
                     .startsWith(QStringLiteral("Board odds not taken: \"") + refused),
                 qPrintable(refused));
    }
    QCOMPARE(QApplication::focusWidget(), driver.Get(QStringLiteral("lblDDBoardOdds(1)")));

    driver.Click(QStringLiteral("lblDDBoardOdds(1)"));
    driver.Type(QStringLiteral("9-2"));
    driver.Key(Qt::Key_Escape);
    QCOMPARE(driver.Text(QStringLiteral("lblDDBoardOdds(1)")), QStringLiteral("5-2"));

    EnterBoardOdds(kDD, 1, QString());
    QCOMPARE(driver.Text(QStringLiteral("lblDDBoardOdds(1)")), QStringLiteral("-"));
    QCOMPARE(driver.Text(QStringLiteral("lblDDEdge(1)")), QStringLiteral("-"));

    EnterBoardOdds(kDD, 1, QStringLiteral("*EVN"));
    QCOMPARE(driver.Text(QStringLiteral("lblDDEdge(1)")), QStringLiteral("+100%"));
    driver.Get(QStringLiteral("lblDDBoardOdds(1)"))->setFocus(Qt::TabFocusReason);
    driver.Key(Qt::Key_Delete);
    QCOMPARE(driver.Text(QStringLiteral("lblDDBoardOdds(1)")), QStringLiteral("-"));
    driver.Key(Qt::Key_F2);  // the keyboard's way to type them
    QCOMPARE(QApplication::focusWidget(), driver.Get(QStringLiteral("txtDDBoardOdds(1)")));
}

void BoardTest::edgesFollowTheWillPays() {
    Compare(true);
    driver.SelectTab(1);
    driver.EnterWillPay(kP3, 1, QStringLiteral("20"));
    driver.EnterWillPay(kP3, 2, QStringLiteral("20"));
    EnterBoardOdds(kP3, 1, QStringLiteral("1-1"));
    EnterBoardOdds(kP3, 2, QStringLiteral("1-1"));
    QCOMPARE(Row(kP3, "Edge", 2), (QStringList{"0%", "0%"}));
    driver.EnterWillPay(kP3, 2, QStringLiteral("60"));
    QCOMPARE(Row(kP3, "Edge", 2), (QStringList{"+50%", "-50%"}));
    driver.DoubleClick(QStringLiteral("lblP3Runner(2)"));
    QCOMPARE(Row(kP3, "Edge", 2), (QStringList{"+100%", "-"}));
}

// A paste replaces the whole board and shows the comparison; undo puts back the board before
// it, redo the pasted one.
void BoardTest::pasteOfABoardAndItsUndo() {
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    driver.EnterWillPay(kDD, 2, QStringLiteral("40"));
    Compare(true);
    EnterBoardOdds(kDD, 5, QStringLiteral("9-2"));
    Compare(false);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("#\tHorse\tML\tOdds\n1\tDancing Brave\t3-1\t*EVN\n2\tSea Bird\t8-1\t5/2\n"
                       "3\tMill Reef\t6-1\t0-1\n"));
    driver.Bar(kDD, 1)->setFocus();
    driver.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->isChecked());
    QCOMPARE(Row(kDD, "BoardOdds", 5), (QStringList{"EVN", "5-2", "-", "-", "-"}));
    QCOMPARE(Row(kDD, "Edge", 2), (QStringList{"+33%", "+17%"}));
    const QString note = driver.Get(QStringLiteral("frameDDWillPays"))->accessibleDescription();
    QCOMPARE(note, QStringLiteral("Pasted the board odds of 2 runners, from the \"Odds\" column; "
                                  "left out line 4 (\"0-1\" is no odds: zero)."));

    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Row(kDD, "BoardOdds", 5), (QStringList{"-", "-", "-", "-", "9-2"}));
    driver.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Row(kDD, "BoardOdds", 5), (QStringList{"EVN", "5-2", "-", "-", "-"}));
    // Clear takes the board too while it is shown, and undo brings both back.
    driver.Key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Row(kDD, "BoardOdds", 2), (QStringList{"-", "-"}));
    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Row(kDD, "BoardOdds", 2), (QStringList{"EVN", "5-2"}));
    QCOMPARE(driver.Text(QStringLiteral("lblDDWillPay(2)")), QStringLiteral("$40"));
}

// The layouts of tote screens read a runner's odds from its column or its record; an empty odds
// column or a will-pay list is refused with its reason, and the board stays as it was.
void BoardTest::pastedLayoutsAndRefusals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("note");
    QTest::newRow("numbers over odds") << QStringLiteral("1 2 3 4 5 6\n5-2 9-2 6-1 8-1 12 20\n")
                                       << QStringList{"5-2", "9-2", "6-1", "8-1", "12-1", "20-1"}
                                       << QStringLiteral("Pasted the board odds of 6 runners.");
    QTest::newRow("one field a line") << QStringLiteral("1\nDancing Brave\n5-2\n2\nSea Bird\n9-2\n")
                                      << QStringList{"5-2", "9-2", "-", "-", "-", "-"}
                                      << QStringLiteral("Pasted the board odds of 2 runners.");
    QTest::newRow("empty odds column")
        << QStringLiteral("#\tOdds\tML\n1\t\t3-1\n2\t\t8-1\n")
        << QStringList{"-", "-", "-", "-", "9-2", "-"}
        << QStringLiteral(
               "Nothing pasted: no board odds in the text; left out line 1 (the "
               "\"Odds\" column is empty).");
    QTest::newRow("reads two ways")
        << QStringLiteral("1 2\n5-2 8-1\n") << QStringList{"-", "-", "-", "-", "9-2", "-"}
        << QStringLiteral(
               "Nothing pasted: the text reads two ways: runner numbers over board odds, or board "
               "odds alone for runners 1 to 4.");
    QTest::newRow("will pays") << QStringLiteral("1-1 24.60\n1-2 8.20\n1-3 11.40\n")
                               << QStringList{"-", "-", "-", "-", "9-2", "-"}
                               << QStringLiteral(
                                      "Nothing pasted: these look like will pays; "
                                      "paste them with Ctrl+V.");
    // A chart's win, place and show payoffs, or its pools' money, are no board odds.
    QTest::newRow("win, place and show payoffs")
        << QStringLiteral(
               "#  Horse  Win  Place  Show\n1  Catch 22  8.40  4.20  3.00\n"
               "2  Sea Bird  12.60  6.00  4.00\n")
        << QStringList{"-", "-", "-", "-", "9-2", "-"}
        << QStringLiteral(
               "Nothing pasted: the text looks like win, place and show payoffs, not "
               "board odds.");
    QTest::newRow("win, place and show pools")
        << QStringLiteral(
               "#  Horse  Win  Place  Show\n1  Catch 22  1234  678  345\n"
               "2  Sea Bird  821  410  205\n")
        << QStringList{"-", "-", "-", "-", "9-2", "-"}
        << QStringLiteral(
               "Nothing pasted: the text looks like win, place and show payoffs, not "
               "board odds.");
    QTest::newRow("payoffs under a bare Win")
        << QStringLiteral("#  Horse  Win\n1  Catch 22  8.40\n2  Sea Bird  12.60\n")
        << QStringList{"-", "-", "-", "-", "9-2", "-"}
        << QStringLiteral(
               "Nothing pasted: the \"8.40\" under a \"Win\" heading is a payoff, "
               "not board odds; give decimal odds under an \"Odds\" heading.");
}

void BoardTest::pastedLayoutsAndRefusals() {
    QFETCH(QString, text);
    QFETCH(QStringList, board);
    QFETCH(QString, note);
    Compare(true);
    EnterBoardOdds(kDD, 5, QStringLiteral("9-2"));
    QGuiApplication::clipboard()->setText(text);
    driver.Bar(kDD, 1)->setFocus();
    driver.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Row(kDD, "BoardOdds", 6), board);
    QCOMPARE(driver.Get(QStringLiteral("frameDDWillPays"))->accessibleDescription(), note);
}

// The copy holds the board, the fair odds, the edges and the board total; pasted back into a
// new window, will pays and then the board, it gives the same figures.
void BoardTest::copyWithTheComparisonReadsBack() {
    Compare(true);
    for (int r = 1; r <= 3; ++r) driver.EnterWillPay(kDD, r, QString::number(10 << r));
    EnterBoardOdds(kDD, 1, QStringLiteral("3-1"));
    EnterBoardOdds(kDD, 2, QStringLiteral("5-2"));
    EnterBoardOdds(kDD, 3, QStringLiteral("8-1"));
    driver.Bar(kDD, 1)->setFocus();
    driver.Key(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(
                 QStringLiteral("board odds\tfair odds\tedge\n1\t$20\t7.57\t3-1\t0.75\t+129%")),
             qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("board total\t0.65")), qPrintable(copied));

    driver.Stop();
    driver.Start();
    QGuiApplication::clipboard()->setText(copied);
    driver.Bar(kDD, 1)->setFocus();
    driver.Key(Qt::Key_V, Qt::ControlModifier);
    driver.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Row(kDD, "Edge"), (QStringList{"+129%", "0%", "+29%"}));
    QCOMPARE(driver.Text(QStringLiteral("lblDDBoardTotal")), QStringLiteral("0.65"));
}

// A runner with board odds and no will pay is a row of the copy, "-" under the will pay, so
// that the copy pasted into a new window, will pays and then the board, shows every figure the
// window showed: the board total with that runner's odds in it.
void BoardTest::copyKeepsEveryRunnerOfTheBoard_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<bool>("betLines");
    QTest::addColumn<QStringList>("willPays");  // runners 1 to 5, "" for none
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("row");  // the copy's row of the runner without a will pay
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("note");
    QTest::newRow("Daily Double, runner 4 on the board alone")
        << kDD << false << QStringList{"20", "40", "80", "", ""}
        << QStringList{"3-1", "5-2", "8-1", "9-2", ""} << QStringLiteral("\n4\t-\t-\t9-2\t-\t-\n")
        << QStringLiteral("0.83") << QStringLiteral("Copied the Daily Double odds of 4 runners.");
    QTest::newRow("Pick-3 with bet lines, runner 1 on the board alone")
        << kP3 << true << QStringList{"", "40", "80", "20", ""}
        << QStringList{"9-2", "5-2", "8-1", "3-1", ""}
        << QStringLiteral("\n1\t-\t-\t-\t9-2\t-\t-\n") << QStringLiteral("0.83")
        << QStringLiteral("Copied the Pick-3 odds of 4 runners.");
    QTest::newRow("the board alone")
        << kDD << false << QStringList{"", "", "", "", ""}
        << QStringList{"3-1", "", "8-1", "", "EVN"} << QStringLiteral("\n5\t-\t-\tEVN\t-\t-\n")
        << QStringLiteral("0.86") << QStringLiteral("Copied the Daily Double odds of 3 runners.");
}

void BoardTest::copyKeepsEveryRunnerOfTheBoard() {
    QFETCH(QString, wager);
    QFETCH(bool, betLines);
    QFETCH(QStringList, willPays);
    QFETCH(QStringList, board);
    QFETCH(QString, row);
    QFETCH(QString, total);
    QFETCH(QString, note);
    const auto setUp = [&] {
        driver.SelectTabOf(wager);
        Compare(true);
        if (betLines) driver.Click(QStringLiteral("chkTextOdds"));
    };
    setUp();
    for (int r = 1; r <= 5; ++r) {
        const auto i = static_cast<qsizetype>(r - 1);
        if (!willPays[i].isEmpty()) driver.EnterWillPay(wager, r, willPays[i]);
        if (!board[i].isEmpty()) EnterBoardOdds(wager, r, board[i]);
    }
    QCOMPARE(driver.Text(QStringLiteral("lbl%1BoardTotal").arg(wager)), total);
    QMap<QString, QStringList> shown;
    for (const char* what : {"WillPay", "ProjOdds", "BoardOdds", "Edge"})
        shown[what] = Row(wager, what, 6);
    driver.Bar(wager, 1)->setFocus();
    driver.Key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(driver.Get(QStringLiteral("frame%1WillPays").arg(wager))->accessibleDescription(),
             note);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(row), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("board total\t") + total), qPrintable(copied));

    driver.Stop();
    driver.Start();
    setUp();
    QGuiApplication::clipboard()->setText(copied);
    driver.Bar(wager, 1)->setFocus();
    driver.Key(Qt::Key_V, Qt::ControlModifier);
    driver.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    for (const char* what : {"WillPay", "ProjOdds", "BoardOdds", "Edge"})
        QCOMPARE(Row(wager, what, 6), shown[what]);
    QCOMPARE(driver.Text(QStringLiteral("lbl%1BoardTotal").arg(wager)), total);
}

// A copy with bet lines and no board holds the odds as numbers beside them: pasted as the
// board, it is refused and the board stays as it was.
void BoardTest::copyWithBetLinesIsNoBoard() {
    for (int r = 1; r <= 3; ++r) driver.EnterWillPay(kDD, r, QString::number(10 << r));
    driver.Click(QStringLiteral("chkTextOdds"));
    driver.Bar(kDD, 1)->setFocus();
    driver.Key(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("projected odds\todds\n")), qPrintable(copied));
    Compare(true);
    EnterBoardOdds(kDD, 5, QStringLiteral("9-2"));
    QGuiApplication::clipboard()->setText(copied);
    driver.Bar(kDD, 1)->setFocus();
    driver.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Row(kDD, "BoardOdds", 6), (QStringList{"-", "-", "-", "-", "9-2", "-"}));
    QCOMPARE(driver.Get(QStringLiteral("frameDDWillPays"))->accessibleDescription(),
             QStringLiteral("Nothing pasted: no board odds in the text; left out line 2 (names no "
                            "board odds column)."));
}

// An overlay is bold and reads "overlay"; the others are neither.
void BoardTest::anOverlayIsHeard() {
    Compare(true);
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    driver.EnterWillPay(kDD, 2, QStringLiteral("40"));
    EnterBoardOdds(kDD, 1, QStringLiteral("3-1"));
    EnterBoardOdds(kDD, 2, QStringLiteral("EVN"));
    QWidget* overlay = driver.Get(QStringLiteral("lblDDEdge(1)"));
    QWidget* under = driver.Get(QStringLiteral("lblDDEdge(2)"));
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(overlay);
    QVERIFY(heard != nullptr);
    QCOMPARE(heard->text(QAccessible::Name),
             QStringLiteral("Daily Double, runner 1, edge +167%, overlay"));
    QCOMPARE(QAccessible::queryAccessibleInterface(under)->text(QAccessible::Name),
             QStringLiteral("Daily Double, runner 2, edge -33%"));
    QVERIFY(overlay->font().bold());
    QVERIFY(!under->font().bold());
    QVERIFY(overlay->palette().color(QPalette::WindowText) !=
            under->palette().color(QPalette::WindowText));
}

// The Tab cycle with the comparison is the cycle without it, with each tab's board odds, in
// runner order, right after its will-pay bars.
void BoardTest::tabReachesTheBoardOddsAfterTheBars_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<int>("lastBar");  // where the Tab key leaves the bars
    QTest::newRow("Daily Double") << kDD << 14;
    QTest::newRow("Pick-3") << kP3 << 1;
}

void BoardTest::tabReachesTheBoardOddsAfterTheBars() {
    QFETCH(QString, wager);
    QFETCH(int, lastBar);
    driver.SelectTabOf(wager);
    const auto cycle = [this] {
        QWidget* start = driver.Get(QStringLiteral("txtDonate"));
        start->setFocus(Qt::TabFocusReason);
        QStringList names;
        for (int i = 0; i < 100; ++i) {
            driver.Key(Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (focus == start) return names;
            names << (focus->objectName().isEmpty() ? focus->parentWidget()->objectName()
                                                    : focus->objectName());
        }
        return names << QStringLiteral("(no way back to the footer)");
    };
    QStringList expected = cycle();
    Compare(true);
    const QStringList compared = cycle();
    const qsizetype at = expected.indexOf(WindowDriver::Name("vs", wager, "WillPay", lastBar)) + 1;
    QVERIFY(at > 0);
    for (int r = kRunnerCount; r >= 1; --r) {
        expected.insert(at, WindowDriver::Name("lbl", wager, "BoardOdds", r));
    }
    QCOMPARE(compared, expected);
}

// A screen reader hears each runner's board odds, or that it has none.
void BoardTest::boardOddsAreHeard() {
    Compare(true);
    const auto heard = [this](int runner) {
        return QAccessible::queryAccessibleInterface(
                   driver.Get(WindowDriver::Name("lbl", kDD, "BoardOdds", runner)))
            ->text(QAccessible::Name);
    };
    QCOMPARE(heard(2), QStringLiteral("Daily Double, runner 2, board odds none"));
    EnterBoardOdds(kDD, 2, QStringLiteral("5/2"));
    QCOMPARE(heard(2), QStringLiteral("Daily Double, runner 2, board odds 5-2"));
    EnterBoardOdds(kDD, 2, QString());
    QCOMPARE(heard(2), QStringLiteral("Daily Double, runner 2, board odds none"));
}

// The note of a pasted board goes once the board is cleared from the other tab.
void BoardTest::aNoteOfTheBoardGoesWithIt() {
    QGuiApplication::clipboard()->setText(QStringLiteral("1 5-2\n2 3-1\n3 8-1\n"));
    driver.Bar(kDD, 1)->setFocus();
    driver.Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget* frame = driver.Get(QStringLiteral("frameDDWillPays"));
    QCOMPARE(frame->accessibleDescription(), QStringLiteral("Pasted the board odds of 3 runners."));
    driver.SelectTabOf(kP3);
    driver.Bar(kP3, 1)->setFocus();
    driver.Key(Qt::Key_Delete, Qt::ControlModifier);  // the board too, while it is shown
    driver.SelectTabOf(kDD);
    QCOMPARE(Row(kDD, "BoardOdds"), (QStringList{"-", "-", "-"}));
    QCOMPARE(frame->accessibleDescription(), QString());
}

QTEST_MAIN(BoardTest)
#include "board_test.moc"
