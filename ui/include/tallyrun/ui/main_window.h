#pragma once
// Tallyrun's one window, "Form1": a tab per wager, the Race tab with every pool of a race, the
// shared bet-line box and the footer.
// It owns both wagers' calculation state for its whole life.

#include <QWidget>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "tallyrun/board.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/pick3.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QUndoStack;

namespace tallyrun::ui {

class RaceTab;
class WagerFrame;
class DailyDoubleWager;
class Pick3Wager;

class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const DailyDoubleState& dailyDouble() const { return dd_; }
    const Pick3State& pick3() const { return p3_; }
    const std::array<std::optional<BoardOdds>, kRunnerCount + 1>& board() const { return board_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    void CentreOnScreen();
    void SetFocusOrder();
    void OnTabSelected(int index);
    // The Race tab, built the first time it is shown: a window that never shows it pays nothing.
    void BuildRaceTab();
    void OnTextOddsClicked();
    void OnReadingToggled();
    void OnBoardOddsToggled(bool compared);
    void KeepOnScreen();
    void FitToScreen();
    void ApplyColours();

    DailyDoubleState dd_;
    Pick3State p3_;
    std::array<std::optional<BoardOdds>, kRunnerCount + 1> board_;  // one board for both tabs
    std::unique_ptr<DailyDoubleWager> ddWager_;
    std::unique_ptr<Pick3Wager> p3Wager_;

    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;              // the page every control lies on
    std::optional<QPoint> homeBeforeGrowth_;  // where the window stood before the board grew it
    bool fittedWhenShown_ = false;
    QTabWidget* tabStrip_ = nullptr;
    QCheckBox* textOdds_ = nullptr;
    QCheckBox* boardOdds_ = nullptr;  // "compare with the win board"
    QUndoStack* history_ = nullptr;   // both tabs' changes, in order
    // The controls below the frames, where they stand while the board is not compared.
    std::vector<std::pair<QWidget*, QRect>> belowFrames_;
    QAction* straightParlay_ = nullptr;  // both frames' context menus: the odds' reading
    WagerFrame* ddFrame_ = nullptr;
    WagerFrame* p3Frame_ = nullptr;
    QWidget* racePage_ = nullptr;  // the Race tab's page, empty until first shown
    RaceTab* raceTab_ = nullptr;
    QLineEdit* donate_ = nullptr;
};

}  // namespace tallyrun::ui
