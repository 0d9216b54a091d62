// What holds for any office after any kill, whatever path was saving: the
// file opens as the program opens it (a write-ahead log left behind is
// taken in by that open), the engine finds it sound, the stored-data rules
// hold, every line's stored totals are what the recompute service would
// store, and the output counters never go back.
#pragma once

#include "platform/db/Database.h"
#include "startup/core/Session.h"

#include <QString>
#include <QStringList>

#include <map>

namespace kadrelo::reliability {

// The one-row output counters (SeiDno, MitDno) by table name.
using OfficeCounters = std::map<QString, std::int64_t>;

OfficeCounters countersOf(const db::Database& db);

// The problems found in the session's database; `before` are the counters
// of the office before the saves began.
QStringList officeProblems(Session& session, const OfficeCounters& before);

// The stored totals of every estimate and commission line that recomputing
// would change, as "table: row before -> row after"; nothing is written.
QStringList linesOffTheirTotals(Session& session);

} // namespace kadrelo::reliability
