#pragma once
// The frame of one wager: unit buttons, payoff boxes, the 14-runner grid with its scroll
// bars and in-place editors, the percent total and the target. The two tabs are two
// instances over their own layout table and Wager; the frame is also the wager's
// BookDisplay, writing the engine's captions into its labels.

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "layout.h"
#include "tab_history.h"
#include "tallyrun/book.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QUndoStack;

namespace tallyrun::ui {

class ClickLabel;
class EntryBox;
class Wager;
class WillPayBar;

class WagerFrame final : public QGroupBox, public BookDisplay {
    Q_OBJECT
public:
    // textOdds and straightParlay are the window's, shared by both frames; the frame's context
    // menu offers straightParlay.
    WagerFrame(const layout::WagerLayout& layout, Wager& wager, const QCheckBox& textOdds,
               QAction& straightParlay, QWidget* parent);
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

    // The tab's bulk actions are live only while its frame is shown.
    void setVisible(bool visible) override;

    bool AdjustPercentChecked() const override;
    bool TextOddsChecked() const override;
    void ShowProjOdds(std::int16_t runner, std::string_view text) override;
    void ShowTotalPercent(std::string_view text) override;
    void ShowTotalPercent2(std::string_view text) override;

signals:
    // After every projection of the wager: runner 0 for all 14, else that runner.
    void projected(std::int16_t runner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr std::size_t kSlots = kRunnerCount + 1;  // entry 0 unused

    void BuildGrid(const layout::WagerLayout& layout);
    void BuildInputs(const layout::WagerLayout& layout);
    void BuildBook(const layout::WagerLayout& layout);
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

    // Clipboard and bulk actions, each followed by a note at the frame (its tooltip and its
    // accessible description); paste, clear, undo and redo project the wager once.
    void BuildActions(const QString& prefix, QAction& straightParlay);
    void OpenMenu(const QPoint& at);
    void PasteWillPays();
    void CopyOddsTable();
    void ClearWillPays();
    void UpdateActions();
    void Tell(const QString& note);
    void ForgetNote();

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

    void OpenTargetEditor();
    void OnTargetEnter();
    void CloseTargetEditor();
    void EndTargetEdit();
    void OnAdjustClicked();

    Wager& wager_;
    const QCheckBox& textOdds_;
    const QAction& straightParlay_;
    const QString wagerName_;

    std::array<ClickLabel*, kSlots> runnerLabels_{};
    std::array<ClickLabel*, kSlots> willPayLabels_{};
    std::array<EntryBox*, kSlots> willPayEditors_{};
    std::array<WillPayBar*, kSlots> willPayBars_{};
    std::array<QLabel*, kSlots> projOddsLabels_{};
    std::array<QRect, kSlots> willPayHomes_{};     // will-pay label rectangles before sizing
    std::array<QLabel*, 2> oddsRowCaptions_{};     // "projected:" of each block
    std::array<QLabel*, 2> willPayRowCaptions_{};  // "will pay:" of each block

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
    QMenu* menu_ = nullptr;
    QUndoStack* history_ = nullptr;
    bool recording_ = false;

    // Edited flags: -1 when the text changed since last cleared, else 0. One for the 14
    // will-pay editors together, one per payoff box, one for the target editor.
    std::int16_t willPayChanged_ = 0;
    std::vector<std::int16_t> legWinPayChanged_;
    std::int16_t percentTargetChanged_ = 0;
};

}  // namespace tallyrun::ui
