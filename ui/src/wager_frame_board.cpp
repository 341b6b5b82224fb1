// The frame's comparison with the tote board: the board's rows shown or not, the board odds
// typed in place, the edges and the board total, and the paste of a board list.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFont>

#include "click_label.h"
#include "entry_box.h"
#include "look.h"
#include "qt_text.h"
#include "tallyrun/board.h"
#include "tallyrun/list_report.h"
#include "wager.h"
#include "wager_frame.h"

namespace tallyrun::ui {

// Sets the win board's odds beside the wager's will pays and shows the edge between them. The
// board lives in the window's shared state, so a typed or pasted change writes it inside a
// recorded step, redraws through ShowComparison and emits boardChanged; OnBoardChangedElsewhere
// redraws without recording or emitting. Typing runs from OpenBoardEditor through OnBoardEnter to
// SetBoardOdds, with boardOddsChanged_ deciding whether Enter counts. ShowComparison does nothing
// until ShowBoardRows has marked the rows shown.
bool WagerFrame::Compared() const {
    return shared_.boardOdds.isChecked();
}

void WagerFrame::ShowBoardRows(bool shown) {
    if (shown == boardRowsShown_) return;
    // The board's controls are made on first need, with boardTotal_ as the sign that they exist;
    // the loop below already dereferences the editors.
    if (boardTotal_ == nullptr) BuildBoard();
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        // An open editor is closed without its text being taken.
        if (boardEditors_[r]->isVisible()) CloseBoardEditor(r);
    }
    // Set before ShowComparison is called below, which returns at once while this is false.
    boardRowsShown_ = shown;
    for (const Moving& control : moving_) {
        // A copy of the unshifted place: the shift is added afresh each time, so repeated toggling
        // cannot make the controls drift.
        TwipRect rect = control.rect;
        if (shown) rect.top += control.shift;
        control.widget->setGeometry(ToPixels(rect));
    }
    resize(width(), TwipsToPixels(baseHeight_ + (shown ? layout::kBoardGrowth : 0)));
    for (QWidget* control : boardRows_) control->setVisible(shown);
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) ShowWillPay(r);
    ShowComparison();
}

void WagerFrame::ShowComparison() {
    // Nothing of the board is shown, nothing is worked out; a frame shown again catches up.
    if (!boardRowsShown_ || isHidden()) return;
    // Runners count from 1; element 0 stays 0 and only keeps the indexes equal to runner numbers.
    std::array<double, kRunnerCount + 1> willPays{};
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) willPays[r] = wager_.WillPay(r);
    const BoardFigures figures = CompareWithBoard(willPays, shared_.board);
    const int gap = 2 * look::BlankWidth(*this);
    for (std::int16_t r = 1; r <= kRunnerCount; ++r) {
        const std::optional<BoardOdds>& odds = shared_.board[r];
        ClickLabel* board = boardLabels_[r];
        const QString shown = odds ? Qs(odds->caption) : QStringLiteral("-");
        if (board->text() != shown) {
            board->setText(shown);
            look::FitCaption(*board, board->width() - gap);
            board->setAccessibleName(Describe("board odds", r) + QLatin1Char(' ') +
                                     (odds ? shown : QStringLiteral("none")));
        }

        QLabel* edge = edgeLabels_[r];
        const QString caption = Qs(figures.edgeCaption[r]);
        const bool overlay = IsOverlay(figures.edgeCaption[r]);
        // The label's bold font doubles as the record of whether it now shows an overlay, so font
        // and colour are touched only when that turns.
        const bool restyle = edge->font().bold() != overlay;
        if (restyle) {
            QFont bold = edge->font();
            bold.setBold(overlay);
            edge->setFont(bold);
            if (overlay) {
                look::SetTextColour(*edge, look::kOverlayBlue);
            } else {
                look::ClearTextColour(*edge);
            }
        }
        // A change of weight alone changes the caption's width, so it is fitted again even when
        // the text is the same.
        if (restyle || edge->text() != caption) {
            edge->setText(caption);
            look::FitCaption(*edge, edge->width() - gap);
        }
        // Comes after setText, because the description is read back from the label.
        DescribeEdge(r, overlay);
    }
    boardTotal_->setText(Qs(figures.boardTotalCaption));
}

void WagerFrame::DescribeEdge(std::int16_t runner, bool overlay) {
    const QString edge = edgeLabels_[runner]->text();
    edgeLabels_[runner]->setAccessibleName(
        Describe("edge", runner) + QLatin1Char(' ') +
        (edge == QLatin1String("-") ? QStringLiteral("none") : edge) +
        (overlay ? QStringLiteral(", overlay") : QString()));
}

void WagerFrame::OpenBoardEditor(std::int16_t runner) {
    const std::optional<BoardOdds>& odds = shared_.board[runner];
    EntryBox* editor = boardEditors_[runner];
    editor->setText(odds ? Qs(odds->caption) : QString());
    editor->show();
    editor->setFocus(Qt::MouseFocusReason);
    editor->selectAll();
    boardOddsChanged_ = -1;  // Enter commits and closes even an unchanged text
}

void WagerFrame::OnBoardEnter(std::int16_t runner) {
    // Only an editor opened by OpenBoardEditor holds -1; closing sets 0, so a further Enter is
    // ignored.
    if (boardOddsChanged_ != -1) return;
    const QString typed = boardEditors_[runner]->text();
    EndBoardEdit(runner);
    ForgetRefusal();
    // A blank entry is no refusal: it takes the runner's odds off the board.
    if (typed.trimmed().isEmpty()) return SetBoardOdds(runner, std::nullopt);
    const Expected<BoardOdds> odds = ReadBoardOdds(Std(typed));
    if (odds) {
        SetBoardOdds(runner, *odds);
    } else {
        // Nothing changes; said once the focus is back on the runner's board odds.
        TellRefused(QStringLiteral("Board odds not taken: %1.").arg(Qs(odds.why())),
                    boardLabels_[runner]);
    }
}

void WagerFrame::CloseBoardEditor(std::int16_t runner) {
    boardEditors_[runner]->hide();
    boardOddsChanged_ = 0;
}

// Focus moves before the editor is hidden, since Qt would otherwise pass the focus of a hidden
// widget along the tab order.
void WagerFrame::EndBoardEdit(std::int16_t runner) {
    boardLabels_[runner]->setFocus(Qt::OtherFocusReason);  // back where the keyboard opened it
    CloseBoardEditor(runner);
}

void WagerFrame::SetBoardOdds(std::int16_t runner, const std::optional<BoardOdds>& odds) {
    // Equal odds, or none over none, leave no step in the history.
    if (shared_.board[runner] == odds) return;
    Record(QStringLiteral("runner %1's board odds").arg(runner), [&] {
        shared_.board[runner] = odds;
        ShowComparison();
        emit boardChanged();
    });
}

void WagerFrame::PasteBoard() {
    const std::optional<std::string> text = ClipboardList("board");
    if (!text) return;
    const BoardList list = ReadBoardList(*text);
    const QString leftOut = Qs(SummarizeReported(list.reported));
    // Checked before the count, so a list of will pays gets this advice whatever was taken from
    // it.
    if (list.willPays) {
        Tell(QStringLiteral("Nothing pasted: these look like will pays; paste them with %1.")
                 .arg(paste_->shortcut().toString(QKeySequence::NativeText)));
        return;
    }
    if (list.Taken() == 0) {
        const QString why =
            QString::fromStdString(*text).trimmed().isEmpty()
                ? QStringLiteral("the clipboard holds no text")
                : Qs(NothingTakenReason(list.refusal, list.reported, "no board odds in the text"));
        Tell(QStringLiteral("Nothing pasted: ") + why + QLatin1Char('.'));
        return;
    }
    const BoardOddsTable& board = list.odds;
    const int scratched = list.Scratched();
    RecordBulk(QStringLiteral("board paste"), [&] {
        // The whole table is replaced, not merged: a runner without odds in the list loses those
        // held before.
        shared_.board = board;
        ShowComparison();
        emit boardChanged();
    });
    emit comparisonWanted();  // the rows are shown before the note finds its place
    // Taken() includes the scratches, so 12 taken with 2 scratched is told as 10 runners, then ",
    // 2 scratched".
    QString note =
        QStringLiteral("Pasted the board odds of ") + Plural(list.Taken() - scratched, "runner");
    if (scratched > 0) note += QStringLiteral(", %1 scratched").arg(scratched);
    if (!list.column.empty()) {
        note += QStringLiteral(", from the \"%1\" column").arg(Qs(list.column));
    }
    if (!leftOut.isEmpty()) note += QStringLiteral("; left out ") + leftOut;
    Tell(note + QLatin1Char('.'), Note::kBoard);
}

void WagerFrame::OnBoardChangedElsewhere() {
    if (note_ == Note::kBoard) ForgetNote();  // the board it told of is gone
    ShowComparison();
}

}  // namespace tallyrun::ui
