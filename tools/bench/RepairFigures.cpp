// The repair of the whole office: a consistent copy of its database is
// rebuilt from the program's schema with every row salvaged, as the
// start-up does with a damaged file. It reads and writes every row once, so
// it is run once, without a warm-up, and no bare query stands beside it.
#include "bench/BenchRun.h"

#include "platform/db/Repair.h"
#include "startup/core/Catalog.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

void repairFigures(BenchRun& run) {
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the repaired copy");
    const QString copy = folder.filePath(u"Zurizu.MDB"_s);
    run.session().db().backupTo(copy);

    QElapsedTimer timer;
    timer.start();
    const db::RepairReport report = db::repairDatabase(copy, schema::storedSchemaStatements());
    Figure figure(u"repair"_s, u"whole office rebuilt, every row salvaged"_s);
    figure.oursMs = {static_cast<double>(timer.nsecsElapsed()) / 1e6};
    figure.rows = report.rowsKept();
    figure.perRow = true;
    figure.note = u"one run; no bare query"_s;
    run.add(std::move(figure));
}

} // namespace kadrelo::bench
