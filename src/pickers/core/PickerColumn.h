// A picker grid's column as its list declares it: width in design twips
// and alignment. Widths are multiplied by the screen scale when the grid
// is laid out, taken to the nearest whole twip; a column of 1 twip is a
// hidden key column and keeps that width at every scale.
#pragma once

#include "platform/db/Currency.h"

#include <QString>

namespace kadrelo::pickers {

enum class ColumnAlign { Left, Centre, Right };

struct PickerColumn {
    PickerColumn(int widthTwips, ColumnAlign alignment, QString headerText = {})
        : twips(widthTwips), align(alignment), header(std::move(headerText)) {}

    int twips;
    ColumnAlign align;
    QString header; // the header text, for grids with a header row

    bool hidden() const { return twips <= 1; }
};

// The column's width at the scale; a hidden column stays 1 twip.
int scaledTwips(const PickerColumn& column, Currency scale);

} // namespace kadrelo::pickers
