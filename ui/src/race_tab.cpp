#include "race_tab.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>

#include "alert_label.h"
#include "entry_box.h"
#include "layout.h"
#include "qt_text.h"
#include "tallyrun/board.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/race_table.h"
#include "tallyrun/screen_list.h"
#include "tallyrun/wager_table.h"
#include "twips.h"

namespace tallyrun::ui {
namespace {

namespace race = layout::race;

// The runners' table: Enter, as F2, types in the cell that has the cursor.
class RunnerTable final : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The menu key or Shift+F10 opens the context menu at the current cell.
        if (event->key() == Qt::Key_Menu ||
            (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
            const QRect cell = visualRect(currentIndex());
            const QPoint at = viewport()->mapTo(
                this, cell.isValid() ? cell.center() : viewport()->rect().center());
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
            QApplication::sendEvent(this, &menu);
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool editable = state() != EditingState && currentIndex().isValid() &&
                              (model()->flags(currentIndex()) & Qt::ItemIsEditable);
        if (enter && editable) {
            edit(currentIndex());
            return;
        }
        // Delete clears the cell, as a blank typed in it does: one step.
        if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && editable) {
            model()->setData(currentIndex(), QString(), Qt::EditRole);
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

// An open cell keeps what is typed in it while the figures around it are worked out again.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (editor->property(kFilled).toBool()) return;
        editor->setProperty(kFilled, true);
        QStyledItemDelegate::setEditorData(editor, index);
    }

private:
    static constexpr const char* kFilled = "tallyrunFilled";
};

// The earlier legs a pool's odds take payoffs of.
int EarlierLegs(const std::vector<Pool>& pools) {
    int legs = 0;
    for (const Pool& pool : pools) legs = std::max(legs, WagerOf(pool.wager).legs - 1);
    return legs;
}

// As many payoffs as the pools' earlier legs, the most recent kept: one added before the
// oldest is not entered (0) until the bettor types it; no pool is worked out from a payoff
// made up.
void FitPayoffs(RaceSnapshot& snapshot) {
    const auto legs = static_cast<std::size_t>(EarlierLegs(snapshot.pools));
    std::vector<Cents>& payoffs = snapshot.payoffs;
    if (payoffs.size() > legs)
        payoffs.erase(payoffs.begin(), payoffs.end() - static_cast<std::ptrdiff_t>(legs));
    while (payoffs.size() < legs) payoffs.insert(payoffs.begin(), kNotEntered);
}

// The payoffs a pool takes, the last (legs - 1): those entered among them.
std::vector<Cents> EnteredFor(const Pool& pool, const std::vector<Cents>& payoffs) {
    const auto earlier = static_cast<std::size_t>(WagerOf(pool.wager).legs - 1);
    std::vector<Cents> entered;
    for (std::size_t i = payoffs.size() - std::min(earlier, payoffs.size()); i < payoffs.size();
         ++i) {
        if (payoffs[i] != kNotEntered) entered.push_back(payoffs[i]);
    }
    return entered;
}

// A pool's figures without odds: its payoffs are not all entered.
void WithoutOdds(PoolFigures& pool) {
    for (PoolRunner& runner : pool.runners) {
        runner.odds.reset();
        runner.caption = "-";
        runner.numberCaption = "-";
        runner.chance = 0;
        runner.adjustedOdds.reset();
        runner.adjustedChance = 0;
    }
    pool.totalPercent = 0;
    pool.totalPercentCaption = "-";
    pool.adjustedTotal = 0;
    pool.adjustedTotalCaption = "-";
    pool.table.clear();
}

QString PayoffText(Cents cents) {
    if (cents == kNotEntered) return {};
    return Qs(FormatFixed2(static_cast<double>(cents) / 100));
}

// "the Daily Double at $2 Double, the Pick-4 at $.50 Pick-4".
QString PoolsRead(const std::vector<ScreenPool>& pools) {
    QStringList names;
    for (const ScreenPool& pool : pools) {
        names << QStringLiteral("the %1 at %2")
                     .arg(Qs(WagerOf(pool.wager).name),
                          Qs(UnitCaption(WagerOf(pool.wager), pool.unit)));
    }
    return names.join(QStringLiteral(", "));
}

// "runner 6", "runners 6 and 7", "runners 15 to 20", "runners 3, 5 and 9", rising.
QString RunnersNamed(const std::vector<int>& runners) {
    if (runners.size() == 1) return QStringLiteral("runner %1").arg(runners.front());
    const bool run = runners.size() > 2 &&
                     runners.back() - runners.front() == static_cast<int>(runners.size()) - 1;
    if (run) return QStringLiteral("runners %1 to %2").arg(runners.front()).arg(runners.back());
    QStringList numbers;
    for (const int r : runners) numbers << QString::number(r);
    const QString last = numbers.takeLast();
    return QStringLiteral("runners %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

// "the Daily Double", "the Daily Double and the Pick-3", "the Daily Double, the Pick-3 and ...".
QString PoolsNamed(const std::vector<WagerKind>& wagers) {
    QStringList names;
    for (const WagerKind wager : wagers) names << QStringLiteral("the ") + Qs(WagerOf(wager).name);
    if (names.isEmpty()) return {};
    const QString last = names.takeLast();
    return names.isEmpty()
               ? last
               : QStringLiteral("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

// The race's pools other than `into`, in the race's order: those that hold a scratched runner
// scratched while `into` is written.
std::vector<WagerKind> OtherPools(const std::vector<Pool>& pools, WagerKind into) {
    std::vector<WagerKind> others;
    for (const Pool& pool : pools) {
        if (pool.wager != into) others.push_back(pool.wager);
    }
    return others;
}

// Why a one-pool list into `into` cannot be taken: a runner it scratches keeps a will pay in
// another pool of the race, a race the engine refuses. "runner 3 is scratched in the list but
// has a will pay in the Daily Double; runners 5 and 7 are ... have will pays in the Pick-3 and
// the Pick-4": runners grouped by their pools, in the race's order. Empty if none.
QString ScratchedWithWillPays(const FieldTable<bool>& scratched, const FieldTable<Cents>& listed,
                              const std::vector<Pool>& pools, WagerKind into) {
    std::vector<std::pair<std::vector<WagerKind>, std::vector<int>>> groups;  // pools, runners
    for (int r = 1; r <= kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (!scratched[i] || listed[i] != 0) continue;  // a runner listed with a will pay runs
        std::vector<WagerKind> priced;
        for (const Pool& pool : pools) {
            if (pool.wager != into && pool.willPays[i] != 0) priced.push_back(pool.wager);
        }
        if (priced.empty()) continue;
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&priced](const auto& g) { return g.first == priced; });
        if (group == groups.end()) {
            groups.push_back({priced, {r}});
        } else {
            group->second.push_back(r);
        }
    }
    QStringList clauses;
    for (const auto& [priced, runners] : groups) {
        const QString in = PoolsNamed(priced);
        const bool one = runners.size() == 1;
        clauses << QStringLiteral("%1 %2 scratched in the list but %3 in %4")
                       .arg(RunnersNamed(runners),
                            one ? QStringLiteral("is") : QStringLiteral("are"),
                            one ? QStringLiteral("has a will pay")
                                : QStringLiteral("have will pays"),
                            in);
    }
    return clauses.join(QStringLiteral("; "));
}

// Why a one-pool list into `into` cannot be taken, the other way round: it gives a will pay to
// a runner the race holds scratched in its other pools, a scratch a list must not take off
// unsaid. "runner 2 has a will pay in the list but is scratched in the Daily Double and the
// Pick-3". Only the runners of the field; empty if none.
QString PricedWhileScratched(const FieldTable<bool>& scratched, const FieldTable<Cents>& listed,
                             const std::vector<Pool>& pools, WagerKind into, int field) {
    const std::vector<WagerKind> others = OtherPools(pools, into);
    if (others.empty()) return {};
    std::vector<int> runners;
    for (int r = 1; r <= field && r <= kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (scratched[i] && listed[i] != 0) runners.push_back(r);
    }
    if (runners.empty()) return {};
    const bool one = runners.size() == 1;
    return QStringLiteral("%1 %2 in the list but %3 scratched in %4")
        .arg(RunnersNamed(runners),
             one ? QStringLiteral("has a will pay") : QStringLiteral("have will pays"),
             one ? QStringLiteral("is") : QStringLiteral("are"), PoolsNamed(others));
}

// The race's pools, in its order.
std::vector<WagerKind> PoolsOf(const std::vector<Pool>& pools) {
    std::vector<WagerKind> wagers;
    wagers.reserve(pools.size());
    for (const Pool& pool : pools) wagers.push_back(pool.wager);
    return wagers;
}

// "Runner 2 runs again: its scratch is taken off in the Daily Double and the Pick-3": every
// pool of the race, the one typed in among them, since a scratch is the race's. The page's
// words too.
QString RunsAgainNote(int runner, const std::vector<WagerKind>& pools) {
    return QStringLiteral("Runner %1 runs again: its scratch is taken off in %2.")
        .arg(runner)
        .arg(PoolsNamed(pools));
}

// The runners of the text outside the field: such a screen is refused whole.
std::vector<int> RunnersPastField(const Screen& screen, int field) {
    std::vector<int> past;
    for (int r = field + 1; r <= kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (screen.board[i] || screen.scratched[i] ||
            std::any_of(screen.pools.begin(), screen.pools.end(),
                        [i](const ScreenPool& p) { return p.willPays[i] != 0; })) {
            past.push_back(r);
        }
    }
    return past;
}

// The runners past `field` with board odds in the snapshot, which a field that small does not
// show (a larger one shows them again).
std::vector<int> BoardPast(const RaceSnapshot& snapshot, int field) {
    std::vector<int> past;
    for (int r = field + 1; r <= kMostRunners; ++r) {
        if (snapshot.board[static_cast<std::size_t>(r)]) past.push_back(r);
    }
    return past;
}

}  // namespace

RaceTab::RaceTab(const WindowShared& shared, QWidget* parent) : QWidget(parent), shared_(shared) {
    setObjectName(QStringLiteral("pgRace"));
    state_.pools.push_back(
        {WagerKind::kDailyDouble, WagerOf(WagerKind::kDailyDouble).defaultUnit, {}});
    FitPayoffs(state_);
    state_.payoffs.back() = kLeastPayoff;  // the Double's box starts as on its own tab
    for (std::size_t r = 1; r <= kRunnerCount; ++r) state_.board[r] = shared_.board[r];
    const Expected<RaceView> view = Work(state_);
    if (view) view_ = *view;
    BuildControls();
    BuildActions();
    ShowInputs();
    ShowTotals();
}

RaceTab::~RaceTab() {
    // The window's history may go after this tab: it must report to no one.
    disconnect(&shared_.history, nullptr, this, nullptr);
}

void RaceTab::BuildControls() {
    Place(new QLabel(QStringLiteral("field:"), this), QStringLiteral("lblRaceField"),
          race::kFieldCaption);
    field_ = Place(new QComboBox(this), QStringLiteral("cboRaceField"), race::kField);
    for (int n = 1; n <= kMostRunners; ++n) field_->addItem(Qs(WholeNumberText(n)));
    field_->setAccessibleName(QStringLiteral("Race, field size"));
    connect(field_, &QComboBox::activated, this, &RaceTab::OnFieldChosen);

    Place(new QLabel(QStringLiteral("pool:"), this), QStringLiteral("lblRacePool"),
          race::kPoolCaption);
    wager_ = Place(new QComboBox(this), QStringLiteral("cboRaceWager"), race::kWager);
    for (const Wager& wager : kWagers) wager_->addItem(Qs(wager.name));
    wager_->setAccessibleName(QStringLiteral("Race, pool's wager"));
    connect(wager_, &QComboBox::activated, this, &RaceTab::OnWagerChosen);
    unit_ = Place(new QComboBox(this), QStringLiteral("cboRaceUnit"), race::kUnit);
    unit_->setAccessibleName(QStringLiteral("Race, pool's unit"));
    connect(unit_, &QComboBox::activated, this, &RaceTab::OnUnitChosen);
    poolButton_ = Place(new QPushButton(this), QStringLiteral("cmdRacePool"), race::kAddRemove);
    connect(poolButton_, &QPushButton::clicked, this, &RaceTab::OnPoolButton);

    for (int i = 0; i < kMostEarlierLegs; ++i) {
        auto* caption = Place(new QLabel(QStringLiteral("leg %1: $").arg(i + 1), this),
                              QStringLiteral("lblRaceLeg%1").arg(i + 1), race::PayoffCaption(i));
        auto* box = Place(new EntryBox(this), QStringLiteral("txtRaceLeg%1WinPay").arg(i + 1),
                          race::PayoffBox(i));
        box->setAccessibleName(QStringLiteral("Race, leg %1 $2 win payoff").arg(i + 1));
        caption->setBuddy(box);
        const auto at = static_cast<std::size_t>(i);
        connect(box, &EntryBox::enterReleased, this, [this, at] { OnPayoffEntered(at); });
        connect(box, &EntryBox::focusLost, this, [this, at] { OnPayoffEntered(at); });
        payoffCaptions_.push_back(caption);
        payoffBoxes_.push_back(box);
    }

    model_ = new RaceModel(
        view_,
        [this](int runner, const RaceModel::Column& column, const std::string& text) {
            return OnCellTyped(runner, column, text);
        },
        this);
    table_ = new RunnerTable(this);
    table_->setObjectName(QStringLiteral("tblRace"));
    table_->setAccessibleName(QStringLiteral("Race, runners"));
    table_->setModel(model_);
    table_->setItemDelegate(new CellDelegate(table_));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setTabKeyNavigation(false);  // Tab leaves the table; the arrows move inside it
    // The runner's number is the rows' header, which does not scroll sideways; its column, the
    // model's first (copied and read as the screen's), is not shown twice.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(300));
    table_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->verticalHeader()->setHighlightSections(false);
    table_->setColumnHidden(0, true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setHighlightSections(false);
    connect(model_, &QAbstractItemModel::modelReset, table_, [this] {
        table_->setColumnHidden(0, true);  // a reset shows every column again
        if (!table_->currentIndex().isValid()) table_->setCurrentIndex(model_->index(0, 1));
    });

    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("lblRaceTotals"));
    totals_->setTextFormat(Qt::PlainText);
    totals_->setWordWrap(true);
    totals_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The note scrolls in its own area, so that a long one is never cut by what lies below.
    noteArea_ = new QScrollArea(this);
    noteArea_->setObjectName(QStringLiteral("scrRaceNote"));
    noteArea_->setAccessibleName(QStringLiteral("Race, note"));
    noteArea_->setFrameShape(QFrame::NoFrame);
    noteArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    noteArea_->setWidgetResizable(true);
    noteArea_->setFocusPolicy(Qt::StrongFocus);  // the keys scroll it
    note_ = new AlertLabel(noteArea_);
    note_->setObjectName(QStringLiteral("lblRaceNote"));
    note_->setTextFormat(Qt::PlainText);  // what the clipboard held shows as written
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteArea_->setWidget(note_);
}

std::vector<QWidget*> RaceTab::FocusChain() const {
    std::vector<QWidget*> chain{field_, wager_, unit_, poolButton_};
    chain.insert(chain.end(), payoffBoxes_.begin(), payoffBoxes_.end());
    chain.push_back(table_);
    chain.push_back(noteArea_);
    return chain;
}

void RaceTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The table takes what the page leaves it; it scrolls inside itself.
    const int wide = width() * kTwipsPerPixel - 2 * race::kSideMargin;
    const int high = height() * kTwipsPerPixel;
    const int tableHeight =
        std::max(600, high - race::kTableTop - race::kAboveTotals - race::kTotalsHeight -
                          race::kNoteHeight - race::kBelowNote);
    table_->setGeometry(ToPixels({race::kSideMargin, race::kTableTop, wide, tableHeight}));
    PlaceBelowTable();
}

void RaceTab::PlaceBelowTable() {
    // The totals take the lines they need, up to their room; the note the rest of the room.
    const QRect table = table_->geometry();
    const int below = table.bottom() + 1 + TwipsToPixels(race::kAboveTotals);
    const int room = TwipsToPixels(race::kTotalsHeight + race::kNoteHeight);
    const int totals =
        std::min(TwipsToPixels(race::kTotalsHeight), totals_->heightForWidth(table.width()));
    totals_->setGeometry(table.left(), below, table.width(), totals);
    noteArea_->setGeometry(table.left(), below + totals, table.width(), room - totals);
}

void RaceTab::BuildActions() {
    const auto action = [this](const char* name, const char* text, const QKeySequence& keys,
                               void (RaceTab::*handler)()) {
        auto* a = new QAction(QString::fromLatin1(text), this);
        a->setObjectName(QStringLiteral("actRace%1").arg(QLatin1String(name)));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        if (handler != nullptr) connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    paste_ = action("Paste", "Paste a screen", QKeySequence::Paste, &RaceTab::Paste);
    pasteBoard_ = action("PasteBoard", "Paste board odds",
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &RaceTab::PasteBoard);
    copy_ = action("Copy", "Copy the race's table", QKeySequence::Copy, &RaceTab::Copy);
    undo_ = action("Undo", "Undo", QKeySequence::Undo, nullptr);
    redo_ = action("Redo", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), nullptr);
    QUndoStack* history = &shared_.history;
    connect(undo_, &QAction::triggered, history, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, history, &QUndoStack::redo);
    connect(history, &QUndoStack::indexChanged, this, &RaceTab::UpdateActions);
    // A pool out of the consensus (a row of its screen was not read) is counted back by the
    // bettor once its will pays are right: shown for such a pool only.
    for (const Wager& wager : kWagers) {
        auto* a =
            new QAction(QStringLiteral("Count the %1 in the consensus").arg(Qs(wager.name)), this);
        a->setObjectName(QStringLiteral("actRaceCountIn%1").arg(static_cast<int>(wager.kind)));
        const WagerKind kind = wager.kind;
        connect(a, &QAction::triggered, this, [this, kind] { CountIn(kind); });
        addAction(a);
        countIn_.push_back(a);
    }
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    addAction(&shared_.straightParlay);  // the reading of every tab's odds
    setContextMenuPolicy(Qt::ActionsContextMenu);
    UpdateActions();
}

void RaceTab::setVisible(bool visible) {
    QWidget::setVisible(visible);
    UpdateActions();
    if (visible) OnBoardChangedElsewhere();  // the board may have changed on another tab
}

void RaceTab::UpdateActions() {
    if (paste_ == nullptr) return;
    const bool shown = !isHidden();
    for (QAction* action : {paste_, pasteBoard_, copy_}) action->setEnabled(shown);
    undo_->setEnabled(shown && shared_.history.canUndo());
    redo_->setEnabled(shown && shared_.history.canRedo());
    for (std::size_t k = 0; k < countIn_.size(); ++k) {
        const int pool = PoolOf(kWagers[k].kind);
        const bool out = pool >= 0 && !state_.pools[static_cast<std::size_t>(pool)].whole;
        countIn_[k]->setVisible(out);
        countIn_[k]->setEnabled(shown && out);
    }
}

void RaceTab::CountIn(WagerKind wager) {
    const int pool = PoolOf(wager);
    if (pool < 0 || state_.pools[static_cast<std::size_t>(pool)].whole) return;
    RaceSnapshot wanted = Current();
    wanted.pools[static_cast<std::size_t>(pool)].whole = true;
    const QString name = Qs(WagerOf(wager).name);
    if (!Change(QStringLiteral("the %1 counted in the consensus").arg(name), wanted)) return;
    Tell(QStringLiteral("The %1 counts in the consensus again, with its will pays as they stand.")
             .arg(name));
}

void RaceTab::Tell(const QString& note) {
    if (model_ != nullptr) model_->SetRefusal({}, {});  // a note of its own, or none
    refusedBox_.Forget();
    note_->setText(note);
    setAccessibleDescription(note);
    note_->setAccessibleName(note);
}

void RaceTab::SayRefused() {
    // Once the cell's editor has closed and the focus is back on the cell, so that its being
    // heard again does not cut the refusal short: the note, an alert, comes into view again,
    // and the cell's description is the reason, which a screen reader says of the cell focused.
    const QPersistentModelIndex cell = table_->currentIndex();
    SayRefusal(note_, [this, cell](const QString& why) {
        if (!cell.isValid()) return;
        model_->SetRefusal(cell, why);
        if (!QAccessible::isActive()) return;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table_);
        QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
        QAccessibleInterface* heard = table ? table->cellAt(cell.row(), cell.column()) : nullptr;
        if (heard == nullptr) return;
        QAccessibleEvent described(heard, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    });
}

RaceSnapshot RaceTab::Current() const {
    RaceSnapshot snapshot = state_;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) snapshot.board[r] = shared_.board[r];
    return snapshot;
}

Expected<RaceView> RaceTab::Work(const RaceSnapshot& snapshot) const {
    RaceView view;
    Race& race = view.race;
    race.field = snapshot.field;
    race.payoffs = snapshot.payoffs;
    race.pools = snapshot.pools;
    // The board beyond the field is kept for a larger field, not shown.
    for (int r = 1; r <= snapshot.field && r <= kMostRunners; ++r) {
        race.board[static_cast<std::size_t>(r)] = snapshot.board[static_cast<std::size_t>(r)];
        view.scratched[static_cast<std::size_t>(r)] =
            snapshot.scratched[static_cast<std::size_t>(r)];
    }
    race.reading =
        shared_.straightParlay.isChecked() ? OddsReading::kStraightParlay : OddsReading::kProjected;
    race.betLines = shared_.textOdds.isChecked();
    // A payoff not entered stands in at the least for the engine: only the odds of the pools
    // that take it depend on it, and those are shown as none, with the engine's reason. The
    // will pays' shares, the consensus and the edges do not depend on payoffs.
    std::replace(race.payoffs.begin(), race.payoffs.end(), kNotEntered, kLeastPayoff);
    Expected<RaceFigures> figures = FiguresOf(race);
    if (!figures) return Expected<RaceView>::Refused(figures.why());
    view.figures = *figures;
    for (std::size_t p = 0; p < race.pools.size(); ++p) {
        const Pool& pool = race.pools[p];
        const std::vector<Cents> entered = EnteredFor(pool, snapshot.payoffs);
        if (entered.size() == static_cast<std::size_t>(WagerOf(pool.wager).legs - 1)) continue;
        WithoutOdds(view.figures.pools[p]);
        if (!view.unworked.empty()) continue;
        // The engine's own words for the pool with the payoffs entered.
        Race alone;
        alone.field = race.field;
        alone.payoffs = entered;
        alone.pools = {{pool.wager, pool.unit, {}, true}};
        const Expected<RaceFigures> refused = FiguresOf(alone);
        view.unworked = refused ? std::string() : refused.why();
    }
    return view;
}

bool RaceTab::Change(const QString& what, const RaceSnapshot& wanted) {
    const RaceSnapshot before = Current();
    if (wanted == before) {
        ShowInputs();  // "2.1" typed for $2.10: the box shows the amount as held
        return true;
    }
    Expected<RaceView> view = Work(wanted);
    if (!view) {
        Tell(QStringLiteral("Not changed: %1.").arg(Qs(view.why())));
        ShowInputs();  // the boxes show the race as it stands
        return false;
    }
    Show(wanted, *view);
    Tell(QString());  // an earlier note is stale; a paste tells its own after this
    const RaceStep::Kind kind =
        wanted.field != before.field ? RaceStep::Kind::kField : RaceStep::Kind::kOther;
    shared_.history.push(new RaceStep(
        QStringLiteral("Race, ") + what, before, wanted,
        [this](const RaceSnapshot& snapshot, bool undone, const QString& step) {
            const Expected<RaceView> put = Work(snapshot);
            if (!put) return;
            const int fieldBefore = state_.field;
            Show(snapshot, *put);
            emit historyApplied();
            QString told =
                (undone ? QStringLiteral("Undone: %1") : QStringLiteral("Redone: %1")).arg(step);
            if (snapshot.field != fieldBefore) {
                told += QStringLiteral("; the field is %1 again").arg(snapshot.field);
            }
            Tell(told + QLatin1Char('.'));
        },
        kind));
    return true;
}

void RaceTab::Show(const RaceSnapshot& snapshot, RaceView view) {
    state_ = snapshot;
    view_ = std::move(view);
    bool board = false;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (shared_.board[r] != snapshot.board[r]) {
            shared_.board[r] = snapshot.board[r];
            board = true;
        }
    }
    const QModelIndex current = table_->currentIndex();
    model_->Refresh();
    if (current.isValid()) {
        table_->setCurrentIndex(
            model_->index(std::min(current.row(), model_->rowCount() - 1),
                          std::min(current.column(), model_->columnCount() - 1)));
    }
    ShowInputs();
    ShowTotals();
    UpdateActions();
    if (board) emit boardChanged();
}

void RaceTab::ShowTotals() {
    // The table's last row, as it is copied: "percent total: $2 Double 1.70, board total 0.89".
    const TextTable table = RaceTableOf(view_.race, view_.figures, view_.scratched);
    const std::vector<std::string>& totals = table.back();
    QStringList parts;
    for (std::size_t i = 1; i < totals.size(); ++i) parts << Qs(totals[i]);
    QString text = Qs(totals.front()) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    // A pool whose payoffs are not all entered shows no odds: the standing reason.
    if (!view_.unworked.empty()) text += QStringLiteral("; no odds: ") + Qs(view_.unworked);
    totals_->setText(text);
    totals_->setAccessibleName(QStringLiteral("Race, ") + totals_->text());
    PlaceBelowTable();
}

void RaceTab::ShowInputs() {
    field_->setCurrentIndex(state_.field - 1);
    const auto legs = state_.payoffs.size();
    for (std::size_t i = 0; i < payoffBoxes_.size(); ++i) {
        const bool shown = i < legs;
        payoffBoxes_[i]->setVisible(shown);
        payoffCaptions_[i]->setVisible(shown);
        if (shown) {
            payoffBoxes_[i]->setText(PayoffText(state_.payoffs[i]));
            payoffBoxes_[i]->setPlaceholderText(
                state_.payoffs[i] == kNotEntered ? QStringLiteral("needed") : QString());
        }
    }
    const WagerKind wager = ChosenWager();
    const Wager& row = WagerOf(wager);
    const int pool = PoolOf(wager);
    // A pool's own unit; for a pool to be added, the unit chosen for it stays while the race
    // changes around it.
    const bool listed = unitsOf_ == wager;
    if (!listed) {
        unit_->clear();
        for (const Cents u : row.units) {
            unit_->addItem(Qs(UnitCaption(row, u)), QVariant::fromValue(u));
        }
        unitsOf_ = wager;
    }
    if (pool >= 0 || !listed) {
        const Cents unit =
            pool >= 0 ? state_.pools[static_cast<std::size_t>(pool)].unit : row.defaultUnit;
        unit_->setCurrentIndex(unit_->findData(QVariant::fromValue(unit)));
    }
    poolButton_->setText(pool >= 0 ? QStringLiteral("Remove pool") : QStringLiteral("Add pool"));
    poolButton_->setAccessibleName(
        QStringLiteral("Race, %1 the %2 pool")
            .arg(pool >= 0 ? QStringLiteral("remove") : QStringLiteral("add"), Qs(row.name)));
}

int RaceTab::PoolOf(WagerKind wager) const {
    for (std::size_t p = 0; p < state_.pools.size(); ++p) {
        if (state_.pools[p].wager == wager) return static_cast<int>(p);
    }
    return -1;
}

WagerKind RaceTab::ChosenWager() const {
    return kWagers.at(static_cast<std::size_t>(std::max(0, wager_->currentIndex()))).kind;
}

bool RaceTab::OnCellTyped(int runner, const RaceModel::Column& column, const std::string& text) {
    RaceSnapshot wanted = Current();
    const auto r = static_cast<std::size_t>(runner);
    if (column.kind == RaceModel::Kind::kWillPay) {
        const Expected<RaceWillPay> read = ReadRaceWillPay(text);
        Pool& pool = wanted.pools.at(static_cast<std::size_t>(column.pool));
        const QString name = Qs(WagerOf(pool.wager).name);
        if (!read) {
            Tell(QStringLiteral("Runner %1's %2 will pay not taken: %3.")
                     .arg(runner)
                     .arg(name, Qs(read.why())));
            SayRefused();
            return false;
        }
        if (read->scratch) return ScratchTyped(runner, column.pool, std::move(wanted));
        if (read->cents == 0 && wanted.scratched[r]) {  // "-" or a blank over "SCR"
            Tell(QStringLiteral("Runner %1 stays scratched: a will pay typed in its cell takes "
                                "the scratch off.")
                     .arg(runner));
            return true;
        }
        pool.willPays[r] = read->cents;
        // A runner with a will pay runs: the bettor's own act, which the note says, since it
        // takes off the scratch in every pool.
        const bool runsAgain = read->cents != 0 && wanted.scratched[r];
        if (runsAgain) wanted.scratched[r] = false;
        if (Change(QStringLiteral("runner %1's %2 will pay").arg(runner).arg(name), wanted)) {
            if (runsAgain) Tell(RunsAgainNote(runner, PoolsOf(wanted.pools)));
            return true;
        }
        SayRefused();
        return false;
    }
    if (column.kind == RaceModel::Kind::kBoard) {
        if (QString::fromStdString(text).trimmed().isEmpty()) {
            wanted.board[r] = std::nullopt;
        } else {
            const Expected<BoardOdds> odds = ReadBoardOdds(text);
            if (!odds) {
                Tell(QStringLiteral("Runner %1's board odds not taken: %2.")
                         .arg(runner)
                         .arg(Qs(odds.why())));
                SayRefused();
                return false;
            }
            wanted.board[r] = *odds;
        }
        if (Change(QStringLiteral("runner %1's board odds").arg(runner), wanted)) return true;
        SayRefused();
        return false;
    }
    return false;
}

bool RaceTab::ScratchTyped(int runner, int pool, RaceSnapshot wanted) {
    const auto r = static_cast<std::size_t>(runner);
    const auto typedInto = static_cast<std::size_t>(pool);
    // As a screen's scratch beside a will pay in another pool, a contradiction: the will pays
    // are the bettor's to clear first, if the scratch is right.
    std::vector<WagerKind> priced;
    for (std::size_t p = 0; p < wanted.pools.size(); ++p) {
        if (p != typedInto && wanted.pools[p].willPays[r] != 0) {
            priced.push_back(wanted.pools[p].wager);
        }
    }
    if (!priced.empty()) {
        const bool one = priced.size() == 1;
        Tell(QStringLiteral("Runner %1 not scratched: it has %2 in %3; clear %4 first.")
                 .arg(runner)
                 .arg(one ? QStringLiteral("a will pay") : QStringLiteral("will pays"),
                      PoolsNamed(priced), one ? QStringLiteral("it") : QStringLiteral("them")));
        SayRefused();
        return false;
    }
    const bool scratches = !wanted.scratched[r];
    wanted.pools[typedInto].willPays[r] = 0;
    wanted.scratched[r] = true;
    if (!Change(QStringLiteral("runner %1 scratched").arg(runner), wanted)) {
        SayRefused();
        return false;
    }
    if (scratches) {
        Tell(QStringLiteral("Runner %1 is scratched in %2.")
                 .arg(runner)
                 .arg(PoolsNamed(PoolsOf(wanted.pools))));
    }
    return true;
}

void RaceTab::OnFieldChosen(int index) {
    RaceSnapshot wanted = Current();
    wanted.field = index + 1;
    // Will pays past the new field would be lost: they are the bettor's to clear.
    std::vector<int> priced;
    for (int r = wanted.field + 1; r <= kMostRunners; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (std::any_of(wanted.pools.begin(), wanted.pools.end(),
                        [i](const Pool& p) { return p.willPays[i] != 0; })) {
            priced.push_back(r);
        }
    }
    if (!priced.empty()) {
        Tell(QStringLiteral("Not changed: %1 %2; clear %3 first.")
                 .arg(RunnersNamed(priced),
                      priced.size() == 1 ? QStringLiteral("has a will pay")
                                         : QStringLiteral("have will pays"),
                      priced.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
        ShowInputs();
        return;
    }
    // Board odds newly past the field are said, with those a step before hid: the field's
    // steps in a row are one.
    const std::vector<int> hidden = BoardPast(wanted, wanted.field);
    const bool hides = hidden.size() > BoardPast(wanted, state_.field).size();
    if (!Change(QStringLiteral("field of %1").arg(wanted.field), wanted)) return;
    if (hides) {
        Tell(QStringLiteral("The board odds of %1 past the field of %2 are not shown; a larger "
                            "field shows them again.")
                 .arg(RunnersNamed(hidden))
                 .arg(wanted.field));
    }
}

void RaceTab::OnWagerChosen() {
    ShowInputs();
}

void RaceTab::OnUnitChosen(int index) {
    const int pool = PoolOf(ChosenWager());
    if (pool < 0 || index < 0) return;  // a unit for the pool to be added
    RaceSnapshot wanted = Current();
    Pool& changed = wanted.pools[static_cast<std::size_t>(pool)];
    changed.unit = unit_->itemData(index).value<Cents>();
    Change(QStringLiteral("%1 unit").arg(Qs(WagerOf(changed.wager).name)), wanted);
}

void RaceTab::OnPoolButton() {
    const WagerKind wager = ChosenWager();
    const QString name = Qs(WagerOf(wager).name);
    const int pool = PoolOf(wager);
    RaceSnapshot wanted = Current();
    if (pool >= 0) {
        if (wanted.pools.size() == 1) {
            Tell(QStringLiteral("Not removed: the race keeps one pool or more."));
            return;
        }
        wanted.pools.erase(wanted.pools.begin() + pool);
    } else {
        wanted.pools.push_back({wager, unit_->currentData().value<Cents>(), {}});
    }
    FitPayoffs(wanted);
    Change(QStringLiteral("%1 pool %2")
               .arg(name, pool >= 0 ? QStringLiteral("removed") : QStringLiteral("added")),
           wanted);
}

void RaceTab::OnPayoffEntered(std::size_t box) {
    if (box >= state_.payoffs.size() || payoffBoxes_[box]->isHidden()) return;
    const QString typed = payoffBoxes_[box]->text();
    if (typed == PayoffText(state_.payoffs[box])) return;  // an empty box left empty too
    const Expected<Cents> cents = ReadRacePayoff(Std(typed));
    if (!cents) {
        Tell(QStringLiteral("Leg %1's payoff not taken: %2.").arg(box + 1).arg(Qs(cents.why())));
        payoffBoxes_[box]->setText(PayoffText(state_.payoffs[box]));
        QPointer<QWidget> refused = payoffBoxes_[box];
        SayRefusal(note_, [this, refused](const QString& why) {
            if (refused != nullptr) refusedBox_.Describe(refused, why);
        });
        return;
    }
    RaceSnapshot wanted = Current();
    wanted.payoffs[box] = *cents;
    Change(QStringLiteral("leg %1's payoff").arg(box + 1), wanted);
}

void RaceTab::Recalculate() {
    if (isHidden()) return;  // worked out again when shown (setVisible): no table resized unseen
    const Expected<RaceView> view = Work(Current());
    if (view) Show(Current(), *view);
}

void RaceTab::OnBoardChangedElsewhere() {
    Recalculate();
}

std::optional<std::string> RaceTab::ClipboardText(const char* what) {
    const std::string text = Std(QGuiApplication::clipboard()->text());
    if (text.size() > kListTextLimit) {
        Tell(QStringLiteral("Nothing pasted: the clipboard holds %L1 KiB of text, more than any "
                            "%2 (64 KiB).")
                 .arg((text.size() + 1023) / 1024)
                 .arg(QLatin1String(what)));
        return std::nullopt;
    }
    if (QString::fromStdString(text).trimmed().isEmpty()) {
        Tell(QStringLiteral("Nothing pasted: the clipboard holds no text."));
        return std::nullopt;
    }
    return text;
}

void RaceTab::Paste() {
    const std::optional<std::string> text = ClipboardText("screen");
    if (!text) return;
    RaceSnapshot wanted = Current();
    // Read for the most runners the tote has, so that a runner past this race's field is
    // refused by name rather than left out.
    const Expected<Screen> screen = ReadScreen(*text, kMostRunners);
    QString note;
    Screen read;
    int onePool = -1;  // the pool of a one-pool list among the read pools
    if (screen) {
        read = *screen;
        wanted.pools.clear();
        for (const ScreenPool& pool : read.pools)  // a pool that left a row out is not whole
            wanted.pools.push_back({pool.wager, pool.unit, pool.willPays, pool.Whole()});
        wanted.scratched = read.scratched;
        // A copy of a race brings its earlier winners' payoffs in its title.
        if (read.payoffs) wanted.payoffs = *read.payoffs;
        note = QStringLiteral("Pasted a screen of %1 (%2)")
                   .arg(Plural(static_cast<int>(read.pools.size()), "pool"), PoolsRead(read.pools));
    } else {
        const WagerKind wager = ChosenWager();
        const int pool = PoolOf(wager);
        const Cents unit = unit_->currentData().value<Cents>();
        const Expected<Screen> list = ReadPoolList(*text, kMostRunners, wager, unit);
        const auto ours =
            list ? std::find_if(list->pools.begin(), list->pools.end(),
                                [wager](const ScreenPool& p) { return p.wager == wager; })
                 : std::vector<ScreenPool>::const_iterator{};
        if (!list || ours == list->pools.end()) {
            Tell(QStringLiteral("Nothing pasted: not a screen (%1), nor a list of the %2 (%3).")
                     .arg(Qs(screen.why()), Qs(WagerOf(wager).name),
                          Qs(list ? std::string("its heading names no such column") : list.why())));
            return;
        }
        read = *list;
        // A list that gives the pool nothing (a text copied by mistake, a layout not read) is
        // refused whole: it must not empty the pool.
        const bool any =
            std::any_of(ours->willPays.begin(), ours->willPays.end(),
                        [](Cents c) { return c != 0; }) ||
            std::find(read.scratched.begin(), read.scratched.end(), true) != read.scratched.end();
        if (!any) {
            Tell(QStringLiteral("Nothing pasted: ") +
                 Qs(NothingTakenReason("", read.reported, "no will pay in the text")) +
                 QLatin1Char('.'));
            return;
        }
        // A scratch the list gives a runner priced in another pool would hold a race the engine
        // refuses: the list is refused whole.
        // Nor may it take off a scratch of the race's other pools unsaid.
        QStringList clashes;
        for (const QString& clash :
             {ScratchedWithWillPays(read.scratched, ours->willPays, wanted.pools, wager),
              PricedWhileScratched(wanted.scratched, ours->willPays, wanted.pools, wager,
                                   wanted.field)}) {
            if (!clash.isEmpty()) clashes << clash;
        }
        if (!clashes.isEmpty()) {
            Tell(QStringLiteral("Nothing pasted: %1.").arg(clashes.join(QStringLiteral("; "))));
            return;
        }
        onePool = static_cast<int>(ours - list->pools.begin());
        const Pool taken{ours->wager, ours->unit, ours->willPays, ours->Whole()};
        if (pool >= 0) {
            wanted.pools[static_cast<std::size_t>(pool)] = taken;
        } else {
            wanted.pools.push_back(taken);
        }
        for (std::size_t r = 1; r <= kMostRunners; ++r) {
            if (read.scratched[r]) wanted.scratched[r] = true;
            if (ours->willPays[r] != 0) wanted.scratched[r] = false;
        }
        note = QStringLiteral("Pasted a list of %1").arg(PoolsRead({*ours}));
    }
    if (const std::vector<int> past = RunnersPastField(read, wanted.field); !past.empty()) {
        Tell(QStringLiteral("Nothing pasted: the %1 %2, past the field of %3; set the field first.")
                 .arg(screen ? QStringLiteral("screen names") : QStringLiteral("list names"),
                      RunnersNamed(past))
                 .arg(wanted.field));
        return;
    }
    const bool board = std::any_of(read.board.begin(), read.board.end(),
                                   [](const auto& o) { return o.has_value(); });
    int keptBoard = 0;  // a screen without a board column keeps the board as it was
    for (std::size_t r = 1; r <= static_cast<std::size_t>(wanted.field); ++r) {
        keptBoard += wanted.board[r] ? 1 : 0;
    }
    if (board) wanted.board = read.board;
    FitPayoffs(wanted);
    // The runners of what was pasted: a list's of its pool alone, a screen's of every pool.
    int runners = 0;
    for (std::size_t r = 1; r <= static_cast<std::size_t>(wanted.field); ++r) {
        if (std::any_of(read.pools.begin(), read.pools.end(), [&](const ScreenPool& p) {
                return (onePool < 0 || &p == &read.pools[static_cast<std::size_t>(onePool)]) &&
                       p.willPays[r] != 0;
            })) {
            ++runners;
        }
    }
    if (!Change(QStringLiteral("paste"), wanted)) return;
    note += QStringLiteral(": will pays of %1").arg(Plural(runners, "runner"));
    const auto scratched = std::count(read.scratched.begin(), read.scratched.end(), true);
    if (scratched > 0) note += QStringLiteral(", %1 scratched").arg(scratched);
    if (board) {
        note += QStringLiteral(", and the board");
    } else if (keptBoard > 0) {
        note += QStringLiteral("; the board odds of %1 are kept from before")
                    .arg(Plural(keptBoard, "runner"));
    }
    if (read.payoffs && !wanted.payoffs.empty()) {
        QStringList payoffs;
        for (const Cents payoff : wanted.payoffs) payoffs << PayoffText(payoff);
        note +=
            QStringLiteral("; the earlier winners' payoffs %1").arg(payoffs.join(QLatin1Char(' ')));
    }
    for (const ScreenPool& pool : read.pools) {
        if (!pool.Whole()) note += QStringLiteral("; ") + Qs(ConsensusNote(pool));
    }
    const QString leftOut = Qs(SummarizeReported(read.reported));
    if (!leftOut.isEmpty()) note += QStringLiteral("; left out ") + leftOut;
    // What the reader read past and said, as the command line says it: a jackpot's column.
    const QString readPast = Qs(SummarizeReported(read.readPast));
    if (!readPast.isEmpty()) note += QStringLiteral("; ") + readPast;
    Tell(note + QLatin1Char('.'));
}

void RaceTab::PasteBoard() {
    const std::optional<std::string> text = ClipboardText("board");
    if (!text) return;
    // Runners to the race's field; one past it is left out and said so.
    const RaceBoard list = ReadRaceBoard(*text, state_.field);
    const QString leftOut = Qs(SummarizeReported(list.reported));
    int taken = 0;
    int scratched = 0;
    for (std::size_t r = 1; r <= kMostRunners; ++r) {
        taken += list.odds[r] || list.scratched[r] ? 1 : 0;
        scratched += !list.odds[r] && list.scratched[r] ? 1 : 0;
    }
    if (list.willPays) {
        Tell(QStringLiteral("Nothing pasted: these look like will pays; paste them with %1.")
                 .arg(paste_->shortcut().toString(QKeySequence::NativeText)));
        return;
    }
    if (taken == 0) {
        Tell(QStringLiteral("Nothing pasted: ") +
             Qs(NothingTakenReason(list.refusal, list.reported, "no board odds in the text")) +
             QLatin1Char('.'));
        return;
    }
    RaceSnapshot wanted = Current();
    // The pasted board is the whole board: odds kept beyond the field go too.
    wanted.board = list.odds;
    if (!Change(QStringLiteral("board paste"), wanted)) return;
    QString note =
        QStringLiteral("Pasted the board odds of ") + Plural(taken - scratched, "runner");
    if (scratched > 0) note += QStringLiteral(", %1 scratched").arg(scratched);
    if (!leftOut.isEmpty()) note += QStringLiteral("; left out ") + leftOut;
    Tell(note + QLatin1Char('.'));
}

void RaceTab::Copy() {
    // The copy reads back as a race: one whose payoffs are not all entered is no such race.
    if (!view_.unworked.empty()) {
        Tell(QStringLiteral("Not copied: %1.").arg(Qs(view_.unworked)));
        return;
    }
    const TextTable table = RaceTableOf(view_.race, view_.figures, view_.scratched);
    auto* mime = new QMimeData;
    mime->setText(Qs(ToTabSeparated(table)));
    mime->setHtml(Qs(ToHtml(table)));
    QGuiApplication::clipboard()->setMimeData(mime);
    const auto runners = static_cast<int>(table.size()) - 3;  // heading, header and totals
    Tell(QStringLiteral("Copied the race's %1 of %2.")
             .arg(Plural(static_cast<int>(view_.race.pools.size()), "pool"),
                  Plural(runners, "runner")));
}

}  // namespace tallyrun::ui
