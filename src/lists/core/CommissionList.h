// The commission list: commission lines by client, business and commission
// date in key order, each with its client, business, total before the
// withholding, contract amount, dates and renewal mark, read in one
// statement, and a totals row of the amounts as shown.
#pragma once

#include "lists/core/CaseFilter.h"
#include "lists/core/ListRows.h"
#include "lists/core/ListSource.h"

#include "platform/db/Database.h"

namespace kadrelo::lists {

enum CommissionColumn {
    CommissionCheck,
    CommissionTorCode,
    CommissionClient,
    CommissionCategory,
    CommissionContent,
    CommissionTotal,
    CommissionIraiGaku,
    CommissionDno,
    CommissionDate,
    CommissionSinseiDate,
    CommissionNinkaDate,
    CommissionNinkaNo,
    CommissionKosinDate,
    CommissionKosinMark,
    CommissionBCode,
    CommissionCode,
    CommissionKubun,
    CommissionDEda,
    CommissionColumnCount
};

// The lines, then "合計" with the sums of the shown whole-yen amounts; no
// rows at all when no line meets the filter.
ListSource commissionList(const db::Database& db, const CaseFilter& filter);
ListRows commissionListRows(const db::Database& db, const CaseFilter& filter);

} // namespace kadrelo::lists
