#include "startup/core/DataFolder.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbError.h"
#include "startup/core/PasswordHash.h"
#include "startup/core/SchemaSetup.h"
#include "startup/core/ShippedPostalCodes.h"

#include <QDir>
#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr int LoginPasswordCode = 1;

} // namespace

void copyMissingShippedFiles(const QString& folder) {
    const QDir target(folder);
    const QString root = u":/datafolder"_s;
    QStringList failed;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(root.size() + 1);
        const QString destination = target.filePath(relative);
        // The office may have edited it: an existing file is its own.
        if (QFileInfo::exists(destination))
            continue;
        // A second copy of the program may have made it a moment ago.
        if ((!target.mkpath(QFileInfo(relative).path()) || !QFile::copy(source, destination)) &&
            !QFileInfo::exists(destination)) {
            failed << destination;
            continue;
        }
        QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner);
    }
    if (!failed.isEmpty())
        throw db::DbError(db::ErrorNo::Other, u"ファイルを作れません: "_s + failed.join(u", "_s));
}

void createDataFolder(const QString& folder, const QString& loginPassword) {
    createDataFolderWithStoredPassword(folder, hashPassword(loginPassword));
}

void createDataFolderWithStoredPassword(const QString& folder, const QString& storedPassword) {
    QDir dir(folder);
    const QString dbPath = dir.filePath(QString::fromUtf16(DatabaseFileName));
    if (QFileInfo::exists(dbPath))
        throw db::DbError(db::ErrorNo::Other,
                          u"データベースは既にあります。上書きしません: "_s + dbPath);
    for (const QString& sub : {QString(), u"Prt"_s, u"Prt/Excel"_s}) {
        if (!dir.mkpath(sub.isEmpty() ? u"."_s : sub))
            throw db::DbError(db::ErrorNo::Other, u"フォルダを作れません: "_s + dir.filePath(sub));
    }
    // SQLite files carry no password: the folder's permissions protect them.
    QFile::setPermissions(dir.absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    copyMissingShippedFiles(dir.path());
    // The database takes its own name only when complete, so a run that
    // stops half-way leaves no database the program would open.
    db::buildDatabaseUnderPartialName(dbPath, [&](const QString& partialPath) {
        auto db = db::Database::create(partialPath);
        schema::createSchema(*db);
        db->execute(u"INSERT INTO UserOP (Code, contents) VALUES (?, ?)"_s,
                    {LoginPasswordCode, storedPassword});
        fillEmptyPostalDictionary(*db);
    });
}

} // namespace kadrelo
