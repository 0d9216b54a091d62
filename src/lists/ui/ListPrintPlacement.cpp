/*
 * Works out where a page's cells go by parsing sheet addresses into zero-based ranges, doing the
 * arithmetic there and turning the result back into text. The layout's data block is the measure
 * for all of it: its last row sets the page height and its last column the print width.
 */
#include "lists/ui/ListPrintPlacement.h"

#include "platform/sheet/CellRange.h"
#include "platform/sheet/MemorySheet.h"

namespace kadrelo::lists {

namespace {

sheet::CellRange rangeOf(const QString& address) {
    return sheet::CellRange::parse(address, sheet::MemorySheet::ColumnCount);
}

bool isCellIn(const sheet::CellRange& cell, const sheet::CellRange& block) {
    // A range of several cells fails the test even inside the block, so it goes to the single
    // writes.
    return cell.firstRow == cell.lastRow && cell.firstColumn == cell.lastColumn &&
           cell.firstRow >= block.firstRow && cell.lastRow <= block.lastRow &&
           cell.firstColumn >= block.firstColumn && cell.lastColumn <= block.lastColumn;
}

} // namespace

PageBlock pageBlock(const ListPrintPage& page, const ListPrintLayout& layout) {
    const sheet::CellRange block = rangeOf(layout.block);
    PageBlock placed;
    placed.topLeft =
        sheet::CellRange{block.firstRow, block.firstColumn, block.firstRow, block.firstColumn}
            .text();
    // A block "A8:K43" gives 36 rows of 11 empty texts.
    placed.rows.assign(static_cast<std::size_t>(block.rowCount()),
                       QStringList(block.lastColumn - block.firstColumn + 1));
    for (const CellWrite& write : page.writes) {
        if (write.address == layout.block)
            continue; // the matrix empties the block
        const sheet::CellRange cell = rangeOf(write.address);
        // In the block "A8:K43", "C10" is row 9 and column 2 from zero, so it fills rows[2][2].
        if (isCellIn(cell, block))
            placed.rows[static_cast<std::size_t>(cell.firstRow - block.firstRow)]
                       [cell.firstColumn - block.firstColumn] = write.text;
        else
            placed.others.push_back(write);
    }
    return placed;
}

int pageRowCount(const ListPrintLayout& layout) {
    // Rows above the block count too: "A8:K43" gives 42 + 1 = 43.
    return rangeOf(layout.block).lastRow + 1;
}

QString listPrintArea(const ListPrintLayout& layout, int pages) {
    // Two pages of 43 rows end at zero-based row 85, which is sheet row 86.
    return sheet::CellRange{0, 0, pageRowCount(layout) * pages - 1,
                            rangeOf(layout.block).lastColumn}
        .absoluteText();
}

QString rowsDown(const QString& address, int rows) {
    sheet::CellRange range = rangeOf(address);
    range.firstRow += rows;
    range.lastRow += rows;
    return range.text();
}

} // namespace kadrelo::lists
