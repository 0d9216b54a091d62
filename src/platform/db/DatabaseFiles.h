// A database file together with the journal files SQLite keeps beside it,
// and the making of a database under a passing name, so that a run that
// stops half-way never leaves a file the program would open.
#pragma once

#include <QString>

#include <functional>

namespace kadrelo::db {

// Removes the file and its "-wal", "-shm" and "-journal" companions.
void removeDatabaseFiles(const QString& path);

// Calls `build` with `path` + ".partial" (cleared first) and renames that
// file to `path` once `build` has returned. If `build` throws or the rename
// fails, the partial file is removed and the error rises (DbError for the
// rename).
void buildDatabaseUnderPartialName(const QString& path,
                                   const std::function<void(const QString& partialPath)>& build);

} // namespace kadrelo::db
