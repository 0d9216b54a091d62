// Bringing a database file made by an earlier version of the program up to
// the catalog's schema version, at opening. Each step changes what the
// program's tables hold in one unit of work together with the file's
// version number, so a file is never left half changed; a file at the
// current version (or a later one) is left alone.
#pragma once

#include "platform/db/Database.h"

namespace kadrelo::schema {

void migrateSchema(db::Database& db);

} // namespace kadrelo::schema
