#include "startup/core/OpenDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Repair.h"
#include "startup/core/Catalog.h"
#include "startup/core/DataFolder.h"
#include "startup/core/SchemaSetup.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace kadrelo {

QString databasePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QString::fromUtf16(DatabaseFileName));
}

std::unique_ptr<db::Database> OpenDB(const QString& dataFolder) {
    const QString path = databasePath(dataFolder);
    std::unique_ptr<db::Database> db;
    try {
        db = db::Database::open(path);
    } catch (const db::DbError& error) {
        if (error.number() != db::ErrorNo::Damaged)
            throw;
        // Once only: a file the repair cannot make readable is a fatal error.
        db::repairDatabase(path, schema::storedTableStatements() + schema::indexStatements());
        db = db::Database::open(path);
    }
    schema::createScratchTables(*db);
    return db;
}

QString openFailureText(int number, const QString& description) {
    return u"エラー番号 %1 SQLite でエラーが発生しました。 \r%2"_s.arg(number).arg(description);
}

} // namespace kadrelo
