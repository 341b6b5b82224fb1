// The window's response to input, in process on the offscreen platform: a scroll-bar arrow
// click (position handling, one runner's projection, captions) and a click on the bet-line
// box (both wagers projected in full), and Ctrl+V of a fourteen-runner will-pay list (read,
// stored, the wager projected once), of the longest list a paste reads, and of a board list
// with the comparison shown, each until the widgets concerned are repainted; and once, the first
// tick of the comparison, which builds its rows; on the Race tab, Ctrl+V of a whole screen of
// 24 runners and five pools (read, every figure worked out, the table repainted).
// Usage: response_bench [REPETITIONS]; prints the median and the 99th percentile.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "tallyrun/list_report.h"
#include "tallyrun/ui/application_font.h"
#include "window_driver.h"

namespace {

using tallyrun::testing::WindowDriver;

void Report(const char* what, int repetitions, const std::function<void(int)>& action) {
    for (int i = 0; i < 50; ++i) action(i);  // warm caches and glyphs
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(repetitions));
    for (int i = 0; i < repetitions; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        action(i);
        QApplication::processEvents();  // the posted repaint of what changed
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    std::printf("%-40s n=%d  median %7.1f us  p99 %7.1f us\n", what, repetitions, at(0.5),
                at(0.99));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tallyrun::ui::UseWindowFontThroughout();  // as the program does
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 2000;

    WindowDriver driver;
    driver.Start();
    const QString dd = QStringLiteral("DD");
    driver.EnterPayoff(QStringLiteral("txtDDLeg1WinPay"), QStringLiteral("6.2"));
    for (int r = 1; r <= 14; ++r) driver.EnterWillPay(dd, r, QString::number(20 + 37 * r));
    driver.Click(QStringLiteral("chkDDAdjustPercent"));
    QApplication::processEvents();

    Report("arrow click, one runner projected", repetitions,
           [&](int i) { driver.ClickArrow(dd, 5, i % 2 == 0); });
    Report("bet-line box, both wagers projected", repetitions,
           [&](int) { driver.Click(QStringLiteral("chkTextOdds")); });

    // Two lists in turn, so that every paste changes every runner.
    std::array<QString, 2> lists;
    for (int r = 1; r <= 14; ++r) {
        lists[0] += QStringLiteral("%1 $%2.60\n").arg(r).arg(20 + 37 * r);
        lists[1] += QStringLiteral("#%1 - $%2.20\n").arg(r).arg(400 - 23 * r);
    }
    driver.Bar(dd, 1)->setFocus();
    Report("paste of a 14-runner list", repetitions, [&](int i) {
        QGuiApplication::clipboard()->setText(lists[static_cast<std::size_t>(i % 2)]);
        QTest::keyClick(driver.Bar(dd, 1), Qt::Key_V, Qt::ControlModifier);
    });

    // The worst a paste may be given: a list as long as the limit allows, every line read and
    // most of them reported (a second will pay for a runner, an amount below $3).
    std::array<QString, 2> longest;
    for (std::size_t k = 0; k < longest.size(); ++k) {
        QString& list = longest[k];
        list = lists[k];
        for (int line = 0; list.size() + 40 < static_cast<qsizetype>(tallyrun::kListTextLimit);
             ++line) {
            list += line % 2 == 0
                        ? QStringLiteral("%1 $%2.10, %3 $2\n")
                              .arg(line % 14 + 1)
                              .arg(line % 900 + 50)
                              .arg((line + 3) % 14 + 1)
                        : QStringLiteral("#%1 - $%2\n").arg(line % 14 + 1).arg(line % 97 + 3);
        }
    }
    Report("paste of a list at the 64 KiB limit", std::max(1, repetitions / 10), [&](int i) {
        QGuiApplication::clipboard()->setText(longest[static_cast<std::size_t>(i % 2)]);
        QTest::keyClick(driver.Bar(dd, 1), Qt::Key_V, Qt::ControlModifier);
    });

    // The first tick of the comparison builds both frames' board rows: once, timed alone.
    const auto firstShow = std::chrono::steady_clock::now();
    driver.Click(QStringLiteral("chkBoardOdds"));
    QApplication::processEvents();
    std::printf(
        "%-40s n=1    once   %7.1f us\n", "board box, rows first built and shown",
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - firstShow)
            .count());

    // The comparison with the board: a fourteen-runner board pasted, the edges of the wager
    // worked out and both frames' board rows captioned.
    std::array<QString, 2> boards;
    for (int r = 1; r <= 14; ++r) {
        boards[0] += QStringLiteral("%1 %2-2\n").arg(r).arg(r + 2);
        boards[1] += QStringLiteral("#%1 %2/1\n").arg(r).arg(20 - r);
    }
    driver.Bar(dd, 1)->setFocus();
    Report("paste of a 14-runner board", repetitions, [&](int i) {
        QGuiApplication::clipboard()->setText(boards[static_cast<std::size_t>(i % 2)]);
        QTest::keyClick(driver.Bar(dd, 1), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    });
    Report("arrow click, with the board compared", repetitions,
           [&](int i) { driver.ClickArrow(dd, 5, i % 2 == 0); });
    Report("board box, rows shown or hidden", std::max(1, repetitions / 10),
           [&](int) { driver.Click(QStringLiteral("chkBoardOdds")); });

    // The Race tab: a whole screen of 24 runners and every pool, two in turn.
    driver.SelectTab(2);
    auto* field = driver.Get<QComboBox>(QStringLiteral("cboRaceField"));
    field->setFocus();
    while (field->currentIndex() < field->count() - 1) QTest::keyClick(field, Qt::Key_Down);
    std::array<QString, 2> screens;
    for (std::size_t k = 0; k < screens.size(); ++k) {
        screens[k] = QStringLiteral("#\t$2 DBL\t$1 PK3\t$0.50 PK4\t$0.20 PK5\t$1 PK6\tBoard\n");
        for (int r = 1; r <= 24; ++r) {
            const int base = 12 + 7 * ((r * 5 + static_cast<int>(k) * 3) % 24);
            screens[k] += QStringLiteral("%1\t$%2.40\t$%3.00\t$%4.20\t$%5.10\t$%6.00\t%7-1\n")
                              .arg(r)
                              .arg(base)
                              .arg(base * 6)
                              .arg(base * 40)
                              .arg(base * 210)
                              .arg(base * 900)
                              .arg(base / 3);
        }
    }
    QWidget* table = driver.Get(QStringLiteral("tblRace"));
    table->setFocus();
    Report("Race tab, paste of a 24-runner screen", repetitions, [&](int i) {
        QGuiApplication::clipboard()->setText(screens[static_cast<std::size_t>(i % 2)]);
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    });
    // A refused paste would time nothing worth timing.
    if (const QString note = driver.Text(QStringLiteral("lblRaceNote"));
        !note.startsWith(QLatin1String("Pasted a screen of 5 pools"))) {
        std::fprintf(stderr, "the Race tab's paste was not taken: %s\n", qPrintable(note));
        return 1;
    }
    return 0;
}
