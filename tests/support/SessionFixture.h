// A session on a fresh data folder: the folder's own connection for
// preparing rows, and the session's connection to the same file. Its clock
// stands at a fixed moment so "today" never depends on the day a test runs.
#pragma once

#include "startup/core/Session.h"
#include "support/TempDataFolder.h"

namespace kadrelo::fixtures {

struct SessionOnFolder {
    SessionOnFolder() {
        session.gDB = db::Database::open(folder.databasePath());
        session.setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(10, 0)); });
    }

    TempDataFolder folder;
    Session session;
};

} // namespace kadrelo::fixtures
