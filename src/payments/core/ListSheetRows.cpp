/*
 * Picks the printed cells out of a grid row by position and rewrites the amounts with the sheet's
 * own number pattern, reading them back from the shown text.
 */
#include "payments/core/ListSheetRows.h"

#include "payments/core/UnpaidList.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

namespace kadrelo::payments {

namespace {

QString amountAs(const QString& shown, QStringView pattern) {
    return formatDisplay(ValNumCur(shown), pattern);
}

} // namespace

QStringList balanceSheetRow(const QStringList& gridCells) {
    // Starts at cell 1, so cell 0 stays off the sheet. value() gives an empty text for a missing
    // cell, so a short row still yields nine cells.
    QStringList cells{gridCells.value(1), gridCells.value(2)};
    for (int col = 3; col <= 8; ++col)
        cells << amountAs(gridCells.value(col), u"0");
    cells << gridCells.value(9);
    return cells;
}

QStringList unpaidSheetRow(const QStringList& gridCells) {
    using namespace unpaid_column;
    QStringList cells;
    for (const int col : {Code, Client, BilledOn, Dno, Category, Content})
        cells << gridCells.value(col);
    for (const int col : {Billed, Received, Open})
        cells << amountAs(gridCells.value(col), u"###,###,##0");
    return cells;
}

} // namespace kadrelo::payments
