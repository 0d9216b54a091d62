// The consumption-tax rates of the session: loaded from the office record
// Com at login, and the one rule by which work dated on a given day takes
// the current or the previous rate.
#pragma once

#include "startup/core/Session.h"

#include <QDate>

namespace kadrelo {

// The rate used when the office record has none (0 or no value).
inline constexpr Rate DefaultZeiritu = Rate::fromPercent(5);
// The change date set when the office record has no valid one.
inline const QDate NoZeiHizuke{1910, 1, 1};

// Sets gZeiritu, gZenZeiritu, gZeiHizuke, gZeiKubun and gNyukinKubun from
// the first Com row. No row, or a record that cannot be read, gives the
// defaults (5 %, previous rate 0, the zero date, 0, 0).
void LoadZei(Session& session);

// The rate for work dated `workDate`: gZeiritu when the date is strictly
// after gZeiHizuke, gZenZeiritu when it is on or before it. The commission
// and estimate windows take every tax rate through here. A null date counts
// as on or before.
Rate taxRateFor(const Session& session, QDate workDate);

} // namespace kadrelo
