// The grid's cell matrix. Bulk fills reset the model once; single cells
// report only themselves, so a view keeps up with 100 000 rows.
#include "platform/ui/GridModel.h"

#include <QBrush>
#include <QThreadPool>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace kadrelo::ui {

namespace {

// Rows above which a clear frees them away from the event loop.
constexpr int LargeClear = 10000;

// Left leaves the switch and shares the final return, so a value outside the enumeration also
// comes out left-aligned.
Qt::Alignment qtAlignment(GridAlignment alignment) {
    switch (alignment) {
    case GridAlignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case GridAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent), m_rows(1) {}

// m_rows holds the fixed row and the data rows together, while Qt's view rows start after the
// fixed one, so each range announced here is shifted by m_fixedRows: with one fixed row, growing
// from 3 to 5 rows inserts view rows 2 to 3. A count below the fixed rows is raised to them, so
// the header row survives.
void GridModel::setRows(int count) {
    count = std::max(count, m_fixedRows);
    const int current = rows();
    if (count > current) {
        beginInsertRows({}, current - m_fixedRows, count - 1 - m_fixedRows);
        m_rows.resize(static_cast<std::size_t>(count));
        endInsertRows();
    } else if (count == m_fixedRows && current - count > LargeClear) {
        // A long list cleared: the view starts over instead of taking the
        // rows out one range at a time, and the rows are freed aside, so
        // 表示 again shows its first rows at once.
        beginResetModel();
        // The whole block goes aside; the fixed rows come back from it.
        auto cleared = std::make_shared<std::vector<Row>>(std::exchange(m_rows, {}));
        m_rows.reserve(static_cast<std::size_t>(count));
        std::move(cleared->begin(), cleared->begin() + count, std::back_inserter(m_rows));
        endResetModel();
        QThreadPool::globalInstance()->start([cleared]() mutable { cleared.reset(); });
    } else if (count < current) {
        // A full clear comes here too while it drops no more than LargeClear rows: 10000 are
        // removed in this branch, 10001 are set aside above.
        beginRemoveRows({}, count - m_fixedRows, current - 1 - m_fixedRows);
        m_rows.resize(static_cast<std::size_t>(count));
        endRemoveRows();
    }
}

// m_alignments is kept exactly m_cols long, which lets colAlignment index it after checking col
// alone. A negative count acts as 0.
void GridModel::setCols(int count) {
    count = std::max(count, 0);
    if (count > m_cols) {
        beginInsertColumns({}, m_cols, count - 1);
        m_cols = count;
        m_alignments.resize(static_cast<std::size_t>(count), GridAlignment::Left);
        endInsertColumns();
    } else if (count < m_cols) {
        beginRemoveColumns({}, count, m_cols - 1);
        for (Row& row : m_rows) {
            row.cells.truncate(count);
            if (row.colors) {
                // A colour list may be shorter than count, as it grows only when a colour is set;
                // mid then gives it back whole.
                row.colors->back = row.colors->back.mid(0, count);
                row.colors->fore = row.colors->fore.mid(0, count);
            }
        }
        m_cols = count;
        m_alignments.resize(static_cast<std::size_t>(count));
        endRemoveColumns();
    }
}

void GridModel::setFixedRows(int count) {
    count = std::clamp(count, 0, 1);
    if (count == m_fixedRows) {
        return;
    }
    // Row 0 turns from heading into data or back while the stored rows stay, so every view row
    // shifts: 3 rows show 2 data rows with a fixed row and 3 without. Only a reset tells the views
    // that.
    beginResetModel();
    m_fixedRows = count;
    if (rows() < m_fixedRows) {
        m_rows.resize(static_cast<std::size_t>(m_fixedRows));
    }
    endResetModel();
}

// Takes grid numbering, in which the header is row 0, not the row of a model index.
bool GridModel::contains(int row, int col) const {
    return row >= 0 && row < rows() && col >= 0 && col < m_cols;
}

QString GridModel::text(int row, int col) const {
    if (!contains(row, col)) {
        return {};
    }
    return m_rows[static_cast<std::size_t>(row)].cells.text(col);
}

void GridModel::setText(int row, int col, const QString& text) {
    if (!contains(row, col)) {
        return;
    }
    m_rows[static_cast<std::size_t>(row)].cells.set(col, GridCell::text(text));
    cellChanged(row, col);
}

QDate GridModel::date(int row, int col) const {
    if (!contains(row, col)) {
        return {};
    }
    return m_rows[static_cast<std::size_t>(row)].cells.date(col);
}

void GridModel::setDateCell(int row, int col, const QString& text, QDate date) {
    if (!contains(row, col)) {
        return;
    }
    m_rows[static_cast<std::size_t>(row)].cells.set(col, GridCell::date(date, text));
    cellChanged(row, col);
}

// Returns a reference into m_rows, good only until rows are added, removed or sorted. A row
// outside the grid gives one shared empty object.
const GridCells& GridModel::cells(int row) const {
    static const GridCells none;
    return row >= 0 && row < rows() ? m_rows[static_cast<std::size_t>(row)].cells : none;
}

void GridModel::setDataRows(const std::vector<QStringList>& rows) {
    beginResetModel();
    // Cuts back to the fixed row, whose texts and colours stay, before the new rows go in behind
    // it.
    m_rows.resize(static_cast<std::size_t>(m_fixedRows));
    m_rows.reserve(m_rows.size() + rows.size());
    for (const QStringList& texts : rows) {
        m_rows.push_back(Row{GridCells(texts, m_cols), {}});
    }
    endResetModel();
}

void GridModel::appendDataRows(std::vector<GridCells> rows) {
    // Without this return the range below would end before it begins, which beginInsertRows does
    // not allow.
    if (rows.empty()) {
        return;
    }
    const int first = static_cast<int>(m_rows.size()) - m_fixedRows;
    // With one fixed row and 4 rows stored, 3 more become view rows 3 to 5.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (GridCells& cells : rows) {
        cells.truncate(m_cols);
        m_rows.push_back(Row{std::move(cells), {}});
    }
    endInsertRows();
}

void GridModel::addRow(const QStringList& texts) {
    const int viewRow = rows() - m_fixedRows;
    beginInsertRows({}, viewRow, viewRow);
    m_rows.push_back(Row{GridCells(texts, m_cols), {}});
    endInsertRows();
}

QColor GridModel::backColor(int row, int col) const {
    if (!contains(row, col)) {
        return {};
    }
    const auto& colors = m_rows[static_cast<std::size_t>(row)].colors;
    // QList::value gives an invalid colour past the end of the list, so a short list needs no
    // filling up.
    return colors ? colors->back.value(col) : QColor();
}

void GridModel::setBackColor(int row, int col, const QColor& color) {
    if (contains(row, col)) {
        setColorIn(colorsOf(row).back, col, color);
        cellChanged(row, col);
    }
}

QColor GridModel::foreColor(int row, int col) const {
    if (!contains(row, col)) {
        return {};
    }
    const auto& colors = m_rows[static_cast<std::size_t>(row)].colors;
    return colors ? colors->fore.value(col) : QColor();
}

void GridModel::setForeColor(int row, int col, const QColor& color) {
    if (contains(row, col)) {
        setColorIn(colorsOf(row).fore, col, color);
        cellChanged(row, col);
    }
}

// Makes a row's colour lists at its first colour, so uncoloured rows carry only an empty pointer.
// The row must exist: the callers check it with contains first.
GridModel::RowColors& GridModel::colorsOf(int row) {
    auto& colors = m_rows[static_cast<std::size_t>(row)].colors;
    if (!colors)
        colors = std::make_unique<RowColors>();
    return *colors;
}

void GridModel::setColorIn(QList<QColor>& colors, int col, const QColor& color) {
    // Colouring column 4 in an empty list makes five entries, the first four of them invalid and
    // so without a colour.
    if (colors.size() <= col) {
        colors.resize(col + 1);
    }
    colors[col] = color;
}

GridAlignment GridModel::colAlignment(int col) const {
    if (col < 0 || col >= m_cols) {
        return GridAlignment::Left;
    }
    return m_alignments[static_cast<std::size_t>(col)];
}

void GridModel::setColAlignment(int col, GridAlignment alignment) {
    if (col < 0 || col >= m_cols) {
        return;
    }
    m_alignments[static_cast<std::size_t>(col)] = alignment;
    // The heading is aligned like its column, so it has to be redrawn as well.
    if (m_fixedRows > 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    }
    // With no data rows the last index would be row -1, which is invalid.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, col), index(rowCount() - 1, col), {Qt::TextAlignmentRole});
    }
}

void GridModel::sortRows(int col, GridSortKind kind, Qt::SortOrder order, GridTotalsRow totalsRow) {
    const int first = m_fixedRows;
    const int end = totalsRow == GridTotalsRow::KeptLast ? rows() - 1 : rows();
    // Fewer than two rows to order leave nothing to do; this also covers a grid whose only data
    // row is the kept totals row.
    if (col < 0 || col >= m_cols || end - first < 2) {
        return;
    }
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(end - first));
    for (int row = first; row < end; ++row) {
        // A kept full date sorts by its own century, not the short text's.
        const QDate kept = kind == GridSortKind::Date ? date(row, col) : QDate();
        keys.push_back(kept.isValid() ? kept.toString(u"yyyy/MM/dd") : text(row, col));
    }
    const std::vector<int> sorted = gridSortOrder(keys, kind, order);

    // The view's current cell and selection stay on their row numbers, as
    // the grid's Row property does; only the rows' contents move.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Row> moved;
    moved.reserve(sorted.size());
    // Each entry is an old position counted from the first data row: with one fixed row, the order
    // 2, 0, 1 puts rows 3, 1, 2 into rows 1, 2, 3. Every position must occur exactly once, since
    // its row is moved out and cannot be read again.
    for (int position : sorted) {
        moved.push_back(std::move(m_rows[static_cast<std::size_t>(first + position)]));
    }
    // Writes back over the sorted range only, so the header row and a kept totals row stay where
    // they are.
    std::move(moved.begin(), moved.end(), m_rows.begin() + first);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The header row has no index, as the views show it through headerData; callers get an invalid
// index for it, just as for a cell outside the grid.
QModelIndex GridModel::cellIndex(int row, int col) const {
    if (!contains(row, col) || row < m_fixedRows) {
        return {};
    }
    return index(row - m_fixedRows, col);
}

// Every change to a single cell is reported here, by the signal that fits its row: the header
// listens for headerDataChanged, the view for dataChanged. No roles are named, so text and colours
// are all read again.
void GridModel::cellChanged(int row, int col) {
    if (row < m_fixedRows) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex changed = index(row - m_fixedRows, col);
        Q_EMIT dataChanged(changed, changed);
    }
}

// A table's cells have no children, so a valid parent has no rows.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows() - m_fixedRows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols;
}

// Serves both data and headerData in grid numbering, so the heading in row 0 follows the same
// texts, alignments and colours as the cells.
QVariant GridModel::cellData(int row, int col, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::TextAlignmentRole:
        // An int: the form every item view and header of Qt 6 reads.
        return static_cast<int>(qtAlignment(colAlignment(col)));
    case Qt::BackgroundRole: {
        const QColor color = backColor(row, col);
        // An empty QVariant for an unset colour leaves the view to paint with its own palette; a
        // brush made from an invalid colour would not.
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor color = foreColor(row, col);
        return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    default:
        return {};
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    return cellData(gridRow(index), index.column(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Without a fixed row, row 0 is data and must not appear as headings too. The base class would
    // number the sections instead.
    if (orientation != Qt::Horizontal || m_fixedRows == 0) {
        return {};
    }
    return cellData(0, section, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // Cells are never marked editable: their contents change through the model's setters, not
    // through a view's own editor.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace kadrelo::ui
