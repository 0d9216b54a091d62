// Copying grids to the clipboard as tab-separated text a spreadsheet takes:
// cells joined by TAB, rows ended by CR LF, columns of 1 twip or less left
// out. The program's grids select one row at a time, never a block of
// cells, so GridSelectAll makes the header cell current and a copy always
// takes the whole grid, header row included; afterwards the grid's last
// cell is current, as it is after walking the grid cell by cell. Each copy
// shows the wait window while it works.
#pragma once

#include <QString>

namespace kadrelo::ui {
class Grid;
class UiServices;
} // namespace kadrelo::ui

namespace kadrelo::output {

void GridSelectAll(ui::Grid& grid);
// The clipboard holds the grid's text and nothing else.
void GridToClip(ui::UiServices& ui, ui::Grid& grid);
// The grid's text and one more CR LF, so texts of several grids joined
// together stand one empty line apart; the clipboard is left alone.
QString GridToText(ui::UiServices& ui, ui::Grid& grid);
// The clipboard holds prefix (the texts of the grids before) and the grid's text.
void GridToClipAdd(ui::UiServices& ui, ui::Grid& grid, const QString& prefix);

} // namespace kadrelo::output
