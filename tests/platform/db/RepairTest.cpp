// Repair: every row that can still be read comes back, past damaged pages,
// also when the schema page is damaged; the damaged file is kept as it was;
// a file that is not a database, or not one made by the schema, is left
// exactly as it was.
#include "platform/db/Repair.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/PageDamage.h"
#include "support/TableRows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;
using namespace kadrelo::db;
using kadrelo::testing::overwritePage;
using kadrelo::testing::PageInfo;
using kadrelo::testing::pageOf;
using kadrelo::testing::TestPageSize;

namespace {

// Two tables of the same shape, a table with a two-field key spread over
// many pages, rows long enough to need overflow pages, and an index.
const QStringList Schema = {
    u"CREATE TABLE Kubun (Code INTEGER CHECK (Code BETWEEN 0 AND 99), Namae TEXT, "
    u"PRIMARY KEY (Code))"_s,
    u"CREATE TABLE Keisyou (Code INTEGER, Namae TEXT, PRIMARY KEY (Code))"_s,
    u"CREATE TABLE Notes (TorCode INTEGER NOT NULL, Eda INTEGER NOT NULL, Namae TEXT, "
    u"Gaku INTEGER, PRIMARY KEY (TorCode, Eda))"_s,
    u"CREATE TABLE Memo (Code INTEGER, Body TEXT, PRIMARY KEY (Code))"_s,
    u"CREATE INDEX ix_Notes_Namae ON Notes (Namae)"_s,
};
// contentsOf compares only the tables named here, so a table added to Schema must be added to this
// list too; the index has no rows of its own to compare.
const QStringList Tables = {u"Kubun"_s, u"Keisyou"_s, u"Notes"_s, u"Memo"_s};

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeDatabase(const QString& path) {
    auto db = Database::create(path);
    Transaction tx(*db);
    for (const QString& statement : Schema)
        db->executeScript(statement);
    // Kubun gets codes 1 to 5 and Keisyou 10 to 50. The latter also pass Kubun's CHECK, so rows
    // salvaged into the wrong one of these two tables show up only when the contents are compared.
    for (int code = 1; code <= 5; ++code) {
        db->execute(u"INSERT INTO Kubun VALUES (?, ?)"_s, {code, u"区分%1"_s.arg(code)});
        db->execute(u"INSERT INTO Keisyou VALUES (?, ?)"_s, {code * 10, u"敬称%1"_s.arg(code)});
    }
    // 40 times 50 gives 2000 rows, enough to put many leaf pages under an internal root. Gaku
    // differs in every row, from 1001 to 40050.
    for (int client = 1; client <= 40; ++client) {
        for (int line = 1; line <= 50; ++line)
            db->execute(u"INSERT INTO Notes VALUES (?, ?, ?, ?)"_s,
                        {client, line, u"備考 %1-%2 "_s.arg(client).arg(line).repeated(3),
                         client * 1000 + line});
    }
    // Each body is 6 characters repeated 900 times, 14400 bytes in UTF-8, so a row cannot fit in
    // one 4096-byte page and continues on overflow pages.
    for (int code = 1; code <= 6; ++code)
        db->execute(u"INSERT INTO Memo VALUES (?, ?)"_s,
                    {code, u"長い本文%1。"_s.arg(code).repeated(900)});
    tx.commit();
    db->setUserVersion(7);
}

// Every row of every table, as text, sorted.
std::map<QString, QStringList> contentsOf(const Database& db) {
    std::map<QString, QStringList> contents;
    for (const QString& table : Tables)
        contents[table] = kadrelo::fixtures::tableRows(db, table);
    return contents;
}

class RepairTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(u"Zurizu.MDB"_s);
        makeDatabase(path);
        // The expected rows are read back from the file through a new connection, before any test
        // damages it.
        const auto db = Database::open(path);
        original = contentsOf(*db);
    }
    QStringList folderFiles() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    QString path;
    std::map<QString, QStringList> original;
};

TEST_F(RepairTest, EveryReadableRowComesBackPastTheDamage) {
    struct Case {
        const char* name;
        std::function<PageInfo(const Database&)> page;
        // Empty when no row may be lost. This is separate from incomplete: with the root of Notes
        // gone its leaf pages are still intact, so all 2000 rows must come back although the table
        // is reported with loss.
        QString lossIn;         // the table that loses the damaged page's rows
        QStringList incomplete; // tables reported with loss
    };
    const Case cases[] = {
        {"a data page in the middle of a table",
         [](const Database& db) { return pageOf(db, u"Notes"_s, u"leaf"_s, 3); },
         u"Notes"_s,
         {u"Notes"_s}},
        {"the schema page",
         [](const Database&) {
             // Page 1 holds the schema table. No user rows are on it, so nothing may be missing
             // once the definitions are taken from Schema instead.
             return PageInfo{1, 0};
         },
         {},
         {}},
        {"the root page of a table of many pages",
         [](const Database& db) { return pageOf(db, u"Notes"_s, u"internal"_s, 0); },
         {},
         {u"Notes"_s}},
        {"an overflow page of a long row",
         [](const Database& db) {
             // The page statistics count no cells on an overflow page, so the loss is set by hand:
             // such a page belongs to the chain of a single row.
             return PageInfo{pageOf(db, u"Memo"_s, u"overflow"_s, 2).page, 1};
         },
         u"Memo"_s,
         {u"Memo"_s}},
        {"a page of an index",
         [](const Database& db) { return pageOf(db, u"ix_Notes_Namae"_s, u"leaf"_s, 1); },
         {},
         {}},
    };
    // Each case starts again from this copy, so damage does not add up. QFile::copy does not
    // overwrite, which is why the old file is removed first.
    const QString pristine = dir.filePath(u"pristine"_s);
    ASSERT_TRUE(QFile::copy(path, pristine));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(pristine, path));
        // The page has to be looked up while the file is still whole. The temporary connection
        // ends with this statement, before the page is overwritten.
        const PageInfo damaged = c.page(*Database::open(path));
        // Page 0 means that no such page was found, and would give a negative offset in
        // overwritePage.
        ASSERT_GT(damaged.page, 0);
        overwritePage(path, damaged.page);
        const QByteArray damagedBytes = bytesOf(path);
        EXPECT_THROW(Database::open(path), DbError);

        const RepairReport report = repairDatabase(path, Schema);
        // The bytes were taken before the failed open, so this also shows that neither the open
        // nor the repair altered the damaged data.
        EXPECT_EQ(bytesOf(report.damagedCopy), damagedBytes);
        QStringList incomplete;
        for (const TableSalvage& table : report.tablesWithLoss())
            incomplete << table.table;
        EXPECT_EQ(incomplete, c.incomplete);

        const auto repaired = Database::open(path);
        EXPECT_EQ(repaired->scalar(u"PRAGMA integrity_check"_s).toText(), u"ok"_s);
        // SQLite keeps the user version in the 100-byte file header, which overwritePage spares,
        // so it can be recovered even when the schema page is lost.
        EXPECT_EQ(repaired->userVersion(), 7);
        const auto contents = contentsOf(*repaired);
        int rowsKept = 0;
        for (const QString& table : Tables) {
            SCOPED_TRACE(table.toStdString());
            const QStringList& before = original.at(table);
            const QStringList& after = contents.at(table);
            rowsKept += int(after.size());
            // std::includes needs both lists sorted, as contentsOf returns them. It rules out
            // altered, invented or doubled rows; the size check below then rules out losing more
            // than the damaged page held.
            EXPECT_TRUE(std::includes(before.begin(), before.end(), after.begin(), after.end()));
            EXPECT_EQ(after.size(), before.size() - (table == c.lossIn ? damaged.cells : 0));
        }
        EXPECT_EQ(report.rowsKept(), rowsKept);
        QFile::remove(report.damagedCopy);
    }
}

TEST_F(RepairTest, RowsStillInTheWriteAheadLogAreKept) {
    // The copy keeps the database's name, so it needs a folder of its own.
    const QString copyFolder = dir.filePath(u"copy"_s);
    ASSERT_TRUE(QDir().mkpath(copyFolder));
    const QString copy = QDir(copyFolder).filePath(u"Zurizu.MDB"_s);
    const PageInfo notesPage = pageOf(*Database::open(path), u"Notes"_s, u"leaf"_s, 5);
    {
        // A session that ended without folding its log into the file.
        auto db = Database::open(path);
        // With automatic checkpoints off, the new row stays in the -wal file and is not moved into
        // the main file.
        db->executeScript(u"PRAGMA wal_autocheckpoint=0"_s);
        db->execute(u"INSERT INTO Memo VALUES (100, '最後の保存')"_s);
        // Both files must be copied while the connection is open: closing the last one folds the
        // log into the database and deletes it. SQLite finds a log by the database's name plus
        // -wal, so the copy's log is named to match.
        ASSERT_TRUE(QFile::copy(path, copy));
        ASSERT_TRUE(QFile::copy(path + u"-wal"_s, copy + u"-wal"_s));
    }
    overwritePage(copy, notesPage.page);

    const RepairReport report = repairDatabase(copy, Schema);
    // Without its log the kept copy would lack the row with code 100.
    EXPECT_TRUE(QFileInfo::exists(report.damagedCopy + u"-wal"_s));
    const auto repaired = Database::open(copy);
    EXPECT_EQ(repaired->scalar(u"SELECT Body FROM Memo WHERE Code = 100"_s).toText(),
              u"最後の保存"_s);
    EXPECT_EQ(repaired->scalar(u"SELECT COUNT(*) FROM Notes"_s).toLong(),
              original.at(u"Notes"_s).size() - notesPage.cells);
}

TEST_F(RepairTest, FileThatIsNotOneOfTheSchemasIsLeftAsItWas) {
    const auto foreignDamaged = [](const QString& target) {
        QFile::remove(target);
        auto db = Database::create(target);
        db->executeScript(u"CREATE TABLE Other (A TEXT, B TEXT)"_s);
        Transaction tx(*db);
        // 300 rows with 80 characters in B alone come to 24000 bytes, so page 3 exists. Page 1
        // stays readable, and the file is still recognisable as a database with a table that
        // Schema does not have.
        for (int i = 0; i < 300; ++i)
            db->execute(u"INSERT INTO Other VALUES (?, ?)"_s,
                        {QString::number(i), u"x"_s.repeated(80)});
        tx.commit();
        db.reset();
        overwritePage(target, 3);
    };
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"random bytes",
         [](const QString& target) {
             QFile file(target);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // A SHA-512 hash is 64 bytes, so this writes 16384 bytes, the same ones on every run.
             file.write(QCryptographicHash::hash("seed", QCryptographicHash::Sha512).repeated(256));
         }},
        {"the database header over random bytes",
         [](const QString& target) {
             QFile file(target);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // The length is given because the sixteenth byte of the header is a NUL, which would
             // otherwise end the string early.
             file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(3 * TestPageSize, '\x37'));
         }},
        {"another program's damaged database", foreignDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(path);
        const QByteArray before = bytesOf(path);
        const QStringList filesBefore = folderFiles();
        try {
            repairDatabase(path, Schema);
            ADD_FAILURE() << "repaired";
        } catch (const DbError& error) {
            EXPECT_EQ(error.number(), ErrorNo::Damaged);
            EXPECT_TRUE(error.description().contains(u"そのまま残しました"_s))
                << error.description().toStdString();
        }
        EXPECT_EQ(bytesOf(path), before);
        // An unchanged listing shows that a refused repair leaves no damaged copy or half-built
        // file behind.
        EXPECT_EQ(folderFiles(), filesBefore);
    }
}

} // namespace
