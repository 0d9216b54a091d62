// One column of a grid as its window plans it: the header text, the width
// in design twips, the alignment and, for an entry grid, how the column is
// typed into (whether Enter writes the box's text into the cell, the input
// method of the box over the cell and its limit in Shift-JIS bytes). Widths
// are multiplied by the screen scale when the grid is laid out and taken to
// the nearest whole twip; a column of 1 twip or less is a hidden key column
// and keeps its width at every scale.
//
// Plain data without widgets, so a core may describe the columns of the
// lists it fills.
#pragma once

#include "platform/db/Currency.h"
#include "platform/grid/ImeMode.h"

#include <QString>

namespace kadrelo::ui {

enum class GridAlignment { Left, Centre, Right };

struct GridColumn {
    GridColumn() = default;
    GridColumn(int width, GridAlignment align, QString headerText = {})
        : widthTwips(width), alignment(align), header(std::move(headerText)) {}

    // The same column taking what is typed into it, through a box with
    // this input method and limit.
    GridColumn typed(ImeMode ime, int limitBytes = 0) const {
        GridColumn column = *this;
        column.takesInput = true;
        column.inputMethod = ime;
        column.maxBytes = limitBytes;
        return column;
    }

    int widthTwips = 0;
    GridAlignment alignment = GridAlignment::Left;
    QString header; // row 0's text, for grids with a header row
    bool takesInput = false;
    ImeMode inputMethod = ImeMode::Off;
    int maxBytes = 0; // 0: no limit

    bool hidden() const { return widthTwips <= 1; }
};

// The column's width at the scale; a hidden column keeps its width.
inline int scaledWidthTwips(const GridColumn& column, Currency scale) {
    if (column.hidden())
        return column.widthTwips;
    const std::int64_t product = std::int64_t{column.widthTwips} * scale.raw();
    return static_cast<int>((product + Currency::Scale / 2) / Currency::Scale);
}

} // namespace kadrelo::ui
