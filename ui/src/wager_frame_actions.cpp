// The frame's clipboard and bulk actions: paste a will-pay list, copy the odds table, clear
// the will pays, undo and redo; the context menu that offers them.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QShortcut>
#include <QToolTip>

#include "entry_box.h"
#include "qt_text.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/will_pay_list.h"
#include "wager.h"
#include "wager_frame.h"
#include "will_pay_bar.h"

namespace tallyrun::ui {

void WagerFrame::BuildActions(const QString& prefix, QAction& straightParlay) {
    // Window-wide shortcuts, but a text box or editor with the focus keeps its own paste, copy,
    // undo and delete: Qt offers those keys to the focused box first.
    const auto action = [this, &prefix](const char* name, const char* text,
                                        const QKeySequence& keys, void (WagerFrame::*handler)()) {
        auto* a = new QAction(QString::fromLatin1(text), this);
        a->setObjectName(QStringLiteral("act%1%2").arg(prefix, QLatin1String(name)));
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    paste_ = action("Paste", "Paste will pays", QKeySequence::Paste, &WagerFrame::PasteWillPays);
    copy_ = action("Copy", "Copy odds table", QKeySequence::Copy, &WagerFrame::CopyOddsTable);
    clear_ = action("Clear", "Clear will pays", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                    &WagerFrame::ClearWillPays);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    undo_ = action("Undo", "Undo paste or clear", QKeySequence::Undo, &WagerFrame::Undo);
    redo_ =
        action("Redo", "Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &WagerFrame::Redo);
    separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    addAction(&straightParlay);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    UpdateActions();

    // The keyboard's way to the same menu, at the control with the focus. The Menu key is the
    // platform's: X11 reports it as a context-menu request of its own.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    menuKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QWidget* focus = QApplication::focusWidget();
        const QPoint at = focus != nullptr ? focus->mapToGlobal(focus->rect().center())
                                           : mapToGlobal(rect().center());
        QMenu::exec(actions(), at, nullptr, this);
    });
}

void WagerFrame::setVisible(bool visible) {
    QGroupBox::setVisible(visible);
    UpdateActions();
}

void WagerFrame::UpdateActions() {
    if (paste_ == nullptr) return;  // not built yet
    const bool shown = !isHidden();
    for (QAction* action : {paste_, copy_, clear_}) action->setEnabled(shown);
    undo_->setEnabled(shown && beforeLast_.has_value());
    redo_->setEnabled(shown && undone_.has_value());
}

void WagerFrame::Tell(const QString& note) {
    // No message box: a tooltip in the frame's empty lower left, clear of every figure, and the
    // same words for screen readers.
    setAccessibleDescription(note);
    QToolTip::showText(mapToGlobal(QPoint(8, height() - 44)), note, this, rect(), 6000);
}

WagerFrame::Snapshot WagerFrame::Save() const {
    Snapshot snapshot;
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) snapshot.willPays[r] = wager_.WillPay(r);
    for (std::size_t i = 0; i < unitOptions_.size(); ++i) {
        if (unitOptions_[i]->isChecked()) snapshot.unit = i;
    }
    return snapshot;
}

void WagerFrame::Restore(const Snapshot& snapshot) {
    CloseEditors();
    unitOptions_[snapshot.unit]->setChecked(true);
    wager_.SelectUnit(static_cast<int>(snapshot.unit) + 1);
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        wager_.RestoreWillPay(r, snapshot.willPays[r]);
        SetWillPayQuietly(r, RoundToPosition(snapshot.willPays[r]));
    }
    Project(0);
}

void WagerFrame::CloseEditors() {
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        if (willPayEditors_[r]->isVisible()) CloseWillPayEditor(r);
    }
}

void WagerFrame::PasteWillPays() {
    const QString text = QGuiApplication::clipboard()->text();
    const WillPayList list = ReadWillPayList(Std(text), wager_.Kind());
    QStringList leftOut;
    for (const ReportedLine& line : list.reported) {
        leftOut << QStringLiteral("line %1 (%2)").arg(line.line).arg(Qs(line.why));
    }
    if (list.Taken() == 0) {  // changes nothing
        QString why = text.trimmed().isEmpty() ? QStringLiteral("the clipboard holds no text")
                                               : QStringLiteral("no will pay in the text");
        if (!leftOut.isEmpty())
            why += QStringLiteral("; left out ") + leftOut.join(QStringLiteral(", "));
        Tell(QStringLiteral("Nothing pasted: ") + why + QLatin1Char('.'));
        return;
    }
    const Snapshot before = Save();
    CloseEditors();
    QString note = QStringLiteral("Pasted the will pays of %1 runner%2")
                       .arg(list.Taken())
                       .arg(list.Taken() == 1 ? QString() : QStringLiteral("s"));
    if (list.unitOption) {
        // As a click on the unit's button would, but the wager is projected once, below.
        QRadioButton* button = unitOptions_.at(static_cast<std::size_t>(*list.unitOption - 1));
        button->setChecked(true);
        wager_.SelectUnit(*list.unitOption);
        note += QStringLiteral(", as ") + button->text();
    }
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        const std::optional<std::string>& amount = list.amounts[static_cast<std::size_t>(r)];
        // Through the typed will pay's rules; the reader offers only what they accept.
        SetWillPayQuietly(r, wager_.StoreTypedWillPay(r, amount ? *amount : "0").value_or(0));
    }
    Project(0);
    beforeLast_ = before;
    undone_.reset();
    UpdateActions();
    if (!leftOut.isEmpty())
        note += QStringLiteral("; left out ") + leftOut.join(QStringLiteral(", "));
    Tell(note + QLatin1Char('.'));
}

void WagerFrame::CopyOddsTable() {
    BookOptions options;
    options.adjust = AdjustPercentChecked();
    options.betLines = TextOddsChecked();
    options.reading =
        straightParlay_.isChecked() ? OddsReading::kStraightParlay : OddsReading::kProjected;
    const TextTable table = wager_.OddsTable(options);
    auto* mime = new QMimeData;
    mime->setText(Qs(ToTabSeparated(table)));
    mime->setHtml(Qs(ToHtml(table)));
    QGuiApplication::clipboard()->setMimeData(mime);
    const auto runners = static_cast<int>(table.size()) - 3;  // heading, header and totals
    Tell(QStringLiteral("Copied the %1 odds of %2 runner%3.")
             .arg(wagerName_)
             .arg(runners)
             .arg(runners == 1 ? QString() : QStringLiteral("s")));
}

void WagerFrame::ClearWillPays() {
    const Snapshot before = Save();
    Snapshot cleared = before;
    cleared.willPays.fill(0);
    Restore(cleared);
    beforeLast_ = before;
    undone_.reset();
    UpdateActions();
    Tell(QStringLiteral("Cleared the will pays; %1 puts them back.")
             .arg(undo_->shortcut().toString(QKeySequence::NativeText)));
}

void WagerFrame::Undo() {
    if (!beforeLast_) return;
    undone_ = Save();
    Restore(*std::exchange(beforeLast_, std::nullopt));
    UpdateActions();
    Tell(QStringLiteral("Undone: the will pays as they were."));
}

void WagerFrame::Redo() {
    if (!undone_) return;
    beforeLast_ = Save();
    Restore(*std::exchange(undone_, std::nullopt));
    UpdateActions();
    Tell(QStringLiteral("Redone."));
}

}  // namespace tallyrun::ui
