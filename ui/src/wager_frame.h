#pragma once
// The frame of one wager: unit buttons, payoff boxes, the 14-runner grid with its scroll
// bars and in-place editors, the percent total and the target, and while the will pays are
// compared with the board, the board's odds, the edges and the board total. The two tabs are
// two instances over their own layout table and Wager; the frame is also the wager's
// BookDisplay, writing the engine's captions into its labels.

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "alert_label.h"
#include "layout.h"
#include "tab_history.h"
#include "tallyrun/book.h"
#include "window_shared.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollArea;

namespace tallyrun::ui {

class ClickLabel;
class EntryBox;
class Wager;
class WillPayBar;

class WagerFrame final : public QGroupBox, public BookDisplay {
    Q_OBJECT
public:
    // What the window shares with both frames; the frame's context menu offers its
    // straight-parlay entry.
    WagerFrame(const layout::WagerLayout& layout, Wager& wager, const WindowShared& shared,
               QWidget* parent);
    ~WagerFrame() override;

    // Start-up, in the window's order of steps.
    void ReadSelectedUnit();
    void FillLegPayoffs();
    void ShowStartCaptions(std::int16_t runner);
    void ShowStartTotal();

    void Project(std::int16_t runner);
    // The row captions name the reading the odds are in: "projected:" or "parlay:".
    void ShowReading();

    // Lays out the will-pay captions again and fits every caption to its place, after a change
    // of the window's font.
    void RefitCaptions();

    // The board's rows shown or not, with what lies below them moved down or back; the frame
    // grows by layout::kBoardGrowth.
    void ShowBoardRows(bool shown);
    // The board odds, edges and board total for the will pays and board as they stand, while
    // the frame and its board rows are shown.
    void ShowComparison();
    // The other frame changed the board: its figures here follow, and a note of the board goes.
    void OnBoardChangedElsewhere();

    // The tab's bulk actions are live only while its frame is shown, and its comparison is
    // brought up to date when it is shown again.
    void setVisible(bool visible) override;

    bool AdjustPercentChecked() const override;
    bool TextOddsChecked() const override;
    void ShowProjOdds(std::int16_t runner, std::string_view text) override;
    void ShowTotalPercent(std::string_view text) override;
    void ShowTotalPercent2(std::string_view text) override;

signals:
    // After every projection of the wager: runner 0 for all 14, else that runner.
    void projected(std::int16_t runner);
    // The board was changed here: the other frame shows it too.
    void boardChanged();
    // An undo or redo put back a change of this frame's tab: the window shows the tab.
    void historyApplied();
    // A board was pasted: the comparison is to be shown.
    void comparisonWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr std::size_t kSlots = kRunnerCount + 1;  // entry 0 unused

    void BuildGrid(const layout::WagerLayout& layout);
    void BuildInputs(const layout::WagerLayout& layout);
    void BuildBook(const layout::WagerLayout& layout);
    // The board's rows, built the first time they are shown: a window that never compares
    // pays nothing for them.
    void BuildBoard();
    // Places a control of the grid or below it, moved down by shift twips while the board's
    // rows are shown.
    template <typename W>
    W* PlaceMoving(W* widget, const QString& name, const TwipRect& rect, int shift);
    void DescribeEdge(std::int16_t runner, bool overlay);
    QString Describe(const char* what, int runner = 0) const;

    void OnPositionChanged(std::int16_t runner);
    void OnRaisedAtTop(std::int16_t runner);
    void OpenWillPayEditor(std::int16_t runner);
    void OnWillPayEnter(std::int16_t runner);
    void CloseWillPayEditor(std::int16_t runner);
    void EndWillPayEdit(std::int16_t runner);
    void CommitWillPay(std::int16_t runner);
    void ClearWillPay(std::int16_t runner);
    void ShowWillPay(std::int16_t runner);
    void DescribeRunner(std::int16_t runner);  // the scroll bar's value for screen readers
    void DescribeAdjustBox();

    void OnLegEnter(std::size_t leg);
    void OnLegFocusLost(std::size_t leg);
    void CommitLegPayoff(std::size_t leg);
    void OnUnitClicked(std::size_t option);

    // Clipboard and bulk actions, each followed by a note at the frame (its note area and its
    // accessible description); paste, clear, undo and redo project the wager once.
    void BuildActions(const QString& prefix);
    void OpenMenu(const QPoint& at);
    // The clipboard's text, or nothing where it is more than any list: then the note says so.
    std::optional<std::string> ClipboardList(const char* what);
    void PasteWillPays();
    void CopyOddsTable();
    void ClearWillPays();
    void UpdateActions();
    // What a note tells of: a board's note goes once that board is changed from elsewhere.
    enum class Note { kOther, kBoard, kRefusal };
    void Tell(const QString& note, Note about = Note::kOther);
    void ForgetNote();
    // A refusal of what was typed for `box`: told, and said to a screen reader (SayRefusal),
    // the box described with it until the next note.
    void TellRefused(const QString& refusal, QWidget* box);
    // An earlier refusal is stale once anything is typed again: its note goes.
    void ForgetRefusal();
    void BuildNote(const layout::WagerLayout& layout);

    // Makes a change of the will pays or unit one step of the tab's history. A change made
    // while another runs (a corrected position notifies again, nested) is part of that one.
    // A change by hand makes the frame's last note stale; a paste or clear tells its own.
    void Record(const QString& what, const std::function<void()>& change,
                int barRunner = TabStep::kNoRunner);
    void RecordBulk(const QString& what, const std::function<void()>& change);
    bool Push(const QString& what, const std::function<void()>& change, int barRunner);
    TabSnapshot Save() const;
    void Restore(const TabSnapshot& snapshot);
    void CloseEditors();
    void SetWillPayQuietly(std::int16_t runner, std::int16_t position);

    void OpenBoardEditor(std::int16_t runner);
    void OnBoardEnter(std::int16_t runner);
    void CloseBoardEditor(std::int16_t runner);
    void EndBoardEdit(std::int16_t runner);
    void SetBoardOdds(std::int16_t runner, const std::optional<BoardOdds>& odds);
    void PasteBoard();
    bool Compared() const;

    void OpenTargetEditor();
    void OnTargetEnter();
    void CloseTargetEditor();
    void EndTargetEdit();
    void OnAdjustClicked();

    const layout::WagerLayout& layout_;
    Wager& wager_;
    WindowShared shared_;
    const QString wagerName_;

    std::array<ClickLabel*, kSlots> runnerLabels_{};
    std::array<ClickLabel*, kSlots> willPayLabels_{};
    std::array<EntryBox*, kSlots> willPayEditors_{};
    std::array<WillPayBar*, kSlots> willPayBars_{};
    std::array<QLabel*, kSlots> projOddsLabels_{};
    std::array<TwipRect, kSlots> willPayHomes_{};  // will-pay label rectangles before sizing
    std::array<QLabel*, 2> oddsRowCaptions_{};     // "projected:" of each block
    std::array<QLabel*, 2> willPayRowCaptions_{};  // "will pay:" of each block

    // Empty until the board's rows are first shown.
    std::array<ClickLabel*, kSlots> boardLabels_{};
    std::array<EntryBox*, kSlots> boardEditors_{};
    std::array<QLabel*, kSlots> edgeLabels_{};
    std::vector<QWidget*> boardRows_;  // every control of the board's rows, captions included
    QLabel* boardTotal_ = nullptr;

    // The controls that move down while the board's rows are shown: where they stand without
    // them, and by how much.
    struct Moving {
        QWidget* widget;
        TwipRect rect;
        int shift;
    };
    std::vector<Moving> moving_;
    bool boardRowsShown_ = false;
    int baseHeight_ = 0;  // the frame's, without the board's rows

    std::vector<QRadioButton*> unitOptions_;
    std::vector<EntryBox*> legBoxes_;
    QLabel* totalPercent_ = nullptr;
    QLabel* totalPercent2_ = nullptr;
    QCheckBox* adjustPercent_ = nullptr;
    ClickLabel* percentTarget_ = nullptr;
    EntryBox* percentTargetEditor_ = nullptr;

    QAction* paste_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* clear_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // One menu for the frame's life: a screen reader keeps the entries it learnt at the first
    // opening, and they must stay valid for every later one.
    QAction* pasteBoard_ = nullptr;
    QMenu* menu_ = nullptr;
    // The note, an alert, in its own area (layout's note), shown while it stands.
    QScrollArea* noteArea_ = nullptr;
    AlertLabel* noteLabel_ = nullptr;
    RefusedBox refusedBox_;
    bool recording_ = false;
    Note note_ = Note::kOther;

    // Edited flags: -1 when the text changed since last cleared, else 0. One for the 14
    // will-pay editors together, one per payoff box, one for the target editor.
    std::int16_t willPayChanged_ = 0;
    std::int16_t boardOddsChanged_ = 0;  // the 14 board editors together
    std::vector<std::int16_t> legWinPayChanged_;
    std::int16_t percentTargetChanged_ = 0;
};

}  // namespace tallyrun::ui
