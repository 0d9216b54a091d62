/*
 * Turns list rows into pages of cell writes, without touching a sheet itself. Rows the layout does
 * not print are passed over; the others fill slots, and a full page makes the next printed row
 * open a new one. The writes of a page must be applied in order, since the header empties the
 * block that the records then fill and a totals mark may overwrite a record's cell.
 */
#include "lists/core/ListPrintPages.h"

#include "platform/text/TypedDate.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

const QString TotalsMark = u"合計"_s;
const QString ChosenMark = u"○"_s;

bool printed(const ui::GridCells& row, PrintedRows rows) {
    return rows != PrintedRows::Marked || row.text(0) == ChosenMark;
}

std::vector<CellWrite> pageHeader(const ListPrintLayout& layout, const ListPrintHeader& header,
                                  int page) {
    std::vector<CellWrite> writes{
        {layout.dateCell, layout.datePrefix + formatDisplay(header.created, u"yyyy/mm/dd")},
        {layout.pageCell, u"Page "_s + QString::number(page)}};
    if (!layout.categoryCell.isEmpty())
        writes.push_back({layout.categoryCell, header.category});
    if (!layout.rangeCell.isEmpty())
        writes.push_back({layout.rangeCell, header.range});
    // An empty text for the whole block clears it, so this has to come before any record's writes.
    writes.push_back({layout.block, QString()});
    return writes;
}

void writeRecord(std::vector<CellWrite>& writes, const ListPrintLayout& layout, int slot,
                 const ui::GridCells& row) {
    // With first row 8 and two rows per record, slot 2 starts at 8 + 2 × 2 = 12, and a cell with
    // offset 1 lands on row 13.
    const int firstRow = layout.firstRow + slot * layout.rowsPerRecord;
    for (const PrintCell& cell : layout.cells) {
        const QString text =
            printCellText(cell.kind, row.text(cell.gridColumn), row.date(cell.gridColumn));
        writes.push_back({cell.column + QString::number(firstRow + cell.rowOffset), text});
    }
    // Written after the record's own cells, so the mark replaces what column A got from them.
    if (layout.rows == PrintedRows::AllWithTotals && row.text(0) == TotalsMark)
        writes.push_back({layout.totalsCell + QString::number(firstRow), TotalsMark});
}

} // namespace

QString printCellText(PrintCellKind kind, const QString& text, QDate date) {
    switch (kind) {
    case PrintCellKind::Text:
        return text;
    case PrintCellKind::Date: {
        // The full date kept beside the cell; a typed "yy/mm/dd" only when
        // the cell was not filled from one.
        if (!date.isValid())
            date = parseTypedDate(text).value_or(QDate());
        return formatDisplay(date, u"yyyy/mm/dd");
    }
    // Goes through the number, so grouping commas disappear from the printed text.
    case PrintCellKind::Number:
        return TrimStr(ValNum(text));
    case PrintCellKind::Count:
        return formatDisplay(ValNum(text), u"#,###");
    }
    return text;
}

std::vector<ListPrintPage> listPrintPages(const ListRows& rows, const ListPrintLayout& layout,
                                          const ListPrintHeader& header) {
    std::vector<ListPrintPage> pages;
    // Starting as if a page were full makes the first printed row open page 1; without printed
    // rows no page arises.
    int slot = layout.recordsPerPage;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const ui::GridCells& row = rows.rows[j];
        if (!printed(row, layout.rows))
            continue;
        // With 18 records per page, the 19th printed row comes here with slot 18 and opens page 2
        // at slot 0.
        if (slot == layout.recordsPerPage) {
            pages.push_back({pageHeader(layout, header, static_cast<int>(pages.size()) + 1), {}});
            slot = 0;
        }
        // Taken only after a possible push_back, which may move the pages in memory.
        ListPrintPage& page = pages.back();
        // Counts data rows, skipped ones included: if only rows 3 and 7 are marked, the records
        // hold 3 and 7.
        page.records.push_back({static_cast<int>(j) + 1});
        writeRecord(page.writes, layout, slot, row);
        ++slot;
    }
    return pages;
}

} // namespace kadrelo::lists
