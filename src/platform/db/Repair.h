// Repair of a damaged database file: the damaged file is kept as a copy
// beside it, whatever can still be read is salvaged into a fresh file, and
// the fresh file takes the original name. The caller opens it once more and
// gives up if that fails; repair itself never loops.
#pragma once

#include <QString>
#include <QStringList>

namespace kadrelo::db {

struct RepairReport {
    QString damagedCopy; // where the damaged file was kept
    int tablesSalvaged = 0;
    int rowsSalvaged = 0;
    int tablesWithLoss = 0; // tables whose rows could not all be read
};

// fallbackSchema: the statements that make the tables when the damaged
// file's own catalog cannot be read. Throws DbError when no fresh file can
// be made.
RepairReport repairDatabase(const QString& path, const QStringList& fallbackSchema);

} // namespace kadrelo::db
