#include "startup/core/DataFolder.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "startup/core/PasswordHash.h"
#include "startup/core/SchemaSetup.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {
constexpr int LoginPasswordCode = 1;
}

void createDataFolder(const QString& folder, const QString& loginPassword) {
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
    auto db = db::Database::create(dbPath);
    schema::createSchema(*db);
    db->execute(u"INSERT INTO UserOP (Code, contents) VALUES (?, ?)"_s,
                {LoginPasswordCode, hashPassword(loginPassword)});
}

} // namespace kadrelo
