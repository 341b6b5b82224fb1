#pragma once
// The Race tab: a race and every pool that ends in it. The field, the earlier winners' $2
// payoffs (a box per earlier leg the longest pool needs), the pools chosen from the wager
// table, and a table of the runners with each pool's will pays and odds, the consensus, the
// board and the edges, recalculated by the engine at every change. A whole screen or one
// pool's list is pasted, the board too; the table is copied as a screen; every change is a
// step of the window's history. Built the first time the tab is shown.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "alert_label.h"
#include "race_model.h"
#include "tab_history.h"
#include "tallyrun/expected.h"
#include "window_shared.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableView;

namespace tallyrun::ui {

class EntryBox;

class RaceTab final : public QWidget {
    Q_OBJECT
public:
    RaceTab(const WindowShared& shared, QWidget* parent);
    ~RaceTab() override;

    // What the tab's history holds: the race's inputs, the shared board's runners as they stand.
    RaceSnapshot Inputs() const { return Current(); }
    // The odds' reading or the bet lines changed: every figure again.
    void Recalculate();
    // Another tab changed the shared board.
    void OnBoardChangedElsewhere();
    // The tab's controls in the Tab key's order.
    std::vector<QWidget*> FocusChain() const;
    // The tab's actions are live only while it is shown.
    void setVisible(bool visible) override;

signals:
    void boardChanged();
    // An undo or redo put back a change of this tab: the window shows it.
    void historyApplied();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildActions();

    RaceSnapshot Current() const;
    // The race of a snapshot worked out with the window's options, or why it is refused.
    Expected<RaceView> Work(const RaceSnapshot& snapshot) const;
    // Makes the snapshot the tab's state: one step of the history. A refused one changes
    // nothing and its reason is told; false then.
    bool Change(const QString& what, const RaceSnapshot& wanted);
    void Show(const RaceSnapshot& snapshot, RaceView view);
    void ShowInputs();
    void ShowTotals();

    bool OnCellTyped(int runner, const RaceModel::Column& column, const std::string& text);
    // "SCR" typed in runner's cell of the pool (its index): the runner scratched in the race,
    // one step, or refused while another pool holds a will pay of it.
    bool ScratchTyped(int runner, int pool, RaceSnapshot wanted);
    void OnFieldChosen(int index);
    void OnWagerChosen();
    void OnUnitChosen(int index);
    void OnPoolButton();
    void OnPayoffEntered(std::size_t box);
    int PoolOf(WagerKind wager) const;  // -1 for none
    WagerKind ChosenWager() const;

    std::optional<std::string> ClipboardText(const char* what);
    void Paste();
    void PasteBoard();
    void Copy();
    void UpdateActions();
    // Counts a pool left out of the consensus back in: one step.
    void CountIn(WagerKind wager);
    void PlaceBelowTable();
    void Tell(const QString& note);
    // The note, a refusal of what was typed in the table's current cell, said at once.
    void SayRefused();

    WindowShared shared_;
    RaceSnapshot state_;  // the shared board's runners as they stood at the last change here
    RaceView view_;
    RaceModel* model_ = nullptr;

    QComboBox* field_ = nullptr;
    QComboBox* wager_ = nullptr;
    QComboBox* unit_ = nullptr;
    std::optional<WagerKind> unitsOf_;  // the wager whose units the unit box lists
    QPushButton* poolButton_ = nullptr;
    std::vector<QLabel*> payoffCaptions_;
    std::vector<EntryBox*> payoffBoxes_;
    QTableView* table_ = nullptr;
    QLabel* totals_ = nullptr;
    AlertLabel* note_ = nullptr;  // what the tab tells; a refusal typed is said at once
    RefusedBox refusedBox_;
    QScrollArea* noteArea_ = nullptr;

    QAction* paste_ = nullptr;
    QAction* pasteBoard_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    std::vector<QAction*> countIn_;  // by wager, as kWagers
};

}  // namespace tallyrun::ui
