#include "platform/db/Repair.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/EngineError.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QFile>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace kadrelo::db {

namespace {

struct SchemaEntry {
    QString type;
    QString name;
    QString sql;
};

class DamagedFile {
public:
    explicit DamagedFile(const QString& path) {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_handle,
                                       SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close(m_handle);
            m_handle = nullptr;
        }
    }
    ~DamagedFile() { sqlite3_close(m_handle); }
    DamagedFile(const DamagedFile&) = delete;
    DamagedFile& operator=(const DamagedFile&) = delete;
    sqlite3* handle() const { return m_handle; }

private:
    sqlite3* m_handle = nullptr;
};

QString quoted(const QString& name) {
    return u'"' + QString(name).replace(u'"', u"\"\""_s) + u'"';
}

std::vector<SchemaEntry> readSchema(sqlite3* handle) {
    std::vector<SchemaEntry> entries;
    if (!handle)
        return entries;
    try {
        Statement statement(handle,
                            u"SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                            u"AND name NOT LIKE 'sqlite_%' ORDER BY type DESC"_s,
                            {});
        while (statement.step())
            entries.push_back({statement.column(0).toText(), statement.column(1).toText(),
                               statement.column(2).toText()});
    } catch (const DbError&) {
        entries.clear();
    }
    return entries;
}

int readUserVersion(sqlite3* handle) {
    try {
        Statement statement(handle, u"PRAGMA user_version"_s, {});
        return statement.step() ? static_cast<int>(statement.column(0).toLong()) : 0;
    } catch (const DbError&) {
        return 0;
    }
}

QStringList tableNames(Database& db) {
    QStringList names;
    Recordset rs = db.query(
        u"SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"_s);
    for (; !rs.eof(); rs.moveNext())
        names << rs.field(0).toText();
    return names;
}

QStringList columnNames(Database& db, const QString& table) {
    QStringList names;
    Recordset rs = db.query(u"SELECT name FROM pragma_table_info(?)"_s, {table});
    for (; !rs.eof(); rs.moveNext())
        names << rs.field(0).toText();
    return names;
}

// Copies the rows of one table that can still be read; false when some were lost.
bool salvageTable(sqlite3* damaged, Database& fresh, const QString& table, int& rowsCopied) {
    const QStringList columns = columnNames(fresh, table);
    QStringList quotedColumns;
    for (const QString& column : columns)
        quotedColumns << quoted(column);
    const QString list = quotedColumns.join(u',');
    const QString insert = u"INSERT OR IGNORE INTO %1 (%2) VALUES (%3)"_s.arg(
        quoted(table), list, QStringList(columns.size(), u"?"_s).join(u','));
    try {
        Statement read(damaged, u"SELECT %1 FROM %2"_s.arg(list, quoted(table)), {});
        while (read.step()) {
            Params row;
            for (int i = 0; i < columns.size(); ++i)
                row.push_back(read.column(i));
            rowsCopied += fresh.execute(insert, row);
        }
    } catch (const DbError&) {
        return false;
    }
    return true;
}

void removeDatabaseFiles(const QString& path) {
    QFile::remove(path);
    QFile::remove(path + u"-wal"_s);
    QFile::remove(path + u"-shm"_s);
}

} // namespace

RepairReport repairDatabase(const QString& path, const QStringList& fallbackSchema) {
    RepairReport report;
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMddHHmmss"_s);
    report.damagedCopy = path + u".damaged-"_s + stamp;
    if (!QFile::copy(path, report.damagedCopy))
        throw DbError(ErrorNo::Other,
                      u"破損したファイルの控えを作れません: "_s + report.damagedCopy);
    if (QFile::exists(path + u"-wal"_s))
        QFile::copy(path + u"-wal"_s, report.damagedCopy + u"-wal"_s);

    const QString freshPath = path + u".repairing"_s;
    removeDatabaseFiles(freshPath);
    {
        DamagedFile damaged(path);
        std::vector<SchemaEntry> schema = readSchema(damaged.handle());
        auto fresh = Database::create(freshPath);
        if (schema.empty()) {
            for (const QString& statement : fallbackSchema)
                fresh->executeScript(statement);
        } else {
            for (const SchemaEntry& entry : schema)
                fresh->executeScript(entry.sql);
        }
        if (damaged.handle())
            fresh->setUserVersion(readUserVersion(damaged.handle()));

        for (const QString& table : tableNames(*fresh)) {
            Transaction tx(*fresh);
            const bool complete = damaged.handle() && salvageTable(damaged.handle(), *fresh, table,
                                                                   report.rowsSalvaged);
            tx.commit();
            ++report.tablesSalvaged;
            if (!complete)
                ++report.tablesWithLoss;
        }
        fresh->executeScript(u"PRAGMA journal_mode=DELETE"_s);
    }
    removeDatabaseFiles(path);
    if (!QFile::rename(freshPath, path))
        throw DbError(ErrorNo::Other, u"修復したファイルを置き換えられません: "_s + path);
    return report;
}

} // namespace kadrelo::db
