// The paging of every list print: from the rows a list shows (their texts
// and the full dates of their date cells), its layout and the page header
// values, the pages as cell writes on the template's one page. Each page
// begins with its header (creation date, page number, conditions) and the
// emptying of the data block, so nothing of the page before or of the
// template's own block remains; then each record by the layout's cells.
// Only pages that hold a record are made: a client list without a marked
// row gives none.
#pragma once

#include "lists/core/ListPrintLayout.h"
#include "lists/core/ListRows.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kadrelo::lists {

struct ListPrintHeader {
    QDate created; // the day the window was opened
    QString category;
    QString range;
};

struct CellWrite {
    QString address;
    QString text;
    friend bool operator==(const CellWrite&, const CellWrite&) = default;
};

// Where a record's writes begin, so the print can tell its progress row
// by row.
struct RecordStart {
    int row = 0; // the data row, from 1
    std::size_t firstWrite = 0;
};

struct ListPrintPage {
    std::vector<CellWrite> writes;
    std::vector<RecordStart> records; // never empty
    // The data row (from 1) of the page's last record.
    int lastRow() const { return records.back().row; }
};

// rows: the data rows in the order shown, without the header row.
std::vector<ListPrintPage> listPrintPages(const ListRows& rows, const ListPrintLayout& layout,
                                          const ListPrintHeader& header);

// A page's writes as a spreadsheet takes them fastest: the data block as
// one matrix of texts from its first cell (empty where no record writes,
// so it also empties the block), and the other writes one by one.
struct PageBlock {
    QString topLeft;
    std::vector<QStringList> rows;
    std::vector<CellWrite> others;
};
PageBlock pageBlock(const ListPrintPage& page, const ListPrintLayout& layout);

// The sheet rows of one page of the template: through the last row of the
// data block. A print of many pages copies them below one another, each
// copy a page of its own, and writes page k's cells k × this rows down.
int pageRowCount(const ListPrintLayout& layout);
// The print area of `pages` such pages: from A1 to the last column of the
// data block on the last page, "$A$1:$K$86".
QString listPrintArea(const ListPrintLayout& layout, int pages);
// The address `rows` rows further down: "J1" → "J44", "A8:K43" → "A51:K86".
QString rowsDown(const QString& address, int rows);

// The text a record cell prints from a grid cell showing `text`, filled
// from `date` when it is a date cell.
QString printCellText(PrintCellKind kind, const QString& text, QDate date);

} // namespace kadrelo::lists
