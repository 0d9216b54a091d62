/*
 * Holds the fixed page descriptions that the print paging reads: where records start, how many
 * fit, which block is emptied and which grid column goes to which cell. Two helpers fill in what
 * similar pages share, and each list function returns one constant layout, built on its first
 * call. The block must span exactly the rows the records use, firstRow + rowsPerRecord ×
 * recordsPerPage - 1 being its last row, so these values change together.
 */
#include "lists/core/ListPrintLayout.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

using Kind = PrintCellKind;

// The commission ledgers' page: 17 records from row 8 across A to T, the
// conditions in B3 and B4.
ListPrintLayout ledgerLayout(const QString& templateName, PrintedRows rows,
                             const QString& totalsCell, std::vector<PrintCell> cells) {
    // 17 one-row records from row 8 end at row 8 + 17 - 1 = 24, the last row of the block.
    return {.templateName = templateName,
            .rows = rows,
            .firstRow = 8,
            .rowsPerRecord = 1,
            .recordsPerPage = 17,
            .block = u"A8:T24"_s,
            .pageCell = u"S1"_s,
            .dateCell = u"A1"_s,
            .datePrefix = u"作成日: "_s,
            .categoryCell = u"B3"_s,
            .rangeCell = u"B4"_s,
            .totalsCell = totalsCell,
            .cells = std::move(cells)};
}

} // namespace

PrintCell printCell(const QString& column, int gridColumn, PrintCellKind kind, int rowOffset) {
    return {column, rowOffset, gridColumn, kind};
}

ListPrintLayout dateListLayout(const QString& templateName, const QString& lastColumn,
                               std::vector<PrintCell> cells) {
    // The values are positional and follow the field order of ListPrintLayout, so a field added or
    // moved there shifts them. The block ends at row 7 + 35 - 1 = 41; with lastColumn "J" it is
    // "A7:J41" and the page number goes to "J1".
    return {templateName,
            PrintedRows::AllWithTotals,
            7,
            1,
            35,
            u"A7:"_s + lastColumn + u"41"_s,
            lastColumn + u'1',
            u"A1"_s,
            u"作成日:"_s,
            u"A3"_s,
            u"A4"_s,
            u"A"_s,
            std::move(cells)};
}

const ListPrintLayout& torListLayout() {
    // Grid column 0 holds the mark that selects the row and is not printed, so sheet column A
    // starts with grid column 1. The empty category and range cells keep the page header from
    // writing conditions. 39 records from row 5 end at row 43.
    static const ListPrintLayout layout{
        u"得意先一覧"_s,
        PrintedRows::Marked,
        5,
        1,
        39,
        u"A5:I43"_s,
        u"H1"_s,
        u"A1"_s,
        u"作成日:"_s,
        {},
        {},
        {},
        {printCell(u"A"_s, 1), printCell(u"B"_s, 2), printCell(u"C"_s, 3), printCell(u"D"_s, 4),
         printCell(u"E"_s, 5), printCell(u"F"_s, 6), printCell(u"G"_s, 7), printCell(u"H"_s, 8),
         printCell(u"I"_s, 9)}};
    return layout;
}

const ListPrintLayout& uketukeListLayout() {
    // Each record takes two sheet rows, and offset 1 puts a cell on the lower one: 18 × 2 = 36
    // rows from row 8 end at row 43. The grid column numbers match IntakeColumn from IntakeDno (0)
    // to IntakeDnyDate (15); IntakeEda (16) is not printed.
    static const ListPrintLayout layout{
        u"受付一覧"_s,
        PrintedRows::All,
        8,
        2,
        18,
        u"A8:K43"_s,
        u"J1"_s,
        u"A1"_s,
        u"作成日: "_s,
        u"A3"_s,
        u"A4"_s,
        {},
        {printCell(u"A"_s, 0), printCell(u"A"_s, 1, Kind::Date, 1), printCell(u"B"_s, 2),
         printCell(u"C"_s, 3), printCell(u"D"_s, 4), printCell(u"E"_s, 5), printCell(u"F"_s, 6),
         printCell(u"F"_s, 7, Kind::Date, 1), printCell(u"G"_s, 8),
         printCell(u"G"_s, 9, Kind::Date, 1), printCell(u"H"_s, 10, Kind::Date),
         printCell(u"I"_s, 11, Kind::Date), printCell(u"I"_s, 12, Kind::Text, 1),
         printCell(u"J"_s, 13, Kind::Date), printCell(u"K"_s, 14),
         printCell(u"K"_s, 15, Kind::Date, 1)}};
    return layout;
}

const ListPrintLayout& jikenListLayout() {
    // Q takes grid column 8 and T takes 7, while 6 is left out. K is a Count, so a 0 there prints
    // empty, unlike the Number in N.
    static const ListPrintLayout layout = ledgerLayout(
        u"Kadrelo一覧"_s, PrintedRows::All, {},
        {printCell(u"A"_s, 0), printCell(u"D"_s, 1, Kind::Date), printCell(u"G"_s, 2),
         printCell(u"I"_s, 3), printCell(u"K"_s, 4, Kind::Count),
         printCell(u"N"_s, 5, Kind::Number), printCell(u"Q"_s, 8), printCell(u"T"_s, 7)});
    return layout;
}

const ListPrintLayout& jutakuListLayout() {
    // Sheet column A prints grid column 7, so the "合計" held in grid column 0 reaches the sheet
    // only through the totals cell. Grid columns 0, 1 and 9 have no cell.
    static const ListPrintLayout layout =
        ledgerLayout(u"受託一覧"_s, PrintedRows::AllWithTotals, u"A"_s,
                     {printCell(u"A"_s, 7), printCell(u"D"_s, 8, Kind::Date), printCell(u"G"_s, 3),
                      printCell(u"I"_s, 4), printCell(u"K"_s, 5, Kind::Number),
                      printCell(u"N"_s, 6, Kind::Number), printCell(u"Q"_s, 10, Kind::Date),
                      printCell(u"T"_s, 2)});
    return layout;
}

const ListPrintLayout& seikyuListLayout() {
    // Grid column 0 has no cell here either; on the totals row dateListLayout's totals cell puts
    // "合計" in A.
    static const ListPrintLayout layout = dateListLayout(
        u"請求日一覧"_s, u"J"_s,
        {printCell(u"A"_s, 1), printCell(u"B"_s, 2), printCell(u"C"_s, 3), printCell(u"D"_s, 4),
         printCell(u"E"_s, 5, Kind::Number), printCell(u"F"_s, 6, Kind::Number),
         printCell(u"G"_s, 7), printCell(u"H"_s, 8, Kind::Date), printCell(u"I"_s, 9, Kind::Date),
         printCell(u"J"_s, 10, Kind::Date)});
    return layout;
}

} // namespace kadrelo::lists
