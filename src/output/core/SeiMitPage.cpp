/*
 * Computes sheet rows from page numbers; pageOffset carries the page height for cells, ranges and
 * detail rows alike.
 */
#include "output/core/SeiMitPage.h"

#include <algorithm>

namespace kadrelo::output {

namespace {

constexpr int FirstDetailRow = 32;

} // namespace

int pageOffset(int page) {
    return RowsPerPage * (page - 1);
}

QString pageCell(QStringView column, int page, int row) {
    return column.toString() + QString::number(pageOffset(page) + row);
}

QString pageRange(QStringView firstColumn, QStringView lastColumn, int page, int firstRow,
                  int lastRow) {
    return pageCell(firstColumn, page, firstRow) + u':' + pageCell(lastColumn, page, lastRow);
}

int pageCount(int detailRows) {
    // Rounds up: 8 rows give 15 / 8 = 1, 9 rows give 16 / 8 = 2.
    return std::max(1, (detailRows + DetailRowsPerPage - 1) / DetailRowsPerPage);
}

int detailSheetRow(int index) {
    // Index 10 is the third row of page 2: 51 + 32 + 2 = 85.
    return pageOffset(index / DetailRowsPerPage + 1) + FirstDetailRow + index % DetailRowsPerPage;
}

} // namespace kadrelo::output
