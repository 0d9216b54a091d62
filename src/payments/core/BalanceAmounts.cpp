/*
 * Turns cumulative sums into one period's amounts by subtraction, and keeps exact values apart
 * from the whole-yen ones that are added into totals.
 */
#include "payments/core/BalanceAmounts.h"

namespace kadrelo::payments {

BalanceAmounts& BalanceAmounts::operator+=(const BalanceAmounts& other) {
    carriedOver += other.carriedOver;
    received += other.received;
    sales += other.sales;
    tax += other.tax;
    billed += other.billed;
    balance += other.balance;
    return *this;
}

BalanceAmounts balanceAmounts(const BilledSums& throughClosing, const BilledSums& beforeStart,
                              Currency paidBeforeStart, Currency paidInPeriod) {
    // With 1500 billed through closing, 1000 before the start, 400 paid before and 300 in the
    // period: carried over 600, billed 500, balance 1500 − 300 − 400 = 800.
    return {.carriedOver = beforeStart.total() - paidBeforeStart,
            .received = paidInPeriod,
            .sales = throughClosing.withoutTax - beforeStart.withoutTax,
            .tax = throughClosing.tax - beforeStart.tax,
            .billed = throughClosing.total() - beforeStart.total(),
            .balance = throughClosing.total() - paidInPeriod - paidBeforeStart};
}

// Each amount is rounded by itself, so shown parts may miss the shown sum: 100.4 and 10.4 give 100
// and 10, but 110.8 gives 111.
BalanceAmounts shownAmounts(const BalanceAmounts& amounts) {
    return {amounts.carriedOver.roundHalfAway(), amounts.received.roundHalfAway(),
            amounts.sales.roundHalfAway(),       amounts.tax.roundHalfAway(),
            amounts.billed.roundHalfAway(),      amounts.balance.roundHalfAway()};
}

} // namespace kadrelo::payments
