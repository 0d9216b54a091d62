// A rectangle of cells read from an address in A1 notation, as callers write
// them: "H43", "K18:N18", "$A$1:$N$51", or whole rows "1:39". Rows and
// columns are counted from 0 here; the texts count rows from 1 and name
// columns by letters. "$" marks are accepted anywhere and ignored: a range
// is a place, and only formulas care which parts are absolute.
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo::sheet {

inline constexpr int MaxRows = 1048576;

struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
    // Given as rows ("1:39") rather than as cells.
    bool wholeRows = false;

    // Throws SheetError when the text is not an address; whole rows reach
    // to the last of columnCount columns.
    static CellRange parse(QStringView address, int columnCount);
    // rowCount × columnCount cells from a first cell; throws SheetError when
    // they reach past the sheet's rows or its columnCount columns.
    static CellRange block(int firstRow, int firstColumn, int rowCount, int columnCount,
                           int sheetColumns);

    int rowCount() const { return lastRow - firstRow + 1; }

    // "$A$1:$N$102", or "$A$1" for one cell: the form a print area reads back in.
    QString absoluteText() const;
    // "A1:N102", or "A1" for one cell.
    QString text() const;

    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// "A", "Z", "AA" … for columns 0, 25, 26 …
QString columnName(int column);

} // namespace kadrelo::sheet
