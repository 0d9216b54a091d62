// The receivable-balance list as its grid and its printed pages show it.
#pragma once

#include "payments/core/BalanceList.h"

#include <QStringList>

namespace kadrelo::payments {

// A printed page holds this many lines, totals lines included.
inline constexpr int BalanceRowsPerPage = 35;

// The ten cells of a client's line: "○", code, name, the six amounts as
// "##,###,##0", closing day.
QStringList balanceCells(const BalanceRow& row);
// A totals line: "", "合計", "", the six totals, "".
QStringList balanceTotalsCells(const BalanceAmounts& totals);

} // namespace kadrelo::payments
