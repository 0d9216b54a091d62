// The chart's intake stepping buttons: the client's intake before or after
// the number shown, by number.
#pragma once

#include "platform/db/Database.h"

#include <cstdint>
#include <optional>

namespace kadrelo::chart {

enum class IntakeStep { Previous, Next };

// The client's nearest intake number below (Previous) or above (Next) the
// number; nothing when the client has none there, or for client 0.
std::optional<std::int32_t> stepIntake(const db::Database& db, std::int32_t torCode,
                                       std::int32_t from, IntakeStep step);

} // namespace kadrelo::chart
