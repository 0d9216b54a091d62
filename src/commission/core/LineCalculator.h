// The money of one commission or estimate line, as pure functions: the
// line total, the withholding, the discount that brings the line to its
// contract amount with its tax share, the grand total, the tax of one
// expense row and the sums of the advance and expense rows. Both windows
// and the recompute service compute through here, so a line comes out the
// same whichever path stored it.
#pragma once

#include "platform/db/Currency.h"

#include <cstdint>
#include <vector>

namespace kadrelo::commission {

// The amounts a line is computed from (the stored fields of the same names).
struct LineAmounts {
    Currency fee;                // Hosyuu
    Currency feeTax;             // Zei
    Currency advances;           // Tatekae
    Currency taxableExpenses;    // Keihi
    Currency expenseTax;         // KZei
    Currency nonTaxableExpenses; // NZKeihi
    Currency contract;           // IraiGaku; 0 = no contract amount

    friend bool operator==(const LineAmounts&, const LineAmounts&) = default;
};

// The discount (値引) and its tax share, each with its sign.
struct DiscountSplit {
    Currency discount;
    Currency tax;

    friend bool operator==(const DiscountSplit&, const DiscountSplit&) = default;
};

struct LineTotals {
    Currency withholding;
    DiscountSplit discount;
    Currency grandTotal;

    friend bool operator==(const LineTotals&, const LineTotals&) = default;
};

// 合計額: fee, its tax, advances and expenses with their tax; neither the
// withholding nor the discount is part of it.
Currency lineTotal(const LineAmounts& amounts);

// Splits a difference that includes tax at `rate` into discount and tax:
// the tax share is (difference ÷ (1 + rate), cut toward zero) × rate, cut
// toward zero, and the discount takes the rest, so the two add up to the
// difference exactly.
DiscountSplit splitDiscount(Currency difference, Rate rate);

// Withholding by the category (withholdingTax); without a contract amount
// the grand total is the line total less the withholding and there is no
// discount; with one, the discount closes the gap and the grand total is
// the contract amount.
LineTotals CalcTotals(const LineAmounts& amounts, std::int16_t gensenKubun, Rate rate);

// An expense row is taxable when its class (ZeiFlag) is 1, and only then.
bool isTaxableExpense(std::int16_t zeiFlag);
// The row's own tax: amount × rate cut toward zero for a taxable row, else 0.
Currency expenseRowTax(Currency amount, std::int16_t zeiFlag, Rate rate);

// An expense row as it is stored: amount, class and its own tax.
struct ExpenseRowValues {
    Currency amount;
    std::int16_t zeiFlag = 0;
    Currency tax;
};

struct ExpenseSums {
    Currency taxable;    // Keihi
    Currency tax;        // KZei: the taxable rows' own taxes, as invoices print them
    Currency nonTaxable; // NZKeihi: every row that is not taxable

    friend bool operator==(const ExpenseSums&, const ExpenseSums&) = default;
};

// The sums over the stored rows of a line; the caller passes exactly the
// rows that are stored and not marked deleted.
Currency SumTatekae(const std::vector<Currency>& advanceAmounts);
ExpenseSums SumKeihi(const std::vector<ExpenseRowValues>& rows);

} // namespace kadrelo::commission
