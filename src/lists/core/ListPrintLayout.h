// How a list prints on its template: which grid rows print, where the
// records go on the one template page, the page header cells and which
// grid column fills which cell. One plain value per list; every list of
// the program prints through the same paging (ListPrintPages), so a new
// list adds a layout and nothing else.
#pragma once

#include <QString>

#include <vector>

namespace kadrelo::lists {

// What a cell of a record prints from its grid text.
enum class PrintCellKind {
    Text,   // the text as shown
    Date,   // the full date, "yyyy/mm/dd"; empty without a date
    Number, // the plain number the text shows ("1,500" → 1500)
    Count,  // the number as "#,###" (0 prints empty)
};

struct PrintCell {
    QString column;    // the sheet column, "A"
    int rowOffset = 0; // the record's sheet row it is on, 0 = the first
    int gridColumn = 0;
    PrintCellKind kind = PrintCellKind::Text;
};

enum class PrintedRows {
    All,
    Marked,        // rows whose column 0 holds "○"
    AllWithTotals, // all; the totals row ("合計" in column 0) prints it in totalsCell
};

struct ListPrintLayout {
    QString templateName;
    PrintedRows rows = PrintedRows::All;
    int firstRow = 0;       // the sheet row of the first record
    int rowsPerRecord = 1;  // sheet rows one record takes
    int recordsPerPage = 0; // records on one page
    QString block;          // the data block emptied at every page
    QString pageCell;       // "Page n"
    QString dateCell;       // the creation date
    QString datePrefix;     // "作成日:" or "作成日: "
    QString categoryCell;   // "" when the list prints no conditions
    QString rangeCell;
    QString totalsCell; // where "合計" goes on the totals row
    std::vector<PrintCell> cells;
};

PrintCell printCell(const QString& column, int gridColumn, PrintCellKind kind = PrintCellKind::Text,
                    int rowOffset = 0);

// The date lists' page: 35 one-row records from sheet row 7 through
// lastColumn, "Page n" at the top of lastColumn, the conditions in A3 and
// A4, and "合計" in A on the totals row.
ListPrintLayout dateListLayout(const QString& templateName, const QString& lastColumn,
                               std::vector<PrintCell> cells);

// The lists' layouts.
const ListPrintLayout& torListLayout();     // 得意先一覧
const ListPrintLayout& uketukeListLayout(); // 受付一覧
const ListPrintLayout& jikenListLayout();   // Kadrelo一覧
const ListPrintLayout& jutakuListLayout();  // 受託一覧
const ListPrintLayout& seikyuListLayout();  // 請求日一覧

} // namespace kadrelo::lists
