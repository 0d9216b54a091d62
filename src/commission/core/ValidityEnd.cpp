/*
 * Works out the last day of a renewal term, with years taking precedence over months: 2024/04/01
 * plus one year gives 2025/03/31.
 */
#include "commission/core/ValidityEnd.h"

#include "startup/core/DateHelpers.h"

#include <cmath>

namespace kadrelo::commission {

std::optional<QDate> proposedValidityEnd(QDate start, double years, double months) {
    if (years > 0)
        return DateAdd(DateInterval::Year, static_cast<int>(std::lround(years)), start).addDays(-1);
    // Negative years propose nothing, even when months is above 0.
    if (years == 0 && months > 0)
        return DateAdd(DateInterval::Month, static_cast<int>(std::lround(months)), start)
            .addDays(-1);
    return std::nullopt;
}

} // namespace kadrelo::commission
