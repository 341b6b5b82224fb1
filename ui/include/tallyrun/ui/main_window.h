#pragma once
// Tallyrun's one window, "Form1": a tab per wager, the shared bet-line box and the footer.
// It owns both wagers' calculation state for its whole life.

#include <QWidget>

#include "tallyrun/daily_double.h"
#include "tallyrun/pick3.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QTabWidget;

namespace tallyrun::ui {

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void Load();
    void CentreOnScreen();
    void SetFocusOrder();
    void OnTabSelected(int index);
    void OnTextOddsClicked();
    void OnReadingToggled();
    void ApplyColours();

    DailyDoubleState dd_;
    Pick3State p3_;
    std::unique_ptr<DailyDoubleWager> ddWager_;
    std::unique_ptr<Pick3Wager> p3Wager_;

    QTabWidget* tabStrip_ = nullptr;
    QCheckBox* textOdds_ = nullptr;
    QAction* straightParlay_ = nullptr;  // both frames' context menus: the odds' reading
    WagerFrame* ddFrame_ = nullptr;
    WagerFrame* p3Frame_ = nullptr;
    QLineEdit* donate_ = nullptr;
};

}  // namespace tallyrun::ui
