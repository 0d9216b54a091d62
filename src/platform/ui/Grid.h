// The one grid of the program's lists, pickers and entry grids: a table view
// over its own GridModel, numbered as the ledger's windows number their
// grids. Row 0 is the fixed header row (shown as the column headers) and
// data start at row 1; the two pickers that list without a header set no
// fixed row, and their data start at row 0. Columns are as wide as their
// widths in twips say; a column of 1 twip or less is hidden and is left out
// of the clipboard copy, so windows keep key values in such columns. Rows,
// the header row included, are as high as one line of the grid's font with a
// little room, as in the ledger's grid control, so a grid shows the rows its
// design height was made for.
#pragma once

#include "platform/ui/GridModel.h"

#include <QTableView>

#include <vector>

namespace kadrelo::ui {

class Grid : public QTableView {
    Q_OBJECT

public:
    explicit Grid(QWidget* parent = nullptr);

    // Counts include the fixed row: rows() == 1 with a header row means the
    // grid holds no data.
    int rows() const { return m_model->rows(); }
    void setRows(int count);
    int cols() const { return m_model->cols(); }
    void setCols(int count);
    int fixedRows() const { return m_model->fixedRows(); }
    void setFixedRows(int count);
    bool hasDataRows() const { return rows() > fixedRows(); }
    // Drops every data row; the header row and the columns stay.
    void clear();

    QString textMatrix(int row, int col) const { return m_model->text(row, col); }
    void setTextMatrix(int row, int col, const QString& text) { m_model->setText(row, col, text); }
    // Replaces all data rows at once: the fast way to fill a list.
    void setDataRows(const std::vector<QStringList>& rows) { m_model->setDataRows(rows); }
    void appendDataRows(std::vector<GridCells> rows) { m_model->appendDataRows(std::move(rows)); }
    const GridCells& rowCells(int row) const { return m_model->cells(row); }
    void addRow(const QStringList& texts) { m_model->addRow(texts); }

    // A date cell keeps the full date it shows in short (see GridModel).
    QDate cellDate(int row, int col) const { return m_model->date(row, col); }
    void setDateCell(int row, int col, const QString& text, QDate date) {
        m_model->setDateCell(row, col, text, date);
    }

    // Lays the columns out from their plan: count, widths at the scale,
    // alignments, and the header texts when the grid has a header row.
    void setColumns(const std::vector<GridColumn>& plan, Currency scale);

    int colWidthTwips(int col) const;
    void setColWidthTwips(int col, int twips);
    GridAlignment colAlignment(int col) const { return m_model->colAlignment(col); }
    void setColAlignment(int col, GridAlignment alignment) {
        m_model->setColAlignment(col, alignment);
    }

    // Row 0 colours the header cell when the grid has a header row.
    QColor cellBackColor(int row, int col) const { return m_model->backColor(row, col); }
    void setCellBackColor(int row, int col, const QColor& color) {
        m_model->setBackColor(row, col, color);
    }
    QColor cellForeColor(int row, int col) const { return m_model->foreColor(row, col); }
    void setCellForeColor(int row, int col, const QColor& color) {
        m_model->setForeColor(row, col, color);
    }

    // The current cell (the grid's Row and Col). A data row becomes the
    // view's current and selected row and is scrolled into view; the header
    // row can be current without being shown as such.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row) { setCurrentCell(row, m_col); }
    void setCol(int col) { setCurrentCell(m_row, col); }
    void setCurrentCell(int row, int col);

    void sortRows(int col, GridSortKind kind, Qt::SortOrder order,
                  GridTotalsRow totalsRow = GridTotalsRow::SortedWithData) {
        m_model->sortRows(col, kind, order, totalsRow);
    }

    // Where a data cell lies in the viewport, for an editor laid over it;
    // a null rectangle for the header row, a hidden column or a cell outside
    // the grid.
    QRect cellRect(int row, int col) const;
    // The first data row shown at the top; setTopRow scrolls it there.
    int topRow() const;
    void setTopRow(int row);
    void ensureVisible(int row, int col);

    // The whole grid as tab-separated text, header row included: each cell
    // of a shown column followed by a TAB unless it is in the last column,
    // CR LF after every row. Hidden columns give neither text nor TAB, so
    // when the last column is hidden each line ends with TAB, CR LF.
    QString clipText() const;

    // The height of every row, the header row's too, at the present font.
    int rowHeightPixels() const;

Q_SIGNALS:
    // A click on a cell; row 0 for a click on the header.
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    // Enter or Return on the grid itself, on its current cell.
    void enterPressed(int row, int col);
    // The grid's contents moved, so anything laid over a cell is misplaced.
    void scrolled();
    // The rows were laid out again (rows added, the view resized) without a
    // scroll: anything laid over a cell goes back onto it.
    void relaidOut();

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void applyColumnWidth(int col);
    void fitRowsToFont();
    void clampCurrentCell();
    void showCurrentCell();
    QModelIndex scrollableIndex(int row, int col) const;

    static constexpr int DefaultColWidthTwips = 960;

    GridModel* m_model = nullptr;
    std::vector<int> m_colWidthsTwips;
    int m_row = 0;
    int m_col = 0;
};

} // namespace kadrelo::ui
