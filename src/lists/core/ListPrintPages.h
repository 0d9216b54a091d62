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

// A record of the page, so the print can tell its progress row by row.
struct RecordStart {
    int row = 0; // the data row, from 1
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

// The text a record cell prints from a grid cell showing `text`, filled
// from `date` when it is a date cell.
QString printCellText(PrintCellKind kind, const QString& text, QDate date);

} // namespace kadrelo::lists
