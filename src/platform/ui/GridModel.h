// The data behind a Grid: a matrix of cells (texts, or numbers and dates
// written out when shown) with per-cell colours and
// per-column alignments, numbered the way the ledger's windows number their
// grids. Row 0 is the fixed header row when the grid has one (it is then
// shown as the horizontal header and the view's rows start at grid row 1);
// a grid without a fixed row shows row 0 as its first data row.
#pragma once

#include "platform/grid/GridCells.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/GridSortOrder.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QStringList>

#include <memory>
#include <vector>

namespace kadrelo::ui {

// Whether a sort leaves the grid's last row (a totals row) where it is.
enum class GridTotalsRow { SortedWithData, KeptLast };

class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(QObject* parent = nullptr);

    // Counts as the grid counts them: the fixed row included.
    int rows() const { return static_cast<int>(m_rows.size()); }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    // Never fewer rows than fixed rows; rows added are empty.
    void setRows(int count);
    void setCols(int count);
    // 0 or 1.
    void setFixedRows(int count);

    // Outside the matrix a read gives the empty text and a write does nothing.
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    // Replaces every row below the fixed row at once (one model reset);
    // texts beyond the column count are dropped.
    void setDataRows(const std::vector<QStringList>& rows);
    // Adds rows after the last, reporting only the rows added: a list
    // filled in slices keeps its view where it is. Cells beyond the column
    // count are dropped.
    void appendDataRows(std::vector<GridCells> rows);
    void addRow(const QStringList& texts);
    // A row's cells as they are held.
    const GridCells& cells(int row) const;

    // A date cell shows a short text but keeps the full date it was written
    // from: it moves with its row, date sorts read it, and writing the
    // cell's text drops it. An invalid date when the cell keeps none.
    QDate date(int row, int col) const;
    void setDateCell(int row, int col, const QString& text, QDate date);

    // An invalid colour means the view's own colour.
    QColor backColor(int row, int col) const;
    void setBackColor(int row, int col, const QColor& color);
    QColor foreColor(int row, int col) const;
    void setForeColor(int row, int col, const QColor& color);

    GridAlignment colAlignment(int col) const;
    void setColAlignment(int col, GridAlignment alignment);

    // Sorts the rows below the fixed row by the texts of one column; rows
    // with equal keys keep their order. Colours move with their rows.
    void sortRows(int col, GridSortKind kind, Qt::SortOrder order, GridTotalsRow totalsRow);

    // Grid numbering and the view's indexes: the fixed row has no index.
    QModelIndex cellIndex(int row, int col) const;
    int gridRow(const QModelIndex& index) const { return index.row() + m_fixedRows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Few rows have colours of their own: kept apart, so a row of a long
    // list is small to add and to move.
    struct RowColors {
        QList<QColor> back;
        QList<QColor> fore;
    };
    struct Row {
        GridCells cells;
        // Null until a colour is set in the row.
        std::unique_ptr<RowColors> colors;
    };

    bool contains(int row, int col) const;
    QVariant cellData(int row, int col, int role) const;
    void cellChanged(int row, int col);
    RowColors& colorsOf(int row);
    static void setColorIn(QList<QColor>& colors, int col, const QColor& color);

    std::vector<Row> m_rows;
    int m_cols = 0;
    int m_fixedRows = 1;
    std::vector<GridAlignment> m_alignments;
};

} // namespace kadrelo::ui
