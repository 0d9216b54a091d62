/*
 * Opens the database in a fixed order: open with the table check, repair and reopen if the file is
 * damaged, migrate the schema, then make the scratch tables. The repair report travels back beside
 * the connection, so the caller can show repairNotice once the session is usable.
 */
#include "startup/core/OpenDatabase.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"
#include "startup/core/DataFolder.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/SchemaCheck.h"
#include "startup/core/SchemaMigration.h"
#include "startup/core/SchemaSetup.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// Both opens go through here, so a repaired file has to pass the same table check as an untouched
// one.
std::unique_ptr<db::Database> openProgramFile(const QString& path) {
    return db::Database::open(path, schema::requireProgramTables);
}

QString count(int number) {
    return formatDisplay(number, u"#,###,##0");
}

} // namespace

QString databasePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QString::fromUtf16(DatabaseFileName));
}

OpenedDatabase OpenDB(const QString& dataFolder, const std::function<void()>& repairing) {
    const QString path = databasePath(dataFolder);
    OpenedDatabase opened;
    try {
        opened.db = openProgramFile(path);
    } catch (const db::DbError& error) {
        // Only damage leads to a repair; a file refused for missing tables carries another error
        // number and is passed on unchanged.
        if (error.number() != db::ErrorNo::Damaged)
            throw;
        // Once only: a file the repair cannot make readable is a fatal error.
        if (repairing)
            repairing();
        opened.repair = db::repairDatabase(path, schema::storedSchemaStatements());
        // Outside the try block, so a second failure goes straight to the caller and cannot start
        // another repair.
        opened.db = openProgramFile(path);
    }
    schema::migrateSchema(*opened.db);
    schema::createScratchTables(*opened.db);
    return opened;
}

QString openFailureText(int number, const QString& description) {
    // The description is filled in last, so a "%1" inside it is not taken for a placeholder.
    return u"エラー番号 %1 SQLite でエラーが発生しました。 \r%2"_s.arg(number).arg(description);
}

QString repairNotice(const db::RepairReport& report) {
    QStringList lines{u"データベースが壊れていたため、修復しました。"_s,
                      u"読み取れた %1 件のデータを残しました。"_s.arg(count(report.rowsKept()))};
    const std::vector<db::TableSalvage> lost = report.tablesWithLoss();
    if (lost.empty()) {
        lines << u"読み取れなかったデータはありません。"_s;
    } else {
        lines << u"次の表は一部または全部を読み取れませんでした:"_s;
        // A table that was found shows its kept rows, with 1234 written as 1,234; one not found
        // has no count to show.
        for (const db::TableSalvage& table : lost) {
            lines << (table.found
                          ? u"　%1（%2 件を残しました）"_s.arg(table.table, count(table.rowsKept))
                          : u"　%1（見つかりません）"_s.arg(table.table));
        }
    }
    lines << u"修復前のファイルは次の名前で残してあります:"_s << report.damagedCopy;
    return lines.join(u'\n');
}

} // namespace kadrelo
