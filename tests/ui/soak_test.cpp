// Thousands of random user actions over both tabs, seeded and reproducible. After every
// action the window must still keep its invariants and show exactly what a fresh run of the
// engine computes from its state, and the soak keeps its own model of the undo history: every
// undo and redo must land on the window's state as it recorded it, on the tab of the step.
// TALLYRUN_SOAK_SEED and TALLYRUN_SOAK_ACTIONS override the defaults; a failure names the seed
// and the action.
#include <QGroupBox>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>

#include "tallyrun/board.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/pick3.h"
#include "tallyrun/will_pay_list.h"
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;

namespace {

// Captions of one fresh projection of a whole wager, the last caption per label.
class FreshBook final : public tallyrun::BookDisplay {
public:
    FreshBook(bool adjust, bool textOdds) : adjust_(adjust), textOdds_(textOdds) {}
    bool AdjustPercentChecked() const override { return adjust_; }
    bool TextOddsChecked() const override { return textOdds_; }
    void ShowProjOdds(std::int16_t runner, std::string_view text) override {
        odds[runner] = QString::fromStdString(std::string(text));
    }
    void ShowTotalPercent(std::string_view text) override {
        total = QString::fromStdString(std::string(text));
    }
    void ShowTotalPercent2(std::string_view text) override {
        total2 = QString::fromStdString(std::string(text));
    }
    std::map<int, QString> odds;
    QString total;
    QString total2;

private:
    bool adjust_;
    bool textOdds_;
};

QStringList HostileTexts() {
    return {QString(),
            QStringLiteral("   "),
            QStringLiteral("abc"),
            QStringLiteral("$45"),
            QStringLiteral("1,200"),
            QStringLiteral("1e400"),
            QStringLiteral("-1e400"),
            QStringLiteral("1e-400"),
            QStringLiteral("nan"),
            QStringLiteral("inf"),
            QStringLiteral("0x1A"),
            QStringLiteral("9").repeated(10000),
            QStringLiteral("\u0661\u0662\u0663"),  // Arabic-Indic digits
            QStringLiteral("\uFF11\uFF12\uFF13"),  // full-width digits
            QStringLiteral("\U0001F40E"),          // a horse
            QStringLiteral("12\n34\r\n56"),
            QStringLiteral("9999"),
            QStringLiteral("9998.6"),
            QStringLiteral("2.1"),
            QStringLiteral("2.09"),
            QStringLiteral("0.1"),
            QStringLiteral("2"),
            QStringLiteral("3.4e38"),
            QStringLiteral("1e39"),
            QStringLiteral("-0")};
}

// The whole window as the history sees it: what an undo puts back (both tabs' will pays and
// units, the board) and what it leaves as it is (payoffs, targets, the boxes, the reading).
struct WindowState {
    std::array<float, 15> ddWillPays{};
    std::array<float, 15> p3WillPays{};
    int ddUnit = 0;
    float p3Unit = 0;
    std::array<QString, 15> board;
    std::array<float, 4> payoffs{};  // the Double's, then the Pick-3's two
    std::array<float, 2> targets{};
    std::array<bool, 5> boxes{};  // the adjust boxes, bet lines, straight parlay, comparison

    bool SameHistory(const WindowState& o) const {
        return ddWillPays == o.ddWillPays && p3WillPays == o.p3WillPays && ddUnit == o.ddUnit &&
               p3Unit == o.p3Unit && board == o.board;
    }
    bool SameRest(const WindowState& o) const {
        return payoffs == o.payoffs && targets == o.targets && boxes == o.boxes;
    }
    QString Describe() const {
        QStringList parts;
        for (int r = 1; r <= 14; ++r) {
            if (ddWillPays[r] != 0) parts << QStringLiteral("DD%1=%2").arg(r).arg(ddWillPays[r]);
            if (p3WillPays[r] != 0) parts << QStringLiteral("P3%1=%2").arg(r).arg(p3WillPays[r]);
            if (!board[r].isEmpty()) parts << QStringLiteral("B%1=%2").arg(r).arg(board[r]);
        }
        parts << QStringLiteral("units %1 %2").arg(ddUnit).arg(p3Unit);
        return parts.join(QLatin1Char(' '));
    }
};

// The history as a user would keep it: a state per step, a cursor, and for each step the tab
// it changed and, for a scroll bar's steps, the bar, with which the next step of that bar in a
// row merges.
struct HistoryModel {
    struct Step {
        WindowState after;
        QString wager;
        std::optional<int> bar;  // the runner of a scroll bar's step
    };
    std::vector<Step> steps;  // steps[0]: the start, no change
    std::size_t at = 0;

    const WindowState& Now() const { return steps[at].after; }

    // After an action that was no undo or redo: a change is a new step, or merges with the
    // step before of the same bar, which ends it where it merges back to its start.
    void Changed(const WindowState& state, const QString& wager, std::optional<int> bar) {
        if (state.SameHistory(Now())) {
            steps[at].after = state;  // the rest may have changed; nothing to undo
            return;
        }
        steps.resize(at + 1);  // a change ends the redo
        if (bar && at > 0 && steps[at].bar == bar && steps[at].wager == wager) {
            steps[at].after = state;
            if (state.SameHistory(steps[at - 1].after)) {
                steps.pop_back();
                --at;
            }
            return;
        }
        steps.push_back({state, wager, bar});
        ++at;
    }
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void init() { driver.Start(); }
    void cleanup() { driver.Stop(); }
    void randomActions();

private:
    QString Shown() const {
        return driver.Get(QStringLiteral("frameDDWillPays"))->isVisible() ? kDD : kP3;
    }
    QString Act(std::mt19937& rng);
    // A key on the focused control, or on the window when none has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : &driver.window(), key, modifiers);
    }
    QString RandomText(std::mt19937& rng);
    QString RandomList(std::mt19937& rng);
    QString CopyViolation(const QString& wager) const;
    bool Parlay() const {
        return driver.Get<QAction>(QStringLiteral("actStraightParlay"))->isChecked();
    }
    QString Violation() const;
    QString BoardViolation(const QString& wager) const;
    QString RandomOdds(std::mt19937& rng);
    QString RandomBoard(std::mt19937& rng);
    QString WagerViolation(const QString& wager) const;

    WindowState Capture() const;
    QString HistoryViolation(const QString& wager, const WindowState& before);
    std::optional<int> FocusedBar() const;

    WindowDriver driver;
    QStringList hostile_ = HostileTexts();
    QString copyViolation_;  // found by the last action, a copy
    // What the last action was to the history: a bar's step (its runner), or an undo or a redo
    // that reached the history rather than a text box's own.
    std::optional<int> barStep_;
    enum class Undo { kNone, kUndo, kRedo } undo_ = Undo::kNone;
    HistoryModel history_;
};

WindowState SoakTest::Capture() const {
    WindowState state;
    const tallyrun::DailyDoubleState& dd = driver.dd();
    const tallyrun::Pick3State& p3 = driver.p3();
    for (int r = 1; r <= 14; ++r) {
        state.ddWillPays[r] = dd.DDWillPay[r];
        state.p3WillPays[r] = p3.P3WillPay[r];
        const auto& odds = driver.window().board()[r];
        state.board[r] = odds ? QString::fromStdString(odds->caption) : QString();
    }
    state.ddUnit = dd.DDWagerUnit;
    state.p3Unit = p3.P3WagerUnit;
    state.payoffs = {dd.DDLeg1WinPay, p3.P3Leg1WinPay, p3.P3Leg2WinPay, 0};
    state.targets = {dd.DDPercentTarget, p3.P3PercentTarget};
    const auto checked = [this](const char* name) {
        return driver.Get<QCheckBox>(QLatin1String(name))->isChecked();
    };
    state.boxes = {checked("chkDDAdjustPercent"), checked("chkP3AdjustPercent"),
                   checked("chkTextOdds"), Parlay(), checked("chkBoardOdds")};
    return state;
}

std::optional<int> SoakTest::FocusedBar() const {
    auto* bar = qobject_cast<tallyrun::ui::WillPayBar*>(QApplication::focusWidget());
    for (int r = 1; bar != nullptr && r <= 14; ++r) {
        if (bar == driver.Bar(Shown(), r)) return r;
    }
    return std::nullopt;
}

// An undo lands on the state before the step, a redo on the state after it, on the step's tab;
// neither changes what the history does not hold. Any other change is recorded.
QString SoakTest::HistoryViolation(const QString& wager, const WindowState& before) {
    const WindowState now = Capture();
    if (undo_ == Undo::kNone) {
        history_.Changed(now, wager, barStep_);
        return {};
    }
    QString tab;
    if (undo_ == Undo::kUndo && history_.at > 0) {
        tab = history_.steps[history_.at].wager;
        --history_.at;
    } else if (undo_ == Undo::kRedo && history_.at + 1 < history_.steps.size()) {
        ++history_.at;
        tab = history_.steps[history_.at].wager;
    }
    if (!now.SameHistory(history_.Now())) {
        return QStringLiteral("history at step %1 of %2: the window holds %3, the model %4")
            .arg(history_.at)
            .arg(history_.steps.size() - 1)
            .arg(now.Describe(), history_.Now().Describe());
    }
    if (!now.SameRest(before)) return QStringLiteral("an undo or redo changed a payoff or a box");
    if (!tab.isEmpty() && Shown() != tab) {
        return QStringLiteral("the step of %1 was put back on %2").arg(tab, Shown());
    }
    history_.steps[history_.at].after = now;
    return {};
}

// A will-pay list in the forms bettors paste, with now and then a line the reader refuses.
QString SoakTest::RandomList(std::mt19937& rng) {
    static const QStringList kForms{QStringLiteral("%1 $%2"), QStringLiteral("#%1 - %2"),
                                    QStringLiteral("%1: %2"), QStringLiteral("%1) $%2"),
                                    QStringLiteral("%1=%2"),  QStringLiteral("%1\t%2")};
    static const QStringList kHeaders{QStringLiteral("#\t$1 DBL\t$.50 PK3"),
                                      QStringLiteral("$2 Double"), QStringLiteral("$.20 Pick-3"),
                                      QStringLiteral("$1 PK4")};
    QString list;
    if (rng() % 4 == 0) list += kHeaders[static_cast<int>(rng() % kHeaders.size())] + '\n';
    const int lines = static_cast<int>(rng() % 16);
    for (int i = 0; i < lines; ++i) {
        const int runner = static_cast<int>(rng() % 17);
        QString amount = rng() % 5 == 0 ? RandomText(rng).left(12)
                                        : QString::number((rng() % 200000) / 100.0, 'f', 2);
        if (rng() % 10 == 0) amount = QStringLiteral("SCR");
        list += kForms[static_cast<int>(rng() % kForms.size())].arg(runner).arg(amount);
        if (rng() % 8 == 0) list += QStringLiteral("\t$%1").arg(rng() % 500);
        list += rng() % 6 == 0 ? QStringLiteral(", ") : QStringLiteral("\n");
    }
    return list;
}

// Board odds in the forms bettors write them, now and then one the reader refuses.
QString SoakTest::RandomOdds(std::mt19937& rng) {
    static const QStringList kForms{QStringLiteral("%1-%2"),  QStringLiteral("%1/%2"),
                                    QStringLiteral("*%1-%2"), QStringLiteral("%1 - %2"),
                                    QStringLiteral("%1"),     QStringLiteral("EVN")};
    const auto form = kForms[static_cast<int>(rng() % kForms.size())];
    return form.arg(rng() % 1200).arg(rng() % 12);
}

QString SoakTest::RandomBoard(std::mt19937& rng) {
    QString board;
    if (rng() % 4 == 0) board += QStringLiteral("#\tHorse\tML\tOdds\n");
    const int lines = static_cast<int>(rng() % 16);
    for (int i = 0; i < lines; ++i) {
        const int runner = static_cast<int>(rng() % 17);
        const QString odds = rng() % 6 == 0 ? RandomText(rng).left(8) : RandomOdds(rng);
        board += board.startsWith(QLatin1Char('#'))
                     ? QStringLiteral("%1\tName\t3-1\t%2\n").arg(runner).arg(odds)
                     : QStringLiteral("%1 %2\n").arg(runner).arg(odds);
    }
    return board;
}

// A copied table read back names every will pay the wager holds, and no other: $9999 too,
// which the arrows reach and typing refuses. While compared, it reads back as the board the
// window holds, runners without a will pay among them.
QString SoakTest::CopyViolation(const QString& wager) const {
    const bool isDD = wager == kDD;
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    const tallyrun::WillPayList list = tallyrun::ReadWillPayList(
        copied, isDD ? tallyrun::WagerKind::kDailyDouble : tallyrun::WagerKind::kPick3);
    bool anyHeld = false;
    for (std::size_t r = 1; r <= 14; ++r)
        anyHeld = anyHeld || (isDD ? driver.dd().DDWillPay[r] : driver.p3().P3WillPay[r]) != 0;
    // A copy of the board alone has an empty will-pay column, and one of will pays alone an
    // empty board column, which the readers may name.
    if (anyHeld && !list.reported.empty()) {
        return QStringLiteral("the copy reads back with line %1 left out: %2")
            .arg(list.reported.front().line)
            .arg(QString::fromStdString(list.reported.front().why));
    }
    if (driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->isChecked()) {
        const tallyrun::BoardList board = tallyrun::ReadBoardList(copied);
        const auto& odds = driver.window().board();
        const bool anyOdds = std::any_of(odds.begin(), odds.end(),
                                         [](const auto& runner) { return runner.has_value(); });
        if (anyOdds && !board.reported.empty()) {
            return QStringLiteral("the copy reads back as the board with line %1 left out: %2")
                .arg(board.reported.front().line)
                .arg(QString::fromStdString(board.reported.front().why));
        }
        for (std::size_t r = 1; r <= 14; ++r) {
            const auto& held = odds[r];
            const auto& read = board.odds[r];
            if (held.has_value() != read.has_value() || (held && held->caption != read->caption)) {
                return QStringLiteral("runner %1 holds board odds %2, its copy reads %3")
                    .arg(r)
                    .arg(held ? QString::fromStdString(held->caption) : QStringLiteral("none"))
                    .arg(read ? QString::fromStdString(read->caption) : QStringLiteral("none"));
            }
        }
    }
    constexpr auto kListed = tallyrun::WillPayEntry::kListed;
    for (std::size_t r = 1; r <= 14; ++r) {
        const float held = isDD ? driver.dd().DDWillPay[r] : driver.p3().P3WillPay[r];
        const std::optional<std::string>& amount = list.amounts[r];
        const float read = !amount ? 0.0f
                           : isDD  ? *tallyrun::AcceptDailyDoubleWillPay(*amount, kListed)
                                   : *tallyrun::AcceptPick3WillPay(*amount, kListed);
        if (read != held) {
            return QStringLiteral("runner %1 holds %2, its copy reads %3")
                .arg(r)
                .arg(held)
                .arg(read);
        }
    }
    return {};
}

QString SoakTest::RandomText(std::mt19937& rng) {
    if (rng() % 2 == 0) return hostile_[static_cast<int>(rng() % hostile_.size())];
    std::uniform_real_distribution<double> value(-20, 12000);
    switch (rng() % 3) {
        case 0:
            return QString::number(static_cast<int>(value(rng)));
        case 1:
            return QString::number(value(rng), 'f', static_cast<int>(rng() % 4));
        default:
            return QString::number(value(rng) / 5000, 'g', 4);
    }
}

QString SoakTest::Act(std::mt19937& rng) {
    const QString wager = Shown();
    // Half the actions on the first three runners: steps of the same control, on one tab or
    // both, come in a row often enough to merge, or to be kept apart.
    const int runner = static_cast<int>(rng() % 2 == 0 ? rng() % 3 : rng() % 14) + 1;
    barStep_.reset();
    undo_ = Undo::kNone;
    switch (rng() % 26) {
        case 0:
            driver.Click(WindowDriver::Name("lbl", wager, "WillPay", runner));
            return QStringLiteral("click will pay %1").arg(runner);
        case 1:
        case 2: {
            const bool upper = rng() % 2 == 0;
            barStep_ = runner;
            driver.ClickArrow(wager, runner, upper);
            return QStringLiteral("arrow %1 of %2").arg(upper ? "up" : "down").arg(runner);
        }
        case 3:
            barStep_ = runner;
            driver.Bar(wager, runner)
                ->triggerAction(rng() % 2 ? QAbstractSlider::SliderPageStepAdd
                                          : QAbstractSlider::SliderPageStepSub);
            return QStringLiteral("track of %1").arg(runner);
        case 4: {
            tallyrun::ui::WillPayBar* bar = driver.Bar(wager, runner);
            const int position =
                rng() % 4 == 0 ? static_cast<int>(rng() % 4) : static_cast<int>(rng() % 10000);
            barStep_ = runner;
            bar->setSliderDown(true);
            bar->setSliderPosition(tallyrun::ui::WillPayBar::kTop - position);
            bar->setSliderDown(false);
            return QStringLiteral("thumb of %1 released on %2").arg(runner).arg(position);
        }
        case 5:
            driver.DoubleClick(WindowDriver::Name("lbl", wager, "Runner", runner));
            return QStringLiteral("double-click runner %1").arg(runner);
        case 6:
        case 7: {
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (box == nullptr) return QStringLiteral("no box to type into");
            const QString text = RandomText(rng);
            driver.Type(text);
            return QStringLiteral("type %1 chars \"%2\" into %3")
                .arg(text.size())
                .arg(text.left(20), box->objectName());
        }
        case 8: {
            static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 9> kKeys{{
                {Qt::Key_Return, {}},
                {Qt::Key_Return, Qt::ShiftModifier},
                {Qt::Key_Escape, {}},
                {Qt::Key_Tab, {}},
                {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_F2, {}},
                {Qt::Key_Delete, {}},
                {Qt::Key_Up, {}},
                {Qt::Key_Space, {}},
            }};
            const auto& [key, modifiers] = kKeys[rng() % kKeys.size()];
            if (key == Qt::Key_Up) barStep_ = FocusedBar();
            Press(key, modifiers);
            return QStringLiteral("key %1").arg(key, 0, 16);
        }
        case 9:
            driver.FocusElsewhere();
            return QStringLiteral("focus to the footer");
        case 10: {
            const int tab = static_cast<int>(rng() % 2);
            driver.SelectTab(tab);
            return QStringLiteral("tab %1").arg(tab);
        }
        case 11:
            driver.Click(QStringLiteral("chkTextOdds"));
            return QStringLiteral("bet-line box");
        case 12:
            driver.Click(QStringLiteral("chk%1AdjustPercent").arg(wager));
            return QStringLiteral("adjust box");
        case 13: {
            const int option = static_cast<int>(rng() % (wager == kDD ? 2 : 4)) + 1;
            driver.Click(QStringLiteral("opt%1WagerUnit(%2)").arg(wager).arg(option));
            return QStringLiteral("unit %1").arg(option);
        }
        case 14: {
            const int leg = wager == kDD ? 1 : static_cast<int>(rng() % 2) + 1;
            driver.Click(QStringLiteral("txt%1Leg%2WinPay").arg(wager).arg(leg));
            return QStringLiteral("payoff box %1").arg(leg);
        }
        case 15:
            driver.Click(QStringLiteral("lbl%1PercentTarget").arg(wager));
            return QStringLiteral("target label");
        case 17: {
            QGuiApplication::clipboard()->setText(RandomList(rng));
            Press(Qt::Key_V, Qt::ControlModifier);
            return QStringLiteral("paste \"%1\"")
                .arg(QGuiApplication::clipboard()->text().left(60));
        }
        case 18: {
            const bool inBox = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
            Press(Qt::Key_C, Qt::ControlModifier);
            if (!inBox) copyViolation_ = CopyViolation(wager);
            return QStringLiteral("copy");
        }
        case 19:
            Press(Qt::Key_Delete, Qt::ControlModifier);
            return QStringLiteral("clear");
        case 20:
        case 21: {
            // A text box with the focus takes the keys for its own undo.
            const bool box = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
            const bool redo = rng() % 2 == 0;
            if (!box) undo_ = redo ? Undo::kRedo : Undo::kUndo;
            Press(Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            return QStringLiteral("%1%2").arg(redo ? "redo" : "undo", box ? " in a box" : "");
        }
        case 22:
            driver.ChooseFromContextMenu(QStringLiteral("frame%1WillPays").arg(wager),
                                         QStringLiteral("Straight-parlay odds"));
            return QStringLiteral("straight-parlay odds %1").arg(Parlay() ? "on" : "off");
        case 23:
            driver.Click(QStringLiteral("chkBoardOdds"));
            return QStringLiteral("board box");
        case 24: {
            QGuiApplication::clipboard()->setText(RandomBoard(rng));
            Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
            return QStringLiteral("board paste \"%1\"")
                .arg(QGuiApplication::clipboard()->text().left(60));
        }
        case 25: {
            auto* odds = driver.window().findChild<QWidget*>(
                WindowDriver::Name("lbl", wager, "BoardOdds", runner));
            if (odds == nullptr || !odds->isVisible())
                return QStringLiteral("no board to type into");
            driver.Click(odds->objectName());
            const QString text = rng() % 2 == 0 ? RandomText(rng) : RandomOdds(rng);
            driver.Type(text);
            Press(rng() % 4 == 0 ? Qt::Key_Escape : Qt::Key_Return, {});
            return QStringLiteral("board odds %1 \"%2\"").arg(runner).arg(text.left(20));
        }
        default: {
            const int r = static_cast<int>(rng() % 14) + 1;
            driver.EnterWillPay(wager, r, RandomText(rng));
            return QStringLiteral("enter a will pay for %1").arg(r);
        }
    }
}

QString SoakTest::WagerViolation(const QString& wager) const {
    const bool isDD = wager == kDD;
    const tallyrun::DailyDoubleState& dd = driver.dd();
    const tallyrun::Pick3State& p3 = driver.p3();
    for (int r = 1; r <= 14; ++r) {
        const double willPay = isDD ? dd.DDWillPay[r] : p3.P3WillPay[r];
        const int position = driver.Bar(wager, r)->position();
        if (!(willPay == 0 || (willPay >= 3 && willPay <= 9999))) {
            return QStringLiteral("%1 will pay %2 = %3").arg(wager).arg(r).arg(willPay);
        }
        if (std::nearbyint(static_cast<float>(willPay)) != position) {
            return QStringLiteral("%1 will pay %2 is %3 at position %4")
                .arg(wager)
                .arg(r)
                .arg(willPay)
                .arg(position);
        }
    }
    const std::array<float, 2> payoffs = isDD ? std::array{dd.DDLeg1WinPay, dd.DDLeg1WinPay}
                                              : std::array{p3.P3Leg1WinPay, p3.P3Leg2WinPay};
    for (const float payoff : payoffs) {
        if (!std::isfinite(payoff) || payoff < 2.1f) return QStringLiteral("payoff %1").arg(payoff);
    }
    const float target = isDD ? dd.DDPercentTarget : p3.P3PercentTarget;
    if (!(target >= 0.1f && target <= 2.0f)) return QStringLiteral("target %1").arg(target);

    const bool adjust =
        driver.Get<QCheckBox>(QStringLiteral("chk%1AdjustPercent").arg(wager))->isChecked();
    FreshBook fresh(adjust, driver.Get<QCheckBox>(QStringLiteral("chkTextOdds"))->isChecked());
    const auto reading =
        Parlay() ? tallyrun::OddsReading::kStraightParlay : tallyrun::OddsReading::kProjected;
    if (isDD) {
        tallyrun::DailyDoubleState copy = dd;
        tallyrun::ProjectDailyDouble(copy, fresh, 0, reading);
    } else {
        tallyrun::Pick3State copy = p3;
        tallyrun::ProjectPick3(copy, fresh, 0, reading);
    }
    for (int r = 1; r <= 14; ++r) {
        const QString shown = driver.Text(WindowDriver::Name("lbl", wager, "ProjOdds", r));
        if (shown != fresh.odds[r]) {
            return QStringLiteral("%1 runner %2 shows \"%3\", the engine \"%4\"")
                .arg(wager)
                .arg(r)
                .arg(shown, fresh.odds[r]);
        }
    }
    if (driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)) != fresh.total) {
        return QStringLiteral("%1 total shows %2, the engine %3")
            .arg(wager, driver.Text(QStringLiteral("lbl%1TotalPercent").arg(wager)), fresh.total);
    }
    QWidget* total2 = driver.Get(QStringLiteral("lbl%1TotalPercent2").arg(wager));
    if (total2->isVisibleTo(total2->parentWidget()) != adjust) {
        return QStringLiteral("%1 adjusted total shown while the box is %2")
            .arg(wager, adjust ? "checked" : "unchecked");
    }
    if (adjust && driver.Text(total2->objectName()) != fresh.total2) {
        return QStringLiteral("%1 adjusted total shows %2, the engine %3")
            .arg(wager, driver.Text(total2->objectName()), fresh.total2);
    }
    return {};
}

QString SoakTest::Violation() const {
    if (!copyViolation_.isEmpty()) return copyViolation_;
    const bool ddShown = driver.Get(QStringLiteral("frameDDWillPays"))->isVisible();
    const bool p3Shown = driver.Get(QStringLiteral("frameP3WillPays"))->isVisible();
    if (ddShown == p3Shown)
        return QStringLiteral("frames shown: %1 and %2").arg(ddShown).arg(p3Shown);
    for (const QString& wager : {kDD, kP3}) {
        if (QString v = WagerViolation(wager); !v.isEmpty()) return v;
        if (QString v = BoardViolation(wager); !v.isEmpty()) return v;
    }
    return {};
}

// While compared, the tab shown shows the window's board and the engine's edges and total for
// its will pays; otherwise none of the board's rows is shown.
QString SoakTest::BoardViolation(const QString& wager) const {
    const bool compared = driver.Get<QCheckBox>(QStringLiteral("chkBoardOdds"))->isChecked();
    auto* total = driver.window().findChild<QWidget*>(QStringLiteral("lbl%1BoardTotal").arg(wager));
    if (total == nullptr) {  // built the first time they are shown
        return compared ? QStringLiteral("%1 board rows missing while compared").arg(wager)
                        : QString();
    }
    if (total->isVisibleTo(total->parentWidget()) != compared) {
        return QStringLiteral("%1 board rows shown while the box is %2")
            .arg(wager, compared ? "ticked" : "unticked");
    }
    if (!compared || !total->isVisible()) return {};
    std::array<double, 15> willPays{};
    for (int r = 1; r <= 14; ++r) {
        willPays[r] = wager == kDD ? driver.dd().DDWillPay[r] : driver.p3().P3WillPay[r];
    }
    const auto& board = driver.window().board();
    const tallyrun::BoardFigures figures = tallyrun::CompareWithBoard(willPays, board);
    for (int r = 1; r <= 14; ++r) {
        const QString odds = board[r] ? QString::fromStdString(board[r]->caption) : "-";
        const QString edge = QString::fromStdString(figures.edgeCaption[r]);
        if (driver.Text(WindowDriver::Name("lbl", wager, "BoardOdds", r)) != odds ||
            driver.Text(WindowDriver::Name("lbl", wager, "Edge", r)) != edge) {
            return QStringLiteral("%1 runner %2 shows board %3 edge %4, not %5 %6")
                .arg(wager)
                .arg(r)
                .arg(driver.Text(WindowDriver::Name("lbl", wager, "BoardOdds", r)),
                     driver.Text(WindowDriver::Name("lbl", wager, "Edge", r)), odds, edge);
        }
    }
    if (driver.Text(total->objectName()) != QString::fromStdString(figures.boardTotalCaption)) {
        return QStringLiteral("%1 board total %2").arg(wager, driver.Text(total->objectName()));
    }
    return {};
}

void SoakTest::randomActions() {
    const unsigned seed = qEnvironmentVariableIsSet("TALLYRUN_SOAK_SEED")
                              ? qEnvironmentVariableIntValue("TALLYRUN_SOAK_SEED")
                              : 20261220u;
    const int actions = qEnvironmentVariableIsSet("TALLYRUN_SOAK_ACTIONS")
                            ? qEnvironmentVariableIntValue("TALLYRUN_SOAK_ACTIONS")
                            : 20000;
    std::mt19937 rng(seed);
    QString last;
    history_ = HistoryModel{{{Capture(), kDD, std::nullopt}}, 0};
    for (int i = 1; i <= actions; ++i) {
        copyViolation_.clear();
        const QString wager = Shown();
        const WindowState before = Capture();
        const QString action = Act(rng);
        QString violation = Violation();
        if (violation.isEmpty()) violation = HistoryViolation(wager, before);
        QVERIFY2(violation.isEmpty() && !QTest::currentTestFailed(),
                 qPrintable(QStringLiteral("seed %1, action %2 (%3, after %4): %5")
                                .arg(seed)
                                .arg(i)
                                .arg(action, last, violation)));
        last = action;
    }
    qInfo("soak: %d actions from seed %u, %zu steps in the history", actions, seed,
          history_.steps.size() - 1);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
