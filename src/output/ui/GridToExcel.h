// Grid exports to a spreadsheet: a new workbook with the creation date, the
// title, the condition line and the grid's visible columns (laid out as
// GridSheetLayout says), saved as an .xls file in a new temporary folder and
// opened for the user in the desktop's spreadsheet program, where it can be
// saved elsewhere or thrown away. The wait window shows while the workbook
// is made, in the program's one spreadsheet engine (the application
// context's output). A failure is reported in the message window and the
// export ends; the program goes on. Afterwards the grid's last row is current.
#pragma once

#include <QString>

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::ui {
class Grid;
}

namespace kadrelo::output {

// True when the workbook was made and handed to the desktop to open.
bool GridToExcel(AppContext& app, const QString& title, const QString& text1, const QString& text2,
                 ui::Grid& grid);
// Two grids side by side, each with its own columns.
bool Grid2ToExcel(AppContext& app, const QString& title, const QString& caption1,
                  const QString& caption2, ui::Grid& grid1, ui::Grid& grid2);

} // namespace kadrelo::output
