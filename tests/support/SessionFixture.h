// A session on a fresh data folder: the folder's own connection for
// preparing rows, and the session's connection to the same file.
#pragma once

#include "startup/core/Session.h"
#include "support/TempDataFolder.h"

namespace kadrelo::fixtures {

struct SessionOnFolder {
    SessionOnFolder() { session.gDB = db::Database::open(folder.databasePath()); }

    TempDataFolder folder;
    Session session;
};

} // namespace kadrelo::fixtures
