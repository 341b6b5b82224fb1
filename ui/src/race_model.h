#pragma once
// The Race tab's table: a row per runner of the field, a column for its number in its
// saddle-cloth colours, per pool its will pay and odds, the consensus chance and fair odds,
// the board odds and the edge, every caption the engine's race figures give. The will-pay and
// board cells are typed in; what is typed goes to the tab, which takes it or says why not.

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <functional>
#include <string>
#include <vector>

#include "tallyrun/race.h"

namespace tallyrun::ui {

// What the table shows: the race as worked out, with its scratches.
struct RaceView {
    Race race;
    RaceFigures figures;
    FieldTable<bool> scratched{};
    // Why a pool shows no odds, its earlier winners' payoffs not all entered ("the Pick-4 needs
    // the payoffs of 3 earlier races, and 2 are given"); empty where every pool has its odds.
    std::string unworked;
};

class RaceModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { kRunner, kWillPay, kOdds, kChance, kFairOdds, kBoard, kEdge };
    struct Column {
        Kind kind;
        int pool = -1;  // the pool's place in the race, for its will pay and odds
    };
    // A typed cell: the runner, the column and the text; true where it was taken.
    using Typed = std::function<bool(int runner, const Column& column, const std::string& text)>;

    RaceModel(const RaceView& view, Typed typed, QObject* parent);

    // The view changed: every caption again, the columns too where the pools changed.
    void Refresh();

    const Column& ColumnAt(int column) const {
        return columns_.at(static_cast<std::size_t>(column));
    }
    // The column of a pool's will pay, or -1.
    int WillPayColumn(int pool) const;
    // Why the text typed in `cell` was refused: the cell's description to a screen reader until
    // the figures are shown again or another refusal is set; none for an invalid cell.
    void SetRefusal(const QModelIndex& cell, const QString& why);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::vector<Column> ColumnsOf() const;
    QString Caption(int runner, const Column& column) const;
    QString Heard(int runner, const Column& column) const;
    QString Header(const Column& column) const;

    const RaceView& view_;
    Typed typed_;
    std::vector<Column> columns_;
    int rows_ = 0;
    QPersistentModelIndex refused_;
    QString refusal_;
};

}  // namespace tallyrun::ui
