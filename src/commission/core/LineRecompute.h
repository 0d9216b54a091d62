// Recomputing a stored line and storing the result, exactly as showing it
// in its window does: the advance and expense totals from its rows when it
// has any (else the stored totals), the withholding by the category of its
// qualification (its staff item text through GensenCode, as the window's
// combo box shows it), the rate of its date, the contract discount, and
// the SaveTotals mapping. A line whose amounts are current is left as it
// is. Used where a line changes outside its window, such as the client
// chart's save.
#pragma once

#include "commission/core/LineKind.h"
#include "startup/core/Session.h"

#include <cstdint>

namespace kadrelo::commission {

// False, and nothing written, when the line is not stored.
bool recomputeLine(Session& session, LineKind kind, std::int32_t dno, std::int16_t deda);

} // namespace kadrelo::commission
