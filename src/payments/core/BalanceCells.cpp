/*
 * Client and totals lines share one routine for the six amounts, so both keep the same order and
 * format.
 */
#include "payments/core/BalanceCells.h"

#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

QStringList amountCells(const BalanceAmounts& a) {
    QStringList cells;
    // This order fixes the columns; a change here must be matched wherever the cells are placed.
    for (const Currency amount : {a.carriedOver, a.received, a.sales, a.tax, a.billed, a.balance})
        cells << formatDisplay(amount, u"##,###,##0");
    return cells;
}

} // namespace

QStringList balanceCells(const BalanceRow& row) {
    return QStringList{u"○"_s, QString::number(row.code), row.name} + amountCells(row.amounts) +
           QStringList{QString::number(row.closingDay)};
}

QStringList balanceTotalsCells(const BalanceAmounts& totals) {
    // The empty cells keep the totals under the same columns as the clients' amounts.
    return QStringList{QString(), u"合計"_s, QString()} + amountCells(totals) +
           QStringList{QString()};
}

} // namespace kadrelo::payments
