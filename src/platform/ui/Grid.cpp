// The grid view: its columns in twips, its current cell in grid numbering,
// its clicks and keys as the windows' handlers want them, and its copy.
#include "platform/ui/Grid.h"

#include "platform/ui/FigureCells.h"
#include "platform/ui/GridHeader.h"
#include "platform/ui/GridLook.h"
#include "platform/ui/TwipsGeometry.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

// The room above and below a line of text in a row.
constexpr int RowPaddingPixels = 4;

} // namespace

Grid::Grid(QWidget* parent) : QTableView(parent), m_model(new GridModel(this)) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalHeader(new GridHeader(this));
    setItemDelegate(new FigureCells(this));
    setStyle(&gridLook());
    horizontalHeader()->setStyle(&gridLook());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Widths come from twips alone, however narrow.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    verticalHeader()->setMinimumSectionSize(1);
    fitRowsToFont();

    // A reset (bulk fill, fixed-row change) forgets the view's current
    // cell; the grid's own is put back.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { clampCurrentCell(); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        Q_EMIT cellClicked(m_model->gridRow(index), index.column());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        Q_EMIT cellDoubleClicked(m_model->gridRow(index), index.column());
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        if (fixedRows() > 0) {
            Q_EMIT cellClicked(0, col);
        }
    });
}

void Grid::setRows(int count) {
    m_model->setRows(count);
    clampCurrentCell();
}

void Grid::setCols(int count) {
    const int previous = cols();
    m_model->setCols(count);
    m_colWidthsTwips.resize(static_cast<std::size_t>(cols()), DefaultColWidthTwips);
    for (int col = previous; col < cols(); ++col) {
        applyColumnWidth(col);
    }
    clampCurrentCell();
}

void Grid::setFixedRows(int count) {
    m_model->setFixedRows(count);
    horizontalHeader()->setVisible(fixedRows() > 0);
}

void Grid::clear() {
    setRows(fixedRows());
}

void Grid::setColumns(const std::vector<GridColumn>& plan, Currency scale) {
    setCols(static_cast<int>(plan.size()));
    for (int col = 0; col < cols(); ++col) {
        const GridColumn& column = plan[static_cast<std::size_t>(col)];
        setColWidthTwips(col, scaledWidthTwips(column, scale));
        setColAlignment(col, column.alignment);
        if (fixedRows() > 0) {
            setTextMatrix(0, col, column.header);
        }
    }
}

int Grid::colWidthTwips(int col) const {
    if (col < 0 || col >= cols()) {
        return 0;
    }
    return m_colWidthsTwips[static_cast<std::size_t>(col)];
}

void Grid::setColWidthTwips(int col, int twips) {
    if (col < 0 || col >= cols()) {
        return;
    }
    m_colWidthsTwips[static_cast<std::size_t>(col)] = twips;
    applyColumnWidth(col);
}

void Grid::applyColumnWidth(int col) {
    const int twips = colWidthTwips(col);
    const bool hidden = twips <= 1;
    setColumnHidden(col, hidden);
    if (!hidden) {
        setColumnWidth(col, std::max(1, twipsToPixels(twips)));
    }
}

int Grid::rowHeightPixels() const {
    // The font's em rather than its line spacing: the Japanese faces of
    // Linux space their lines far wider than the faces the windows were
    // designed with. Whole pixels of the em only, so a scaled-down grid
    // still holds the rows of its design.
    const QFont& shown = font();
    const double emPixels =
        shown.pixelSize() > 0 ? shown.pixelSize() : shown.pointSizeF() * logicalDpiY() / 72.0;
    return int(std::floor(emPixels)) + RowPaddingPixels;
}

void Grid::fitRowsToFont() {
    // A header that was hidden when the grid's font changed keeps the old
    // one; the headings scale with the cells.
    horizontalHeader()->setFont(font());
    const int height = rowHeightPixels();
    verticalHeader()->setDefaultSectionSize(height);
    horizontalHeader()->setFixedHeight(height);
}

void Grid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitRowsToFont();
}

void Grid::setCurrentCell(int row, int col) {
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) {
        return;
    }
    m_row = row;
    m_col = col;
    showCurrentCell();
}

void Grid::clampCurrentCell() {
    m_row = std::clamp(m_row, 0, std::max(rows() - 1, 0));
    m_col = std::clamp(m_col, 0, std::max(cols() - 1, 0));
    showCurrentCell();
}

void Grid::showCurrentCell() {
    const QModelIndex index = m_model->cellIndex(m_row, m_col);
    if (index.isValid()) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    } else {
        selectionModel()->clear();
    }
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        m_row = m_model->gridRow(current);
        m_col = current.column();
    }
}

QRect Grid::cellRect(int row, int col) const {
    const QModelIndex index = m_model->cellIndex(row, col);
    if (!index.isValid() || isColumnHidden(col)) {
        return {};
    }
    return visualRect(index);
}

int Grid::topRow() const {
    const int viewRow = rowAt(0);
    return (viewRow < 0 ? 0 : viewRow) + fixedRows();
}

void Grid::setTopRow(int row) {
    const QModelIndex index = scrollableIndex(row, m_col);
    if (index.isValid()) {
        scrollTo(index, QAbstractItemView::PositionAtTop);
    }
}

void Grid::ensureVisible(int row, int col) {
    const QModelIndex index = scrollableIndex(row, col);
    if (index.isValid()) {
        scrollTo(index, QAbstractItemView::EnsureVisible);
    }
}

QModelIndex Grid::scrollableIndex(int row, int col) const {
    // The view scrolls only to a cell of a shown column: for a hidden one
    // the row is reached through the first column in view.
    if (col < 0 || col >= cols() || isColumnHidden(col)) {
        col = std::max(horizontalHeader()->logicalIndexAt(0), 0);
    }
    return m_model->cellIndex(row, col);
}

QString Grid::clipText() const {
    QString text;
    const int lastCol = cols() - 1;
    for (int row = 0; row < rows(); ++row) {
        for (int col = 0; col <= lastCol; ++col) {
            if (colWidthTwips(col) <= 1) {
                continue;
            }
            text += textMatrix(row, col);
            if (col != lastCol) {
                text += u'\t';
            }
        }
        text += u"\r\n"_s;
    }
    return text;
}

void Grid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_row >= fixedRows() && hasDataRows()) {
            Q_EMIT enterPressed(m_row, m_col);
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void Grid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    Q_EMIT scrolled();
}

void Grid::updateGeometries() {
    QTableView::updateGeometries();
    Q_EMIT relaidOut();
}

} // namespace kadrelo::ui
