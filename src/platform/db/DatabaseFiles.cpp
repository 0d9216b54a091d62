/*
 * Clears a temporary name, lets the caller build there, and renames the result as the last step.
 */
#include "platform/db/DatabaseFiles.h"

#include "platform/db/DbError.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

void removeDatabaseFiles(const QString& path) {
    for (const QString& suffix : {QString(), u"-wal"_s, u"-shm"_s, u"-journal"_s})
        QFile::remove(path + suffix);
}

void buildDatabaseUnderPartialName(const QString& path,
                                   const std::function<void(const QString& partialPath)>& build) {
    const QString partialPath = path + u".partial"_s;
    removeDatabaseFiles(partialPath);
    try {
        build(partialPath);
    } catch (...) {
        removeDatabaseFiles(partialPath);
        throw;
    }
    // QFile::rename does not overwrite, so an existing file at `path` makes this fail and stays.
    // Only the main file moves: `build` must have closed its connection by then.
    if (!QFile::rename(partialPath, path)) {
        removeDatabaseFiles(partialPath);
        throw DbError(ErrorNo::Other, u"データベースを作れません: "_s + path);
    }
}

} // namespace kadrelo::db
