// Notes and documents waiting for an intake line in the connection's
// staging tables TempBiko and TempSiryo: the save of the intake moves
// those of its number in, and the chart's full clear empties both.
#pragma once

#include "platform/db/Database.h"

#include <cstdint>

namespace kadrelo::chart {

// The staged rows of intake `shown`, line 1, move into UketukeBiko and
// UketukeSiryo under intake `written` (the number the save wrote).
void moveStagedNotes(db::Database& db, std::int32_t shown, std::int32_t written);

// Every staged row, of every intake.
void emptyStagedNotes(db::Database& db);

} // namespace kadrelo::chart
