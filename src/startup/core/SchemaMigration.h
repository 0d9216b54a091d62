// Bringing a database file made by an earlier version of the program up to
// the catalog's schema version, at opening. Each step changes what the
// program's tables hold in one unit of work together with the file's
// version number, so a file is never left half changed; a file at the
// current version (or a later one) is left alone. The catalog's indexes
// are brought up to date at every opening, in one unit of work of their
// own.
#pragma once

#include "platform/db/Database.h"

namespace kadrelo::schema {

void migrateSchema(db::Database& db);

} // namespace kadrelo::schema
