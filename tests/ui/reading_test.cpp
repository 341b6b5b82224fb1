// The straight-parlay reading, switched from either frame's context menu: both wagers are
// projected in full, the odds rows say which reading they show, and switching it off brings
// back every figure of the projected reading.
#include <sstream>

#include "odds_command.h"
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;

namespace {

// A shown will pay as the command line writes it: a Pick-3's to the cent ("$20" is "$20.00").
QString AsWritten(const QString& wager, const QString& shown) {
    // Text without a leading dollar sign, and every Double caption, passes through unchanged.
    // Otherwise the sign is cut off before the number is parsed and put back after it.
    if (wager != kP3 || !shown.startsWith(QLatin1Char('$'))) return shown;
    return QLatin1Char('$') + QString::number(shown.mid(1).toDouble(), 'f', 2);
}

}  // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each starts
// with the window driver newly started and no reading, unit or box carries over.
class ReadingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { driver.Start(); }
    void cleanup() { driver.Stop(); }

    void offAtStart();
    void dailyDouble();
    void pick3();
    void commandLineShowsTheSame_data();
    void commandLineShowsTheSame();

private:
    // The menu entry is a toggle: the same call turns the reading on and, made again, off. Either
    // frame's menu will do, since the reading is shared.
    void Switch(const QString& wager) {
        QVERIFY(driver.ChooseFromContextMenu(QStringLiteral("frame%1WillPays").arg(wager),
                                             QStringLiteral("Straight-parlay odds")));
    }
    // Captions are listed from runner 1, so runner r is compared with captions[r - 1]. A "-" is
    // expected where a runner has no odds. The total is the one before any adjustment, and so
    // stays put when the adjust box is ticked.
    void CheckOdds(const QString& wager, const QStringList& captions, const char* total) {
        for (int r = 1; r <= captions.size(); ++r) {
            QCOMPARE(driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", r)), captions[r - 1]);
        }
        QCOMPARE(driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)), QLatin1String(total));
    }
    // The "projected:" rows of both frames, upper and lower block.
    void CheckRowCaptions(const char* caption) {
        for (const char* name : {"Label6", "Label7", "Label206", "Label207"}) {
            QCOMPARE(driver.Text(QLatin1String(name)), QLatin1String(caption));
        }
    }

    WindowDriver driver;
};

void ReadingTest::offAtStart() {
    CheckRowCaptions("projected:");
    auto* action = driver.window().findChild<QAction*>(QStringLiteral("actStraightParlay"));
    QVERIFY(action != nullptr && action->isCheckable() && !action->isChecked());
}

void ReadingTest::dailyDouble() {
    driver.EnterPayoff(QStringLiteral("txtDDLeg1WinPay"), QStringLiteral("8.4"));
    // The shift gives will pays of 20, 40 and 80 for runners 1 to 3; runner 4 is left empty and
    // must show "-".
    for (int r = 1; r <= 3; ++r) driver.EnterWillPay(kDD, r, QString::number(10 << r));
    // The figures fit a $2 stake taken off before dividing by the payoff: (20 - 2) / 8.4 - 1 =
    // 1.14. The total sums 1 / (odds + 1): 0.467 + 0.221 + 0.108 = 0.80.
    CheckOdds(kDD, {"1.14", "3.52", "8.29", "-"}, "0.80");
    QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent2")), QStringLiteral("n/a"));

    Switch(kDD);
    CheckRowCaptions("parlay:");
    // Here the stake stays in: 20 / 8.4 - 1 = 1.38, where 8.4 is what $2 on the first leg
    // returned.
    CheckOdds(kDD, {"1.38", "3.76", "8.52", "-"}, "0.73");
    // The Pick-3 was projected too, though nothing of it is shown.
    QCOMPARE(driver.Text(QStringLiteral("lblP3TotalPercent2")), QStringLiteral("0.00"));

    // Rescaled to 1 / (1 - 0.16): the pool-share odds of a 16 percent win takeout.
    driver.EnterTarget(kDD, QStringLiteral("1.19"));
    // Each runner's share is scaled by target over total: 1 / 2.381 = 0.42, times 1.19 / 0.735 is
    // 0.68, and 1 / 0.68 - 1 = 0.47.
    driver.Click(QStringLiteral("chkDDAdjustPercent"));
    CheckOdds(kDD, {"0.47", "1.94", "4.88", "-"}, "0.73");
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("1.19"));

    Switch(kDD);
    CheckRowCaptions("projected:");
    // The adjust box is still ticked, so these are the projected odds rescaled to 1.19, not the
    // 1.14 first shown; only the total returns to 0.80.
    CheckOdds(kDD, {"0.43", "2.02", "5.21", "-"}, "0.80");
}

void ReadingTest::pick3() {
    driver.SelectTabOf(kP3);
    driver.Click(QStringLiteral("optP3WagerUnit(3)"));
    driver.EnterPayoff(QStringLiteral("txtP3Leg1WinPay"), QStringLiteral("5"));
    driver.EnterPayoff(QStringLiteral("txtP3Leg2WinPay"), QStringLiteral("8.4"));
    driver.EnterWillPay(kP3, 1, QStringLiteral("150"));
    driver.EnterWillPay(kP3, 2, QStringLiteral("60"));
    driver.EnterWillPay(kP3, 3, QStringLiteral("3"));
    // A $1 parlay of the two legs returns 5 / 2 * 8.4 / 2 = 10.50. The projected reading is the
    // plain quotient, 150 / 10.5 = 14.29.
    CheckOdds(kP3, {"14.29", "5.71", "0.29", "-"}, "0.99");
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("n/a"));

    Switch(kP3);
    CheckRowCaptions("parlay:");
    // The $3 runner's parlay pays less than its stake: no odds, out of the book.
    CheckOdds(kP3, {"13.29", "4.71", "-", "-"}, "0.24");
    QCOMPARE(driver.Text(QStringLiteral("lblDDTotalPercent2")), QStringLiteral("0.00"));
    driver.Click(QStringLiteral("chkTextOdds"));
    // 4.71 is written as the lower line, 9-2. The trailing space belongs to the caption and is
    // compared too.
    CheckOdds(kP3, {"13-1 odds", "9-2 ", "-", "-"}, "0.24");
    // A second click unticks the box; the decimal captions expected below depend on it.
    driver.Click(QStringLiteral("chkTextOdds"));

    Switch(kP3);
    CheckRowCaptions("projected:");
    CheckOdds(kP3, {"14.29", "5.71", "0.29", "-"}, "0.99");
}

void ReadingTest::commandLineShowsTheSame_data() {
    QTest::addColumn<QString>("wager");
    QTest::addColumn<bool>("parlay");
    for (const QString& w : {kDD, kP3}) {
        QTest::newRow(qPrintable(w + QLatin1String(" projected"))) << w << false;
        QTest::newRow(qPrintable(w + QLatin1String(" straight parlay"))) << w << true;
    }
}

// The same inputs typed into the window and given to tallyrun-odds: caption for caption.
void ReadingTest::commandLineShowsTheSame() {
    QFETCH(QString, wager);
    QFETCH(bool, parlay);
    // The empty third entry leaves a gap, so runner numbers must come from the position in the
    // list, not from a count of will pays entered.
    const QStringList willPays{
        QStringLiteral("20"), QStringLiteral("45.50"), QString(),
        QStringLiteral("7"),  QStringLiteral("310"),   QStringLiteral("9998")};
    driver.SelectTabOf(wager);
    driver.Click(QStringLiteral("opt%1WagerUnit(1)").arg(wager));
    driver.EnterPayoff(QStringLiteral("txt%1Leg1WinPay").arg(wager), QStringLiteral("6.2"));
    if (wager == kP3) driver.EnterPayoff(QStringLiteral("txtP3Leg2WinPay"), QStringLiteral("3.4"));
    std::string list;
    for (int r = 1; r <= willPays.size(); ++r) {
        if (willPays[r - 1].isEmpty()) continue;
        driver.EnterWillPay(wager, r, willPays[r - 1]);
        list += std::to_string(r) + " " + willPays[r - 1].toStdString() + "\n";
    }
    driver.EnterTarget(wager, QStringLiteral("1.19"));
    driver.Click(QStringLiteral("chk%1AdjustPercent").arg(wager));
    driver.Click(QStringLiteral("chkTextOdds"));
    if (parlay) Switch(wager);

    // These options must mirror what was set in the window: the first unit button is $1 for the
    // Double and $.20 for the Pick-3, --target stands for the target and its ticked box, and
    // --bet-lines for the text odds box.
    std::vector<std::string> args{wager == kDD ? "--double" : "--pick3",
                                  "--unit",
                                  wager == kDD ? "1" : ".20",
                                  "--leg1",
                                  "6.2",
                                  "--target",
                                  "1.19",
                                  "--bet-lines",
                                  "--format",
                                  "tsv"};
    if (wager == kP3) args.insert(args.end(), {"--leg2", "3.4"});
    if (parlay) args.emplace_back("--parlay");
    std::istringstream in(list);
    std::ostringstream out, err;
    QCOMPARE(tallyrun::cli::RunOdds(args, in, out, err), 0);

    const QStringList lines = QString::fromStdString(out.str()).split(QLatin1Char('\n'));
    int rows = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Only rows whose first cell is a whole number are runners; headings and the empty piece
        // after the last newline fail the conversion and are passed over.
        bool isRunner = false;
        const int r = cells.front().toInt(&isRunner);
        if (isRunner) {
            ++rows;
            QCOMPARE(cells.at(1),
                     AsWritten(wager, driver.Text(WindowDriver::Name("lbl", wager, "WillPay", r))));
            QCOMPARE(cells.at(2), driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", r)));
        } else if (cells.front() == QLatin1String("percent total")) {
            QCOMPARE(cells.at(1), driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)));
            QCOMPARE(cells.at(3), driver.Text(QStringLiteral("lbl%1TotalPercent2").arg(wager)));
        }
    }
    // Six entries less the empty one. Without this count, output with no runner rows would pass,
    // as the loop would compare nothing.
    QCOMPARE(rows, 5);
}

QTEST_MAIN(ReadingTest)
#include "reading_test.moc"
