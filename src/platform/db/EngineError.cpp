/*
 * Sorts SQLite's result codes into ErrorNo, first by exact extended code, then by primary code.
 */
#include "platform/db/EngineError.h"

#include <sqlite3.h>

namespace kadrelo::db {

ErrorNo errorNumberFor(int extendedCode) {
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return ErrorNo::KeyExists;
    case SQLITE_CONSTRAINT_CHECK:
        return ErrorNo::Overflow;
    default:
        break;
    }
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY, and so
    // Locked.
    switch (extendedCode & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ErrorNo::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorNo::Locked;
    case SQLITE_CANTOPEN:
        return ErrorNo::FileNotFound;
    default:
        return ErrorNo::Other;
    }
}

DbError engineError(sqlite3* handle, int resultCode) {
    // SQLite may leave no handle when opening runs out of memory; the result code then has to do.
    const int code = handle ? sqlite3_extended_errcode(handle) : resultCode;
    const char* message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(resultCode);
    return DbError(errorNumberFor(code), QString::fromUtf8(message), code);
}

} // namespace kadrelo::db
