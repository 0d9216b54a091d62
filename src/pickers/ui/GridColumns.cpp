/*
 * Sets up a grid from a list of picker columns, giving each its scaled width, alignment and header
 * text.
 */
#include "pickers/ui/GridColumns.h"

#include "platform/ui/Grid.h"

namespace kadrelo::pickers {

namespace {

ui::GridAlignment gridAlignment(ColumnAlign align) {
    switch (align) {
    case ColumnAlign::Centre:
        return ui::GridAlignment::Centre;
    case ColumnAlign::Right:
        return ui::GridAlignment::Right;
    case ColumnAlign::Left:
        break;
    }
    return ui::GridAlignment::Left;
}

} // namespace

void setGridColumns(ui::Grid& grid, const std::vector<PickerColumn>& columns, Currency scale) {
    // The count must be set first, since the loop runs to grid.cols() and uses the same index into
    // the columns.
    grid.setCols(static_cast<int>(columns.size()));
    for (int col = 0; col < grid.cols(); ++col) {
        const PickerColumn& column = columns[static_cast<std::size_t>(col)];
        // A width of 400 twips at scale 1.5 becomes 600; a hidden column keeps its own.
        grid.setColWidthTwips(col, scaledTwips(column, scale));
        grid.setColAlignment(col, gridAlignment(column.align));
        // Without a fixed row, row 0 is a data row, so no header is written.
        if (grid.fixedRows() > 0)
            grid.setTextMatrix(0, col, column.header);
    }
}

} // namespace kadrelo::pickers
