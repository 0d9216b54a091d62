/*
 * Puts what the readers of CaseGridFillers return into a grid. Each function here calls the reader
 * of the same name, then either writes cells into a given row or adds whole rows at the end.
 */
#include "startup/ui/CaseGridFill.h"

#include "platform/ui/Grid.h"
#include "startup/core/CaseGridFillers.h"

namespace kadrelo {

namespace {

// The column moves on for an empty cell too, so later cells keep their places: a value, nothing
// and a value from column 3 write columns 3 and 5.
void writeCells(ui::Grid& grid, int row, int col, const GridCells& cells) {
    for (const std::optional<QString>& cell : cells) {
        if (cell)
            grid.setTextMatrix(row, col, *cell);
        ++col;
    }
}

void appendRows(ui::Grid& grid, const std::vector<QStringList>& rows) {
    for (const QStringList& row : rows)
        grid.addRow(row);
}

} // namespace

void GridMitNo(const db::Database& db, ui::Grid& grid, std::int32_t udno, std::int16_t deda,
               int row, int col) {
    // The inner call has no grid argument, so it picks the reader overload and does not call
    // itself.
    writeCells(grid, row, col, GridMitNo(db, udno, deda));
}

void GridJutNo(const db::Database& db, ui::Grid& grid, std::int32_t udno, std::int16_t deda,
               int row, int col) {
    writeCells(grid, row, col, GridJutNo(db, udno, deda));
}

void GridChakuNo(const db::Database& db, ui::Grid& grid, std::int32_t udno, std::int16_t deda,
                 int row, int col) {
    writeCells(grid, row, col, GridChakuNo(db, udno, deda));
}

void GridBiko(const db::Database& db, ui::Grid& grid, std::int32_t dno, std::int16_t eda) {
    appendRows(grid, GridBiko(db, dno, eda));
}

void GridSiryo(const db::Database& db, ui::Grid& grid, std::int32_t dno, std::int16_t eda) {
    appendRows(grid, GridSiryo(db, dno, eda));
}

} // namespace kadrelo
