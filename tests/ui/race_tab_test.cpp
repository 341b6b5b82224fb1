// The Race tab, driven through the real clipboard, mouse and keyboard: a pasted screen's
// captions against the command line's for the same race, typed cells taken or refused, undo
// and redo among the tabs, the copy read back as a screen, and the table's keyboard and
// spoken names.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryFile>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <random>
#include <sstream>

#include "odds_command.h"
#include "race_check.h"
#include "race_tab.h"
#include "tallyrun/race_table.h"
#include "tallyrun/screen_list.h"
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::RandomAmount;
using tallyrun::testing::WindowDriver;

namespace {

constexpr int kRaceTab = 2;

// Two pools and a scratch, ten runners.
// Runners 2 and 4 scratched in three pools; the Pick-4's column holds the will pays at $.50.
const char* const kScratchedInThree =
    "#\t$2 DBL\t$1 PK3\t$0.50 PK4\n"
    "1\t$20.00\t$60.00\t$300.00\n"
    "2\tSCR\tSCR\tSCR\n"
    "3\t$80.00\t$200.00\t$900.00\n"
    "4\tSCR\tSCR\tSCR\n";

const char* const kTwoPools =
    "#\t$2 DBL\t$1 PK3\n"
    "1\t$24.60\t$120.50\n"
    "2\t$8.20\t$40.10\n"
    "3\tSCR\tSCR\n"
    "4\t$15.00\t$66.00\n"
    "5\t$31.40\t\n"
    "9\t$112.00\t$610.00\n";

// Every pool, sixteen runners, amounts past four figures and a board column.
const char* const kFivePools =
    "Runner\t$2 DBL\t$1 PK3\t$0.50 PK4\t$0.20 PK5\t$1 PK6\tBoard\n"
    "1\t$24.60\t$120.50\t$1,410.20\t$15,566.10\t$48,200.00\t5-2\n"
    "2\t$8.20\t$40.10\t$310.40\t$2,980.00\t$9,410.00\t8-5\n"
    "7\t$61.00\t$300.00\t$2,200.00\t$30,002.50\t$112,000.00\t20-1\n"
    "12\t$15.00\t$66.00\t$620.00\t$7,300.00\t$21,000.00\t6-1\n"
    "16\t$90.20\t$480.00\t$3,910.00\t$61,000.00\t$250,000.00\t30-1\n";

// One pool headed as a program writes it, with a coupled entry.
const char* const kPickSix =
    "Runner\tPick 6 ($2)\n"
    "1\t$4,410.00\n"
    "1A\t$4,410.00\n"
    "3\t$980.40\n"
    "4\t$12,000.00\n"
    "6\t$2,250.00\n";

}  // namespace

class RaceTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tallyrun::testing::VerifyTestLocale(); }
    void init() {
        QGuiApplication::clipboard()->clear();
        driver.Start();
    }
    void cleanup() { driver.Stop(); }

    void builtWhenFirstShown();
    void screenAgainstCommandLine_data();
    void screenAgainstCommandLine();
    void typedCells_data();
    void typedCells();
    void screenPastTheFieldIsRefused();
    void payoffBoxShowsTheHeldAmount_data();
    void payoffBoxShowsTheHeldAmount();
    void onePoolListGoesIntoTheChosenPool();
    void onePoolListGivingNothingIsRefused_data();
    void onePoolListGivingNothingIsRefused();
    void onePoolListScratchingAPricedRunnerIsRefused_data();
    void onePoolListScratchingAPricedRunnerIsRefused();
    void willPayToARaceScratch_data();
    void willPayToARaceScratch();
    void scratchTypedByHand_data();
    void scratchTypedByHand();
    void winnersListGoesIntoTheChosenPool_data();
    void winnersListGoesIntoTheChosenPool();
    void poolOutOfTheConsensusIsCountedBackIn();
    void longNoteIsReadWhole_data();
    void longNoteIsReadWhole();
    void pasteNoteSaysWhatIsKept_data();
    void pasteNoteSaysWhatIsKept();
    void smallerFieldSaysWhatItHides();
    void deleteClearsACell_data();
    void poolWithoutItsPayoffsShowsNoOdds();
    void runnerStaysInViewScrolledSideways();
    void deleteClearsACell();
    void aListTitledByAnotherWagerChangesNothing_data();
    void aListTitledByAnotherWagerChangesNothing();
    void pasteNoteTellsWhatWasLeftOut();
    void boardPasteIsTheSharedBoard();
    void boardPasteToTheField_data();
    void boardPasteToTheField();
    void undoRedoAmongTheTabs();
    void copyReadsBackAsTheScreen();
    void copyBringsThePayoffs_data();
    void copyBringsThePayoffs();
    void keyboardAndSpokenNames();
    void refusalTypedIsSaidAtOnce_data();
    void refusalTypedIsSaidAtOnce();
    void payoffRefusalIsSaidAtOnce_data();
    void payoffRefusalIsSaidAtOnce();
    void tabKeyOrder();
    void contextMenuOffersTheActions();
    void tableIsBroughtOntoTheScreen();
    void changesElsewhereShownOnReturn_data();
    void changesElsewhereShownOnReturn();
    void randomActionsAgainstAModel();

private:
    void ShowRace() {
        driver.SelectTab(kRaceTab);
        QVERIFY(QTest::qWaitFor([this] {
            return driver.window().findChild<QTableView*>(QStringLiteral("tblRace")) != nullptr;
        }));
        QVERIFY(Table()->isVisible());
    }
    QTableView* Table() const { return driver.Get<QTableView>(QStringLiteral("tblRace")); }
    QAbstractItemModel* Model() const { return Table()->model(); }
    QString Note() const { return driver.Text(QStringLiteral("lblRaceNote")); }
    QStringList Headers() const {
        QStringList headers;
        for (int c = 0; c < Model()->columnCount(); ++c) {
            headers << Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        return headers;
    }
    QString Cell(int runner, int column) const {
        return Model()->index(runner - 1, column).data().toString();
    }
    // Every caption of the tab: the table, its totals, the field and the payoff boxes.
    QStringList Captions() const {
        QStringList all{Headers().join(QLatin1Char('|')),
                        driver.Text(QStringLiteral("lblRaceTotals")),
                        driver.Get<QComboBox>(QStringLiteral("cboRaceField"))->currentText()};
        for (int i = 1; i <= 5; ++i) {
            auto* box = driver.Get<QLineEdit>(QStringLiteral("txtRaceLeg%1WinPay").arg(i));
            all << (box->isVisible() ? box->text() : QStringLiteral("hidden"));
        }
        for (int r = 1; r <= Model()->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < Model()->columnCount(); ++c) row << Cell(r, c);
            all << row.join(QLatin1Char('|'));
        }
        return all;
    }
    // Picks an entry of a list box with the keyboard, as a user does.
    void Choose(const QString& box, const QString& entry) {
        auto* combo = driver.Get<QComboBox>(box);
        combo->setFocus(Qt::TabFocusReason);
        const int wanted = combo->findText(entry);
        QVERIFY2(wanted >= 0, qPrintable(entry));
        while (combo->currentIndex() != wanted) {
            const int before = combo->currentIndex();
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(combo->currentIndex() != before);
        }
    }
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Table()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
    }
    // The tab as it stood before a paste: its captions and the window's history.
    struct Standing {
        QStringList captions;
        QUndoStack* history = nullptr;
        int steps = 0;
    };
    // kTwoPools pasted into a field of 10, then `wager` chosen for a one-pool list.
    void TwoPoolsChoosing(const QString& wager, Standing& before) {
        ShowRace();
        Choose(QStringLiteral("cboRaceField"), QStringLiteral("10"));
        Paste(QString::fromUtf8(kTwoPools));
        QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen")), qPrintable(Note()));
        Choose(QStringLiteral("cboRaceWager"), wager);
        before.captions = Captions();
        before.history = driver.window().findChild<QUndoStack*>();
        QVERIFY(before.history != nullptr);
        before.steps = before.history->count();
    }
    void EnterPayoffs(const QStringList& payoffs) {
        for (int i = 0; i < payoffs.size(); ++i) {
            driver.EnterPayoff(QStringLiteral("txtRaceLeg%1WinPay").arg(i + 1), payoffs[i]);
        }
    }
    // Clicks a cell, types into it and presses Enter.
    void TypeIn(int runner, int column, const QString& text) {
        const QModelIndex cell = Model()->index(runner - 1, column);
        Table()->scrollTo(cell);
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {},
                          Table()->visualRect(cell).center());
        QCOMPARE(Table()->currentIndex(), cell);
        QTest::keyClick(Table(), Qt::Key_F2);
        QVERIFY(QTest::qWaitFor(
            [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
        driver.Type(text);
        driver.Key(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([this] { return QApplication::focusWidget() == Table(); }));
    }
    // The command line's table of the same race: tab-separated rows.
    QList<QStringList> CommandLine(const QString& screen, int field, const QString& legs) {
        std::vector<std::string> args{"--screen", "-",  "--field", std::to_string(field),
                                      "--format", "tsv"};
        if (!legs.isEmpty()) args.insert(args.end(), {"--legs", legs.toStdString()});
        std::istringstream in(screen.toStdString());
        std::ostringstream out, err;
        const int status = tallyrun::cli::RunOdds(args, in, out, err);
        if (status != 0) qWarning("tallyrun-odds: %s", err.str().c_str());
        QList<QStringList> rows;
        for (const QString& line :
             QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            rows << line.split(QLatin1Char('\t'));
        }
        return rows;
    }

    WindowDriver driver;
};

void RaceTabTest::builtWhenFirstShown() {
    // Nothing of the tab exists until it is shown: the window starts as it did.
    QVERIFY(driver.window().findChild<QTableView*>(QStringLiteral("tblRace")) == nullptr);
    auto* tabs = driver.Get<QTabWidget>(QStringLiteral("TabStrip1"));
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(kRaceTab), QStringLiteral("Race"));
    ShowRace();
    // A race starts with one pool, the Daily Double at its default unit, and a field of 14.
    QCOMPARE(Headers(),
             QStringList({"#", "$2 Double", "Odds", "Chance", "Fair odds", "Board", "Edge"}));
    QCOMPARE(Model()->rowCount(), 14);
    QVERIFY(driver.Get(QStringLiteral("txtRaceLeg1WinPay"))->isVisible());
    QVERIFY(!driver.Get(QStringLiteral("txtRaceLeg2WinPay"))->isVisible());
    // Back on a wager tab, its frame is shown and the Race tab's keys are not live.
    driver.SelectTab(0);
    QVERIFY(driver.Get(QStringLiteral("frameDDWillPays"))->isVisible());
    QVERIFY(!driver.window().findChild<QAction*>(QStringLiteral("actRacePaste"))->isEnabled());
}

void RaceTabTest::screenAgainstCommandLine_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("payoffs");  // oldest first
    QTest::newRow("two pools and a scratch, 10 runners")
        << QString::fromUtf8(kTwoPools) << 10 << QStringList{"5.20", "8.40"};
    QTest::newRow("five pools and a board, 16 runners")
        << QString::fromUtf8(kFivePools) << 16
        << QStringList{"4.80", "12.60", "6.20", "9.00", "5.40"};
    QTest::newRow("one Pick-6 with a coupled entry, 8 runners")
        << QString::fromUtf8(kPickSix) << 8
        << QStringList{"3.20", "41.00", "2.10", "7.60", "19.80"};
}

void RaceTabTest::screenAgainstCommandLine() {
    QFETCH(QString, screen);
    QFETCH(int, field);
    QFETCH(QStringList, payoffs);
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QString::number(field));
    Paste(screen);
    QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen")), qPrintable(Note()));
    EnterPayoffs(payoffs);
    // A box per earlier leg of the longest pool, no more.
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(driver.Get(QStringLiteral("txtRaceLeg%1WinPay").arg(i))->isVisible(),
                 i <= payoffs.size());
    }

    const QList<QStringList> command = CommandLine(screen, field, payoffs.join(QLatin1Char(',')));
    QVERIFY(command.size() >= 3);
    // The header: the table's columns as the command line names them; the board's two only
    // where the race has board odds.
    const QStringList header = command.at(1);
    const QStringList headers = Headers();
    QCOMPARE(headers.mid(0, header.size()), header);
    QCOMPARE(Model()->rowCount(), field);
    int rows = 0;
    for (const QStringList& row : command.mid(2, command.size() - 3)) {
        const int runner = row.front().toInt();
        QVERIFY(runner >= 1 && runner <= field);
        for (int c = 0; c < row.size(); ++c) {
            QVERIFY2(Cell(runner, c) == row[c],
                     qPrintable(QStringLiteral("runner %1, %2: %3 shown, %4 printed")
                                    .arg(runner)
                                    .arg(header[c], Cell(runner, c), row[c])));
        }
        ++rows;
    }
    QVERIFY(rows >= 4);
    const QStringList totals = command.back();
    QCOMPARE(driver.Text(QStringLiteral("lblRaceTotals")),
             totals.front() + QStringLiteral(": ") + totals.mid(1).join(QStringLiteral(", ")));
    // The copy is the command line's table, row for row.
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    QList<QStringList> copied;
    for (const QString& line :
         QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        copied << line.split(QLatin1Char('\t'));
    }
    QCOMPARE(copied, command);
}

void RaceTabTest::typedCells_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // after a will pay of $50; the Double holds dollars
    QTest::addColumn<QString>("refusal");  // in the note; empty where taken
    QTest::newRow("plain") << "24.6"
                           << "$25.00"
                           << "";
    QTest::newRow("dollar and commas") << "$1,410.20"
                                       << "$1410.00"
                                       << "";
    QTest::newRow("most") << "999999.99"
                          << "$999,999.00"
                          << "";
    QTest::newRow("least") << "3"
                           << "$3.00"
                           << "";
    QTest::newRow("blank clears") << ""
                                  << "-"
                                  << "";
    QTest::newRow("below the least") << "2.99"
                                     << "$50.00"
                                     << "is below the least will pay";
    QTest::newRow("above the most") << "1000000"
                                    << "$50.00"
                                    << "is above the most";
    QTest::newRow("mistyped comma") << "6,20"
                                    << "$50.00"
                                    << "is mistyped";
    QTest::newRow("past the cent") << "12.345"
                                   << "$12.00"
                                   << "";
    QTest::newRow("no number") << "abc"
                               << "$50.00"
                               << "is not an amount";
    // The rule of the wagers' will-pay boxes: a blank after the "$", text after the number.
    QTest::newRow("a blank after the dollar") << "$ 24.60"
                                              << "$25.00"
                                              << "";
    QTest::newRow("a blank after the dollar, whole dollars") << "$ 45"
                                                             << "$45.00"
                                                             << "";
    QTest::newRow("letters after the number") << "45abc"
                                              << "$45.00"
                                              << "";
    QTest::newRow("a dollar alone") << "$ "
                                    << "$50.00"
                                    << "is not an amount";
    QTest::newRow("mistyped after the dollar") << "$ 6,20"
                                               << "$50.00"
                                               << "is mistyped";
    // None and a scratch as the screens write them.
    QTest::newRow("a dash clears") << " - "
                                   << "-"
                                   << "";
    QTest::newRow("an en dash clears") << "\u2013"
                                       << "-"
                                       << "";
    QTest::newRow("two dashes") << "--"
                                << "$50.00"
                                << "is not an amount";
    QTest::newRow("a scratch") << "SCR"
                               << "SCR"
                               << "";
    QTest::newRow("a scratch, any case, blanks around it") << "  sCr "
                                                           << "SCR"
                                                           << "";
    QTest::newRow("a scratch with an amount") << "SCR 45"
                                              << "$50.00"
                                              << "is not an amount";
}

void RaceTabTest::typedCells() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    ShowRace();
    constexpr int kWillPay = 1;  // the Daily Double's column
    TypeIn(7, kWillPay, QStringLiteral("50"));
    TypeIn(2, kWillPay, QStringLiteral("12"));
    const QString oddsBefore = Cell(7, kWillPay + 1);
    const QString chanceBefore = Cell(7, 3);
    QVERIFY2(Cell(7, kWillPay) == QStringLiteral("$50.00"), qPrintable(Note()));
    auto* history = driver.window().findChild<QUndoStack*>();
    const int steps = history->count();
    TypeIn(7, kWillPay, typed);
    QCOMPARE(Cell(7, kWillPay), shown);
    if (refusal.isEmpty()) {
        QCOMPARE(history->count(), steps + 1);
        QVERIFY(Cell(7, 3) != chanceBefore);  // the consensus followed at once
    } else {
        QVERIFY2(Note().contains(refusal), qPrintable(Note()));
        QVERIFY2(Note().startsWith(QStringLiteral("Runner 7's Daily Double will pay not taken: ")),
                 qPrintable(Note()));
        QCOMPARE(history->count(), steps);  // nothing changed
        QCOMPARE(Cell(7, kWillPay + 1), oddsBefore);
        QCOMPARE(Cell(7, 3), chanceBefore);
        // The next change taken makes the refusal's note stale.
        TypeIn(7, kWillPay, QStringLiteral("51"));
        QCOMPARE(Note(), QString());
    }
}

void RaceTabTest::screenPastTheFieldIsRefused() {
    ShowRace();
    TypeIn(1, 1, QStringLiteral("30"));
    const QStringList before = Captions();
    auto* history = driver.window().findChild<QUndoStack*>();
    const int steps = history->count();
    Paste(QString::fromUtf8(kFivePools));  // runner 16 in a field of 14
    QCOMPARE(Note(), QStringLiteral("Nothing pasted: the screen names runner 16, past the field "
                                    "of 14; set the field first."));
    QCOMPARE(Captions(), before);
    QCOMPARE(history->count(), steps);
    // A smaller field than the will pays' runners is refused too, and the box shows the field.
    TypeIn(9, 1, QStringLiteral("30"));
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("13"));
    QCOMPARE(Model()->rowCount(), 13);
    driver.Get<QComboBox>(QStringLiteral("cboRaceField"))->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(driver.Get(QStringLiteral("cboRaceField")), Qt::Key_Up);
    QCOMPARE(driver.Get<QComboBox>(QStringLiteral("cboRaceField"))->currentText(),
             QStringLiteral("9"));
    QCOMPARE(Note(), QStringLiteral("Not changed: runner 9 has a will pay; clear it first."));
    QCOMPARE(Model()->rowCount(), 9);
}

void RaceTabTest::payoffBoxShowsTheHeldAmount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("step");  // a change of the race, one step of the history
    QTest::newRow("the held amount, one digit fewer") << "2.1"
                                                      << "2.10" << false;
    QTest::newRow("the held amount with a dollar") << "$2.10"
                                                   << "2.10" << false;
    QTest::newRow("another amount, one digit fewer") << "6.2"
                                                     << "6.20" << true;
}

void RaceTabTest::payoffBoxShowsTheHeldAmount() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, step);
    ShowRace();
    const QString box = QStringLiteral("txtRaceLeg1WinPay");
    QCOMPARE(driver.Text(box), QStringLiteral("2.10"));  // a new race's least payoff
    auto* history = driver.window().findChild<QUndoStack*>();
    const int steps = history->count();
    driver.EnterPayoff(box, typed);
    QCOMPARE(driver.Text(box), shown);
    QCOMPARE(history->count(), steps + (step ? 1 : 0));
}

void RaceTabTest::onePoolListGoesIntoTheChosenPool() {
    ShowRace();
    Choose(QStringLiteral("cboRaceWager"), QStringLiteral("Pick-4"));
    Choose(QStringLiteral("cboRaceUnit"), QStringLiteral("$1 Pick-4"));
    driver.Click(QStringLiteral("cmdRacePool"));
    QCOMPARE(Headers().mid(0, 5), QStringList({"#", "$2 Double", "Odds", "$1 Pick-4", "Odds"}));
    QVERIFY(driver.Get(QStringLiteral("txtRaceLeg3WinPay"))->isVisible());
    TypeIn(2, 1, QStringLiteral("18"));
    TypeIn(7, 1, QStringLiteral("30"));  // a runner of the Double alone
    // A payoff below the least is refused, its box as it was.
    driver.EnterPayoff(QStringLiteral("txtRaceLeg2WinPay"), QStringLiteral("2.05"));
    QVERIFY2(Note().startsWith(QStringLiteral("Leg 2's payoff not taken: ")), qPrintable(Note()));
    QCOMPARE(driver.Text(QStringLiteral("txtRaceLeg2WinPay")), QString());  // not entered
    // A list without a heading: the chosen pool's will pays, the Double's kept.
    Paste(QStringLiteral("1 $640.20\n2 $1,210.00\n5 $88.00\n"));
    // The runners counted are the pool's, not every pool's.
    QVERIFY2(Note().startsWith(
                 QLatin1String("Pasted a list of the Pick-4 at $1 Pick-4: will pays of 3 runners")),
             qPrintable(Note()));
    QCOMPARE(Cell(1, 3), QStringLiteral("$640.20"));
    QCOMPARE(Cell(2, 3), QStringLiteral("$1210.00"));
    QCOMPARE(Cell(5, 3), QStringLiteral("$88.00"));
    QCOMPARE(Cell(2, 1), QStringLiteral("$18.00"));
    // The chosen pool removed: its column and the payoffs only it needed go.
    driver.Click(QStringLiteral("cmdRacePool"));
    QCOMPARE(Headers(),
             QStringList({"#", "$2 Double", "Odds", "Chance", "Fair odds", "Board", "Edge"}));
    QVERIFY(!driver.Get(QStringLiteral("txtRaceLeg2WinPay"))->isVisible());
}

void RaceTabTest::onePoolListGivingNothingIsRefused_data() {
    QTest::addColumn<QString>("wager");  // the pool chosen
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");  // part of the note
    QTest::newRow("words, the Double chosen") << "Daily Double"
                                              << "hello world"
                                              << "no will pay in the text; left out line 1";
    QTest::newRow("words, the Pick-3 chosen") << "Pick-3"
                                              << "hello world\nnothing here\n"
                                              << "no will pay in the text; left out line 1";
    QTest::newRow("a Double's grid, after two winners") << "Daily Double"
                                                        << "1-1 $24.60\n2-2 $8.20\n"
                                                        << "follow more than one winner";
    QTest::newRow("a Pick-4's words, a pool not in the race") << "Pick-4"
                                                              << "Pick 4 will pays\nnot yet\n"
                                                              << "Nothing pasted: ";
}

void RaceTabTest::onePoolListGivingNothingIsRefused() {
    QFETCH(QString, wager);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    Standing before;
    TwoPoolsChoosing(wager, before);
    if (QTest::currentTestFailed()) return;
    Paste(text);
    // Refused whole with the reader's reason: no pool emptied, no step.
    QVERIFY2(Note().startsWith(QLatin1String("Nothing pasted: ")), qPrintable(Note()));
    QVERIFY2(Note().contains(reason), qPrintable(Note()));
    QCOMPARE(Captions(), before.captions);
    QCOMPARE(before.history->count(), before.steps);
}

void RaceTabTest::onePoolListScratchingAPricedRunnerIsRefused_data() {
    QTest::addColumn<QString>("wager");  // the pool chosen
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");  // the whole note of a refusal; the start of one taken
    QTest::addColumn<bool>("taken");
    // kTwoPools: runners 1, 2, 4 and 9 priced in both pools, 5 in the Double alone, 3 scratched.
    QTest::newRow("a pool not in the race, a runner priced in both")
        << "Pick-4"
        << "2 SCR\n6 $40.00\n"
        << "Nothing pasted: runner 2 is scratched in the list but has a will pay in the Daily "
           "Double and the Pick-3."
        << false;
    QTest::newRow("the pool's own will pays replaced, the Double's kept")
        << "Pick-3"
        << "5 scr\n1 $100.00\n"
        << "Nothing pasted: runner 5 is scratched in the list but has a will pay in the Daily "
           "Double."
        << false;
    QTest::newRow("runners priced in the same pools, named together")
        << "Pick-3"
        << "2 SCR\n5 SCR\n9 SCR\n"
        << "Nothing pasted: runners 2, 5 and 9 are scratched in the list but have will pays in "
           "the Daily Double."
        << false;
    QTest::newRow("runners priced in other pools, each with its own")
        << "Pick-4"
        << "1 SCR\n5 SCR\n7 $60.00\n"
        << "Nothing pasted: runner 1 is scratched in the list but has a will pay in the Daily "
           "Double and the Pick-3; runner 5 is scratched in the list but has a will pay in the "
           "Daily Double."
        << false;
    QTest::newRow("scratches of runners priced nowhere else, taken")
        << "Pick-3"
        << "3 SCR\n5 $60.00\n6 SCR\n"
        << "Pasted a list of the Pick-3 at $1 Pick-3: will pays of 1 runner, 2 scratched" << true;
}

void RaceTabTest::onePoolListScratchingAPricedRunnerIsRefused() {
    QFETCH(QString, wager);
    QFETCH(QString, text);
    QFETCH(QString, note);
    QFETCH(bool, taken);
    Standing before;
    TwoPoolsChoosing(wager, before);
    if (QTest::currentTestFailed()) return;
    Paste(text);
    if (taken) {
        QVERIFY2(Note().startsWith(note), qPrintable(Note()));
        QCOMPARE(before.history->count(), before.steps + 1);
        return;
    }
    // Refused whole: the race holds no scratched runner with a will pay, and no step is added.
    QCOMPARE(Note(), note);
    QCOMPARE(Captions(), before.captions);
    QCOMPARE(before.history->count(), before.steps);
}

void RaceTabTest::willPayToARaceScratch_data() {
    QTest::addColumn<QString>("wager");  // the pool chosen for a list; empty where typed
    QTest::addColumn<QString>("text");   // the list pasted, or the will pay typed
    QTest::addColumn<int>("column");     // the cell typed into: runner 2's will pay in a pool
    QTest::addColumn<QString>("note");   // the whole note
    // kScratchedInThree; the page's Race tab says the same (race.test.mjs).
    QTest::newRow("a list's will pay to a runner the race scratches")
        << "Pick-3"
        << "1 $60\n2 $50\n"
        << 0
        << "Nothing pasted: runner 2 has a will pay in the list but is scratched in the Daily "
           "Double and the Pick-4.";
    QTest::newRow("two runners, named together")
        << "Pick-4"
        << "2 $500\n4 $700\n"
        << 0
        << "Nothing pasted: runners 2 and 4 have will pays in the list but are scratched in the "
           "Daily Double and the Pick-3.";
    QTest::newRow("a scratch against a will pay and a will pay against a scratch")
        << "Pick-3"
        << "1 SCR\n2 $50\n"
        << 0
        << "Nothing pasted: runner 1 is scratched in the list but has a will pay in the Daily "
           "Double and the Pick-4; runner 2 has a will pay in the list but is scratched in the "
           "Daily Double and the Pick-4.";
    // Taken off in every pool, the one typed in among them.
    QTest::newRow("typed in the Pick-4: it runs, every pool named")
        << ""
        << "500" << 5
        << "Runner 2 runs again: its scratch is taken off in the Daily Double, the Pick-3 and "
           "the Pick-4.";
    QTest::newRow("typed in the Double: it runs, every pool named")
        << ""
        << "30" << 1
        << "Runner 2 runs again: its scratch is taken off in the Daily Double, the Pick-3 and "
           "the Pick-4.";
}

void RaceTabTest::willPayToARaceScratch() {
    QFETCH(QString, wager);
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, note);
    ShowRace();
    Paste(QString::fromUtf8(kScratchedInThree));
    QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen of 3 pools")), qPrintable(Note()));
    QVERIFY2(Headers().value(5) == QLatin1String("$.50 Pick-4"), qPrintable(Headers().join('|')));
    for (const int c : {1, 3, 5}) QCOMPARE(Cell(2, c), QStringLiteral("SCR"));
    auto* history = driver.window().findChild<QUndoStack*>();
    QVERIFY(history != nullptr);
    const int steps = history->count();
    const QStringList before = Captions();
    if (!wager.isEmpty()) {
        Choose(QStringLiteral("cboRaceWager"), wager);
        Paste(text);
        // Refused whole: every scratch and will pay as it was, and no step added.
        QCOMPARE(Note(), note);
        QCOMPARE(Captions(), before);
        QCOMPARE(history->count(), steps);
        return;
    }
    // The bettor's own act: the runner runs in every pool, and the note says so.
    TypeIn(2, column, text);
    QCOMPARE(Note(), note);
    QCOMPARE(history->count(), steps + 1);
    for (const int c : {1, 3, 5}) {
        if (c != column) QCOMPARE(Cell(2, c), QStringLiteral("-"));
    }
    QVERIFY2(Cell(2, column).startsWith(QLatin1Char('$')), qPrintable(Cell(2, column)));
    for (const int c : {1, 3, 5}) QCOMPARE(Cell(4, c), QStringLiteral("SCR"));  // 4 still out
    // Undone, the scratch is back in every pool.
    history->undo();
    QCOMPARE(Captions(), before);
}

void RaceTabTest::scratchTypedByHand_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("runner");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("cells");  // the runner's will pays after; none: refused
    const QString two = QString::fromUtf8(kTwoPools);
    QTest::newRow("priced in the pool typed in alone")
        << two << 5 << 1 << "SCR"
        << "Runner 5 is scratched in the Daily Double and the Pick-3." << QStringList{"SCR", "SCR"};
    QTest::newRow("priced in no pool, any case")
        << two << 6 << 3 << " scr "
        << "Runner 6 is scratched in the Daily Double and the Pick-3." << QStringList{"SCR", "SCR"};
    QTest::newRow("priced in the other pool: refused")
        << two << 1 << 1 << "SCR"
        << "Runner 1 not scratched: it has a will pay in the Pick-3; clear it first."
        << QStringList{};
    QTest::newRow("priced in two other pools: refused")
        << QString::fromUtf8(kScratchedInThree) << 3 << 5 << "Scratched"
        << "Runner 3 not scratched: it has will pays in the Daily Double and the Pick-3; clear "
           "them first."
        << QStringList{};
    QTest::newRow("a dash: no will pay, no scratch") << two << 5 << 1 << "-"
                                                     << "" << QStringList{"-", "-"};
    QTest::newRow("a dash over a scratch: it stays, said")
        << two << 3 << 1 << "-"
        << "Runner 3 stays scratched: a will pay typed in its cell takes the scratch off."
        << QStringList{};
}

// A late scratch typed in a cell: the runner scratched in the race, as a screen's "SCR" does,
// one step, with a note; refused, nothing changed, while another pool prices it.
void RaceTabTest::scratchTypedByHand() {
    QFETCH(QString, screen);
    QFETCH(int, runner);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, note);
    QFETCH(QStringList, cells);
    ShowRace();
    Paste(screen);
    QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen")), qPrintable(Note()));
    if (typed != QLatin1String("-")) {
        QVERIFY2(Cell(runner, column) != QLatin1String("SCR"), "the runner is not scratched yet");
    }
    auto* history = driver.window().findChild<QUndoStack*>();
    QVERIFY(history != nullptr);
    const int steps = history->count();
    const QStringList before = Captions();
    TypeIn(runner, column, typed);
    QCOMPARE(Note(), note);
    if (cells.isEmpty()) {
        QCOMPARE(Captions(), before);
        QCOMPARE(history->count(), steps);
        return;
    }
    QCOMPARE(history->count(), steps + 1);
    QStringList shown;
    for (int c = 1; c < 1 + 2 * static_cast<int>(cells.size()); c += 2) shown << Cell(runner, c);
    QCOMPARE(shown, cells);
    // A scratched runner has no chance in the consensus; one undo puts it back as it was.
    if (cells.front() == QLatin1String("SCR")) {
        QCOMPARE(Cell(runner, 1 + 2 * static_cast<int>(cells.size())), QStringLiteral("-"));
    }
    history->undo();
    QCOMPARE(Captions(), before);
}

void RaceTabTest::winnersListGoesIntoTheChosenPool_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<int>("column");  // the pool's will pay
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");  // runners 1 to 7
    QTest::newRow("a Double's will-pay screen")
        << "Daily Double" << 1 << "1-1 $24.60\n1-2 $8.20\n1-4 $11.40\n"
        << QStringList{"$25.00", "$8.00", "SCR", "$11.00", "-", "-", "-"};  // 3 stays out
    QTest::newRow("a Pick-3's will-pay screen")
        << "Pick-3" << 3 << "3-1-5 $120\n3-1-6 $80.40\n3-1-7 $1,410.20\n"
        << QStringList{"-", "-", "SCR", "-", "$120.00", "$80.40", "$1410.20"};
}

void RaceTabTest::winnersListGoesIntoTheChosenPool() {
    QFETCH(QString, wager);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("10"));
    Paste(QString::fromUtf8(kTwoPools));
    Choose(QStringLiteral("cboRaceWager"), wager);
    Paste(text);
    QVERIFY2(Note().startsWith(QStringLiteral("Pasted a list of the %1").arg(wager)),
             qPrintable(Note()));
    QVERIFY2(!Note().contains(QLatin1String("left out")), qPrintable(Note()));
    QStringList cells;
    for (int r = 1; r <= 7; ++r) cells << Cell(r, column);
    QCOMPARE(cells, shown);
}

void RaceTabTest::poolOutOfTheConsensusIsCountedBackIn() {
    ShowRace();
    Paste(QStringLiteral("#\t$2 DBL\t$1 PK3\n1\t$20\t$60\n2\t$40\t$9O\n3\t$80\t$200\n"));
    QVERIFY2(Note().contains(QLatin1String("the Pick-3 is left out of the consensus")),
             qPrintable(Note()));
    EnterPayoffs({QStringLiteral("5.60"), QStringLiteral("8.40")});
    TypeIn(2, 3, QStringLiteral("90"));
    // Typing the missing will pay does not count the pool in: the reader cannot know the
    // value is the row it did not read. The totals keep saying so.
    const QString totals = driver.Text(QStringLiteral("lblRaceTotals"));
    QVERIFY2(totals.contains(QLatin1String("$1 Pick-3")) &&
                 totals.contains(QLatin1String("not in the consensus")),
             qPrintable(totals));
    const QStringList out = Captions();
    auto* history = driver.window().findChild<QUndoStack*>();
    const int steps = history->count();

    // The table's context menu, opened with the menu key, offers the pool that is out only.
    Table()->setFocus(Qt::TabFocusReason);
    // The menu runs its own loop: what it offers is read, and its entry taken with the keys,
    // from within it. The entry's place among those the keys reach, or -1.
    const auto menuOffers = [this](const QString& entry, Qt::Key key = Qt::Key_Menu,
                                   Qt::KeyboardModifiers modifiers = {}) {
        int found = -1;
        QTimer::singleShot(0, Table(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            QStringList shown;
            for (QAction* action : menu->actions()) {
                // The keys pass over what is hidden, a separator, or disabled.
                if (action->isVisible() && !action->isSeparator() && action->isEnabled()) {
                    shown << action->text();
                }
            }
            const auto at = shown.indexOf(entry);
            if (at < 0 ||
                shown.contains(QStringLiteral("Count the Daily Double in the consensus"))) {
                menu->close();
                return;
            }
            // Down to the entry, then Enter, as from the keyboard.
            for (qsizetype i = 0; i <= at; ++i) QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() == nullptr || menu->activeAction()->text() != entry) {
                menu->close();
                return;
            }
            found = static_cast<int>(at);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(Table(), key, modifiers);
        // The offscreen platform gives the window back no activation when the menu closes.
        QWidget* window = &driver.window();
        const bool back = QTest::qWaitFor([window] {
            window->activateWindow();
            return QApplication::activeWindow() == window;
        });
        return back ? found : -2;
    };
    QVERIFY(menuOffers(QStringLiteral("Count the Pick-3 in the consensus")) >= 0);
    QCOMPARE(Note(), QStringLiteral("The Pick-3 counts in the consensus again, with its will pays "
                                    "as they stand."));
    QCOMPARE(history->count(), steps + 1);
    QVERIFY2(!driver.Text(QStringLiteral("lblRaceTotals")).contains(QLatin1String("not in the")),
             qPrintable(driver.Text(QStringLiteral("lblRaceTotals"))));
    // The table now is the command line's for its copy: both pools in the consensus.
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QList<QStringList> rows;
    for (const QString& line : copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        rows << line.split(QLatin1Char('\t'));
    }
    QCOMPARE(CommandLine(copied, 14, QString()), rows);
    QVERIFY(Captions() != out);
    // Once whole, the pool is offered no more; one undo puts it out again.
    Table()->setFocus(Qt::TabFocusReason);
    QCOMPARE(menuOffers(QStringLiteral("Count the Pick-3 in the consensus")), -1);
    QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Captions(), out);
    QVERIFY2(Note().startsWith(QLatin1String("Undone: Race, the Pick-3 counted in the consensus")),
             qPrintable(Note()));
    // Shift+F10 opens the menu too.
    Table()->setFocus(Qt::TabFocusReason);
    QVERIFY(menuOffers(QStringLiteral("Count the Pick-3 in the consensus"), Qt::Key_F10,
                       Qt::ShiftModifier) >= 0);
    QVERIFY2(!driver.Text(QStringLiteral("lblRaceTotals")).contains(QLatin1String("not in the")),
             qPrintable(driver.Text(QStringLiteral("lblRaceTotals"))));
}

void RaceTabTest::longNoteIsReadWhole_data() {
    QTest::addColumn<bool>("compared");  // "compare with the win board" ticked: a taller window
    QTest::newRow("board unticked") << false;
    QTest::newRow("board ticked") << true;
}

void RaceTabTest::longNoteIsReadWhole() {
    QFETCH(bool, compared);
    ShowRace();
    if (compared) driver.Click(QStringLiteral("chkBoardOdds"));
    // Three pools, a runner scratched in one and priced in two, an amount mistyped: a note of
    // several lines.
    Paste(
        QStringLiteral("#\t$2 DBL\t$1 PK3\t$.50 PK4\n"
                       "1\t$24.60\t$120.50\t$1,410.20\n"
                       "1A\t$24.60\t$120.50\t$1,410.20\n"
                       "2\tSCR\t$45.10\t$600.00\n"
                       "3\t$11.40\t$4O.10\t$980.00\n"
                       "4\t$8.20\t$30.60\t$402.00\n"
                       "5\t$40.00\t$210.00\t$2,900.00\n"));
    QVERIFY2(Note().contains(QLatin1String("\"$4O.10\" is not an amount")), qPrintable(Note()));
    auto* area = driver.Get<QScrollArea>(QStringLiteral("scrRaceNote"));
    auto* note = driver.Get<QLabel>(QStringLiteral("lblRaceNote"));
    // The note's area lies above the window's check boxes, clear of them.
    QWidget* box = driver.Get(QStringLiteral("chkTextOdds"));
    const QRect areaAt(area->mapTo(&driver.window(), QPoint(0, 0)), area->size());
    const QRect boxAt(box->mapTo(&driver.window(), QPoint(0, 0)), box->size());
    QVERIFY2(areaAt.bottom() < boxAt.top(),
             qPrintable(
                 QStringLiteral("note to %1, box from %2").arg(areaAt.bottom()).arg(boxAt.top())));
    // Its text is taller than its room at this font: else the row proves nothing.
    QVERIFY(QTest::qWaitFor([&] { return note->height() >= note->heightForWidth(note->width()); }));
    QVERIFY2(
        note->height() > area->viewport()->height(),
        qPrintable(QStringLiteral("%1 in %2").arg(note->height()).arg(area->viewport()->height())));
    // The keys scroll the note to its last line: nothing of it is cut.
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_PageDown);
    const QPoint bottom = note->mapTo(area->viewport(), QPoint(0, note->height() - 1));
    QVERIFY2(area->viewport()->rect().contains(bottom),
             qPrintable(QStringLiteral("last line at %1 of %2")
                            .arg(bottom.y())
                            .arg(area->viewport()->height())));
}

void RaceTabTest::pasteNoteSaysWhatIsKept_data() {
    QTest::addColumn<QString>("first");  // pasted before; empty for none
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("said");  // part of the note
    QTest::newRow("a screen without a board after one with it")
        << QString::fromUtf8(kFivePools).replace(QLatin1String("16\t"), QLatin1String("14\t"))
        << QString::fromUtf8(kTwoPools) << "; the board odds of 5 runners are kept from before";
    QTest::newRow("a jackpot's column")
        << ""
        << "#\t$1 DBL\t$.20 Pick 6 Jackpot\n1\t$24.60\t$88,000.00\n2\t$11.40\t$41,000.00\n"
        << "line 1 (the \"$.20 Pick 6 Jackpot\" column is a jackpot or carryover, read past";
    QTest::newRow("a carryover's column and a title")
        << ""
        << "Race 9  Will Pays\n#\t$2 DBL\tCarryover\n1\t$24.60\t$250,000\n2\t$11.40\t$250,000\n"
        << "line 2 (the \"Carryover\" column is a jackpot or carryover, read past";
}

void RaceTabTest::pasteNoteSaysWhatIsKept() {
    QFETCH(QString, first);
    QFETCH(QString, screen);
    QFETCH(QString, said);
    ShowRace();
    if (!first.isEmpty()) {
        Paste(first);
        QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen")), qPrintable(Note()));
        QVERIFY2(!Note().contains(QLatin1String("kept from before")), qPrintable(Note()));
    }
    Paste(screen);
    QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen")), qPrintable(Note()));
    QVERIFY2(Note().contains(said), qPrintable(Note()));
    // What the command line says of the same text, the window says too.
    std::istringstream in(screen.toStdString());
    std::ostringstream out, err;
    tallyrun::cli::RunOdds({"--screen", "-", "--field", "14", "--legs", "2.10,2.10,2.10,2.10,2.10"},
                           in, out, err);
    for (const QString& line : QString::fromStdString(err.str()).split(QLatin1Char('\n'))) {
        if (!line.contains(QLatin1String("read past"))) continue;
        const QString why = line.mid(line.indexOf(QLatin1String(": ")) + 2);
        QVERIFY2(Note().contains(why), qPrintable(why));
    }
}

QString BoardText(int from, int to, bool table);

void RaceTabTest::smallerFieldSaysWhatItHides() {
    ShowRace();
    QGuiApplication::clipboard()->setText(BoardText(1, 14, false));
    Table()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    TypeIn(2, 1, QStringLiteral("12"));
    const QString board14 = Cell(14, 5);
    QVERIFY(board14 != QLatin1String("-"));
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("7"));
    QCOMPARE(Note(), QStringLiteral("The board odds of runners 8 to 14 past the field of 7 are not "
                                    "shown; a larger field shows them again."));
    // The field's steps are one, undone to the field it came from.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Note(), QStringLiteral("Undone: Race, field of 7; the field is 14 again."));
    QCOMPARE(Model()->rowCount(), 14);
    QCOMPARE(Cell(14, 5), board14);
}

void RaceTabTest::deleteClearsACell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a will pay") << 1 << "24.60";
    QTest::newRow("board odds") << 5 << "9-2";
}

void RaceTabTest::deleteClearsACell() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    ShowRace();
    TypeIn(3, 1, QStringLiteral("30"));
    TypeIn(5, 1, QStringLiteral("12"));
    const QStringList before = Captions();
    TypeIn(5, column, typed);
    QVERIFY(Cell(5, column) != QLatin1String("-"));
    auto* history = driver.window().findChild<QUndoStack*>();
    const int steps = history->count();
    QTest::keyClick(Table(), Qt::Key_Delete);
    QCOMPARE(Cell(5, column), QStringLiteral("-"));
    QCOMPARE(history->count(), steps + 1);
    QCOMPARE(QApplication::focusWidget(), Table());  // no cell opened
    QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(5, column), column == 1 ? QStringLiteral("$25.00") : typed);
    QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Captions(), before);
}

void RaceTabTest::poolWithoutItsPayoffsShowsNoOdds() {
    ShowRace();
    TypeIn(1, 1, QStringLiteral("12"));
    TypeIn(2, 1, QStringLiteral("30"));
    EnterPayoffs({QStringLiteral("8.40")});
    Choose(QStringLiteral("cboRaceWager"), QStringLiteral("Pick-4"));
    driver.Click(QStringLiteral("cmdRacePool"));
    Paste(QStringLiteral("1 $400.00\n2 $820.50\n3 $1,640.00\n"));
    QVERIFY2(Note().startsWith(QLatin1String("Pasted a list of the Pick-4")), qPrintable(Note()));
    // The new boxes are empty: the Pick-4 shows no odds, and says why; the Double, whose
    // payoff is entered, its own; the consensus, from the will pays alone, shows.
    QCOMPARE(driver.Text(QStringLiteral("txtRaceLeg1WinPay")), QString());
    QCOMPARE(driver.Text(QStringLiteral("txtRaceLeg2WinPay")), QString());
    const auto noOdds = [this](const QString& given) {
        const QString totals = driver.Text(QStringLiteral("lblRaceTotals"));
        return totals.endsWith(
            QStringLiteral("; no odds: the Pick-4 needs the payoffs of 3 earlier races, and %1.")
                .arg(given)
                .chopped(1));
    };
    QVERIFY2(noOdds(QStringLiteral("1 is given")),
             qPrintable(driver.Text(QStringLiteral("lblRaceTotals"))));
    for (int r = 1; r <= 3; ++r) QCOMPARE(Cell(r, 4), QStringLiteral("-"));
    QVERIFY(Cell(1, 2) != QLatin1String("-"));
    QVERIFY(Cell(1, 5) != QLatin1String("-"));
    const QString chance = Cell(1, 5);
    // No copy of a race that is not whole.
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Note(), QStringLiteral("Not copied: the Pick-4 needs the payoffs of 3 earlier races, "
                                    "and 1 is given."));
    driver.EnterPayoff(QStringLiteral("txtRaceLeg1WinPay"), QStringLiteral("5.60"));
    QVERIFY2(noOdds(QStringLiteral("2 are given")),
             qPrintable(driver.Text(QStringLiteral("lblRaceTotals"))));
    QCOMPARE(Cell(1, 4), QStringLiteral("-"));
    driver.EnterPayoff(QStringLiteral("txtRaceLeg2WinPay"), QStringLiteral("12.40"));
    // Every payoff entered: the odds, the command line's for the copy.
    QVERIFY(!driver.Text(QStringLiteral("lblRaceTotals")).contains(QLatin1String("no odds")));
    QVERIFY(Cell(1, 4) != QLatin1String("-"));
    QCOMPARE(Cell(1, 5), chance);
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QList<QStringList> rows;
    for (const QString& line : copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        rows << line.split(QLatin1Char('\t'));
    }
    QCOMPARE(CommandLine(copied, 14, QString()), rows);
    // Undone, the box is empty again and the odds go.
    QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(driver.Text(QStringLiteral("txtRaceLeg2WinPay")), QString());
    QCOMPARE(Cell(1, 4), QStringLiteral("-"));
}

void RaceTabTest::runnerStaysInViewScrolledSideways() {
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("16"));
    Paste(QString::fromUtf8(kFivePools));
    QTableView* table = Table();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(Model()->index(6, 1));
    QTest::keyClick(table, Qt::Key_End);  // to the row's last column, the edge
    QCOMPARE(table->currentIndex(), Model()->index(6, Model()->columnCount() - 1));
    // The table scrolled sideways, its first pool out of view: else this proves nothing.
    QVERIFY(table->horizontalScrollBar()->value() > 0);
    QVERIFY(!table->viewport()->rect().intersects(table->visualRect(Model()->index(6, 1))));
    // The runner's number, the rows' header, is still beside the row, in its colours, heard.
    QHeaderView* rows = table->verticalHeader();
    QVERIFY(rows->isVisible() && rows->width() > 0);
    const int y = table->visualRect(table->currentIndex()).center().y();
    QCOMPARE(rows->logicalIndexAt(y), 6);
    QCOMPARE(Model()->headerData(6, Qt::Vertical).toString(), QStringLiteral("7"));
    QCOMPARE(Model()->headerData(6, Qt::Vertical, Qt::BackgroundRole),
             Model()->index(6, 0).data(Qt::BackgroundRole));
    QCOMPARE(Model()->headerData(6, Qt::Vertical, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Race, runner 7"));
    QVERIFY(table->isColumnHidden(0));  // not shown twice
}

void RaceTabTest::aListTitledByAnotherWagerChangesNothing_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("named");
    QTest::newRow("Pick-4") << QStringLiteral("Pick 4 $.50") << QStringLiteral("the Pick-4");
    QTest::newRow("Pick-3") << QStringLiteral("Pick 3 ($1)") << QStringLiteral("the Pick-3");
}

// A one-pool list titled by another wager than the chosen pool's is no list of it: nothing
// changes, and the note names both.
void RaceTabTest::aListTitledByAnotherWagerChangesNothing() {
    QFETCH(QString, title);
    QFETCH(QString, named);
    ShowRace();
    TypeIn(1, 1, QStringLiteral("18"));
    TypeIn(3, 1, QStringLiteral("40"));
    const QStringList before = Captions();
    Paste(title + QStringLiteral("\n1 $24.60\n2 $8.20\n"));
    QVERIFY2(Note().startsWith(QLatin1String("Nothing pasted: ")), qPrintable(Note()));
    QVERIFY2(Note().contains(
                 QStringLiteral("the list's heading names %1, not the Daily Double").arg(named)),
             qPrintable(Note()));
    QCOMPARE(Captions(), before);
}

void RaceTabTest::pasteNoteTellsWhatWasLeftOut() {
    ShowRace();
    // A will pay below the least and a coupled entry that disagrees: each row left out, named.
    Paste(
        QStringLiteral("#\t$1 DBL\t$.50 PK4\n"
                       "1\t$14.20\t$310.00\n"
                       "2\t$2.50\t$90.40\n"
                       "3\t$41.00\t$1,200.00\n"
                       "3A\t$44.00\t$1,200.00\n"));
    QVERIFY2(Note().startsWith(QStringLiteral("Pasted a screen of 2 pools (the Daily Double at $1 "
                                              "Double, the Pick-4 at $.50 Pick-4)")),
             qPrintable(Note()));
    QVERIFY2(Note().contains(QStringLiteral("left out line 3")), qPrintable(Note()));
    // The Double misses runner 2's row and runner 3's: it counts in no consensus; the Pick-4,
    // whole, is the consensus alone.
    QVERIFY2(Note().contains(QStringLiteral("the Daily Double is left out of the consensus")),
             qPrintable(Note()));
    QVERIFY2(!Note().contains(QStringLiteral("the Pick-4 is left out")), qPrintable(Note()));
    QVERIFY2(Note().contains(QStringLiteral("line 5")), qPrintable(Note()));
    QCOMPARE(Headers().mid(1, 4), QStringList({"$1 Double", "Odds", "$.50 Pick-4", "Odds"}));
    QCOMPARE(Cell(1, 1), QStringLiteral("$14.00"));  // the Double's to the dollar
    QCOMPARE(Cell(1, 3), QStringLiteral("$310.00"));
}

void RaceTabTest::boardPasteIsTheSharedBoard() {
    ShowRace();
    TypeIn(1, 1, QStringLiteral("12"));
    TypeIn(2, 1, QStringLiteral("30"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1 5-2\n2 8-1\n"));
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(Note().startsWith(QStringLiteral("Pasted the board odds of 2 runners")),
             qPrintable(Note()));
    QCOMPARE(Cell(1, 5), QStringLiteral("5-2"));
    QCOMPARE(Cell(2, 5), QStringLiteral("8-1"));
    // Shares of 1/12 and 1/30: 5/7 and 2/7, so edges of 5/7 x 3.5 - 1 and 2/7 x 9 - 1.
    QCOMPARE(Cell(1, 6), QStringLiteral("+150%"));
    QCOMPARE(Cell(2, 6), QStringLiteral("+157%"));
    QCOMPARE(driver.window().board()[1]->caption, std::string("5-2"));
    // The Double's tab shows the same board, and a change there is seen here.
    driver.SelectTab(0);
    driver.Click(QStringLiteral("chkBoardOdds"));
    QCOMPARE(driver.Text(WindowDriver::Name("lbl", kDD, "BoardOdds", 2)), QStringLiteral("8-1"));
    driver.Click(WindowDriver::Name("lbl", kDD, "BoardOdds", 2));
    driver.Type(QStringLiteral("3-1"));
    driver.Key(Qt::Key_Return);
    driver.SelectTab(kRaceTab);
    QCOMPARE(Cell(2, 5), QStringLiteral("3-1"));
}

// Board odds of runners `from` to `to`, a line each ("17 9-2"), or as a table with an Odds column.
QString BoardText(int from, int to, bool table) {
    static const char* const kOdds[] = {"5-2", "8-1", "3-1", "12-1", "9-2", "20-1", "7-2", "6-1"};
    QString text = table ? QStringLiteral("#\tHorse\tOdds\n") : QString();
    for (int r = from; r <= to; ++r) {
        const QString odds = QString::fromLatin1(kOdds[r % 8]);
        text += table ? QStringLiteral("%1\tRunner %1\t%2\n").arg(r).arg(odds)
                      : QStringLiteral("%1 %2\n").arg(r).arg(odds);
    }
    return text;
}

void RaceTabTest::boardPasteToTheField_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("leftOut");  // part of the note; empty where nothing is left out
    QTest::newRow("field of 14, a line a runner") << 14 << BoardText(1, 14, false) << 14 << "";
    QTest::newRow("field of 20, a line a runner") << 20 << BoardText(1, 20, false) << 20 << "";
    QTest::newRow("field of 20, runner 22 past it")
        << 20 << BoardText(1, 20, false) + BoardText(22, 22, false) << 20 << "left out line 21";
    QTest::newRow("field of 24, a table") << 24 << BoardText(1, 24, true) << 24 << "";
}

void RaceTabTest::boardPasteToTheField() {
    QFETCH(int, field);
    QFETCH(QString, board);
    QFETCH(int, taken);
    QFETCH(QString, leftOut);
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QString::number(field));
    QString screen = QStringLiteral("#\t$2 DBL\n");
    for (int r = 1; r <= field; ++r)
        screen += QStringLiteral("%1\t$%2.00\n").arg(r).arg(10 + 3 * r);
    Paste(screen);
    QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen")), qPrintable(Note()));
    EnterPayoffs({QStringLiteral("6.20")});
    QGuiApplication::clipboard()->setText(board);
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(Note().startsWith(QStringLiteral("Pasted the board odds of %1 runners").arg(taken)),
             qPrintable(Note()));
    QVERIFY2(leftOut.isEmpty() != Note().contains(QLatin1String("left out")), qPrintable(Note()));
    if (!leftOut.isEmpty()) QVERIFY2(Note().contains(leftOut), qPrintable(Note()));
    QCOMPARE(Headers().at(5), QStringLiteral("Board"));
    QCOMPARE(Model()->rowCount(), field);
    for (int r = 1; r <= field; ++r) {
        QVERIFY2(Cell(r, 5) != QLatin1String("-"), qPrintable(QStringLiteral("runner %1").arg(r)));
        QVERIFY2(board.contains(QStringLiteral("%1 %2\n").arg(r).arg(Cell(r, 5))) ||
                     board.contains(QStringLiteral("Runner %1\t%2\n").arg(r).arg(Cell(r, 5))),
                 qPrintable(QStringLiteral("runner %1 shows %2").arg(r).arg(Cell(r, 5))));
    }
    // The same board read by the command line's race: its table is the tab's copy.
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(board.toUtf8());
    file.close();
    const std::vector<std::string> args{
        "--screen", "-",    "--field", std::to_string(field),
        "--legs",   "6.20", "--board", file.fileName().toStdString(),
        "--format", "tsv"};
    std::istringstream in(screen.toStdString());
    std::ostringstream out, err;
    QCOMPARE(tallyrun::cli::RunOdds(args, in, out, err), leftOut.isEmpty() ? 0 : 1);
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(out.str()));
}

void RaceTabTest::undoRedoAmongTheTabs() {
    // The Race tab's captions after each step, and the tab each step was made on.
    QList<QStringList> seen;
    QList<int> tabs;
    auto* strip = driver.Get<QTabWidget>(QStringLiteral("TabStrip1"));
    const auto record = [&] {
        const int tab = strip->currentIndex();
        driver.SelectTab(kRaceTab);
        seen << Captions();
        tabs << tab;
        driver.SelectTab(tab);
    };
    ShowRace();
    record();
    TypeIn(3, 1, QStringLiteral("21.40"));
    record();
    TypeIn(3, 5, QStringLiteral("9-2"));  // the shared board
    QCOMPARE(driver.window().board()[3]->caption, std::string("9-2"));
    record();
    driver.SelectTab(0);
    driver.EnterWillPay(kDD, 4, QStringLiteral("30"));  // a step of another tab
    record();
    driver.SelectTab(kRaceTab);
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("17"));  // three steps of the box: one
    record();
    Paste(QString::fromUtf8(kTwoPools));
    record();
    driver.EnterPayoff(QStringLiteral("txtRaceLeg1WinPay"), QStringLiteral("6.60"));
    record();
    driver.Click(QStringLiteral("cmdRacePool"));  // the Double's pool removed
    record();
    auto* history = driver.window().findChild<QUndoStack*>();
    QCOMPARE(history->count(), seen.size() - 1);
    // Each undo puts back the state before its step, on the tab the step was made on, shown.
    for (auto i = seen.size() - 1; i >= 1; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(strip->currentIndex(), tabs[i]);
        driver.SelectTab(kRaceTab);
        QCOMPARE(Captions(), seen[i - 1]);
        driver.SelectTab(tabs[i]);
    }
    QVERIFY(!history->canUndo());
    QVERIFY(!driver.window().board()[3].has_value());
    for (qsizetype i = 1; i < seen.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(strip->currentIndex(), tabs[i]);
        driver.SelectTab(kRaceTab);
        QCOMPARE(Captions(), seen[i]);
        driver.SelectTab(tabs[i]);
    }
    QVERIFY(!history->canRedo());
}

void RaceTabTest::copyReadsBackAsTheScreen() {
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("16"));
    Paste(QString::fromUtf8(kFivePools));
    EnterPayoffs({QStringLiteral("4.80"), QStringLiteral("12.60"), QStringLiteral("6.20"),
                  QStringLiteral("9.00"), QStringLiteral("5.40")});
    TypeIn(5, 1, QStringLiteral("44"));  // a runner of the Double alone
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied->hasHtml() && copied->html().contains(QLatin1String("<table")));
    const tallyrun::Expected<tallyrun::Screen> back =
        tallyrun::ReadScreen(copied->text().toStdString(), 16);
    QVERIFY2(back.has_value(), back.why().c_str());
    QVERIFY2(back->reported.empty(), tallyrun::SummarizeReported(back->reported).c_str());
    const tallyrun::Expected<tallyrun::Screen> pasted = tallyrun::ReadScreen(kFivePools, 16);
    QCOMPARE(back->pools.size(), pasted->pools.size());
    for (std::size_t p = 0; p < back->pools.size(); ++p) {
        QCOMPARE(back->pools[p].wager, pasted->pools[p].wager);
        QCOMPARE(back->pools[p].unit, pasted->pools[p].unit);
        tallyrun::FieldTable<tallyrun::Cents> expected = pasted->pools[p].willPays;
        if (p == 0) {  // the Double's, held to the dollar, halves to even
            for (tallyrun::Cents& cents : expected) {
                const tallyrun::Cents dollars = cents / 100;
                const tallyrun::Cents rest = cents % 100;
                cents = (dollars + (rest > 50 || (rest == 50 && dollars % 2 == 1) ? 1 : 0)) * 100;
            }
            expected[5] = 4400;
        }
        QVERIFY(back->pools[p].willPays == expected);
    }
    QVERIFY(back->board == pasted->board);
    // Pasted into a new window's Race tab, the copy shows every caption again.
    const QStringList shown = Captions();
    const QString text = copied->text();
    driver.Stop();
    driver.Start();
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("16"));
    Paste(text);
    QVERIFY2(Note().startsWith(QLatin1String("Pasted a screen of 5 pools")), qPrintable(Note()));
    // The payoffs come back from the copy's heading, untyped.
    QCOMPARE(Captions(), shown);
}

void RaceTabTest::copyBringsThePayoffs_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("payoffs");  // oldest first
    QTest::newRow("two pools, 10 runners")
        << QString::fromUtf8(kTwoPools) << 10 << QStringList{"5.20", "8.40"};
    QTest::newRow("five pools and a board, 16 runners")
        << QString::fromUtf8(kFivePools) << 16
        << QStringList{"4.80", "12.60", "6.20", "9.00", "5.40"};
    QTest::newRow("one Pick-6 with the most payoffs, 8 runners")
        << QString::fromUtf8(kPickSix) << 8
        << QStringList{"3.20", "999999.99", "2.10", "7.60", "19.80"};
}

void RaceTabTest::copyBringsThePayoffs() {
    QFETCH(QString, screen);
    QFETCH(int, field);
    QFETCH(QStringList, payoffs);
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QString::number(field));
    Paste(screen);
    EnterPayoffs(payoffs);
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    const QStringList shown = Captions();
    // The command line reads the copy's payoffs without a leg option: the same table.
    QList<QStringList> rows;
    for (const QString& line : copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        rows << line.split(QLatin1Char('\t'));
    }
    QCOMPARE(CommandLine(copied, field, QString()), rows);
    // Other payoffs typed, then the copy pasted: its payoffs again, in one step undone.
    QStringList other;
    for (int i = 0; i < payoffs.size(); ++i) other << QStringLiteral("%1.50").arg(3 + i);
    EnterPayoffs(other);
    const QStringList typed = Captions();
    QVERIFY(typed != shown);
    Paste(copied);
    QVERIFY2(Note().contains(QStringLiteral("the earlier winners' payoffs ") +
                             payoffs.join(QLatin1Char(' '))),
             qPrintable(Note()));
    QCOMPARE(Captions(), shown);
    QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Captions(), typed);
    // In a new window, the copy pasted shows every caption, no payoff typed.
    driver.Stop();
    driver.Start();
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QString::number(field));
    Paste(copied);
    QCOMPARE(Captions(), shown);
}

void RaceTabTest::keyboardAndSpokenNames() {
    ShowRace();
    Choose(QStringLiteral("cboRaceWager"), QStringLiteral("Pick-4"));
    driver.Click(QStringLiteral("cmdRacePool"));
    EnterPayoffs({QStringLiteral("5.60"), QStringLiteral("12.40")});
    QTableView* table = Table();
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(Model()->index(0, 0));
    // Right three times to the Pick-4's will pay, down six times to runner 7.
    for (int i = 0; i < 3; ++i) QTest::keyClick(table, Qt::Key_Right);
    for (int i = 0; i < 6; ++i) QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentIndex(), Model()->index(6, 3));
    // Enter opens the cell; Escape leaves it as it was.
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor(
        [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
    driver.Type(QStringLiteral("777"));
    driver.Key(Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([table] { return QApplication::focusWidget() == table; }));
    QCOMPARE(Cell(7, 3), QStringLiteral("-"));
    // F2 opens it too; Enter takes it.
    QTest::keyClick(table, Qt::Key_F2);
    QVERIFY(QTest::qWaitFor(
        [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
    driver.Type(QStringLiteral("1,410.20"));
    driver.Key(Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([table] { return QApplication::focusWidget() == table; }));
    QCOMPARE(Cell(7, 3), QStringLiteral("$1410.20"));
    QCOMPARE(table->currentIndex(), Model()->index(6, 3));

    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(table);
    QVERIFY(heard != nullptr && heard->tableInterface() != nullptr);
    const auto name = [heard](int row, int column) {
        QAccessibleInterface* cell = heard->tableInterface()->cellAt(row, column);
        return cell != nullptr ? cell->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(6, 3), QStringLiteral("Race, runner 7, Pick-4 will pay $1,410.20"));
    QCOMPARE(name(6, 1), QStringLiteral("Race, runner 7, Daily Double will pay none"));
    QCOMPARE(name(6, 4), QStringLiteral("Race, runner 7, Pick-4 odds ") + Cell(7, 4));
    // A second runner in the pool, the board typed in: the edge an overlay, bold and said.
    TypeIn(2, 3, QStringLiteral("9000"));
    TypeIn(7, 7, QStringLiteral("5-1"));
    const QModelIndex edge = Model()->index(6, 8);
    QVERIFY2(edge.data().toString().startsWith(QLatin1Char('+')),
             qPrintable(edge.data().toString()));
    QVERIFY(edge.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(name(6, 8),
             QStringLiteral("Race, runner 7, edge %1, overlay").arg(edge.data().toString()));
    const QModelIndex under = Model()->index(0, 8);
    QVERIFY(!under.data(Qt::FontRole).isValid());
}

namespace {

// The times a widget is shown, each with the widget that had the focus then.
class ShownWatch final : public QObject {
public:
    explicit ShownWatch(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
    std::vector<QWidget*> focus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) focus.push_back(QApplication::focusWidget());
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void RaceTabTest::refusalTypedIsSaidAtOnce_data() {
    QTest::addColumn<int>("column");  // of the table with the Double alone
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");   // its start
    QTest::addColumn<QString>("taken");  // typed then in the same cell
    QTest::newRow("a will pay mistyped") << 1 << "abc"
                                         << "Runner 7's Daily Double will pay not taken: "
                                         << "50";
    QTest::newRow("a will pay below the least") << 1 << "2.50"
                                                << "Runner 7's Daily Double will pay not taken: "
                                                << "50";
    QTest::newRow("board odds mistyped") << 5 << "5-x"
                                         << "Runner 7's board odds not taken: "
                                         << "5-2";
}

// Qt 6.4 announces nothing of its own: a refusal is said as an alert come into view, and as the
// description of the cell focused. The offscreen platform sends no accessibility event (the
// AT-SPI test hears them): here the note is an alert shown afresh once the focus is back on the
// table, and the cell's description is the reason.
void RaceTabTest::refusalTypedIsSaidAtOnce() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, note);
    QFETCH(QString, taken);
    ShowRace();
    QCOMPARE(Model()->headerData(column, Qt::Horizontal).toString(),
             column == 1 ? QStringLiteral("$2 Double") : QStringLiteral("Board"));
    auto* shown = driver.Get<QLabel>(QStringLiteral("lblRaceNote"));
    QAccessibleInterface* heardNote = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(heardNote != nullptr);
    QCOMPARE(heardNote->role(), QAccessible::AlertMessage);
    auto* watch = new ShownWatch(shown);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    const auto description = [table, column] {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(6, column);
        return cell != nullptr ? cell->text(QAccessible::Description) : QStringLiteral("no cell");
    };

    TypeIn(7, column, typed);
    QVERIFY2(Note().startsWith(note), qPrintable(Note()));
    QVERIFY2(QTest::qWaitFor([&] { return !watch->focus.empty(); }), "the note not shown afresh");
    QCOMPARE(watch->focus, std::vector<QWidget*>{Table()});
    QVERIFY(shown->isVisible());
    QCOMPARE(heardNote->text(QAccessible::Name), Note());
    QCOMPARE(Table()->currentIndex(), Model()->index(6, column));
    QCOMPARE(description(), Note());

    // Taken next, the cell's description goes with the refusal, and nothing is shown afresh.
    watch->focus.clear();
    TypeIn(7, column, taken);
    QVERIFY2(!Note().contains(QLatin1String("not taken")), qPrintable(Note()));
    QCOMPARE(description(), QString());
    QApplication::processEvents();
    QCOMPARE(watch->focus, std::vector<QWidget*>{});
}

void RaceTabTest::payoffRefusalIsSaidAtOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    QTest::newRow("below the least")
        << "2.05"
        << "Leg 1's payoff not taken: \"2.05\" is below the least payoff, 2.10.";
    QTest::newRow("mistyped") << "8,40"
                              << "Leg 1's payoff not taken: \"8,40\" is mistyped.";
}

// A payoff box's refusal is said as a cell's: the note shown afresh with the focus on the box,
// and the box described with the reason until the next note.
void RaceTabTest::payoffRefusalIsSaidAtOnce() {
    QFETCH(QString, typed);
    QFETCH(QString, note);
    ShowRace();
    auto* box = driver.Get<QLineEdit>(QStringLiteral("txtRaceLeg1WinPay"));
    QVERIFY(box->isVisible());
    const QString own = box->accessibleDescription();
    auto* watch = new ShownWatch(driver.Get<QLabel>(QStringLiteral("lblRaceNote")));
    driver.EnterPayoff(box->objectName(), typed);
    QCOMPARE(Note(), note);
    QVERIFY2(QTest::qWaitFor([&] { return !watch->focus.empty(); }), "the note not shown afresh");
    QCOMPARE(watch->focus, std::vector<QWidget*>{box});
    QCOMPARE(box->accessibleDescription(), note);
    driver.EnterPayoff(box->objectName(), QStringLiteral("8.40"));
    QCOMPARE(Note(), QString());
    QCOMPARE(box->accessibleDescription(), own);
}

void RaceTabTest::tabKeyOrder() {
    ShowRace();
    Choose(QStringLiteral("cboRaceWager"), QStringLiteral("Pick-3"));
    driver.Click(QStringLiteral("cmdRacePool"));  // two payoff boxes
    const QStringList cycle{"TabStrip1",   "cboRaceField",      "cboRaceWager",      "cboRaceUnit",
                            "cmdRacePool", "txtRaceLeg1WinPay", "txtRaceLeg2WinPay", "tblRace",
                            "scrRaceNote", "chkTextOdds",       "chkBoardOdds",      "txtDonate",
                            "TabStrip1"};
    driver.Get<QTabWidget>(QStringLiteral("TabStrip1"))
        ->findChild<QTabBar*>()
        ->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        if (qobject_cast<QTabBar*>(focus) != nullptr) focus = focus->parentWidget();
        visited << focus->objectName();
        driver.Key(Qt::Key_Tab);
    }
    QCOMPARE(visited, cycle);
}

void RaceTabTest::contextMenuOffersTheActions() {
    ShowRace();
    TypeIn(4, 1, QStringLiteral("16.80"));
    QVERIFY(driver.ChooseFromContextMenu(QStringLiteral("tblRace"),
                                         QStringLiteral("Copy the race's table")));
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 4);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Race of 14 runners\t")), qPrintable(lines[0]));
    QVERIFY2(lines[2].startsWith(QStringLiteral("4\t$17.00\t")), qPrintable(lines[2]));
    // The reading of the odds is the window's, offered here as on the other tabs.
    const QString odds = Cell(4, 2);
    QVERIFY(driver.ChooseFromContextMenu(QStringLiteral("tblRace"),
                                         QStringLiteral("Straight-parlay odds")));
    QVERIFY(driver.window().findChild<QAction*>(QStringLiteral("actStraightParlay"))->isChecked());
    QVERIFY(Cell(4, 2) != odds);
}

void RaceTabTest::tableIsBroughtOntoTheScreen() {
    // Whatever the screen (CTest runs this on a 1024 x 600 one at scale 1.5 too): the table of
    // a whole field lies on it once the window scrolls to it, and scrolls its rows itself.
    ShowRace();
    Choose(QStringLiteral("cboRaceField"), QStringLiteral("24"));
    const int rows = Table()->height();
    driver.Click(QStringLiteral("chkBoardOdds"));  // the window grows, the table with it
    QVERIFY(Table()->height() > rows);
    auto* scroll = driver.Get<QScrollArea>(QStringLiteral("scrWindow"));
    const QRect screen = driver.window().screen()->availableGeometry();
    QVERIFY(screen.contains(driver.window().frameGeometry()));
    // On the short screen the grown window is too small for its page and scrolls: else this
    // run proves nothing of it.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("small_screen"))) {
        QVERIFY(scroll->verticalScrollBar()->isVisible());
    }
    for (const char* name : {"tblRace", "lblRaceTotals", "lblRaceNote", "cmdRacePool"}) {
        QWidget* w = driver.Get(QLatin1String(name));
        // Once the grown window has taken its new size.
        const auto seen = [&] {
            scroll->ensureWidgetVisible(w, 0, 0);
            const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
            const QRect viewport(scroll->viewport()->mapToGlobal(QPoint(0, 0)),
                                 scroll->viewport()->size());
            return screen.contains(at) && viewport.contains(at);
        };
        QVERIFY2(QTest::qWaitFor(seen), name);
    }
    QVERIFY(Table()->verticalScrollBar()->isVisible());
    Table()->setFocus(Qt::TabFocusReason);
    Table()->setCurrentIndex(Model()->index(0, 1));
    QTest::keyClick(Table(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Table()->currentIndex().row(), 23);
    QVERIFY(Table()->viewport()->rect().contains(Table()->visualRect(Table()->currentIndex())));
}

void RaceTabTest::changesElsewhereShownOnReturn_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("board odds typed on the Double's tab") << "board";
    QTest::newRow("bet lines ticked on the Double's tab") << "bet lines";
    QTest::newRow("straight-parlay odds chosen on the Double's tab") << "parlay";
}

void RaceTabTest::changesElsewhereShownOnReturn() {
    QFETCH(QString, change);
    ShowRace();
    Paste(QString::fromUtf8(kTwoPools));
    EnterPayoffs({QStringLiteral("5.20"), QStringLiteral("8.40")});
    const QStringList before = Captions();
    driver.SelectTab(0);
    if (change == QLatin1String("board")) {
        driver.Click(QStringLiteral("chkBoardOdds"));
        driver.Click(WindowDriver::Name("lbl", kDD, "BoardOdds", 2));
        driver.Type(QStringLiteral("7-2"));
        driver.Key(Qt::Key_Return);
    } else if (change == QLatin1String("bet lines")) {
        driver.Click(QStringLiteral("chkTextOdds"));
    } else {
        QVERIFY(driver.ChooseFromContextMenu(QStringLiteral("frameDDWillPays"),
                                             QStringLiteral("Straight-parlay odds")));
    }
    driver.SelectTab(kRaceTab);
    // Back on the tab, every caption is the engine's for the race with the change made.
    auto* tab = driver.window().findChild<tallyrun::ui::RaceTab*>();
    const tallyrun::Race race = tallyrun::testing::RaceOf(
        tab->Inputs(),
        driver.window().findChild<QAction*>(QStringLiteral("actStraightParlay"))->isChecked()
            ? tallyrun::OddsReading::kStraightParlay
            : tallyrun::OddsReading::kProjected,
        driver.Get<QCheckBox>(QStringLiteral("chkTextOdds"))->isChecked());
    const tallyrun::Expected<tallyrun::TextTable> table = tallyrun::testing::EngineTable(race);
    QVERIFY2(table.has_value(), table.why().c_str());
    const QString cells = tallyrun::testing::TableViolation(*Model(), *table, race.field);
    QVERIFY2(cells.isEmpty(), qPrintable(cells));
    QCOMPARE(driver.Text(QStringLiteral("lblRaceTotals")),
             tallyrun::testing::TotalsCaption(*table, race));
    QVERIFY(Captions() != before);  // the change reached the table
}

namespace {

// What the window's history holds, as the model keeps it: the Race tab's inputs (the shared
// board's runners among them) and the Double's will pays.
struct HeldState {
    tallyrun::ui::RaceSnapshot race;
    std::array<float, 15> ddWillPays{};
    bool operator==(const HeldState&) const = default;
};

}  // namespace

// Seeded random actions on the three tabs; after each, the table shows what a fresh run of the
// engine gives for the tab's inputs, and the model's own history (a state per step, field steps
// in a row merged) says where every undo and redo lands, and on which tab.
void RaceTabTest::randomActionsAgainstAModel() {
    const unsigned seed = qEnvironmentVariableIsSet("TALLYRUN_SOAK_SEED")
                              ? qEnvironmentVariableIntValue("TALLYRUN_SOAK_SEED")
                              : 20261221u;
    const int actions = qEnvironmentVariableIsSet("TALLYRUN_RACE_SOAK_ACTIONS")
                            ? qEnvironmentVariableIntValue("TALLYRUN_RACE_SOAK_ACTIONS")
                            : 400;
    std::mt19937 rng(seed);
    ShowRace();
    auto* tab = driver.window().findChild<tallyrun::ui::RaceTab*>();
    auto* strip = driver.Get<QTabWidget>(QStringLiteral("TabStrip1"));
    const auto held = [&] {
        HeldState state{tab->Inputs(), {}};
        for (int r = 1; r <= 14; ++r) state.ddWillPays[r] = driver.dd().DDWillPay[r];
        return state;
    };
    struct Step {
        HeldState after;
        int tab;
        bool field;  // a step of the field's list box, which the next one merges with
    };
    std::vector<Step> steps{{held(), kRaceTab, false}};
    std::size_t at = 0;
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    for (int i = 1; i <= actions; ++i) {
        const HeldState before = held();
        const int shown = strip->currentIndex();
        enum class Undo { kNone, kUndo, kRedo } undo = Undo::kNone;
        bool fieldStep = false;
        QString action;
        const unsigned pick = rng() % 16;
        if (shown != kRaceTab && pick < 12) {
            if (shown == 0 && pick < 4) {
                const int r = static_cast<int>(rng() % 14) + 1;
                action = QStringLiteral("Double will pay %1").arg(r);
                driver.EnterWillPay(kDD, r, QString::number(rng() % 40 + 3));
            } else {
                action = QStringLiteral("to the Race tab");
                driver.SelectTab(kRaceTab);
            }
        } else if (pick < 4) {
            const int row = static_cast<int>(rng() % static_cast<unsigned>(Model()->rowCount()));
            QList<int> editable;
            for (int c = 0; c < Model()->columnCount(); ++c) {
                if (Model()->flags(Model()->index(row, c)) & Qt::ItemIsEditable) editable << c;
            }
            const int column = editable[static_cast<int>(rng() % editable.size())];
            const bool board = Headers()[column] == QLatin1String("Board");
            const QString text = board ? QStringLiteral("%1-%2").arg(rng() % 30).arg(rng() % 3 + 1)
                                       : RandomAmount(rng);
            action = QStringLiteral("type \"%1\" at runner %2, %3")
                         .arg(text)
                         .arg(row + 1)
                         .arg(Headers()[column]);
            const QModelIndex cell = Model()->index(row, column);
            Table()->setFocus(Qt::TabFocusReason);
            Table()->setCurrentIndex(cell);
            key(Qt::Key_F2);
            QVERIFY(QTest::qWaitFor(
                [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
            driver.Type(text);
            key(rng() % 5 == 0 ? Qt::Key_Escape : Qt::Key_Return);
            QVERIFY(QTest::qWaitFor([this] { return QApplication::focusWidget() == Table(); }));
        } else if (pick == 4) {
            auto* field = driver.Get<QComboBox>(QStringLiteral("cboRaceField"));
            field->setFocus(Qt::TabFocusReason);
            const bool down = rng() % 3 != 0;  // mostly larger fields
            action = QStringLiteral("field %1").arg(down ? "up" : "down");
            key(down ? Qt::Key_Down : Qt::Key_Up);
            fieldStep = true;
        } else if (pick == 5) {
            auto* box = driver.Get<QComboBox>(rng() % 2 == 0 ? QStringLiteral("cboRaceWager")
                                                             : QStringLiteral("cboRaceUnit"));
            box->setFocus(Qt::TabFocusReason);
            const bool down = rng() % 2 == 0;
            action = QStringLiteral("%1 %2").arg(box->objectName(), down ? "down" : "up");
            key(down ? Qt::Key_Down : Qt::Key_Up);
        } else if (pick == 6) {
            action = driver.Get<QPushButton>(QStringLiteral("cmdRacePool"))->text();
            driver.Click(QStringLiteral("cmdRacePool"));
        } else if (pick == 7) {
            const QStringList headings{"$2 DBL", "$1 PK3", "$0.50 PK4", "$0.20 PK5", "$1 PK6"};
            QStringList columns{QStringLiteral("#")};
            for (const QString& heading : headings) {
                if (rng() % 2 == 0) columns << heading;
            }
            if (columns.size() == 1) columns << headings[static_cast<int>(rng() % 5)];
            const bool board = rng() % 3 == 0;
            if (board) columns << QStringLiteral("Board");
            QString screen = columns.join(QLatin1Char('\t')) + QLatin1Char('\n');
            const int rows = static_cast<int>(rng() % 8);
            for (int r = 0; r < rows; ++r) {
                QStringList cells{QString::number(rng() % 20 + 1)};
                for (int c = 1; c < columns.size() - (board ? 1 : 0); ++c)
                    cells << RandomAmount(rng);
                if (board) cells << QStringLiteral("%1-1").arg(rng() % 20 + 1);
                screen += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
            }
            action = QStringLiteral("paste \"%1\"").arg(screen.left(60));
            Paste(screen);
        } else if (pick == 8) {
            QString board;
            for (int r = static_cast<int>(rng() % 6); r > 0; --r) {
                board += QStringLiteral("%1 %2-%3\n")
                             .arg(rng() % 16 + 1)
                             .arg(rng() % 20 + 1)
                             .arg(rng() % 2 + 1);
            }
            action = QStringLiteral("board paste \"%1\"").arg(board.left(40));
            QGuiApplication::clipboard()->setText(board);
            Table()->setFocus(Qt::TabFocusReason);
            key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (pick == 9) {
            QList<QLineEdit*> boxes;
            for (int b = 1; b <= 5; ++b) {
                auto* box = driver.Get<QLineEdit>(QStringLiteral("txtRaceLeg%1WinPay").arg(b));
                if (box->isVisible()) boxes << box;
            }
            if (boxes.isEmpty()) {
                action = QStringLiteral("no payoff box");
            } else {
                QLineEdit* box = boxes[static_cast<int>(rng() % boxes.size())];
                const QString text = rng() % 4 == 0
                                         ? QStringLiteral("2.05")
                                         : QString::number((rng() % 5000 + 210) / 100.0, 'f', 2);
                action = QStringLiteral("payoff %1 \"%2\"").arg(box->objectName(), text);
                driver.EnterPayoff(box->objectName(), text);
            }
        } else if (pick == 10) {
            const int to = static_cast<int>(rng() % 3);
            action = QStringLiteral("tab %1").arg(to);
            driver.SelectTab(to);
        } else {
            const bool redo = rng() % 3 == 0;
            // A text box with the focus takes the keys for its own undo.
            if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr) {
                undo = redo ? Undo::kRedo : Undo::kUndo;
            }
            action = redo ? QStringLiteral("redo") : QStringLiteral("undo");
            key(Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        }
        const QString where =
            QStringLiteral("seed %1, action %2 (%3)").arg(seed).arg(i).arg(action);
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(where));

        // The history against the model.
        const HeldState now = held();
        if (undo == Undo::kNone) {
            if (!(now == steps[at].after)) {
                steps.resize(at + 1);
                if (fieldStep && at > 0 && steps[at].field) {
                    steps[at].after = now;
                    if (now == steps[at - 1].after) {
                        steps.pop_back();
                        --at;
                    }
                } else {
                    steps.push_back({now, shown, fieldStep});
                    ++at;
                }
            }
        } else {
            int stepTab = -1;
            if (undo == Undo::kUndo && at > 0) {
                stepTab = steps[at].tab;
                --at;
            } else if (undo == Undo::kRedo && at + 1 < steps.size()) {
                ++at;
                stepTab = steps[at].tab;
            }
            QVERIFY2(now == steps[at].after,
                     qPrintable(where + QStringLiteral(": not the state of step %1 of %2")
                                            .arg(at)
                                            .arg(steps.size() - 1)));
            if (stepTab >= 0) {
                QVERIFY2(strip->currentIndex() == stepTab,
                         qPrintable(where + QStringLiteral(": put back on tab %1, not %2")
                                                .arg(strip->currentIndex())
                                                .arg(stepTab)));
            }
        }

        // The table against a fresh run of the engine on the tab's inputs.
        if (strip->currentIndex() != kRaceTab) continue;
        const tallyrun::Race race = tallyrun::testing::RaceOf(
            now.race,
            driver.window().findChild<QAction*>(QStringLiteral("actStraightParlay"))->isChecked()
                ? tallyrun::OddsReading::kStraightParlay
                : tallyrun::OddsReading::kProjected,
            driver.Get<QCheckBox>(QStringLiteral("chkTextOdds"))->isChecked());
        const tallyrun::Expected<tallyrun::TextTable> table = tallyrun::testing::EngineTable(race);
        QVERIFY2(table.has_value(),
                 qPrintable(where + QStringLiteral(": the tab holds a race the engine refuses: ") +
                            QString::fromStdString(table.why())));
        const QString cells = tallyrun::testing::TableViolation(*Model(), *table, race.field);
        QVERIFY2(cells.isEmpty(), qPrintable(where + QStringLiteral(": ") + cells));
    }
    qInfo("race soak: %d actions from seed %u, %zu steps in the history", actions, seed,
          steps.size() - 1);
}

QTEST_MAIN(RaceTabTest)
#include "race_tab_test.moc"
