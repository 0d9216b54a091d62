// The case-record grid fillers as the windows call them: each reads what
// hangs off one intake line and writes it into the caller's grid. The
// estimate, commission and retainer-slip fillers write the cells of the
// caller's row from the caller's column on and leave a cell alone when
// there is nothing to put there (the row keeps what it held); the note and
// document fillers append their rows at the end of the grid.
#pragma once

#include "platform/db/Database.h"

#include <cstdint>

namespace kadrelo {

namespace ui {
class Grid;
}

// (row, col) the estimate's Dno, col + 1 its date.
void GridMitNo(const db::Database& db, ui::Grid& grid, std::int32_t udno, std::int16_t deda,
               int row, int col);
// (row, col) the commission's Dno, then its date, application date,
// approval date, permit number and billing date.
void GridJutNo(const db::Database& db, ui::Grid& grid, std::int32_t udno, std::int16_t deda,
               int row, int col);
// (row, col) the retainer slip's Dno, col + 1 its date.
void GridChakuNo(const db::Database& db, ui::Grid& grid, std::int32_t udno, std::int16_t deda,
                 int row, int col);
// One row per note of the line, then one empty row for a new note.
void GridBiko(const db::Database& db, ui::Grid& grid, std::int32_t dno, std::int16_t eda);
// One row per document of the line.
void GridSiryo(const db::Database& db, ui::Grid& grid, std::int32_t dno, std::int16_t eda);

} // namespace kadrelo
