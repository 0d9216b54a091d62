/*
 * Computes a line's amounts without touching the database. CalcTotals combines the line total, the
 * withholding and the discount split; the expense sums add up taxes already fixed row by row.
 */
#include "commission/core/LineCalculator.h"

#include "startup/core/Withholding.h"

namespace kadrelo::commission {

Currency lineTotal(const LineAmounts& a) {
    return a.fee + a.feeTax + a.advances + a.taxableExpenses + a.expenseTax + a.nonTaxableExpenses;
}

// Example at 10 %: a difference of -1000 gives -909 before tax, a tax of -90 and a discount of
// -910, which takes up the cut fractions.
DiscountSplit splitDiscount(Currency difference, Rate rate) {
    const Currency beforeTax = netOfRateTruncated(difference, rate);
    const Currency tax = (beforeTax * rate).truncate();
    return {difference - tax, tax};
}

LineTotals CalcTotals(const LineAmounts& amounts, std::int16_t gensenKubun, Rate rate) {
    const Currency withholding = withholdingTax(gensenKubun, amounts.fee);
    const Currency beforeContract = lineTotal(amounts) - withholding;
    if (amounts.contract.isZero())
        return {withholding, {}, beforeContract};
    return {withholding, splitDiscount(amounts.contract - beforeContract, rate), amounts.contract};
}

bool isTaxableExpense(std::int16_t zeiFlag) {
    return zeiFlag == 1;
}

Currency expenseRowTax(Currency amount, std::int16_t zeiFlag, Rate rate) {
    return isTaxableExpense(zeiFlag) ? (amount * rate).truncate() : Currency();
}

Currency SumTatekae(const std::vector<Currency>& advanceAmounts) {
    Currency sum;
    for (Currency amount : advanceAmounts)
        sum += amount;
    return sum;
}

ExpenseSums SumKeihi(const std::vector<ExpenseRowValues>& rows) {
    ExpenseSums sums;
    for (const ExpenseRowValues& row : rows) {
        if (isTaxableExpense(row.zeiFlag)) {
            // Taxes are added as stored, not derived from the sum: three rows of 15 at 10 % give 1
            // + 1 + 1 = 3, while 45 would give 4.
            sums.taxable += row.amount;
            sums.tax += row.tax;
        } else {
            sums.nonTaxable += row.amount;
        }
    }
    return sums;
}

} // namespace kadrelo::commission
