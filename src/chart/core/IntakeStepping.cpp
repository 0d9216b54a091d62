/*
 * Finds the neighbouring intake number of one client by a single aggregate query, so gaps in the
 * numbers are skipped.
 */
#include "chart/core/IntakeStepping.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

std::optional<std::int32_t> stepIntake(const db::Database& db, std::int32_t torCode,
                                       std::int32_t from, IntakeStep step) {
    if (torCode == 0)
        return std::nullopt;
    const QString sql = step == IntakeStep::Previous
                            ? u"SELECT MAX(Dno) FROM Uketuke WHERE TorCode = ? AND Dno < ?"_s
                            : u"SELECT MIN(Dno) FROM Uketuke WHERE TorCode = ? AND Dno > ?"_s;
    const db::Value found = db.scalar(sql, {torCode, from});
    // MAX and MIN over no rows give Null, which marks the end of the client's intakes.
    if (found.isNull())
        return std::nullopt;
    return static_cast<std::int32_t>(found.toLong());
}

} // namespace kadrelo::chart
