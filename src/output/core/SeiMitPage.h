// Where things stand on the sheet of the template "請求書": one page is
// rows 1 to 51, and page p repeats that block from row 51 × (p − 1) + 1 on.
// Within a page rows 32 to 39 hold its eight detail rows.
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo::output {

inline constexpr int RowsPerPage = 51;
inline constexpr int DetailRowsPerPage = 8;

// Rows before page p (counted from 1): 0 for page 1, 51 for page 2.
int pageOffset(int page);
// A cell of a page by its page-1 row: pageCell(u"N", 2, 4) is "N55".
QString pageCell(QStringView column, int page, int row);
// Cells of a page by their page-1 rows: pageRange(u"A", u"K", 2, 18, 28) is "A69:K79".
QString pageRange(QStringView firstColumn, QStringView lastColumn, int page, int firstRow,
                  int lastRow);
// Pages the details need: eight rows a page, at least one page.
int pageCount(int detailRows);
// The sheet row of detail row i (from 0): 32 to 39, then 83 to 90, ….
int detailSheetRow(int index);

} // namespace kadrelo::output
