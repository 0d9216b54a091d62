// The validity end that a commission line's validity start proposes: the
// start plus the renewal term in years, or in months when the years are 0,
// minus one day. Adding keeps the day of month, or takes the month's last
// day when that day does not exist (2024/02/29 plus one year, minus one day,
// is 2025/02/27).
#pragma once

#include <QDate>

#include <optional>

namespace kadrelo::commission {

// None when neither term is above 0.
std::optional<QDate> proposedValidityEnd(QDate start, double years, double months);

} // namespace kadrelo::commission
