/*
 * Fills a session from a data folder; the database is put into it before anything else, because
 * seeding takes it from there and the loads work on that session.
 */
#include "ProgramSession.h"

#include "startup/core/OpenDatabase.h"
#include "startup/core/SeedMasters.h"
#include "startup/core/SettingsLoader.h"
#include "startup/core/TaxRates.h"

namespace kadrelo::reliability {

void openAsProgram(Session& session, const QString& dataFolder) {
    session.gDB = OpenDB(dataFolder).db;
    LoadZei(session);
}

void logInAsProgram(Session& session, const QString& dataFolder) {
    session.gDB = OpenDB(dataFolder).db;
    SeedMasters(session.db());
    LoadSettings(session, QSize(1920, 1080));
    LoadZei(session);
}

} // namespace kadrelo::reliability
