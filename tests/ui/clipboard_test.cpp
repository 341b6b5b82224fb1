// The clipboard and bulk actions, driven through the real clipboard and the keyboard: paste a
// will-pay list, copy the odds table, clear a tab, undo and redo, and the context menu.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextDocument>

#include "wager_frame.h"
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;
using tallyrun::ui::WagerFrame;

namespace {

// Fourteen runners, one a line, as a text editor holds them.
QString FourteenALine(bool cents) {
    QString text;
    for (int r = 1; r <= 14; ++r) {
        text += QStringLiteral("%1 $%2%3\n").arg(r).arg(r * 10 + 3).arg(cents ? ".60" : "");
    }
    return text;
}

// A shown will pay as the copied table writes it: a Pick-3's to the cent ("$20" is "$20.00").
QString AsCopied(const QString& wager, const QString& shown) {
    if (wager != kP3 || !shown.startsWith(QLatin1Char('$'))) return shown;
    return QLatin1Char('$') + QString::number(shown.mid(1).toDouble(), 'f', 2);
}

QStringList Captions(const QStringList& shown) {
    QStringList all = shown;
    while (all.size() < 14) all << QStringLiteral("$0");
    return all;
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tallyrun::testing::VerifyTestLocale(); }
    void init() {
        QGuiApplication::clipboard()->clear();
        driver.Start();
    }
    void cleanup() { driver.Stop(); }

    void paste_data();
    void paste();
    void pasteLeavesOutWhatItCannotUse();
    void pasteTakesTheHeadingsUnit_data();
    void pasteTakesTheHeadingsUnit();
    void pasteOfNothingChangesNothing_data();
    void pasteOfNothingChangesNothing();
    void textBoxesKeepTheirOwnPaste();
    void copyThenPasteGivesTheSameWillPays_data();
    void copyThenPasteGivesTheSameWillPays();
    void clearUndoRedo_data();
    void clearUndoRedo();
    void undoAfterPastePutsBackTheUnit();
    void undoTakesBackTheLastChangeOnly();
    void eachTabsStepsStayItsOwn_data();
    void eachTabsStepsStayItsOwn();
    void pasteAfterATabSwitch_data();
    void pasteAfterATabSwitch();
    void pasteOverTheLimitChangesNothing_data();
    void pasteOverTheLimitChangesNothing();
    void noteIsPlainTextAndGoesWhenStale();
    void longNoteWrapsInTheWindow_data();
    void longNoteWrapsInTheWindow();
    void noteCoversNothing_data();
    void noteCoversNothing();
    void refusalTypedIsSaidAtOnce_data();
    void refusalTypedIsSaidAtOnce();
    void contextMenuFromTheKeyboard();
    void contextMenuHeardEveryTime();

private:
    WagerFrame* Frame(const QString& wager) {
        return driver.Get<WagerFrame>(QStringLiteral("frame%1WillPays").arg(wager));
    }
    QScrollArea* NoteArea(const QString& wager) {
        return driver.Get<QScrollArea>(QStringLiteral("scr%1Note").arg(wager));
    }
    QString NoteText(const QString& wager) {
        return driver.Text(QStringLiteral("lbl%1Note").arg(wager));
    }
    // Ctrl+V on a runner's scroll bar, a control without a paste of its own.
    void PasteOnto(const QString& wager, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        driver.Bar(wager, 1)->setFocus();
        driver.Key(Qt::Key_V, Qt::ControlModifier);
    }
    QStringList WillPayCaptions(const QString& wager) {
        QStringList captions;
        for (int r = 1; r <= 14; ++r) {
            captions << driver.Text(WindowDriver::Name("lbl", wager, "WillPay", r));
        }
        return captions;
    }
    QStringList OddsCaptions(const QString& wager) {
        QStringList captions;
        for (int r = 1; r <= 14; ++r) {
            captions << driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", r));
        }
        return captions;
    }
    void CheckBarsFollow(const QString& wager) {
        for (int r = 1; r <= 14; ++r) {
            const float willPay =
                wager == kDD ? driver.dd().DDWillPay[r] : driver.p3().P3WillPay[r];
            QCOMPARE(driver.Bar(wager, r)->position(), static_cast<int>(std::nearbyint(willPay)));
        }
    }

    WindowDriver driver;
};

void ClipboardTest::paste_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("unit");  // the button the paste leaves checked
    QStringList whole, cents;
    for (int r = 1; r <= 14; ++r) {
        whole << QStringLiteral("$%1").arg(r * 10 + 3);
        cents << QStringLiteral("$%1.6").arg(r * 10 + 3);
    }
    QTest::newRow("DD fourteen a line")
        << kDD << FourteenALine(false) << whole << "optDDWagerUnit(2)";
    // The Daily Double rounds typed cents half to even, to whole dollars: $13.60 is $14.
    QStringList roundedUp;
    for (int r = 1; r <= 14; ++r) roundedUp << QStringLiteral("$%1").arg(r * 10 + 4);
    QTest::newRow("DD cents round to dollars")
        << kDD << FourteenALine(true) << roundedUp << "optDDWagerUnit(2)";
    QTest::newRow("P3 keeps the cents")
        << kP3 << FourteenALine(true) << cents << "optP3WagerUnit(4)";
    QTest::newRow("DD table sets the unit")
        << kDD << "#\t$1 DBL\t$0.50 PK3\n1\t$24\t$120.50\n2\tSCR\t$45.10\n3\t$1,410\t$90\n"
        << Captions({"$24", "$0", "$1410"}) << "optDDWagerUnit(1)";
    QTest::newRow("P3 table sets the unit")
        << kP3 << "#\t$1 DBL\t$0.50 PK3\n1\t$24\t$120.50\n2\tSCR\t$45.10\n3\t$1,410\t$90\n"
        << Captions({"$120.5", "$45.1", "$90"}) << "optP3WagerUnit(2)";
    QTest::newRow("P3 amounts alone")
        << kP3 << "24.60 8.20 SCR 11.40" << Captions({"$24.6", "$8.2", "$0", "$11.4"})
        << "optP3WagerUnit(4)";
    // As a will pay is typed: a blank after its "$".
    QTest::newRow("P3 a blank after the dollar")
        << kP3 << "1 $ 24.60\n2 $ 8.20\n"
        << Captions({"$24.6", "$8.2"}) << "optP3WagerUnit(4)";
}

void ClipboardTest::paste() {
    QFETCH(QString, wager);
    QFETCH(QString, text);
    QFETCH(QStringList, captions);
    QFETCH(QString, unit);
    driver.SelectTabOf(wager);
    driver.EnterWillPay(wager, 14, QStringLiteral("77"));  // replaced: the list names it or not
    QSignalSpy projections(Frame(wager), &WagerFrame::projected);
    PasteOnto(wager, text);

    QCOMPARE(WillPayCaptions(wager), captions);
    CheckBarsFollow(wager);
    QVERIFY(driver.Get<QRadioButton>(unit)->isChecked());
    // One projection of the whole wager, not one a runner.
    QCOMPARE(projections.count(), 1);
    QCOMPARE(projections.front().front().value<std::int16_t>(), std::int16_t{0});
    QVERIFY(driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)) != QLatin1String("0.00"));
    QVERIFY(
        Frame(wager)->accessibleDescription().startsWith(QLatin1String("Pasted the will pays")));
    QVERIFY(NoteArea(wager)->isVisible());
    QCOMPARE(NoteText(wager), Frame(wager)->accessibleDescription());
    // The other tab is untouched.
    const QString other = wager == kDD ? kP3 : kDD;
    QCOMPARE(WillPayCaptions(other), Captions({}));
}

void ClipboardTest::pasteLeavesOutWhatItCannotUse() {
    driver.EnterWillPay(kDD, 2, QStringLiteral("50"));
    PasteOnto(kDD, QStringLiteral("1 $20\n15 $30\n2 $2.50\n3 $12,40\n4 $40"));
    QCOMPARE(WillPayCaptions(kDD), Captions({"$20", "$0", "$0", "$40"}));
    const QString note = Frame(kDD)->accessibleDescription();
    QVERIFY2(note.contains(QLatin1String("line 2 (runner 15 is outside 1 to 14)")),
             qPrintable(note));
    QVERIFY2(note.contains(QLatin1String("line 3 (\"$2.50\" is below the least will pay, $3)")),
             qPrintable(note));
    QVERIFY2(note.contains(QLatin1String("line 4 (\"$12,40\" is not an amount)")),
             qPrintable(note));
}

void ClipboardTest::pasteTakesTheHeadingsUnit_data() {
    QTest::addColumn<QString>("heading");
    for (const char* heading : {"Daily Double ($1)", "DD $1", "$1 Daily Double Will Pays",
                                "Daily Double Will Pays ($1 base)", "Daily Double 1$",
                                "Belmont Park $1 Daily Double Will Pays"}) {
        QTest::newRow(heading) << QString::fromUtf8(heading);
    }
}

// The unit a heading names is selected and named, wherever the heading writes it: the $1
// Double over an $8.40 winner gives $12 and $40 the odds 1.62 and 8.29.
void ClipboardTest::pasteTakesTheHeadingsUnit() {
    QFETCH(QString, heading);
    driver.EnterPayoff(QStringLiteral("txtDDLeg1WinPay"), QStringLiteral("8.40"));
    PasteOnto(kDD, heading + QStringLiteral("\n1 $12\n2 $40\n"));
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("optDDWagerUnit(1)"))->isChecked());
    QCOMPARE(OddsCaptions(kDD).mid(0, 2), QStringList({"1.62", "8.29"}));
    QCOMPARE(
        Frame(kDD)->accessibleDescription(),
        QStringLiteral("Pasted the will pays of 2 runners, at $1 Double, as the heading says."));
}

void ClipboardTest::pasteOfNothingChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");
    QTest::newRow("empty") << ""
                           << "Nothing pasted: the clipboard holds no text.";
    QTest::newRow("prose") << "Race 5 will pays below"
                           << "Nothing pasted: no will pay in the text; left out line 1 "
                              "(\"Race\" is not a will pay).";
    // Two readings take every line and give other runners: the whole text is refused.
    QTest::newRow("reads two ways")
        << "5 20 6 40 7 80"
        << "Nothing pasted: the text reads two ways: runner and will pay pairs, or will pays "
           "alone for runners 1 to 6.";
    QTest::newRow("probables grid")
        << "1-1 $24\n1-2 $30\n2-1 $40\n2-2 $50"
        << "Nothing pasted: the will pays follow more than one winner of leg 1: 1 and 2.";
    // A heading's word that is no unit may be the unit written otherwise: never read past.
    QTest::newRow("heading of an unknown unit")
        << "Daily Double USD 1\n1 $12\n2 $40"
        << "Nothing pasted: the heading's \"USD\" names no wager or unit that this reader "
           "knows.";
    QTest::newRow("a track's name beside a unit in slang")
        << "Belmont Daily Double 1 buck\n1 $12\n2 $40"
        << "Nothing pasted: the heading's \"1\" names no wager or unit that this reader "
           "knows.";
    QTest::newRow("a Pick-3's will pays") << "3-1-5 $120\n3-1-6 $80"
                                          << "Nothing pasted: the text names two earlier winners "
                                             "in \"3-1-5\", as a Pick-3's will pays do: a "
                                             "Daily Double's name one (\"1-5\").";
}

void ClipboardTest::pasteOfNothingChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, note);
    driver.EnterWillPay(kDD, 3, QStringLiteral("30"));
    const QStringList odds = OddsCaptions(kDD);
    PasteOnto(kDD, text);
    QCOMPARE(WillPayCaptions(kDD), Captions({"$0", "$0", "$30"}));
    QCOMPARE(OddsCaptions(kDD), odds);
    QCOMPARE(Frame(kDD)->accessibleDescription(), note);
    // No step of its own: undo takes back the typed will pay before it.
    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(WillPayCaptions(kDD), Captions({}));
}

void ClipboardTest::textBoxesKeepTheirOwnPaste() {
    QGuiApplication::clipboard()->setText(QStringLiteral("7.5"));
    driver.Click(QStringLiteral("txtDDLeg1WinPay"));
    driver.Key(Qt::Key_A, Qt::ControlModifier);
    driver.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(driver.Text(QStringLiteral("txtDDLeg1WinPay")), QStringLiteral("7.5"));
    QCOMPARE(WillPayCaptions(kDD), Captions({}));
    // And in a will-pay editor.
    driver.Click(QStringLiteral("lblDDWillPay(4)"));
    driver.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(driver.Text(QStringLiteral("txtDDWillPay(4)")), QStringLiteral("7.5"));
    driver.Key(Qt::Key_Return);
    QCOMPARE(driver.Text(QStringLiteral("lblDDWillPay(4)")), QStringLiteral("$8"));
}

void ClipboardTest::copyThenPasteGivesTheSameWillPays_data() {
    QTest::addColumn<QString>("wager");
    QTest::newRow("DD") << kDD;
    QTest::newRow("P3") << kP3;
}

void ClipboardTest::copyThenPasteGivesTheSameWillPays() {
    QFETCH(QString, wager);
    driver.SelectTabOf(wager);
    driver.Click(QStringLiteral("opt%1WagerUnit(1)").arg(wager));
    driver.EnterPayoff(QStringLiteral("txt%1Leg1WinPay").arg(wager), QStringLiteral("6.2"));
    const QStringList typed{"20", "45.55", "", "7", "1234.5", "",       "",
                            "",   "",      "", "",  "",       "9998.6", "9"};
    for (int r = 1; r <= 14; ++r) {
        if (!typed[r - 1].isEmpty()) driver.EnterWillPay(wager, r, typed[r - 1]);
    }
    driver.ClickArrow(wager, 13, true);  // the top, $9999, which typing never reaches
    QCOMPARE(driver.Text(WindowDriver::Name("lbl", wager, "WillPay", 13)), QStringLiteral("$9999"));
    driver.Click(QStringLiteral("chk%1AdjustPercent").arg(wager));
    driver.Click(QStringLiteral("chkTextOdds"));
    const QStringList willPays = WillPayCaptions(wager);
    const QStringList odds = OddsCaptions(wager);

    driver.Bar(wager, 2)->setFocus();
    driver.Key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasText() && copied->hasHtml());
    QVERIFY(copied->html().contains(QLatin1String("<table>")));
    const QStringList rows = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 3 + 6);  // heading, header, six runners, totals
    QVERIFY2(rows.front().contains(QLatin1String("target 1.00")), qPrintable(rows.front()));
    // Runner, will pay and odds as shown, and the odds as a number beside the bet line.
    const QStringList first = rows.at(2).split(QLatin1Char('\t'));
    QCOMPARE(first.mid(0, 3), (QStringList{"1", AsCopied(wager, willPays[0]), odds[0]}));
    QVERIFY(first.at(3).contains(QLatin1Char('.')));
    QCOMPARE(rows.back(), QStringLiteral("percent total\t%1\tadjusted total\t%2")
                              .arg(driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)),
                                   driver.Text(QStringLiteral("lbl%1TotalPercent2").arg(wager))));

    driver.Key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(WillPayCaptions(wager), Captions({}));
    driver.Click(QStringLiteral("opt%1WagerUnit(2)").arg(wager));
    driver.Bar(wager, 2)->setFocus();
    driver.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(WillPayCaptions(wager), willPays);
    QCOMPARE(OddsCaptions(wager), odds);
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("opt%1WagerUnit(1)").arg(wager))->isChecked());
}

void ClipboardTest::clearUndoRedo_data() {
    QTest::addColumn<QString>("wager");
    QTest::newRow("DD") << kDD;
    QTest::newRow("P3") << kP3;
}

void ClipboardTest::clearUndoRedo() {
    QFETCH(QString, wager);
    driver.SelectTabOf(wager);
    driver.EnterWillPay(wager, 1, QStringLiteral("20"));
    driver.EnterWillPay(wager, 5, QStringLiteral("45.25"));
    driver.Bar(wager, 5)->setFocus();
    driver.Key(Qt::Key_Up);  // 9999 is reached by the arrows only; undo still puts it back
    driver.EnterWillPay(wager, 9, QStringLiteral("9998"));
    driver.ClickArrow(wager, 9, true);
    const QStringList willPays = WillPayCaptions(wager);
    const QStringList odds = OddsCaptions(wager);
    QCOMPARE(willPays.at(8), QStringLiteral("$9999"));

    QSignalSpy projections(Frame(wager), &WagerFrame::projected);
    driver.Key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(WillPayCaptions(wager), Captions({}));
    CheckBarsFollow(wager);
    QCOMPARE(driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)), QStringLiteral("0.00"));
    QCOMPARE(projections.count(), 1);

    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(WillPayCaptions(wager), willPays);
    QCOMPARE(OddsCaptions(wager), odds);
    CheckBarsFollow(wager);
    // The step before the clear comes next: the arrow on runner 9.
    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(driver.Text(WindowDriver::Name("lbl", wager, "WillPay", 9)), QStringLiteral("$9998"));

    driver.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(WillPayCaptions(wager), willPays);
    driver.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(WillPayCaptions(wager), Captions({}));
    QVERIFY(!driver.Get<QAction>(QStringLiteral("act%1Redo").arg(wager))->isEnabled());
    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(WillPayCaptions(wager), willPays);
}

// Every change is a step, in order: an undo never takes back a later change with an earlier
// one. Arrow steps on one runner in a row are one step.
void ClipboardTest::undoTakesBackTheLastChangeOnly() {
    driver.EnterWillPay(kDD, 1, QStringLiteral("20"));
    PasteOnto(kDD, QStringLiteral("3 $30\n4 $40"));
    for (int i = 0; i < 3; ++i) driver.ClickArrow(kDD, 3, true);
    driver.ClickArrow(kDD, 3, false);
    driver.DoubleClick(QStringLiteral("lblDDRunner(4)"));
    QCOMPARE(WillPayCaptions(kDD), Captions({"$0", "$0", "$32", "$0"}));

    const QList<QStringList> back{Captions({"$0", "$0", "$32", "$40"}),  // the double-click
                                  Captions({"$0", "$0", "$30", "$40"}),  // the arrows
                                  Captions({"$20"}),                     // the paste
                                  Captions({})};                         // the typed will pay
    for (const QStringList& captions : back) {
        driver.Bar(kDD, 1)->setFocus();
        driver.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(WillPayCaptions(kDD), captions);
    }
    QVERIFY(!driver.Get<QAction>(QStringLiteral("actDDUndo"))->isEnabled());
    for (int i = back.size() - 2; i >= 0; --i) {
        driver.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(WillPayCaptions(kDD), back[i]);
    }
    driver.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(WillPayCaptions(kDD), Captions({"$0", "$0", "$32", "$0"}));
    // A new change after an undo ends the redo.
    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    driver.Click(QStringLiteral("optDDWagerUnit(1)"));
    QCOMPARE(driver.dd().DDWagerUnit, 1);
    QVERIFY(!driver.Get<QAction>(QStringLiteral("actDDRedo"))->isEnabled());
    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("optDDWagerUnit(2)"))->isChecked());
    QCOMPARE(WillPayCaptions(kDD), Captions({"$0", "$0", "$32", "$40"}));
}

// Bar steps on the same runner of the two tabs are two steps: each undo and redo puts back its
// own tab, on that tab, and nothing of the other. With the Pick-3 unit at $.50 a step applied
// to the wrong tab once took the Pick-3 will pays into the Double.
void ClipboardTest::eachTabsStepsStayItsOwn_data() {
    QTest::addColumn<QString>("pick3Unit");
    QTest::newRow("$2 Pick-3") << QStringLiteral("optP3WagerUnit(4)");
    QTest::newRow("$.50 Pick-3") << QStringLiteral("optP3WagerUnit(2)");
}

void ClipboardTest::eachTabsStepsStayItsOwn() {
    QFETCH(QString, pick3Unit);
    driver.SelectTabOf(kP3);
    driver.Click(pick3Unit);
    driver.SelectTabOf(kDD);
    driver.ClickArrow(kDD, 3, true);
    driver.SelectTabOf(kP3);
    driver.ClickArrow(kP3, 3, true);
    driver.ClickArrow(kP3, 3, true);
    const auto shown = [this](const QString& wager) {
        return Frame(wager)->isVisible() && !Frame(wager == kDD ? kP3 : kDD)->isVisible();
    };
    const auto runner3 = [this] {
        return QStringList{driver.Text(QStringLiteral("lblDDWillPay(3)")),
                           driver.Text(QStringLiteral("lblP3WillPay(3)"))};
    };
    QCOMPARE(runner3(), (QStringList{"$3", "$4"}));

    driver.Bar(kP3, 1)->setFocus();
    driver.Key(Qt::Key_Z, Qt::ControlModifier);  // the Pick-3's two arrows, one step
    QCOMPARE(runner3(), (QStringList{"$3", "$0"}));
    QVERIFY(shown(kP3));
    driver.Key(Qt::Key_Z, Qt::ControlModifier);  // the Double's arrow, on its own tab
    QCOMPARE(runner3(), (QStringList{"$0", "$0"}));
    QVERIFY(shown(kDD));
    driver.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(runner3(), (QStringList{"$3", "$0"}));
    QVERIFY(shown(kDD));
    driver.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(runner3(), (QStringList{"$3", "$4"}));
    QVERIFY(shown(kP3));
    QVERIFY(driver.Get<QRadioButton>(pick3Unit)->isChecked());
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("optDDWagerUnit(2)"))->isChecked());
    QCOMPARE(driver.dd().DDWagerUnit, 2);
}

// With the focus in the frame hidden, it stays in the window's tab strip, never the footer:
// Ctrl+V pastes into the tab shown.
void ClipboardTest::pasteAfterATabSwitch_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Pick-3 to Double") << kP3 << kDD;
    QTest::newRow("Double to Pick-3") << kDD << kP3;
}

void ClipboardTest::pasteAfterATabSwitch() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    driver.SelectTabOf(from);
    driver.Bar(from, 4)->setFocus();
    driver.SelectTabOf(to);
    QCOMPARE(QApplication::focusWidget(),
             driver.Get<QTabWidget>(QStringLiteral("TabStrip1"))->findChild<QTabBar*>());
    QGuiApplication::clipboard()->setText(QStringLiteral("2 $25"));
    driver.Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(driver.Text(WindowDriver::Name("lbl", to, "WillPay", 2)), QStringLiteral("$25"));
    QCOMPARE(driver.Text(WindowDriver::Name("lbl", from, "WillPay", 2)), QStringLiteral("$0"));
    QCOMPARE(driver.Text(QStringLiteral("txtDonate")), QStringLiteral(TALLYRUN_DONATE_URL));
}

// A clipboard larger than any list is refused at once, whole, with its size in the unit of the
// limit: bytes of UTF-8, not characters.
void ClipboardTest::pasteOverTheLimitChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kib");
    QTest::newRow("ascii") << QString(70'000, QLatin1Char('9')) << QStringLiteral("69");
    QTest::newRow("two bytes a character") << QString(40'000, QChar(0xE9)) << QStringLiteral("79");
}

void ClipboardTest::pasteOverTheLimitChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, kib);
    driver.EnterWillPay(kDD, 2, QStringLiteral("50"));
    PasteOnto(kDD, text);
    QCOMPARE(WillPayCaptions(kDD), Captions({"$0", "$50"}));
    QCOMPARE(Frame(kDD)->accessibleDescription(),
             QStringLiteral("Nothing pasted: the clipboard holds %1 KiB of text, more than any "
                            "will-pay list (64 KiB).")
                 .arg(kib));
}

void ClipboardTest::longNoteWrapsInTheWindow_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<QString>("text");
    QTest::newRow("Double, an amount left out") << kDD << "$24.60 $8.20 $ +11.40 $15";
    QTest::newRow("Pick-3, lines left out")
        << kP3 << "1 $20\n15 $30\n2 $2.50\n3 $12,40\n4 $40\n5 abc\n6 $1,000,000";
}

void ClipboardTest::longNoteWrapsInTheWindow() {
    QFETCH(QString, wager);
    QFETCH(QString, text);
    driver.SelectTabOf(wager);
    PasteOnto(wager, text);
    const QString note = Frame(wager)->accessibleDescription();
    QVERIFY2(note.contains(QLatin1String("left out line")), qPrintable(note));
    QScrollArea* area = NoteArea(wager);
    QTRY_VERIFY(area->isVisible());
    auto* label = driver.Get<QLabel>(QStringLiteral("lbl%1Note").arg(wager));
    // Longer than a line of its area: else the row proves nothing.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(note) > area->viewport()->width());
    // Wrapped within its area, inside the frame, every word of the note in it, as written.
    QVERIFY2(Frame(wager)->rect().contains(area->geometry()),
             qPrintable(QStringLiteral("note at %1,%2 %3x%4")
                            .arg(area->x())
                            .arg(area->y())
                            .arg(area->width())
                            .arg(area->height())));
    QCOMPARE(label->text(), note);
    QVERIFY(label->width() <= area->viewport()->width());
    // Taller than its area, it scrolls to its last line.
    if (label->height() > area->viewport()->height()) {
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCOMPARE(label->y() + label->height(), area->viewport()->height());
    }
}

void ClipboardTest::noteIsPlainTextAndGoesWhenStale() {
    PasteOnto(kDD, QStringLiteral("1 $20\n<h1>Big\x01</h1>"));
    const QString note = Frame(kDD)->accessibleDescription();
    QVERIFY2(note.contains(QStringLiteral("\"<h1>Big\u2401</h1>\"")), qPrintable(note));
    QTRY_VERIFY(NoteArea(kDD)->isVisible());
    QCOMPARE(driver.Get<QLabel>(QStringLiteral("lblDDNote"))->textFormat(), Qt::PlainText);
    QCOMPARE(NoteText(kDD), note);
    driver.ClickArrow(kDD, 1, true);
    QCOMPARE(Frame(kDD)->accessibleDescription(), QString());
    QVERIFY(NoteArea(kDD)->isHidden());
}

void ClipboardTest::noteCoversNothing_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<bool>("board");
    QTest::addColumn<QString>("text");
    const QString refused = QStringLiteral("12 13 14 15\n$24 $30 $40 $50\n");
    const QString leftOut = QStringLiteral("1 $20\n15 $30\n2 $2.50\n3 $12,40\n4 $40\n5 abc\n");
    QTest::newRow("Double, a refusal") << kDD << false << refused;
    QTest::newRow("Double, lines left out") << kDD << false << leftOut;
    QTest::newRow("Double, board compared") << kDD << true << leftOut;
    QTest::newRow("Pick-3, a refusal") << kP3 << false << refused;
    QTest::newRow("Pick-3, board compared") << kP3 << true << leftOut;
}

// The note lies clear of every control the tab shows, in the frame and out of it (the window's
// check boxes below the frame among them), with the board's rows shown or not.
void ClipboardTest::noteCoversNothing() {
    QFETCH(QString, wager);
    QFETCH(bool, board);
    QFETCH(QString, text);
    driver.SelectTabOf(wager);
    if (board) driver.Click(QStringLiteral("chkBoardOdds"));
    QCOMPARE(driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->isChecked(), board);
    PasteOnto(wager, text);
    QScrollArea* area = NoteArea(wager);
    QTRY_VERIFY(area->isVisible());
    QVERIFY2(!NoteText(wager).isEmpty(), "no note told");
    QWidget& window = driver.window();
    const QRect note(area->mapTo(&window, QPoint(0, 0)), area->size());
    QWidget* strip = driver.Get(QStringLiteral("TabStrip1"));
    int checked = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The note's own parts, and what holds it: the frame, the page, the window.
        if (!w->isVisible() || w == area || area->isAncestorOf(w) || w->isAncestorOf(area)) {
            continue;
        }
        // The tab strip lies behind the frames: its page is no control, its tabs are.
        if (w == strip || (strip->isAncestorOf(w) && qobject_cast<QTabBar*>(w) == nullptr)) {
            continue;
        }
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        QVERIFY2(!note.intersects(at),
                 qPrintable(QStringLiteral("the note %1,%2 %3x%4 covers %5 at %6,%7 %8x%9")
                                .arg(note.x())
                                .arg(note.y())
                                .arg(note.width())
                                .arg(note.height())
                                .arg(w->objectName())
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())));
        ++checked;
    }
    QVERIFY2(checked > 60, qPrintable(QString::number(checked)));  // the tab's controls, all
    // Inside its frame, grown or not.
    QVERIFY(Frame(wager)->rect().contains(area->geometry()));
}

void ClipboardTest::refusalTypedIsSaidAtOnce_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<QString>("box");  // "will pay", "target", "board" or a payoff box's name
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");  // typed next, taken: the refusal is stale
    QTest::addColumn<QString>("note");   // whole, or its start for the board's reason
    QTest::addColumn<QString>("described");
    const QString bar3 = WindowDriver::Name("vs", kDD, "WillPay", 3);
    QTest::newRow("Double will pay below the least")
        << kDD << "will pay"
        << "2.50"
        << "20"
        << "Runner 3's will pay not taken: \"2.50\" is below the least will pay, $3." << bar3;
    QTest::newRow("Double will pay mistyped")
        << kDD << "will pay"
        << "6,20"
        << "20"
        << "Runner 3's will pay not taken: \"6,20\" is mistyped." << bar3;
    QTest::newRow("Pick-3 will pay at the bars' top")
        << kP3 << "will pay"
        << "9999"
        << "20.50"
        << "Runner 3's will pay not taken: \"9999\" is not below $9,999."
        << WindowDriver::Name("vs", kP3, "WillPay", 3);
    QTest::newRow("Double leg payoff below the least")
        << kDD << "txtDDLeg1WinPay"
        << "2.05"
        << "8.40"
        << "Leg 1's payoff not taken: \"2.05\" is not a payoff of 2.10 or more."
        << "txtDDLeg1WinPay";
    QTest::newRow("Pick-3 leg 2 payoff mistyped")
        << kP3 << "txtP3Leg2WinPay"
        << "5.60.4"
        << "5.60"
        << "Leg 2's payoff not taken: \"5.60.4\" is mistyped."
        << "txtP3Leg2WinPay";
    QTest::newRow("Double target out of range")
        << kDD << "target"
        << "3"
        << "1.10"
        << "Target not taken: \"3\" is not a target from 0.10 to 2.00."
        << "chkDDAdjustPercent";
    QTest::newRow("Pick-3 board odds") << kP3 << "board"
                                       << "abc"
                                       << "5-2"
                                       << "Board odds not taken: "
                                       << "lblP3BoardOdds(3)";
}

// A refusal typed in a box of the wagers' tabs is said as the Race tab's cells say theirs: the
// note, an alert, shown afresh once the focus is back where it was typed, and that control
// described with the reason until the next value is taken, then with its own description.
void ClipboardTest::refusalTypedIsSaidAtOnce() {
    QFETCH(QString, wager);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QFETCH(QString, note);
    QFETCH(QString, described);
    driver.SelectTabOf(wager);
    if (box == QLatin1String("board")) driver.Click(QStringLiteral("chkBoardOdds"));
    QWidget* heard = driver.Get(described);
    const QString own = heard->accessibleDescription();
    const auto enter = [&](const QString& text) {
        if (box == QLatin1String("will pay")) {
            driver.EnterWillPay(wager, 3, text);
        } else if (box == QLatin1String("target")) {
            driver.EnterTarget(wager, text);
        } else if (box == QLatin1String("board")) {
            driver.Click(described);
            driver.Type(text);
            driver.Key(Qt::Key_Return);
        } else {
            driver.EnterPayoff(box, text);
        }
    };
    struct Shown : QObject {
        int count = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::Show) ++count;
            return false;
        }
    } shown;
    auto* alert = driver.Get<QLabel>(QStringLiteral("lbl%1Note").arg(wager));
    alert->installEventFilter(&shown);
    enter(typed);
    QVERIFY2(NoteText(wager).startsWith(note), qPrintable(NoteText(wager)));
    QVERIFY(NoteArea(wager)->isVisible());
    if (!note.endsWith(QLatin1String(": "))) QCOMPARE(NoteText(wager), note);
    // Once the focus is back where it was typed: the alert afresh, the reason described.
    QTRY_COMPARE(heard->accessibleDescription(), NoteText(wager));
    QCOMPARE(QApplication::focusWidget(), heard);
    QVERIFY(shown.count >= 1);
    QVERIFY(QAccessible::queryAccessibleInterface(alert)->role() == QAccessible::AlertMessage);
    // A value taken next: the control's own description again.
    enter(taken);
    QVERIFY2(!heard->accessibleDescription().contains(QLatin1String("not taken")),
             qPrintable(heard->accessibleDescription()));
    if (box != QLatin1String("target")) QCOMPARE(heard->accessibleDescription(), own);
    QVERIFY2(NoteArea(wager)->isHidden(), qPrintable(NoteText(wager)));
}

// A screen reader learns the menu's entries at every opening, not only the first.
void ClipboardTest::contextMenuHeardEveryTime() {
    driver.Bar(kDD, 2)->setFocus();
    for (int opening = 1; opening <= 3; ++opening) {
        QStringList heard;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; face != nullptr && i < face->childCount(); ++i) {
                QAccessibleInterface* entry = face->child(i);
                heard << (entry == nullptr || !entry->isValid() ? QStringLiteral("(null)")
                                                                : entry->text(QAccessible::Name));
            }
            menu->close();
        });
        driver.Key(Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(heard, (QStringList{"Paste will pays", "Copy odds table", "Clear will pays",
                                     "Paste board odds", QString(), "Undo", "Redo", QString(),
                                     "Straight-parlay odds"}));
        QVERIFY(QTest::qWaitFor([this] {
            driver.window().activateWindow();
            return QApplication::activeWindow() == &driver.window();
        }));
    }
}

void ClipboardTest::undoAfterPastePutsBackTheUnit() {
    driver.EnterWillPay(kDD, 2, QStringLiteral("33"));
    PasteOnto(kDD, QStringLiteral("$1 Double\n1 $12\n"));
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("optDDWagerUnit(1)"))->isChecked());
    QCOMPARE(driver.dd().DDWagerUnit, 1);
    driver.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(driver.Get<QRadioButton>(QStringLiteral("optDDWagerUnit(2)"))->isChecked());
    QCOMPARE(driver.dd().DDWagerUnit, 2);
    QCOMPARE(WillPayCaptions(kDD), Captions({"$0", "$33"}));
}

void ClipboardTest::contextMenuFromTheKeyboard() {
    driver.SelectTab(1);
    driver.Bar(kP3, 6)->setFocus();
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            entries << action->text() + QLatin1Char('|') +
                           action->shortcut().toString(QKeySequence::PortableText);
        }
        menu->close();
    });
    driver.Key(Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(entries, (QStringList{"Paste will pays|Ctrl+V", "Copy odds table|Ctrl+C",
                                   "Clear will pays|Ctrl+Del", "Paste board odds|Ctrl+Shift+V",
                                   "Undo|Ctrl+Z", "Redo|Ctrl+Shift+Z", "Straight-parlay odds|"}));
    // A right-click on a scroll bar gives the frame's menu too, not the bar's own.
    QGuiApplication::clipboard()->setText(QStringLiteral("6 $66"));
    QVERIFY(driver.ChooseFromContextMenu(QStringLiteral("vsP3WillPay(6)"),
                                         QStringLiteral("Paste will pays")));
    QCOMPARE(driver.Text(QStringLiteral("lblP3WillPay(6)")), QStringLiteral("$66"));
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
