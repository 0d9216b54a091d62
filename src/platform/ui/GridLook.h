// The look of a grid's cells and headings: the ledger's grid control leaves
// about a pixel between a cell's edge and its text, where the desktop style
// leaves three in a cell and four in a heading. Columns were sized for that
// grid, so with the desktop's room a number, a date or a heading like
// "受付No" no longer shows whole.
#pragma once

class QStyle;

namespace kadrelo::ui {

// The one style of every grid and its header (the application owns it).
QStyle& gridLook();

} // namespace kadrelo::ui
