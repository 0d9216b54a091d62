// Lays a grid's columns out from their design: count, widths in twips at
// the session's scale (hidden key columns stay 1 twip) and alignments, and
// the header texts in row 0 when the grid has a header row.
#pragma once

#include "pickers/core/PickerColumn.h"

#include <vector>

namespace kadrelo::ui {
class Grid;
}

namespace kadrelo::pickers {

void setGridColumns(ui::Grid& grid, const std::vector<PickerColumn>& columns, Currency scale);

} // namespace kadrelo::pickers
