// Turns SQLite result codes into the engine error numbers the program uses.
#pragma once

#include "platform/db/DbError.h"

struct sqlite3;

namespace kadrelo::db {

ErrorNo errorNumberFor(int extendedCode);
// The error of the last call on the connection, with the engine's text.
DbError engineError(sqlite3* handle, int resultCode);

} // namespace kadrelo::db
