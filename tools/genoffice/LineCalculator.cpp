/*
 * Hands a line's rows and typed amounts to the commission calculator and copies the results into
 * the stored form. Sums are made first, as the totals are worked out from them.
 */
#include "genoffice/LineCalculator.h"

#include "commission/core/LineCalculator.h"

#include <vector>

namespace kadrelo::genoffice {

// With a rate of 10 %, a fee of 12,345 yen gives 1,234.5 and so a tax of 1,234.
Currency feeTax(Currency fee, Rate rate) {
    return (fee * rate).truncate();
}

LineAmounts calculateLine(const CaseLine& line, std::int16_t withholdingCategory, Rate rate) {
    std::vector<Currency> advances;
    for (const AdvanceRow& row : line.advances)
        advances.push_back(row.gaku);
    std::vector<commission::ExpenseRowValues> expenses;
    // Each row's own tax is passed on, not worked out again from the rate.
    for (const ExpenseRow& row : line.expenses)
        expenses.push_back({row.gaku, row.zeiFlag, row.zei});
    const commission::ExpenseSums expenseSums = commission::SumKeihi(expenses);

    // Filled by position, so the order must follow the fields of commission::LineAmounts.
    const commission::LineAmounts shown{
        line.amounts.hosyuu,  line.amounts.zei, commission::SumTatekae(advances),
        expenseSums.taxable,  expenseSums.tax,  expenseSums.nonTaxable,
        line.amounts.iraiGaku};
    const commission::LineTotals totals = commission::CalcTotals(shown, withholdingCategory, rate);

    LineAmounts a;
    a.hosyuu = shown.fee;
    a.zei = shown.feeTax;
    a.tatekae = shown.advances;
    a.keihi = shown.taxableExpenses;
    a.kzei = shown.expenseTax;
    a.nzKeihi = shown.nonTaxableExpenses;
    a.iraiGaku = shown.contract;
    a.gensen = totals.withholding;
    a.nebiki = totals.discount.discount;
    a.nebikiZei = totals.discount.tax;
    return a;
}

} // namespace kadrelo::genoffice
