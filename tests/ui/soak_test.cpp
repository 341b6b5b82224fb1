// Thousands of random user actions over the three tabs, seeded and reproducible. After every
// action the window must still keep its invariants and show exactly what a fresh run of the
// engine computes from its state, and the soak keeps its own model of the undo history: every
// undo and redo must land on the window's state as it recorded it, on the tab of the step. Of
// the Race tab it keeps a model of its own: what each action does to the race (typed cells
// taken or refused by the entry rules, pastes of screens and lists it writes, the board shared
// with the other tabs), and the tab's every caption must be the engine's for that race.
// TALLYRUN_SOAK_SEED and TALLYRUN_SOAK_ACTIONS override the defaults; a failure names the seed
// and the action.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>

#include "race_check.h"
#include "race_tab.h"
#include "screen_generator.h"
#include "tallyrun/board.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"
#include "tallyrun/pick3.h"
#include "tallyrun/screen_list.h"
#include "tallyrun/will_pay_list.h"
#include "window_driver.h"

using tallyrun::testing::kDD;
using tallyrun::testing::kP3;
using tallyrun::testing::WindowDriver;
using tallyrun::ui::RaceSnapshot;

namespace {

const QString kRace = QStringLiteral("Race");
constexpr int kRaceTab = 2;

// The race's state as the history holds it, the pools' wholeness too, which the consensus takes.
bool SameRace(const RaceSnapshot& a, const RaceSnapshot& b) {
    const auto samePool = [](const tallyrun::Pool& x, const tallyrun::Pool& y) {
        return x.wager == y.wager && x.unit == y.unit && x.willPays == y.willPays &&
               x.whole == y.whole;
    };
    return a == b &&
           std::equal(a.pools.begin(), a.pools.end(), b.pools.begin(), b.pools.end(), samePool);
}

QString DescribeRace(const RaceSnapshot& race) {
    QStringList parts{QStringLiteral("field %1").arg(race.field)};
    QStringList payoffs;
    for (const tallyrun::Cents payoff : race.payoffs) payoffs << QString::number(payoff);
    parts << QStringLiteral("payoffs %1").arg(payoffs.join(QLatin1Char(',')));
    for (const tallyrun::Pool& pool : race.pools) {
        QStringList pays;
        for (int r = 1; r <= tallyrun::kMostRunners; ++r) {
            if (pool.willPays[static_cast<std::size_t>(r)] != 0)
                pays << QStringLiteral("%1=%2").arg(r).arg(
                    pool.willPays[static_cast<std::size_t>(r)]);
        }
        parts << QStringLiteral("%1 at %2%3: %4")
                     .arg(QString::fromStdString(std::string(tallyrun::WagerOf(pool.wager).name)))
                     .arg(pool.unit)
                     .arg(pool.whole ? "" : " (not whole)", pays.join(QLatin1Char(' ')));
    }
    for (int r = 1; r <= tallyrun::kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (race.board[i])
            parts << QStringLiteral("B%1=%2").arg(r).arg(
                QString::fromStdString(race.board[i]->caption));
        if (race.scratched[i]) parts << QStringLiteral("SCR%1").arg(r);
    }
    return parts.join(QStringLiteral("; "));
}

// As many payoffs as the pools' earlier legs, the most recent kept; one added before the
// oldest is not entered: no pool is worked out from a payoff the bettor has not typed.
void FitPayoffs(RaceSnapshot& race) {
    std::size_t legs = 0;
    for (const tallyrun::Pool& pool : race.pools)
        legs = std::max(legs, static_cast<std::size_t>(tallyrun::WagerOf(pool.wager).legs - 1));
    std::vector<tallyrun::Cents>& payoffs = race.payoffs;
    while (payoffs.size() > legs) payoffs.erase(payoffs.begin());
    while (payoffs.size() < legs) payoffs.insert(payoffs.begin(), tallyrun::ui::kNotEntered);
}

// A payoff box's text: empty for a payoff not entered.
QString PayoffShown(tallyrun::Cents payoff) {
    if (payoff == tallyrun::ui::kNotEntered) return {};
    return QString::fromStdString(tallyrun::FormatFixed2(static_cast<double>(payoff) / 100));
}

// Runners as a note names them, rising: "runner 6", "runners 6 and 7", "runners 3, 5 and 9",
// and a run of three or more "runners 15 to 20".
QString RunnersWords(const std::vector<int>& runners) {
    if (runners.size() == 1) return QStringLiteral("runner %1").arg(runners.front());
    bool run = runners.size() > 2;
    for (std::size_t i = 1; run && i < runners.size(); ++i) run = runners[i] == runners[i - 1] + 1;
    if (run) return QStringLiteral("runners %1 to %2").arg(runners.front()).arg(runners.back());
    QString words = QStringLiteral("runners ");
    for (std::size_t i = 0; i < runners.size(); ++i) {
        if (i > 0)
            words += i + 1 == runners.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        words += QString::number(runners[i]);
    }
    return words;
}

QString WagerName(tallyrun::WagerKind wager) {
    return QString::fromStdString(std::string(tallyrun::WagerOf(wager).name));
}

// Waits for a condition: first on the events already posted, which settle it at once, then with
// the test's own wait.
template <typename Condition>
bool Settle(Condition condition) {
    for (int i = 0; i < 8 && !condition(); ++i) QCoreApplication::processEvents();
    return QTest::qWaitFor(condition);
}

// The screen generator's choices drawn from the soak's own sequence.
class RngChoices final : public tallyrun::testing::Choices {
public:
    explicit RngChoices(std::mt19937& rng) : rng_(rng) {}
    std::size_t Below(std::size_t n) override {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

private:
    std::mt19937& rng_;
};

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
    RaceSnapshot race;            // the Race tab's, the whole shared board among it

    bool SameWagers(const WindowState& o) const {
        return ddWillPays == o.ddWillPays && p3WillPays == o.p3WillPays && ddUnit == o.ddUnit &&
               p3Unit == o.p3Unit;
    }
    bool SameHistory(const WindowState& o) const {
        return SameWagers(o) && board == o.board && SameRace(race, o.race);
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
        return parts.join(QLatin1Char(' ')) + QStringLiteral("; race ") + DescribeRace(race);
    }
};

// The history as a user would keep it: a state per step, a cursor, and for each step the tab
// it changed and, for a scroll bar's steps and the race's field, the control, with which the
// next step of that control in a row merges.
struct HistoryModel {
    struct Step {
        WindowState after;
        QString wager;
        QString merges;  // a scroll bar's ("bar 3") or the field's; empty for none
    };
    std::vector<Step> steps;  // steps[0]: the start, no change
    std::size_t at = 0;

    const WindowState& Now() const { return steps[at].after; }

    // After an action that was no undo or redo: a change is a new step, or merges with the
    // step before of the same bar, which ends it where it merges back to its start.
    void Changed(const WindowState& state, const QString& wager, const QString& merges) {
        if (state.SameHistory(Now())) {
            steps[at].after = state;  // the rest may have changed; nothing to undo
            return;
        }
        steps.resize(at + 1);  // a change ends the redo
        if (!merges.isEmpty() && at > 0 && steps[at].merges == merges && steps[at].wager == wager) {
            steps[at].after = state;
            if (state.SameHistory(steps[at - 1].after)) {
                steps.pop_back();
                --at;
            }
            return;
        }
        steps.push_back({state, wager, merges});
        ++at;
    }
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A text formed with a number it has no place for is a fault of the one forming it: Qt
        // only warns of it, and the soak fails.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^QString::arg: ")));
        driver.Start();
    }
    void cleanup() { driver.Stop(); }
    void randomActions();

private:
    QString Shown() const {
        if (driver.Get<QTabWidget>(QStringLiteral("TabStrip1"))->currentIndex() == kRaceTab)
            return kRace;
        return driver.Get(QStringLiteral("frameDDWillPays"))->isVisible() ? kDD : kP3;
    }
    QString Act(std::mt19937& rng);

    // The Race tab's actions, each one of the model's too.
    QString RaceAct(std::mt19937& rng);
    QString TypeInCell(std::mt19937& rng);
    QString EnterRacePayoff(std::mt19937& rng);
    QString StepBox(const char* name, bool down);
    QString PasteScreen(std::mt19937& rng);
    QString PastePoolList(std::mt19937& rng);
    QString PasteRaceBoard(std::mt19937& rng);
    QString CopyRace();
    QString DeleteCell(std::mt19937& rng);
    QString CountIn(std::mt19937& rng);
    // Clicks a random cell of the table's: a pool's will pay or, at `pools`, the board; its
    // runner, or none where the click missed.
    std::optional<int> ClickCell(std::mt19937& rng, int pick);
    // The race the model expects after a change: taken where the engine takes it, else nothing
    // changes and the tab says so.
    void Expect(const RaceSnapshot& wanted);
    // The unit box follows the chosen wager's pool wherever the race has one.
    void FollowPool();
    int PoolOf(tallyrun::WagerKind wager) const;
    tallyrun::WagerKind ChosenWager() const { return tallyrun::kWagers.at(wagerChoice_).kind; }
    QTableView* Table() const { return driver.Get<QTableView>(QStringLiteral("tblRace")); }
    tallyrun::OddsReading Reading() const {
        return Parlay() ? tallyrun::OddsReading::kStraightParlay
                        : tallyrun::OddsReading::kProjected;
    }
    bool BetLines() const {
        return driver.Get<QCheckBox>(QStringLiteral("chkTextOdds"))->isChecked();
    }
    QString RaceViolation() const;
    QString RaceCopyViolation() const;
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
    QString actViolation_;  // found by the last action itself: a copy, a cell, a menu
    // What the last action was to the history: a bar's step (its runner), or an undo or a redo
    // that reached the history rather than a text box's own.
    std::optional<int> barStep_;
    enum class Undo { kNone, kUndo, kRedo } undo_ = Undo::kNone;
    HistoryModel history_;

    // The model of the Race tab: its race, the shared board whole among it; the wager and unit
    // its boxes have chosen; what the last action was to it.
    RaceSnapshot race_;
    std::size_t wagerChoice_ = 0;
    tallyrun::Cents unitChoice_ = 0;
    bool raceAction_ = false;  // the model says what the action did to the race
    bool fieldStep_ = false;   // a step of the field's box, which the next one merges with
    std::optional<QString> noteStarts_;  // what the tab's note must begin with
    bool noteEmpty_ = false;             // a change taken: an earlier note is stale
    QString refusedWhy_;                 // why the engine refused the change the action asked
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
    if (const auto* tab = driver.Find<tallyrun::ui::RaceTab>(QStringLiteral("pgRace"))) {
        state.race = tab->Inputs();
    } else {  // built the first time it is shown: the race it starts with, the board shared
        state.race.pools = {{tallyrun::WagerKind::kDailyDouble,
                             tallyrun::WagerOf(tallyrun::WagerKind::kDailyDouble).defaultUnit,
                             {}}};
        FitPayoffs(state.race);
        state.race.payoffs.back() = tallyrun::kLeastPayoff;  // the Double's box, as on its tab
        for (std::size_t r = 1; r <= 14; ++r) state.race.board[r] = driver.window().board()[r];
    }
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
        if (raceAction_) {
            if (!now.SameWagers(before))
                return QStringLiteral("an action of the Race tab changed a wager's tab");
        } else {  // the other tabs change the shared board's runners, and nothing else of the race
            for (std::size_t r = 1; r <= 14; ++r) race_.board[r] = driver.window().board()[r];
        }
        if (!SameRace(now.race, race_)) {
            return QStringLiteral("the Race tab holds %1, the model %2%3")
                .arg(DescribeRace(now.race), DescribeRace(race_),
                     refusedWhy_.isEmpty() ? QString()
                                           : QStringLiteral(", which refused: ") + refusedWhy_);
        }
        const QString merges = fieldStep_ ? QStringLiteral("field")
                               : barStep_ ? QStringLiteral("bar %1").arg(*barStep_)
                                          : QString();
        history_.Changed(now, wager, merges);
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
    race_ = now.race;
    FollowPool();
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
    const QString& form = kForms[static_cast<int>(rng() % kForms.size())];
    const auto odds = rng() % 1200;
    const auto against = rng() % 12;
    // Each form given as many numbers as it has places for: "EVN" none, "%1" the odds alone.
    if (form.contains(QLatin1String("%2"))) return form.arg(odds).arg(against);
    if (form.contains(QLatin1String("%1"))) return form.arg(odds);
    return form;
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
    raceAction_ = false;
    fieldStep_ = false;
    barStep_.reset();
    undo_ = Undo::kNone;
    noteStarts_.reset();
    noteEmpty_ = false;
    refusedWhy_.clear();
    const QString wager = Shown();
    if (wager == kRace) return RaceAct(rng);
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
            const int tab = static_cast<int>(rng() % 3);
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
            if (!inBox) actViolation_ = CopyViolation(wager);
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
            auto* odds = driver.Find(WindowDriver::Name("lbl", wager, "BoardOdds", runner));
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

int SoakTest::PoolOf(tallyrun::WagerKind wager) const {
    for (std::size_t p = 0; p < race_.pools.size(); ++p) {
        if (race_.pools[p].wager == wager) return static_cast<int>(p);
    }
    return -1;
}

void SoakTest::FollowPool() {
    if (const int pool = PoolOf(ChosenWager()); pool >= 0)
        unitChoice_ = race_.pools[static_cast<std::size_t>(pool)].unit;
}

void SoakTest::Expect(const RaceSnapshot& wanted) {
    if (SameRace(wanted, race_)) return;  // nothing to change, nor to say
    const tallyrun::Expected<tallyrun::TextTable> table =
        tallyrun::testing::EngineTable(tallyrun::testing::RaceOf(wanted, Reading(), BetLines()));
    if (!table) {
        noteStarts_ = QStringLiteral("Not changed: ");
        refusedWhy_ = QString::fromStdString(table.why());
        return;
    }
    race_ = wanted;
    noteEmpty_ = !noteStarts_.has_value();
    FollowPool();
}

// A will pay or board odds typed in a cell of the table: a click on it, F2 or Enter, the text,
// then Enter, or Escape, which leaves the cell as it was.
QString SoakTest::TypeInCell(std::mt19937& rng) {
    QAbstractItemModel* cells = Table()->model();
    const int runner = static_cast<int>(rng() % static_cast<unsigned>(race_.field)) + 1;
    const int pools = static_cast<int>(race_.pools.size());
    // The pools' will pays, then the board: "#", a will pay and its odds a pool, the consensus.
    const int pick = static_cast<int>(rng() % static_cast<unsigned>(pools + 1));
    const bool board = pick == pools;
    const int column = board ? 1 + 2 * pools + 2 : 1 + 2 * pick;
    const QModelIndex cell = cells->index(runner - 1, column);
    Table()->scrollTo(cell);
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, Table()->visualRect(cell).center());
    if (Table()->currentIndex() != cell) return QStringLiteral("a click missed its cell");
    QTest::keyClick(Table(), rng() % 2 == 0 ? Qt::Key_F2 : Qt::Key_Return);
    if (!Settle([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; })) {
        return QStringLiteral("no editor opened at runner %1, column %2").arg(runner).arg(column);
    }
    const QString text =
        board ? (rng() % 4 == 0   ? QString()
                 : rng() % 3 == 0 ? RandomText(rng).left(12)
                                  : RandomOdds(rng))
              : (rng() % 4 == 0 ? RandomText(rng) : tallyrun::testing::RandomAmount(rng));
    driver.Type(text);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QString typed = editor != nullptr ? editor->text() : text;  // what the cell holds
    const bool cancel = rng() % 6 == 0;
    driver.Key(cancel ? Qt::Key_Escape : Qt::Key_Return);
    const QString what =
        QStringLiteral("type \"%1\" at runner %2, %3%4")
            .arg(typed.left(20))
            .arg(runner)
            .arg(board ? QStringLiteral("board") : QStringLiteral("pool %1").arg(pick),
                 cancel ? QStringLiteral(", Escape") : QString());
    if (!Settle([this] { return QApplication::focusWidget() == Table(); }))
        return what + QStringLiteral(": the focus did not come back to the table");
    if (cancel) return what;
    RaceSnapshot wanted = race_;
    const auto r = static_cast<std::size_t>(runner);
    if (board) {
        if (typed.trimmed().isEmpty()) {
            wanted.board[r] = std::nullopt;
        } else {
            const tallyrun::Expected<tallyrun::BoardOdds> odds =
                tallyrun::ReadBoardOdds(typed.toStdString());
            if (!odds) {
                noteStarts_ = QStringLiteral("Runner %1's board odds not taken: ").arg(runner);
                return what;
            }
            wanted.board[r] = *odds;
        }
    } else {
        const tallyrun::Expected<tallyrun::RaceWillPay> read =
            tallyrun::ReadRaceWillPay(typed.toStdString());
        tallyrun::Pool& pool = wanted.pools[static_cast<std::size_t>(pick)];
        if (!read) {
            noteStarts_ =
                QStringLiteral("Runner %1's %2 will pay not taken: ")
                    .arg(runner)
                    .arg(QString::fromStdString(std::string(tallyrun::WagerOf(pool.wager).name)));
            return what;
        }
        if (read->scratch) {
            // Scratched in the race, unless another pool holds its will pay: then refused.
            for (const tallyrun::Pool& other : wanted.pools) {
                if (&other != &pool && other.willPays[r] != 0) {
                    noteStarts_ = QStringLiteral("Runner %1 not scratched: ").arg(runner);
                    return what;
                }
            }
            if (!wanted.scratched[r]) {
                noteStarts_ = QStringLiteral("Runner %1 is scratched in ").arg(runner);
            }
            pool.willPays[r] = 0;
            wanted.scratched[r] = true;
            Expect(wanted);
            return what;
        }
        const tallyrun::Cents cents = read->cents;
        pool.willPays[r] = cents;
        // A runner with a will pay runs, and the note says its scratch is taken off.
        if (cents != 0 && wanted.scratched[r]) {
            wanted.scratched[r] = false;
            noteStarts_ =
                QStringLiteral("Runner %1 runs again: its scratch is taken off").arg(runner);
        }
    }
    Expect(wanted);
    return what;
}

QString SoakTest::EnterRacePayoff(std::mt19937& rng) {
    if (race_.payoffs.empty()) return QStringLiteral("no payoff box");
    auto box = static_cast<std::size_t>(rng() % race_.payoffs.size());
    // Half the time a box the bettor has yet to fill, as one does: a race with its payoffs all
    // entered shows every odds and copies.
    const auto empty =
        std::find(race_.payoffs.begin(), race_.payoffs.end(), tallyrun::ui::kNotEntered);
    if (empty != race_.payoffs.end() && rng() % 2 == 0)
        box = static_cast<std::size_t>(empty - race_.payoffs.begin());
    const QString name = QStringLiteral("txtRaceLeg%1WinPay").arg(box + 1);
    const QString text = rng() % 5 == 0   ? QStringLiteral("2.05")
                         : rng() % 4 == 0 ? RandomText(rng)
                                          : QString::number((rng() % 5000 + 210) / 100.0, 'f', 2);
    driver.Click(name);
    driver.Type(text);
    const QString typed = driver.Text(name);
    driver.Key(Qt::Key_Return);
    const QString what = QStringLiteral("payoff %1 \"%2\"").arg(box + 1).arg(typed.left(20));
    // The box as it shows the payoff held, an empty box left empty too, is no change.
    if (typed == PayoffShown(race_.payoffs[box])) return what;
    const tallyrun::Expected<tallyrun::Cents> cents = tallyrun::ReadRacePayoff(typed.toStdString());
    if (!cents) {
        noteStarts_ = QStringLiteral("Leg %1's payoff not taken: ").arg(box + 1);
        return what;
    }
    RaceSnapshot wanted = race_;
    wanted.payoffs[box] = *cents;
    Expect(wanted);
    return what;
}

// A list box stepped with an arrow key, as a user does: the field, the pool's wager or its unit.
QString SoakTest::StepBox(const char* name, bool down) {
    auto* box = driver.Get<QComboBox>(QLatin1String(name));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
    const QString what = QStringLiteral("%1 %2").arg(QLatin1String(name), down ? "down" : "up");
    const int by = down ? 1 : -1;
    if (QLatin1String(name) == QLatin1String("cboRaceField")) {
        const int field = race_.field + by;
        if (field < 1 || field > tallyrun::kMostRunners) return what;
        RaceSnapshot wanted = race_;
        wanted.field = field;
        fieldStep_ = true;
        // Will pays past a smaller field are the bettor's to clear: the field stays.
        std::vector<int> priced;
        for (int r = field + 1; r <= tallyrun::kMostRunners; ++r) {
            const auto i = static_cast<std::size_t>(r);
            if (std::any_of(race_.pools.begin(), race_.pools.end(),
                            [i](const tallyrun::Pool& p) { return p.willPays[i] != 0; }))
                priced.push_back(r);
        }
        if (!priced.empty()) {
            noteStarts_ =
                QStringLiteral("Not changed: %1 %2; clear %3 first.")
                    .arg(RunnersWords(priced),
                         priced.size() == 1 ? QStringLiteral("has a will pay")
                                            : QStringLiteral("have will pays"),
                         priced.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
            return what;
        }
        // A smaller field hides the board odds past it, kept for a larger one: a field that
        // hides more than the one before says which, all of them.
        const auto boardPast = [this](int from) {
            std::vector<int> past;
            for (int r = from + 1; r <= tallyrun::kMostRunners; ++r) {
                if (race_.board[static_cast<std::size_t>(r)]) past.push_back(r);
            }
            return past;
        };
        if (const std::vector<int> hidden = boardPast(field);
            hidden.size() > boardPast(race_.field).size()) {
            noteStarts_ = QStringLiteral(
                              "The board odds of %1 past the field of %2 are not shown; a larger "
                              "field shows them again.")
                              .arg(RunnersWords(hidden))
                              .arg(field);
        }
        Expect(wanted);
    } else if (QLatin1String(name) == QLatin1String("cboRaceWager")) {
        const auto wager = static_cast<int>(wagerChoice_) + by;
        if (wager < 0 || wager >= static_cast<int>(tallyrun::kWagers.size())) return what;
        wagerChoice_ = static_cast<std::size_t>(wager);
        unitChoice_ = tallyrun::WagerOf(ChosenWager()).defaultUnit;  // the unit list anew
        FollowPool();
    } else {
        const auto units = tallyrun::WagerOf(ChosenWager()).units;
        const auto at = std::find(units.begin(), units.end(), unitChoice_) - units.begin() + by;
        if (at < 0 || at >= static_cast<std::ptrdiff_t>(units.size())) return what;
        const tallyrun::Cents unit = units[static_cast<std::size_t>(at)];
        if (const int pool = PoolOf(ChosenWager()); pool >= 0) {
            RaceSnapshot wanted = race_;
            wanted.pools[static_cast<std::size_t>(pool)].unit = unit;
            Expect(wanted);
        } else {
            unitChoice_ = unit;  // the unit of the pool to be added
        }
    }
    return what;
}

// A whole screen as sites write it, from the screen generator: the race's pools replaced.
QString SoakTest::PasteScreen(std::mt19937& rng) {
    RngChoices choices(rng);
    const tallyrun::testing::GeneratedScreen screen = tallyrun::testing::GenerateScreen(choices);
    QGuiApplication::clipboard()->setText(QString::fromStdString(screen.text));
    Table()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
    const QString what =
        QStringLiteral("paste a screen, %1").arg(QString::fromStdString(screen.writer));
    // A row the reader cannot tell is left out, and its pools with it out of the consensus.
    const bool whole = screen.unclear.empty();
    // A screen naming runners past the field is refused whole, every such runner named.
    std::vector<int> past;
    for (int r = race_.field + 1; r <= tallyrun::kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (screen.scratched[i] ||
            std::any_of(screen.pools.begin(), screen.pools.end(),
                        [i](const tallyrun::ScreenPool& p) { return p.willPays[i] != 0; }))
            past.push_back(r);
    }
    if (!past.empty()) {
        noteStarts_ = QStringLiteral(
                          "Nothing pasted: the screen names %1, past the field of %2; set the "
                          "field first.")
                          .arg(RunnersWords(past))
                          .arg(race_.field);
        return what;
    }
    RaceSnapshot wanted = race_;
    wanted.pools.clear();
    for (const tallyrun::ScreenPool& pool : screen.pools)
        wanted.pools.push_back({pool.wager, pool.unit, pool.willPays, whole});
    wanted.scratched = screen.scratched;
    FitPayoffs(wanted);
    noteStarts_ = QStringLiteral("Pasted a screen of ");
    Expect(wanted);
    return what;
}

// One pool's will pays as sites list them, a runner a line without a heading: into the pool
// of the wager chosen, at its unit.
QString SoakTest::PastePoolList(std::mt19937& rng) {
    static const QStringList kForms{QStringLiteral("%1 %2"), QStringLiteral("%1\t%2"),
                                    QStringLiteral("%1  %2")};
    const QString form = kForms[static_cast<int>(rng() % kForms.size())];
    tallyrun::FieldTable<tallyrun::Cents> willPays{};
    tallyrun::FieldTable<bool> scratched{};
    QString text;
    const int most = std::min(tallyrun::kMostRunners, race_.field + 2);
    for (int r = 1; r <= most; ++r) {
        if (rng() % 3 == 0) continue;
        const auto i = static_cast<std::size_t>(r);
        if (rng() % 8 == 0) {
            scratched[i] = true;
            text +=
                form.arg(r).arg(rng() % 2 == 0 ? QStringLiteral("SCR") : QStringLiteral("scr")) +
                QLatin1Char('\n');
            continue;
        }
        willPays[i] =
            300 + static_cast<tallyrun::Cents>(rng() % (rng() % 3 == 0 ? 99999700u : 300000u));
        QString amount = QString::fromStdString(tallyrun::GroupedDollars(willPays[i]));
        if (rng() % 2 == 0) amount.remove(QLatin1Char(','));
        text += form.arg(r).arg(amount) + QLatin1Char('\n');
    }
    if (text.isEmpty()) return QStringLiteral("no list drawn");
    QGuiApplication::clipboard()->setText(text);
    Table()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier);
    const QString what = QStringLiteral("paste a list \"%1\"").arg(text.left(40));
    // A runner the list scratches who has a will pay in another pool of the race is a race
    // the engine refuses: the list is refused whole, each such runner named with its pools.
    QStringList clashes;
    std::vector<std::pair<QStringList, std::vector<int>>> byPools;  // pools, their runners
    for (int r = 1; r <= tallyrun::kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (!scratched[i]) continue;
        QStringList pools;
        for (const tallyrun::Pool& pool : race_.pools) {
            if (pool.wager != ChosenWager() && pool.willPays[i] != 0)
                pools << QStringLiteral("the ") + WagerName(pool.wager);
        }
        if (pools.isEmpty()) continue;
        const auto same = std::find_if(byPools.begin(), byPools.end(),
                                       [&pools](const auto& g) { return g.first == pools; });
        if (same != byPools.end()) {
            same->second.push_back(r);
        } else {
            byPools.push_back({pools, {r}});
        }
    }
    for (const auto& [pools, runners] : byPools) {
        QStringList names = pools;
        const QString last = names.takeLast();
        const QString in = names.isEmpty()
                               ? last
                               : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
        clashes << QStringLiteral("%1 %2 scratched in the list but %3 in %4")
                       .arg(RunnersWords(runners),
                            runners.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                            runners.size() == 1 ? QStringLiteral("has a will pay")
                                                : QStringLiteral("have will pays"),
                            in);
    }
    // Nor may a will pay of the list take off a scratch the race holds in its other pools.
    QStringList others;
    for (const tallyrun::Pool& pool : race_.pools) {
        if (pool.wager != ChosenWager()) others << QStringLiteral("the ") + WagerName(pool.wager);
    }
    std::vector<int> running;
    for (int r = 1; r <= race_.field; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (race_.scratched[i] && willPays[i] != 0) running.push_back(r);
    }
    if (!others.isEmpty() && !running.empty()) {
        const QString last = others.takeLast();
        const QString in = others.isEmpty()
                               ? last
                               : others.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
        const bool one = running.size() == 1;
        clashes << QStringLiteral("%1 %2 in the list but %3 scratched in %4")
                       .arg(RunnersWords(running),
                            one ? QStringLiteral("has a will pay")
                                : QStringLiteral("have will pays"),
                            one ? QStringLiteral("is") : QStringLiteral("are"), in);
    }
    if (!clashes.isEmpty()) {
        noteStarts_ = QStringLiteral("Nothing pasted: %1.").arg(clashes.join(QStringLiteral("; ")));
        return what;
    }
    std::vector<int> past;
    for (int r = race_.field + 1; r <= tallyrun::kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (willPays[i] != 0 || scratched[i]) past.push_back(r);
    }
    if (!past.empty()) {
        noteStarts_ = QStringLiteral(
                          "Nothing pasted: the list names %1, past the field of %2; set the "
                          "field first.")
                          .arg(RunnersWords(past))
                          .arg(race_.field);
        return what;
    }
    RaceSnapshot wanted = race_;
    const tallyrun::Pool taken{ChosenWager(), unitChoice_, willPays, true};
    if (const int pool = PoolOf(ChosenWager()); pool >= 0) {
        wanted.pools[static_cast<std::size_t>(pool)] = taken;
    } else {
        wanted.pools.push_back(taken);
    }
    for (std::size_t r = 1; r <= tallyrun::kMostRunners; ++r) {
        if (scratched[r]) wanted.scratched[r] = true;
        if (willPays[r] != 0) wanted.scratched[r] = false;
    }
    FitPayoffs(wanted);
    noteStarts_ = QStringLiteral("Pasted a list of ");
    Expect(wanted);
    return what;
}

// Board odds pasted with Ctrl+Shift+V: the whole shared board, to the race's field.
QString SoakTest::PasteRaceBoard(std::mt19937& rng) {
    QString text = RandomBoard(rng);
    // Now and then past the wagers' tabs' runners.
    for (int r = static_cast<int>(rng() % 3); r > 0; --r)
        text += QStringLiteral("%1 %2\n").arg(15 + rng() % 12).arg(RandomOdds(rng));
    QGuiApplication::clipboard()->setText(text);
    Table()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Table(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    const QString what = QStringLiteral("board paste \"%1\"").arg(text.left(40));
    const tallyrun::RaceBoard board = tallyrun::ReadRaceBoard(text.toStdString(), race_.field);
    const bool any =
        std::any_of(board.odds.begin(), board.odds.end(),
                    [](const auto& o) { return o.has_value(); }) ||
        std::find(board.scratched.begin(), board.scratched.end(), true) != board.scratched.end();
    if (board.willPays || !any) {
        noteStarts_ = QStringLiteral("Nothing pasted: ");
        return what;
    }
    RaceSnapshot wanted = race_;
    wanted.board = board.odds;
    noteStarts_ = QStringLiteral("Pasted the board odds of ");
    Expect(wanted);
    return what;
}

// Ctrl+C: the race's table, read back as a screen; refused, the clipboard as it was, while a
// pool shows no odds, its payoffs not all entered (its copy would read back as no such race).
QString SoakTest::CopyRace() {
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr)
        Table()->setFocus(Qt::TabFocusReason);
    const QString held = QGuiApplication::clipboard()->text();
    Press(Qt::Key_C, Qt::ControlModifier);
    const std::string reason =
        tallyrun::testing::NoOddsReason(tallyrun::testing::RaceOf(race_, Reading(), BetLines()));
    if (reason.empty()) {
        actViolation_ = RaceCopyViolation();
        return QStringLiteral("copy the race");
    }
    noteStarts_ = QStringLiteral("Not copied: %1.").arg(QString::fromStdString(reason));
    if (QGuiApplication::clipboard()->text() != held)
        actViolation_ = QStringLiteral("a copy refused changed the clipboard");
    return QStringLiteral("copy the race, refused");
}

std::optional<int> SoakTest::ClickCell(std::mt19937& rng, int pick) {
    const int runner = static_cast<int>(rng() % static_cast<unsigned>(race_.field)) + 1;
    const int pools = static_cast<int>(race_.pools.size());
    // The pools' will pays, then the board: "#", a will pay and its odds a pool, the consensus.
    const int column = pick == pools ? 1 + 2 * pools + 2 : 1 + 2 * pick;
    const QModelIndex cell = Table()->model()->index(runner - 1, column);
    Table()->scrollTo(cell);
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, Table()->visualRect(cell).center());
    if (Table()->currentIndex() != cell) return std::nullopt;
    return runner;
}

// Delete on a cell clears it without opening it, as a blank typed in it: one step.
QString SoakTest::DeleteCell(std::mt19937& rng) {
    const int pools = static_cast<int>(race_.pools.size());
    const int pick = static_cast<int>(rng() % static_cast<unsigned>(pools + 1));
    const std::optional<int> runner = ClickCell(rng, pick);
    if (!runner) return QStringLiteral("a click missed its cell");
    QTest::keyClick(Table(), Qt::Key_Delete);
    const bool board = pick == pools;
    const QString what =
        QStringLiteral("Delete at runner %1, %2")
            .arg(*runner)
            .arg(board ? QStringLiteral("board") : QStringLiteral("pool %1").arg(pick));
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr) {
        actViolation_ = what + QStringLiteral(": the cell opened");
        return what;
    }
    RaceSnapshot wanted = race_;
    const auto r = static_cast<std::size_t>(*runner);
    if (board) {
        wanted.board[r] = std::nullopt;
    } else {
        const tallyrun::Expected<tallyrun::RaceWillPay> blank = tallyrun::ReadRaceWillPay("");
        if (!blank || blank->scratch) {
            actViolation_ = what + QStringLiteral(": the entry rules refuse a blank will pay");
            return what;
        }
        wanted.pools[static_cast<std::size_t>(pick)].willPays[r] = blank->cents;
    }
    Expect(wanted);
    return what;
}

// The table's menu counts a pool out of the consensus (a row of its screen not read) back in.
QString SoakTest::CountIn(std::mt19937& rng) {
    std::vector<tallyrun::WagerKind> out;
    for (const tallyrun::Pool& pool : race_.pools) {
        if (!pool.whole) out.push_back(pool.wager);
    }
    if (out.empty()) return QStringLiteral("no pool out of the consensus");
    const tallyrun::WagerKind wager = out[rng() % out.size()];
    const QString name = WagerName(wager);
    if (!driver.ChooseFromContextMenu(QStringLiteral("tblRace"),
                                      QStringLiteral("Count the %1 in the consensus").arg(name))) {
        actViolation_ = QStringLiteral("the menu offers no count-in of the %1, out").arg(name);
        return QStringLiteral("count the %1 in the consensus").arg(name);
    }
    RaceSnapshot wanted = race_;
    wanted.pools[static_cast<std::size_t>(PoolOf(wager))].whole = true;
    noteStarts_ =
        QStringLiteral("The %1 counts in the consensus again, with its will pays as they stand.")
            .arg(name);
    Expect(wanted);
    return QStringLiteral("count the %1 in the consensus").arg(name);
}

QString SoakTest::RaceAct(std::mt19937& rng) {
    raceAction_ = true;
    switch (rng() % 40) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            return TypeInCell(rng);
        case 7:
        case 8:
            return EnterRacePayoff(rng);
        case 9:
        case 10:
            return StepBox("cboRaceField", rng() % 3 != 0);  // mostly larger fields
        case 11:
        case 12:
            return StepBox("cboRaceWager", rng() % 2 == 0);
        case 13:
            return StepBox("cboRaceUnit", rng() % 2 == 0);
        case 14:
        case 15: {
            const QString what = driver.Get<QPushButton>(QStringLiteral("cmdRacePool"))->text();
            driver.Click(QStringLiteral("cmdRacePool"));
            RaceSnapshot wanted = race_;
            if (const int pool = PoolOf(ChosenWager()); pool >= 0) {
                if (wanted.pools.size() == 1) {
                    noteStarts_ = QStringLiteral("Not removed: ");
                    return what;
                }
                wanted.pools.erase(wanted.pools.begin() + pool);
            } else {
                wanted.pools.push_back({ChosenWager(), unitChoice_, {}});
            }
            FitPayoffs(wanted);
            Expect(wanted);
            return what;
        }
        case 16:
        case 17:
            return PasteScreen(rng);
        case 18:
        case 19:
            return PastePoolList(rng);
        case 20:
        case 21:
            return PasteRaceBoard(rng);
        case 22:
            // The wagers' tabs' clear is theirs: here it changes nothing.
            Press(Qt::Key_Delete, Qt::ControlModifier);
            return QStringLiteral("clear");
        case 23:
            return CopyRace();
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
        case 29: {
            // The keys go to the history, not to a payoff box's own undo.
            if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr)
                Table()->setFocus(Qt::TabFocusReason);
            const bool redo = rng() % 3 == 0;
            undo_ = redo ? Undo::kRedo : Undo::kUndo;
            Press(Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            return redo ? QStringLiteral("redo on the Race tab")
                        : QStringLiteral("undo on the Race tab");
        }
        case 30:
            driver.Click(QStringLiteral("chkTextOdds"));
            return QStringLiteral("bet-line box");
        case 31:
            driver.ChooseFromContextMenu(QStringLiteral("tblRace"),
                                         QStringLiteral("Straight-parlay odds"));
            return QStringLiteral("straight-parlay odds %1").arg(Parlay() ? "on" : "off");
        case 32:
            driver.Click(QStringLiteral("chkBoardOdds"));
            return QStringLiteral("board box");
        case 33:
        case 34:
            return DeleteCell(rng);
        case 35:
            return CountIn(rng);
        default: {
            raceAction_ = false;  // a wager's box left with the focus may take its text
            const int tab = static_cast<int>(rng() % 2);
            driver.SelectTab(tab);
            return QStringLiteral("tab %1").arg(tab);
        }
    }
}

// The tab shows the engine's captions for the model's race, and its boxes the model's choices.
QString SoakTest::RaceViolation() const {
    auto* table = driver.Find<QTableView>(QStringLiteral("tblRace"));
    if (table == nullptr || !table->isVisible())
        return QStringLiteral("the Race tab's table not shown");
    const tallyrun::Race race = tallyrun::testing::RaceOf(race_, Reading(), BetLines());
    const tallyrun::Expected<tallyrun::TextTable> engine = tallyrun::testing::EngineTable(race);
    if (!engine) {
        return QStringLiteral("the model holds a race the engine refuses: %1")
            .arg(QString::fromStdString(engine.why()));
    }
    if (QString v = tallyrun::testing::TableViolation(*table->model(), *engine, race.field);
        !v.isEmpty())
        return QStringLiteral("Race table: ") + v;
    const QString totals = driver.Text(QStringLiteral("lblRaceTotals"));
    if (totals != tallyrun::testing::TotalsCaption(*engine, race))
        return QStringLiteral("Race totals \"%1\", the engine's \"%2\"")
            .arg(totals, tallyrun::testing::TotalsCaption(*engine, race));
    const QString field = driver.Get<QComboBox>(QStringLiteral("cboRaceField"))->currentText();
    if (field != QString::number(race_.field))
        return QStringLiteral("the field box shows %1 for %2").arg(field).arg(race_.field);
    for (std::size_t i = 0; i < static_cast<std::size_t>(tallyrun::kMostEarlierLegs); ++i) {
        auto* box = driver.Get<QLineEdit>(QStringLiteral("txtRaceLeg%1WinPay").arg(i + 1));
        if (box->isVisible() != (i < race_.payoffs.size()))
            return QStringLiteral("payoff box %1 shown: %2").arg(i + 1).arg(box->isVisible());
        if (i >= race_.payoffs.size()) continue;
        const QString want = PayoffShown(race_.payoffs[i]);
        if (box->text() != want)
            return QStringLiteral("payoff box %1 shows %2 for %3")
                .arg(i + 1)
                .arg(box->text(), want);
        // An empty box says what it waits for.
        const QString hint =
            race_.payoffs[i] == tallyrun::ui::kNotEntered ? QStringLiteral("needed") : QString();
        if (box->placeholderText() != hint)
            return QStringLiteral("payoff box %1 hints \"%2\"")
                .arg(i + 1)
                .arg(box->placeholderText());
    }
    const tallyrun::Wager& wager = tallyrun::kWagers.at(wagerChoice_);
    const QString chosen = driver.Get<QComboBox>(QStringLiteral("cboRaceWager"))->currentText();
    const QString unit = driver.Get<QComboBox>(QStringLiteral("cboRaceUnit"))->currentText();
    const QString wantUnit = QString::fromStdString(tallyrun::UnitCaption(wager, unitChoice_));
    if (chosen != QString::fromStdString(std::string(wager.name)) || unit != wantUnit) {
        return QStringLiteral("the pool boxes show %1 at %2, the model %3 at %4")
            .arg(chosen, unit, QString::fromStdString(std::string(wager.name)), wantUnit);
    }
    const QString button = driver.Get<QPushButton>(QStringLiteral("cmdRacePool"))->text();
    if (button !=
        (PoolOf(wager.kind) >= 0 ? QStringLiteral("Remove pool") : QStringLiteral("Add pool")))
        return QStringLiteral("the pool button says %1").arg(button);
    // The table's menu counts a pool back into the consensus: offered for a pool out only.
    for (const tallyrun::Wager& w : tallyrun::kWagers) {
        const int pool = PoolOf(w.kind);
        const bool out = pool >= 0 && !race_.pools[static_cast<std::size_t>(pool)].whole;
        auto* count =
            driver.Get<QAction>(QStringLiteral("actRaceCountIn%1").arg(static_cast<int>(w.kind)));
        if (count->isVisible() != out || count->isEnabled() != out)
            return QStringLiteral("the menu's count-in of the %1 offered: %2")
                .arg(WagerName(w.kind))
                .arg(count->isVisible());
    }
    const QString note = driver.Text(QStringLiteral("lblRaceNote"));
    if (noteStarts_ && !note.startsWith(*noteStarts_))
        return QStringLiteral("the note says \"%1\", not \"%2...\"").arg(note, *noteStarts_);
    if (noteEmpty_ && !note.isEmpty())
        return QStringLiteral("a change taken left the note \"%1\"").arg(note);
    return {};
}

// The race's copy reads back as a screen of the model's pools, each will pay as its wager holds it.
QString SoakTest::RaceCopyViolation() const {
    const tallyrun::Expected<tallyrun::Screen> back = tallyrun::ReadScreen(
        QGuiApplication::clipboard()->text().toStdString(), tallyrun::kMostRunners);
    const bool anyWillPay =
        std::any_of(race_.pools.begin(), race_.pools.end(), [](const tallyrun::Pool& p) {
            return std::any_of(p.willPays.begin(), p.willPays.end(),
                               [](tallyrun::Cents c) { return c != 0; });
        });
    if (!back) {
        return anyWillPay ? QStringLiteral("the race's copy reads back refused: %1")
                                .arg(QString::fromStdString(back.why()))
                          : QString();
    }
    if (back->pools.size() != race_.pools.size())
        return QStringLiteral("the race's copy reads back with %1 pools").arg(back->pools.size());
    for (std::size_t p = 0; p < race_.pools.size(); ++p) {
        const tallyrun::Pool& held = race_.pools[p];
        const tallyrun::ScreenPool& read = back->pools[p];
        if (read.wager != held.wager || read.unit != held.unit)
            return QStringLiteral("the race's copy reads back pool %1 as another").arg(p);
        for (std::size_t r = 1; r <= tallyrun::kMostRunners; ++r) {
            const tallyrun::Cents want =
                held.willPays[r] == 0 ? 0 : tallyrun::HeldWillPay(held.wager, held.willPays[r]);
            if (read.willPays[r] != want) {
                return QStringLiteral(
                           "the race's copy reads back pool %1's runner %2 at %3, not %4")
                    .arg(p)
                    .arg(r)
                    .arg(read.willPays[r])
                    .arg(want);
            }
        }
    }
    return {};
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
    if (!actViolation_.isEmpty()) return actViolation_;
    const bool ddShown = driver.Get(QStringLiteral("frameDDWillPays"))->isVisible();
    const bool p3Shown = driver.Get(QStringLiteral("frameP3WillPays"))->isVisible();
    const bool raceShown = Shown() == kRace;
    if (raceShown ? ddShown || p3Shown : ddShown == p3Shown) {
        return QStringLiteral("frames shown: %1 and %2, the Race tab %3")
            .arg(ddShown)
            .arg(p3Shown)
            .arg(raceShown);
    }
    // One board: the wagers' tabs hold the model's runners, whichever tab changed them.
    for (std::size_t r = 1; r <= 14; ++r) {
        if (driver.window().board()[r] != race_.board[r]) {
            return QStringLiteral("runner %1's board odds %2 in the window, %3 in the model")
                .arg(r)
                .arg(driver.window().board()[r]
                         ? QString::fromStdString(driver.window().board()[r]->caption)
                         : QStringLiteral("none"),
                     race_.board[r] ? QString::fromStdString(race_.board[r]->caption)
                                    : QStringLiteral("none"));
        }
    }
    if (raceShown) {
        if (QString v = RaceViolation(); !v.isEmpty()) return v;
    }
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
    auto* total = driver.Find(QStringLiteral("lbl%1BoardTotal").arg(wager));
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
    history_ = HistoryModel{{{Capture(), kDD, QString()}}, 0};
    race_ = history_.Now().race;
    wagerChoice_ = 0;
    unitChoice_ = race_.pools.front().unit;
    for (int i = 1; i <= actions; ++i) {
        actViolation_.clear();
        const QString wager = Shown();
        const WindowState before = Capture();
        const QString action = Act(rng);
        QString violation = HistoryViolation(wager, before);
        if (violation.isEmpty()) violation = Violation();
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
