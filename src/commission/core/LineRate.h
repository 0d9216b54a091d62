// The consumption-tax rate of a line: the session's rate for the line's
// date, today's when the line has no valid date (or is not stored).
#pragma once

#include "commission/core/LineKind.h"
#include "startup/core/Session.h"

#include <QDate>

#include <cstdint>

namespace kadrelo::commission {

Rate rateForLineDate(const Session& session, QDate lineDate);
// The rate of the stored line `dno`/`deda` of the kind.
Rate storedLineRate(const Session& session, const LineTraits& traits, std::int32_t dno,
                    std::int16_t deda);

} // namespace kadrelo::commission
