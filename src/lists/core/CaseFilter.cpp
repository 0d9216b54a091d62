/*
 * Turns the nonzero fields of a filter into bound conditions on one table alias; the date range is
 * left to the callers, which name their own date column.
 */
#include "lists/core/CaseFilter.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

void addCaseConditions(ListConditions& conditions, QStringView alias, const CaseFilter& filter) {
    if (filter.torCode > 0)
        conditions.add(u"%1.TorCode = ?"_s.arg(alias), {filter.torCode});
    if (filter.category != 0)
        conditions.add(u"%1.BCode = ?"_s.arg(alias), {filter.category});
    // A content of 1203 asks for Code 12 and Kubun 3.
    if (filter.content != 0)
        conditions.add(u"%1.Code = ? AND %1.Kubun = ?"_s.arg(alias),
                       {filter.content / 100, filter.content % 100});
}

} // namespace kadrelo::lists
