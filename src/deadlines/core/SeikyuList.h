// The billing-date list: commission lines by billing state, intake,
// commission, approval and billing dates, category and content, each
// with its state ("印刷済", "請求済" or "○"), its dates and its client's
// closing day, and the totals row after them. It only reads.
#pragma once

#include "deadlines/core/DateRows.h"
#include "lists/core/CaseFilter.h"

namespace kadrelo::deadlines {

enum BillingColumn {
    BillingSinseiColumn = CommonColumnCount,
    BillingNinkaColumn,
    ClosingDayColumn,
    BillingSeikyuColumn,
    PrintedColumn,
    BilledColumn,
    BillingKeyColumn,
    BillingColumnCount = BillingKeyColumn + 4
};

struct BillingFilter {
    bool unbilled = true; // 請求書未発行
    bool billed = false;  // 請求書発行済
    std::int32_t category = 0;
    std::int32_t content = 0;
    lists::DateRange intake;
    lists::DateRange commission;
    lists::DateRange approval;
    lists::DateRange billing;
};

lists::ListSource billingList(const db::Database& db, const BillingFilter& filter);
lists::ListRows billingRows(const db::Database& db, const BillingFilter& filter);

} // namespace kadrelo::deadlines
