// Test helper: a data folder's database made once per test program and
// copied for each case, a known office with enough rows to span many pages,
// and the damaged or foreign files a failing disk or a user's mistake leaves
// where the program looks for its database.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/PageDamage.h"
#include "startup/core/Catalog.h"
#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"
#include "startup/core/SeedMasters.h"
#include "support/TableRows.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace kadrelo::testing {

// The database of a new data folder, login password "1".
inline QString newOfficeDatabase() {
    static const QTemporaryDir folder;
    static const bool made = (fixtures::createTestDataFolder(folder.path()), true);
    Q_UNUSED(made);
    return databasePath(folder.path());
}

// Puts a copy of a new folder's database into the folder, made if needed.
inline void copyNewOffice(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(newOfficeDatabase(), databasePath(folder)));
}

// Clients with many note lines, and rows in the code tables that share one
// shape, so a table found without its schema entry must be the right one.
inline void fillKnownOffice(db::Database& db) {
    using namespace Qt::StringLiterals;
    db::Transaction tx(db);
    for (int code = 1; code <= 120; ++code) {
        db.execute(u"INSERT INTO Tor (Code, Kana, Namae) VALUES (?, ?, ?)"_s,
                   {code, u"ｸﾗｲｱﾝﾄ%1"_s.arg(code), u"顧客 %1 株式会社"_s.arg(code)});
        for (int line = 1; line <= 25; ++line)
            db.execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES (?, ?, ?, ?)"_s,
                       {code, line, u"項目%1"_s.arg(line), u"備考 %1-%2"_s.arg(code).arg(line)});
    }
    for (const QString& table : {u"Katagaki"_s, u"Tatekae"_s, u"Keihi"_s}) {
        for (int code = 1; code <= 4; ++code)
            db.execute(u"INSERT INTO %1 (Code, Namae) VALUES (?, ?)"_s.arg(table),
                       {code, table + QString::number(code)});
    }
    db.execute(u"INSERT INTO Com (Kaisya, Zeiritu) VALUES ('山田事務所', 10)"_s);
    tx.commit();
}

// The known office's database, made once per test program; cases damage
// copies. It has been started before: the fixed rows are in.
inline QString knownOfficeDatabase() {
    static const QTemporaryDir folder;
    static const bool made = [] {
        copyNewOffice(folder.path());
        auto db = db::Database::open(databasePath(folder.path()));
        fillKnownOffice(*db);
        SeedMasters(*db);
        return true;
    }();
    Q_UNUSED(made);
    return databasePath(folder.path());
}

// Every stored table's rows as text, by table name.
inline std::map<QString, QStringList> officeContents(const db::Database& db) {
    std::map<QString, QStringList> contents;
    for (const schema::TableDef& table : schema::tables()) {
        if (!table.scratch)
            contents[table.name] = fixtures::tableRows(db, table.name);
    }
    return contents;
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The same bytes on every run, none of them a database header.
inline QByteArray randomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// A copy cut off half-way, as an interrupted copy or a full disk leaves it.
inline void truncateToHalfItsPages(const QString& path) {
    QFile file(path);
    const qint64 pages = file.size() / TestPageSize;
    ASSERT_GT(pages, 1);
    ASSERT_TRUE(file.resize(pages / 2 * TestPageSize));
}

// Another program's SQLite file under the office's name.
inline void replaceWithForeignDatabase(const QString& path) {
    using namespace Qt::StringLiterals;
    QFile::remove(path);
    auto foreign = db::Database::create(path);
    foreign->executeScript(u"CREATE TABLE Tor (Code INTEGER, Memo TEXT);"
                           u"INSERT INTO Tor VALUES (1, 'another program');"
                           u"PRAGMA journal_mode=DELETE;"_s);
}

} // namespace kadrelo::testing
