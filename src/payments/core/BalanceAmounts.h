// The six amounts of a client's line in the receivable-balance list, made
// from the billed and paid sums around one closing period, exactly. In
// every line 請求額 = 繰越残 + 合計額 − 入金額.
#pragma once

#include "payments/core/PaymentSums.h"
#include "platform/db/Currency.h"

namespace kadrelo::payments {

struct BalanceAmounts {
    Currency carriedOver; // 繰越残: billed before the period less paid before it
    Currency received;    // 入金額: paid in the period
    Currency sales;       // 売上額: billed in the period, without tax
    Currency tax;         // 消費税額: tax billed in the period
    Currency billed;      // 合計額: billed in the period, with tax
    Currency balance;     // 請求額: owed at the closing date

    BalanceAmounts& operator+=(const BalanceAmounts& other);
    friend bool operator==(const BalanceAmounts&, const BalanceAmounts&) = default;
};

// `throughClosing`: billed up to and including the closing date;
// `beforeStart`: billed before the period (SeiSumUntil of its start).
BalanceAmounts balanceAmounts(const BilledSums& throughClosing, const BilledSums& beforeStart,
                              Currency paidBeforeStart, Currency paidInPeriod);

// Each amount in whole yen as the list shows it ("##,###,##0" rounds half
// away from zero); the totals line adds these, not the exact amounts.
BalanceAmounts shownAmounts(const BalanceAmounts& amounts);

} // namespace kadrelo::payments
