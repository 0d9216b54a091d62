// The engine layer: opening, bound queries, error numbers, transactions.
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/EngineError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::db;

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"Zurizu.MDB"_s);
        auto made = Database::create(path);
        made->executeScript(u"CREATE TABLE Tor (Code INTEGER PRIMARY KEY, Namae TEXT COLLATE "
                            u"NOCASE, Gaku INTEGER, Hizuke TEXT);"_s);
        // The creating connection is closed first, so the tests work on a connection that came
        // from open().
        made.reset();
        db = Database::open(path);
    }

    // Declared before db and so destroyed after it: the connection closes before the folder is
    // removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
};

// Runs the step and returns the number of the DbError it throws. A step that throws nothing gives
// Other as well; exceptions of other types pass through.
ErrorNo errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const DbError& error) {
        return error.number();
    }
    return ErrorNo::Other;
}

TEST_F(DatabaseTest, MissingFileIsFileNotFoundAndNoFileIsMade) {
    const QString missing = dir.filePath(u"nothing.MDB"_s);
    EXPECT_EQ(errorOf([&] { Database::open(missing); }), ErrorNo::FileNotFound);
    // SQLite's default open mode makes a missing file, so open() has to rule that out.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(DatabaseTest, ValuesRoundTripThroughBoundParameters) {
    const QString name = u"O'Brien; DROP TABLE Tor --"_s;
    // The name holds a quote and a second statement. Bound, it is stored as plain text; pasted
    // into the SQL it would end the literal.
    db->execute(u"INSERT INTO Tor VALUES (?, ?, ?, ?)"_s,
                {1, name, Currency::fromRaw(12345), QDate(2016, 2, 29)});
    db->execute(u"INSERT INTO Tor (Code) VALUES (?)"_s, {2});
    Recordset rs = db->query(u"SELECT * FROM Tor ORDER BY Code"_s);
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field(u"namae").toText(), name); // field names without regard to case
    EXPECT_EQ(rs.field(u"Gaku").toCurrency(), Currency::fromRaw(12345));
    EXPECT_EQ(rs.field(u"Hizuke").toDate(), QDate(2016, 2, 29));
    rs.moveNext();
    EXPECT_TRUE(rs.field(u"Namae").isNull());
    // NULL reads as an empty string and, for the date below, as an invalid QDate. For text it
    // takes isNull() to tell NULL from empty.
    EXPECT_EQ(rs.field(u"Namae").toText(), QString());
    EXPECT_FALSE(rs.field(u"Hizuke").toDate().isValid());
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.field(u"Code"), DbError);
}

TEST_F(DatabaseTest, TextComparesWithoutRegardToCase) {
    db->execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, 'Abc')"_s);
    EXPECT_EQ(db->scalar(u"SELECT Code FROM Tor WHERE Namae = ?"_s, {u"aBC"_s}).toLong(), 1);
}

TEST_F(DatabaseTest, DuplicateKeyIsKeyExists) {
    db->execute(u"INSERT INTO Tor (Code) VALUES (1)"_s);
    try {
        db->execute(u"INSERT INTO Tor (Code) VALUES (1)"_s);
        FAIL() << "duplicate accepted";
    } catch (const DbError& error) {
        EXPECT_EQ(error.numberValue(), 3022);
        EXPECT_TRUE(error.isKeyExists());
    }
}

TEST(EngineErrorTest, EngineCodesMapToTheProgramsNumbers) {
    // The primary key, unique and check codes are extended forms of the same SQLITE_CONSTRAINT, so
    // the mapping has to look at the full code: the first two mean a duplicate key, the check an
    // overflow. SQLITE_BUSY_SNAPSHOT is likewise an extended SQLITE_BUSY.
    const std::pair<int, ErrorNo> cases[] = {
        {SQLITE_CORRUPT, ErrorNo::Damaged},
        {SQLITE_NOTADB, ErrorNo::Damaged},
        {SQLITE_BUSY, ErrorNo::Locked},
        {SQLITE_BUSY_SNAPSHOT, ErrorNo::Locked},
        {SQLITE_LOCKED, ErrorNo::Locked},
        {SQLITE_CONSTRAINT_PRIMARYKEY, ErrorNo::KeyExists},
        {SQLITE_CONSTRAINT_UNIQUE, ErrorNo::KeyExists},
        {SQLITE_CONSTRAINT_CHECK, ErrorNo::Overflow},
        {SQLITE_CANTOPEN, ErrorNo::FileNotFound},
        {SQLITE_ERROR, ErrorNo::Other},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(errorNumberFor(code), expected) << code;
}

TEST_F(DatabaseTest, TransactionLeftWithoutCommitLeavesNothing) {
    {
        Transaction tx(*db);
        db->execute(u"INSERT INTO Tor (Code) VALUES (1)"_s);
        db->execute(u"INSERT INTO Tor (Code) VALUES (2)"_s);
    }
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(), 0);
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(DatabaseTest, ErrorInsideTransactionRollsEverythingBack) {
    db->execute(u"INSERT INTO Tor (Code) VALUES (5)"_s);
    // Row 5 exists before the transaction. Inserting 6 succeeds, the second 5 throws before
    // commit() is reached, and unwinding destroys tx, which takes 6 back. The count stays 1.
    EXPECT_THROW(
        {
            Transaction tx(*db);
            db->execute(u"INSERT INTO Tor (Code) VALUES (6)"_s);
            db->execute(u"INSERT INTO Tor (Code) VALUES (5)"_s);
            tx.commit();
        },
        DbError);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(), 1);
}

TEST_F(DatabaseTest, NestedTransactionJoinsTheOuterOne) {
    {
        Transaction outer(*db);
        {
            Transaction inner(*db);
            db->execute(u"INSERT INTO Tor (Code) VALUES (1)"_s);
            inner.commit();
        }
        // The inner commit() does not end the transaction; the row becomes permanent with the
        // outer one.
        EXPECT_TRUE(db->inTransaction());
        outer.commit();
    }
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(), 1);

    // An inner unit that fails spoils the outer one.
    {
        Transaction outer(*db);
        db->execute(u"INSERT INTO Tor (Code) VALUES (2)"_s);
        { Transaction inner(*db); }
        // The inner transaction ended at its closing brace without commit(), so the outer one can
        // no longer commit. Row 2 is undone with it, leaving row 1 alone.
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM Tor"_s).toLong(), 1);
}

TEST_F(DatabaseTest, BackupCopiesTheOpenDatabase) {
    db->execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, '山田')"_s);
    const QString copy = dir.filePath(u"copy.MDB"_s);
    db->backupTo(copy);
    auto reopened = Database::open(copy);
    EXPECT_EQ(reopened->scalar(u"SELECT Namae FROM Tor"_s).toText(), u"山田"_s);
}

TEST_F(DatabaseTest, ParameterCountMismatchIsAnErrorNotACrash) {
    // SQLite treats an unbound parameter as NULL, and a comparison with NULL matches no row, so
    // without a check of the count the mistake would pass as an empty result.
    EXPECT_THROW(db->query(u"SELECT * FROM Tor WHERE Code=?"_s), DbError);
    EXPECT_THROW(db->query(u"SELECT * FROM NoSuchTable"_s), DbError);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted by name so that two lists can be compared. SQLite's journal, -wal and -shm files lie
// beside the database and so show up here.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

TEST_F(DatabaseTest, FileRefusedAtOpeningIsLeftAsItWas) {
    // Closes the fixture's connection, so that nothing but the refused opening can touch the file
    // between the two readings.
    db.reset();
    const QString empty = dir.filePath(u"empty.MDB"_s);
    QFile(empty).open(QIODevice::WriteOnly);
    const QString rollback = dir.filePath(u"rollback.MDB"_s);
    // The temporary connection closes at the end of the statement, leaving a file that uses a
    // rollback journal.
    Database::create(rollback)->executeScript(u"PRAGMA journal_mode=DELETE"_s);
    for (const QString& file : {empty, path, rollback}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = bytesOf(file);
        const QStringList filesBefore = filesIn(dir.path());
        EXPECT_EQ(errorOf([&] {
                      // The callback refuses the file in the middle of opening, so open() may
                      // leave neither changed bytes nor a journal file behind.
                      Database::open(file, [](const Database&) {
                          throw DbError(ErrorNo::Other, u"refused"_s);
                      });
                  }),
                  ErrorNo::Other);
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(filesIn(dir.path()), filesBefore);
    }
}

TEST_F(DatabaseTest, ReadOnlyOpeningNeverWrites) {
    db->execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, '山田')"_s);
    db.reset();
    // In an SQLite URI an unescaped # would cut the path short; the blanks and the kanji try the
    // handling of the name further.
    const QString rollback = dir.filePath(u"copy of 山田 #1.MDB"_s);
    Database::open(path)->backupTo(rollback);
    for (const QString& file : {path, rollback}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray before = bytesOf(file);
        const QStringList filesBefore = filesIn(dir.path());
        {
            auto reader = Database::openReadOnly(file);
            EXPECT_EQ(reader->scalar(u"SELECT Namae FROM Tor"_s).toText(), u"山田"_s);
            EXPECT_THROW(reader->execute(u"DELETE FROM Tor"_s), DbError);
        }
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(filesIn(dir.path()), filesBefore);
    }
}

TEST_F(DatabaseTest, ReadOnlyFileIsRefusedAtOpening) {
    db.reset();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Root can write whatever the mode bits say. Append keeps this probe from truncating the file.
    if (QFile(path).open(QIODevice::WriteOnly | QIODevice::Append))
        GTEST_SKIP() << "running with rights that ignore file permissions";
    try {
        // SQLite falls back to a read-only connection when it may not write the file, so open()
        // has to notice this itself and not leave it to the first write.
        Database::open(path);
        FAIL() << "opened a file it cannot write";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.description().contains(u"読み取り専用"_s));
    }
}

} // namespace
