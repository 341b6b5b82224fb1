/*
 * Gives a Qt table view one row for each runner and a column for each figure: the runner, two for
 * each pool, then four for the whole race. It works out no figures of its own: Caption, Heard and
 * data read the race and its figures through view_ whenever a cell is asked for, and only the
 * column list, the row count and the last refusal are stored here. An edit goes the other way,
 * from setData out through the typed_ callback. After the race changes, Refresh must run so that
 * the stored shape matches the data again and the views are told.
 */
#include "race_model.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPalette>
#include <utility>

#include "look.h"
#include "qt_text.h"
#include "tallyrun/number_text.h"
#include "tallyrun/race_table.h"
#include "tallyrun/wager_table.h"

namespace tallyrun::ui {
namespace {

bool Overlay(const ConsensusRunner& runner) {
    return runner.overlay;
}

// A will pay as typed back into its cell: "1410.20", nothing for none.
QString Editable(Cents cents) {
    if (cents == 0) return {};
    return Qs(FormatFixed2(static_cast<double>(cents) / 100));
}

}  // namespace

// view_ has to be set before the body runs, since ColumnsOf and the row count both read the race
// through it.
RaceModel::RaceModel(const RaceView& view, Typed typed, QObject* parent)
    : QAbstractTableModel(parent), view_(view), typed_(std::move(typed)) {
    columns_ = ColumnsOf();
    rows_ = view_.race.field;
}

// The order here is the order on screen. Two pools give 1 + 2 * 2 + 4 = 9 columns: runner, will
// pay and odds of pool 0, will pay and odds of pool 1, then chance, fair odds, board and edge.
// Heard and headerData tell a pool's columns from the others by pool being 0 or more.
std::vector<RaceModel::Column> RaceModel::ColumnsOf() const {
    std::vector<Column> columns{{Kind::kRunner}};
    for (int p = 0; p < static_cast<int>(view_.race.pools.size()); ++p) {
        columns.push_back({Kind::kWillPay, p});
        columns.push_back({Kind::kOdds, p});
    }
    for (const Kind kind : {Kind::kChance, Kind::kFairOdds, Kind::kBoard, Kind::kEdge}) {
        columns.push_back({kind});
    }
    return columns;
}

// Chooses between two ways of telling the views. A different field or number of pools is a new
// shape and needs a full reset; otherwise the cells are only announced as changed, which spares
// the view its selection and scroll position. Comparing the number of columns is enough, because
// the list depends on nothing but the number of pools.
void RaceModel::Refresh() {
    SetRefusal({}, {});  // a refusal is of the figures it left as they were
    std::vector<Column> columns = ColumnsOf();
    const bool reshaped = rows_ != view_.race.field || columns.size() != columns_.size();
    // The reset has to begin before columns_ and rows_ change, or a view could ask for cells of a
    // shape it has not been told about.
    if (reshaped) beginResetModel();
    columns_ = std::move(columns);
    rows_ = view_.race.field;
    if (reshaped) {
        endResetModel();
        return;
    }
    // The headers are announced too: a pool can change its wager or unit while the number of
    // columns stays the same.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// An invalid cell clears both the cell and the text, which is how Refresh uses it. The index is
// persistent, so a model reset makes it invalid and data then stops giving the reason.
void RaceModel::SetRefusal(const QModelIndex& cell, const QString& why) {
    refused_ = cell.isValid() ? QPersistentModelIndex(cell) : QPersistentModelIndex();
    refusal_ = cell.isValid() ? why : QString();
}

// With the order ColumnsOf builds, pool 1 is found at column 3. The result is -1 where no column
// belongs to the pool, so callers must check it before making an index.
int RaceModel::WillPayColumn(int pool) const {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].kind == Kind::kWillPay && columns_[c].pool == pool) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

// Counts from rows_, not from the race itself, so the answer stays what the views were last told
// until Refresh runs. A valid parent has no rows, as cells of a table have no children.
int RaceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int RaceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QString RaceModel::Header(const Column& column) const {
    switch (column.kind) {
        case Kind::kRunner:
            return QStringLiteral("#");
        case Kind::kWillPay: {
            const Pool& pool = view_.race.pools.at(static_cast<std::size_t>(column.pool));
            return Qs(UnitCaption(WagerOf(pool.wager), pool.unit));
        }
        case Kind::kOdds:
            return QStringLiteral("Odds");
        case Kind::kChance:
            return QStringLiteral("Chance");
        case Kind::kFairOdds:
            return QStringLiteral("Fair odds");
        case Kind::kBoard:
            return QStringLiteral("Board");
        case Kind::kEdge:
            return QStringLiteral("Edge");
    }
    return {};
}

// The arrays are indexed by runner number, not by row, so runner 1 is entry 1. The pool number
// comes from race.pools but is also used on figures.pools, so the figures must cover the same
// pools as the race before a cell is drawn.
QString RaceModel::Caption(int runner, const Column& column) const {
    const auto r = static_cast<std::size_t>(runner);
    const RaceFigures& figures = view_.figures;
    switch (column.kind) {
        case Kind::kRunner:
            return Qs(WholeNumberText(runner));
        case Kind::kWillPay:
            return Qs(
                WillPayCell(figures.pools.at(static_cast<std::size_t>(column.pool)).runners[r],
                            view_.scratched[r]));
        case Kind::kOdds:
            return Qs(
                PoolOddsCell(figures.pools.at(static_cast<std::size_t>(column.pool)).runners[r]));
        case Kind::kChance:
            return Qs(ChanceCell(figures.runners[r]));
        case Kind::kFairOdds:
            return Qs(FairOddsCell(figures.runners[r]));
        case Kind::kBoard:
            return view_.race.board[r] ? Qs(view_.race.board[r]->caption) : QStringLiteral("-");
        case Kind::kEdge:
            return Qs(figures.runners[r].edgeCaption);
    }
    return {};
}

// What a screen reader says of a cell: "Race, runner 7, Pick-4 will pay $1,410.20".
QString RaceModel::Heard(int runner, const Column& column) const {
    const auto r = static_cast<std::size_t>(runner);
    QString what;
    QString value = Caption(runner, column);
    const QString wager =
        column.pool >= 0
            ? Qs(WagerOf(view_.race.pools.at(static_cast<std::size_t>(column.pool)).wager).name)
            : QString();
    switch (column.kind) {
        case Kind::kRunner:
            return QStringLiteral("Race, runner %1").arg(runner);
        case Kind::kWillPay: {
            what = wager + QStringLiteral(" will pay");
            const Cents cents =
                view_.figures.pools.at(static_cast<std::size_t>(column.pool)).runners[r].willPay;
            // An amount wins over the scratched mark: a scratched runner is heard as scratched
            // only when the will pay is zero.
            value = cents != 0           ? Qs(GroupedDollars(cents))
                    : view_.scratched[r] ? QStringLiteral("scratched")
                                         : QStringLiteral("none");
            break;
        }
        case Kind::kOdds:
            what = wager + QStringLiteral(" odds");
            break;
        case Kind::kChance:
            what = QStringLiteral("chance");
            break;
        case Kind::kFairOdds:
            what = QStringLiteral("fair odds");
            break;
        case Kind::kBoard:
            what = QStringLiteral("board odds");
            break;
        case Kind::kEdge:
            what = QStringLiteral("edge");
            if (Overlay(view_.figures.runners[r])) value += QStringLiteral(", overlay");
            break;
    }
    if (value == QLatin1String("-")) value = QStringLiteral("none");
    // The last two texts go in with one call, so a percent sign followed by a digit inside one of
    // them is not taken for a place marker.
    return QStringLiteral("Race, runner %1, %2 %3").arg(runner).arg(what, value);
}

QVariant RaceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_) return {};
    // Row 0 is runner 1; the figures, colours and captions all go by the runner number.
    const int runner = index.row() + 1;
    const Column& column = ColumnAt(index.column());
    const auto r = static_cast<std::size_t>(runner);
    switch (role) {
        case Qt::DisplayRole:
            return Caption(runner, column);
        case Qt::AccessibleTextRole:
            return Heard(runner, column);
        case Qt::AccessibleDescriptionRole:
            return refused_.isValid() && refused_ == index ? refusal_ : QString();
        case Qt::EditRole:
            if (column.kind == Kind::kWillPay) {
                // The editor starts from the will pay entered in the race, while the display role
                // shows the one in the figures.
                return Editable(
                    view_.race.pools.at(static_cast<std::size_t>(column.pool)).willPays[r]);
            }
            if (column.kind == Kind::kBoard) {
                // A runner without board odds opens an empty editor, not the dash that Caption
                // shows.
                return view_.race.board[r] ? Qs(view_.race.board[r]->caption) : QString();
            }
            return Caption(runner, column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                column.kind == Kind::kRunner ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            if (column.kind == Kind::kRunner ||
                (column.kind == Kind::kEdge && Overlay(view_.figures.runners[r]))) {
                QFont font =
                    column.kind == Kind::kRunner ? look::RunnerFont() : QApplication::font();
                font.setBold(true);
                return font;
            }
            return {};
        case Qt::ForegroundRole:
            if (column.kind == Kind::kRunner)
                return QBrush(look::RunnerColour(static_cast<std::int16_t>(runner)).text);
            if (column.kind == Kind::kEdge && Overlay(view_.figures.runners[r])) {
                // Worked out at each request, so the shade follows a change of palette. On a white
                // base the blue has a contrast of about 11 to 1 and is used as it is; on a black
                // one it has under 2 to 1, and a lighter shade is returned.
                return QBrush(look::ReadableOn(look::kOverlayBlue,
                                               QApplication::palette().color(QPalette::Base)));
            }
            return {};
        case Qt::BackgroundRole:
            if (column.kind == Kind::kRunner) {
                return QBrush(look::RunnerColour(static_cast<std::int16_t>(runner)).background);
            }
            return {};
        default:
            return {};
    }
}

QVariant RaceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The rows' header is the runner's number in its saddle-cloth colours, as the first column
    // shows it: it stays in view while the table scrolls sideways.
    if (orientation == Qt::Vertical && section >= 0 && section < rowCount()) {
        const int runner = section + 1;
        switch (role) {
            case Qt::DisplayRole:
                return Qs(WholeNumberText(runner));
            case Qt::AccessibleTextRole:
                return QStringLiteral("Race, runner %1").arg(runner);
            case Qt::TextAlignmentRole:
            case Qt::FontRole:
            case Qt::ForegroundRole:
            case Qt::BackgroundRole:
                // Taken from the first column's cell, so that header and cell cannot come to
                // differ in font, colours or alignment.
                return data(index(section, 0), role);
            default:
                return {};
        }
    }
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) return Header(ColumnAt(section));
    // On screen the odds columns of all pools have the same header, "Odds"; the spoken one adds
    // the wager and unit to tell them apart.
    if (role == Qt::AccessibleTextRole) {
        const Column& column = ColumnAt(section);
        if (column.pool < 0) return Header(column);
        const Pool& pool = view_.race.pools.at(static_cast<std::size_t>(column.pool));
        return Qs(UnitCaption(WagerOf(pool.wager), pool.unit)) + (column.kind == Kind::kWillPay
                                                                      ? QStringLiteral(" will pay")
                                                                      : QStringLiteral(" odds"));
    }
    return {};
}

// Will pays and board odds alone can be typed over. setData tests this same flag, so a column made
// editable here is also accepted there.
Qt::ItemFlags RaceModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid()) return flags;
    const Kind kind = ColumnAt(index.column()).kind;
    if (kind == Kind::kWillPay || kind == Kind::kBoard) flags |= Qt::ItemIsEditable;
    return flags;
}

// The text is handed on unparsed, with the runner number in place of the row: an edit in row 6
// arrives as runner 7. The callback's answer becomes the result, so a refused entry returns false
// to the view.
bool RaceModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    // The tab takes it and refreshes the table, or says why not; either way nothing else here.
    return typed_(index.row() + 1, ColumnAt(index.column()), Std(value.toString()));
}

}  // namespace tallyrun::ui
