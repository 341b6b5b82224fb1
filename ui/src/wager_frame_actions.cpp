// The frame's clipboard and bulk actions: paste a will-pay list, copy the odds table, clear
// the will pays, undo and redo; the context menu that offers them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QUndoStack>

#include "alert_label.h"
#include "entry_box.h"
#include "qt_text.h"
#include "tallyrun/board.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/list_report.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/will_pay_list.h"
#include "wager.h"
#include "wager_frame.h"
#include "will_pay_bar.h"

namespace tallyrun::ui {
void WagerFrame::BuildActions(const QString& prefix) {
    // Window-wide shortcuts, but a text box or editor with the focus keeps its own paste, copy,
    // undo and delete: Qt offers those keys to the focused box first.
    const auto action = [this, &prefix](const char* name, const char* text,
                                        const QKeySequence& keys, void (WagerFrame::*handler)()) {
        auto* a = new QAction(QString::fromLatin1(text), this);
        a->setObjectName(QStringLiteral("act%1%2").arg(prefix, QLatin1String(name)));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        if (handler != nullptr) connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    paste_ = action("Paste", "Paste will pays", QKeySequence::Paste, &WagerFrame::PasteWillPays);
    copy_ = action("Copy", "Copy odds table", QKeySequence::Copy, &WagerFrame::CopyOddsTable);
    clear_ = action("Clear", "Clear will pays", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                    &WagerFrame::ClearWillPays);
    pasteBoard_ = action("PasteBoard", "Paste board odds",
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &WagerFrame::PasteBoard);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    QUndoStack* history = &shared_.history;
    undo_ = action("Undo", "Undo", QKeySequence::Undo, nullptr);
    redo_ = action("Redo", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), nullptr);
    // One history for both tabs: an undo may put back a change of the other tab, which the
    // window then shows; the note is told where the change is seen.
    connect(undo_, &QAction::triggered, history, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, history, &QUndoStack::redo);
    connect(history, &QUndoStack::indexChanged, this, &WagerFrame::UpdateActions);
    separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    addAction(&shared_.straightParlay);
    menu_ = new QMenu(this);
    menu_->addActions(actions());
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { OpenMenu(mapToGlobal(at)); });
    UpdateActions();

    // The keyboard's way to the same menu, at the control with the focus. The Menu key is the
    // platform's: X11 reports it as a context-menu request of its own.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    menuKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        OpenMenu(focus != nullptr ? focus->mapToGlobal(focus->rect().center())
                                  : mapToGlobal(rect().center()));
    });
}

WagerFrame::~WagerFrame() {
    // The window's history may go after this frame's own members: it must report to no one.
    disconnect(&shared_.history, nullptr, this, nullptr);
}

void WagerFrame::OpenMenu(const QPoint& at) {
    menu_->exec(at);
}

void WagerFrame::setVisible(bool visible) {
    QGroupBox::setVisible(visible);
    UpdateActions();
    if (visible) ShowComparison();  // the board may have changed on the other tab
}

void WagerFrame::UpdateActions() {
    if (paste_ == nullptr) return;  // not built yet
    const bool shown = !isHidden();
    for (QAction* action : {paste_, copy_, clear_, pasteBoard_}) action->setEnabled(shown);
    undo_->setEnabled(shown && shared_.history.canUndo());
    redo_->setEnabled(shown && shared_.history.canRedo());
}

void WagerFrame::Tell(const QString& note, Note about) {
    note_ = about;
    refusedBox_.Forget();
    // No message box: a note in the frame's empty lower left, clear of every figure, and the
    // same words for screen readers.
    setAccessibleDescription(note);
    noteLabel_->setText(note);
    noteArea_->verticalScrollBar()->setValue(0);
    noteArea_->show();
}

void WagerFrame::TellRefused(const QString& refusal, QWidget* box) {
    Tell(refusal, Note::kRefusal);
    QPointer<QWidget> refused = box;
    SayRefusal(noteLabel_, [this, refused](const QString& why) {
        if (refused != nullptr) refusedBox_.Describe(refused, why);
    });
}

void WagerFrame::ForgetRefusal() {
    if (note_ == Note::kRefusal) ForgetNote();
}

void WagerFrame::ForgetNote() {
    note_ = Note::kOther;
    refusedBox_.Forget();
    if (accessibleDescription().isEmpty()) return;
    setAccessibleDescription(QString());
    noteArea_->hide();
    noteLabel_->clear();
}

void WagerFrame::Record(const QString& what, const std::function<void()>& change, int barRunner) {
    // A note on an earlier paste is stale once the will pays change by hand.
    if (Push(what, change, barRunner)) ForgetNote();
}

void WagerFrame::RecordBulk(const QString& what, const std::function<void()>& change) {
    Push(what, change, TabStep::kNoRunner);
}

bool WagerFrame::Push(const QString& what, const std::function<void()>& change, int barRunner) {
    if (recording_) {
        change();
        return false;
    }
    const TabSnapshot before = Save();
    recording_ = true;
    change();
    recording_ = false;
    const TabSnapshot after = Save();
    if (after == before) return false;
    const QString step = wagerName_ + QStringLiteral(", ") + what;
    shared_.history.push(new TabStep(
        step, before, after,
        [this, step](const TabSnapshot& snapshot, bool undone) {
            Restore(snapshot);
            emit historyApplied();  // the window shows this tab first
            Tell(
                (undone ? QStringLiteral("Undone: %1.") : QStringLiteral("Redone: %1.")).arg(step));
        },
        this, barRunner));
    return true;
}

TabSnapshot WagerFrame::Save() const {
    TabSnapshot snapshot;
    snapshot.wager = wager_.Kind();
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) snapshot.willPays[r] = wager_.WillPay(r);
    // The wager's unit, not the buttons': a clicked button is checked before the change runs.
    snapshot.unit = static_cast<std::size_t>(wager_.SelectedUnit() - 1);
    snapshot.board = shared_.board;
    return snapshot;
}

void WagerFrame::Restore(const TabSnapshot& snapshot) {
    // Only this tab's own snapshots, whose unit is one of its buttons.
    if (snapshot.wager != wager_.Kind() || snapshot.unit >= unitOptions_.size()) return;
    CloseEditors();
    unitOptions_[snapshot.unit]->setChecked(true);
    wager_.SelectUnit(static_cast<int>(snapshot.unit) + 1);
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        wager_.RestoreWillPay(r, snapshot.willPays[r]);
        SetWillPayQuietly(r, RoundToPosition(snapshot.willPays[r]));
    }
    if (shared_.board != snapshot.board) {
        shared_.board = snapshot.board;
        emit boardChanged();
    }
    Project(0);  // and the comparison
}

void WagerFrame::CloseEditors() {
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        if (willPayEditors_[r]->isVisible()) CloseWillPayEditor(r);
        if (boardEditors_[r] != nullptr && boardEditors_[r]->isVisible()) CloseBoardEditor(r);
    }
}

namespace {

// The bytes a text takes in UTF-8, counted without converting it: the limit is in bytes.
std::size_t Utf8Size(QStringView text) {
    std::size_t bytes = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;  // a pair is 4
    }
    return bytes;
}

}  // namespace

std::optional<std::string> WagerFrame::ClipboardList(const char* what) {
    const QString text = QGuiApplication::clipboard()->text();
    const std::size_t bytes = Utf8Size(text);
    if (bytes > kListTextLimit) {
        Tell(QStringLiteral("Nothing pasted: the clipboard holds %L1 KiB of text, more than any "
                            "%2 (64 KiB).")
                 .arg((bytes + 1023) / 1024)
                 .arg(QLatin1String(what)));
        return std::nullopt;
    }
    return Std(text);
}

void WagerFrame::PasteWillPays() {
    const std::optional<std::string> text = ClipboardList("will-pay list");
    if (!text) return;
    const WillPayList list = ReadWillPayList(*text, wager_.Kind());
    const QString leftOut = Qs(SummarizeReported(list.reported));
    if (list.Taken() == 0) {  // changes nothing
        const QString why =
            Qs(*text).trimmed().isEmpty()
                ? QStringLiteral("the clipboard holds no text")
                : Qs(NothingTakenReason(list.refusal, list.reported, "no will pay in the text"));
        Tell(QStringLiteral("Nothing pasted: ") + why + QLatin1Char('.'));
        return;
    }
    QString note = QStringLiteral("Pasted the will pays of ") +
                   Plural(list.Taken() - list.Scratched(), "runner");
    if (list.Scratched() > 0) note += QStringLiteral(", %1 scratched").arg(list.Scratched());
    RecordBulk(QStringLiteral("paste"), [&] {
        CloseEditors();
        if (list.unitOption) {
            // As a click on the unit's button would, but the wager is projected once, below.
            QRadioButton* button = unitOptions_.at(static_cast<std::size_t>(*list.unitOption - 1));
            button->setChecked(true);
            wager_.SelectUnit(*list.unitOption);
            note +=
                QStringLiteral(", at ") + button->text() + QStringLiteral(", as the heading says");
        }
        for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
            const std::optional<std::string>& amount = list.amounts[static_cast<std::size_t>(r)];
            // Through a listed will pay's rules; the reader offers only what they accept.
            SetWillPayQuietly(
                r, wager_.StoreTypedWillPay(r, amount ? *amount : "0", WillPayEntry::kListed)
                       .value_or(0));
        }
        Project(0);
    });
    if (!leftOut.isEmpty()) note += QStringLiteral("; left out ") + leftOut;
    Tell(note + QLatin1Char('.'));
}

void WagerFrame::CopyOddsTable() {
    BookOptions options;
    options.adjust = AdjustPercentChecked();
    options.betLines = TextOddsChecked();
    options.reading =
        shared_.straightParlay.isChecked() ? OddsReading::kStraightParlay : OddsReading::kProjected;
    TextTable table = wager_.OddsTable(options);
    if (Compared()) {
        std::array<double, kRunnerCount + 1> willPays{};
        for (std::int16_t r = 1; r <= kRunnerCount; ++r) willPays[r] = wager_.WillPay(r);
        AddBoardColumns(table, CompareWithBoard(willPays, shared_.board), shared_.board);
    }
    auto* mime = new QMimeData;
    mime->setText(Qs(ToTabSeparated(table)));
    mime->setHtml(Qs(ToHtml(table)));
    QGuiApplication::clipboard()->setMimeData(mime);
    const auto runners = static_cast<int>(table.size()) - 3;  // heading, header and totals
    Tell(QStringLiteral("Copied the %1 odds of %2.").arg(wagerName_, Plural(runners, "runner")));
}

void WagerFrame::ClearWillPays() {
    const bool board = Compared();  // the board too, while it is shown
    RecordBulk(QStringLiteral("clear"), [this, board] {
        TabSnapshot cleared = Save();
        cleared.willPays.fill(0);
        if (board) cleared.board = {};
        Restore(cleared);
    });
    Tell(QStringLiteral("Cleared the will pays%1; %2 puts them back.")
             .arg(board ? QStringLiteral(" and the board") : QString(),
                  undo_->shortcut().toString(QKeySequence::NativeText)));
}

}  // namespace tallyrun::ui
