// Opening the database at start-up, with its repair, and the takeover of a
// copy left in the backup folder.
#include "platform/db/DbError.h"
#include "startup/OfficeFiles.h"
#include "startup/core/BackupTakeover.h"
#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"
#include "support/FileContents.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Tells which file a connection is working on, since the tests give client 1 a different name in
// each folder.
QString clientName(db::Database& db) {
    return db.scalar(u"SELECT Namae FROM Tor WHERE Code=1"_s).toText();
}

// A data folder whose client 1 is named after the folder's role.
void makeFolder(const QString& folder, const QString& name) {
    // The office is copied first and then opened to add the client. The connection ends with the
    // function, so the file is closed when the caller goes on.
    kadrelo::testing::copyNewOffice(folder);
    auto db = db::Database::open(databasePath(folder));
    db->execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, ?)"_s, {name});
}

// The old file is removed first, so nothing of it remains. ASSERT_TRUE returns from this function
// only, not from the calling test, and needs it to return void. The file is closed on return, so
// the bytes are on disk when the caller reads them.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sets up a working folder and a backup folder whose databases differ in the name of client 1,
// with the working one open in db. ImportBackup gets db itself and can put another connection in
// its place, so the tests look at db afterwards to see which file is in use.
class TakeoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        places = {root.filePath(u"data"_s), root.filePath(u"Backup"_s)};
        makeFolder(places.dataFolder, u"作業中"_s);
        makeFolder(places.backupFolder, u"控え"_s);
        // Copies are single files, as the backup window writes them.
        db::Database::open(offered())->executeScript(u"PRAGMA journal_mode=DELETE"_s);
        // Opened only after both folders are complete, so that each test starts from the state the
        // takeover meets at start-up: working file open, copy waiting.
        db = OpenDB(places.dataFolder).db;
    }
    QString offered() const { return QDir(places.backupFolder).filePath(u"Zurizu.MDB"_s); }
    // The name the copy gets once it has been dealt with. Its digits are the stamp of the fixed
    // moment below, so the two have to be changed together.
    QString retired() const { return QDir(places.backupFolder).filePath(u"Zurizu201535972.MDB"_s); }
    // Sorted by name for comparison with fixed lists. The pattern ends in .MDB, so SQLite's side
    // files, which add a suffix after it, are not counted.
    QStringList filesIn(const QString& folder) const {
        return QDir(folder).entryList({u"Zurizu*.MDB"_s}, QDir::Files, QDir::Name);
    }

    // Declared before db, and so destroyed after it: the connection is closed before the folder is
    // deleted.
    QTemporaryDir root;
    TakeoverPlaces places;
    std::unique_ptr<db::Database> db;
    // A fixed time in place of the clock makes the stamped names predictable. Month, day, hour,
    // minute and second are all single digits, so padding would show.
    const QDateTime moment{QDate(2015, 3, 5), QTime(9, 7, 2)};
};

TEST(StartupFilesTest, MissingDatabaseIsFatalAndMakesNoFile) {
    QTemporaryDir dir;
    // The error is caught by hand because its number and text are checked, not just its type.
    try {
        OpenDB(dir.path());
        FAIL() << "opened a missing file";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), db::ErrorNo::FileNotFound);
        EXPECT_TRUE(openFailureText(error.numberValue(), error.description())
                        .startsWith(u"エラー番号 3024 "_s));
    }
    // SQLite by default creates a missing file when opening it, which would leave an empty
    // database behind for the next start.
    EXPECT_FALSE(QFileInfo::exists(databasePath(dir.path())));
}

// The parts are simply strung together: 2015, 3, 5, 9, 7, 2 gives 201535972, and a second of 0
// gives a single 0. Different moments can therefore share a stamp: 11 January and 1 November at
// the same time of day both begin 2015111.
TEST(StartupFilesTest, StampHasNoZeroPadding) {
    EXPECT_EQ(takeoverStamp(QDateTime(QDate(2015, 3, 5), QTime(9, 7, 2))), u"201535972"_s);
    EXPECT_EQ(takeoverStamp(QDateTime(QDate(2016, 12, 31), QTime(23, 59, 0))), u"2016123123590"_s);
}

TEST_F(TakeoverTest, YesWorksOnTheCopyAndKeepsTheOldFile) {
    // Read before the takeover, to compare with the retired copy at the end.
    const QByteArray offeredBytes = kadrelo::testing::fileBytes(offered());
    int asked = 0;
    // The comma expression counts the question and answers yes, so the check below can tell that
    // it was put exactly once.
    EXPECT_EQ(ImportBackup(db, places, moment, [&] { return ++asked, true; }).result,
              TakeoverResult::TakenOver);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(clientName(*db), u"控え"_s);
    // The plain name now belongs to the copy's contents, and the former working file stands beside
    // it under the stamp. The same stamp marks the retired copy in the backup folder.
    EXPECT_EQ(filesIn(places.dataFolder), (QStringList{u"Zurizu.MDB"_s, u"Zurizu201535972.MDB"_s}));
    EXPECT_EQ(filesIn(places.backupFolder), QStringList{u"Zurizu201535972.MDB"_s});
    // Opening the stamped file and reading its client proves that it is the old working database
    // and not a second copy of the backup.
    auto kept = db::Database::open(QDir(places.dataFolder).filePath(u"Zurizu201535972.MDB"_s));
    EXPECT_EQ(clientName(*kept), u"作業中"_s);
    // The offered copy was only read.
    EXPECT_EQ(kadrelo::testing::fileBytes(retired()), offeredBytes);
}

TEST_F(TakeoverTest, ReadOnlyCopyIsTakenOverAsAWritableFile) {
    ASSERT_TRUE(
        QFile::setPermissions(offered(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }).result,
              TakeoverResult::TakenOver);
    EXPECT_EQ(clientName(*db), u"控え"_s);
    // Copying a file with Qt carries its permissions along, so the right to write has to be given
    // back or the office could be read but not changed.
    EXPECT_TRUE(QFile::permissions(databasePath(places.dataFolder)) & QFile::WriteOwner);
    // Tries a real write, which throws if the database was opened read-only.
    db->execute(u"UPDATE Tor SET Namae = '書ける' WHERE Code = 1"_s);
}

// Declining leaves the working folder alone but still renames the copy. The second call would say
// yes, yet finds nothing under the offered name, so a refusal is final.
TEST_F(TakeoverTest, NoOnlyRetiresTheCopy) {
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return false; }).result,
              TakeoverResult::Declined);
    EXPECT_EQ(clientName(*db), u"作業中"_s);
    EXPECT_EQ(filesIn(places.dataFolder), QStringList{u"Zurizu.MDB"_s});
    EXPECT_EQ(filesIn(places.backupFolder), QStringList{u"Zurizu201535972.MDB"_s});
    // Not offered again.
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }).result,
              TakeoverResult::NothingOffered);
}

// The name must match exactly, capitals included. Even with a yes ready, nothing is taken over.
TEST_F(TakeoverTest, NameDifferingInCaseIsNotOffered) {
    QFile::rename(QDir(places.backupFolder).filePath(u"Zurizu.MDB"_s),
                  QDir(places.backupFolder).filePath(u"ZURIZU.mdb"_s));
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }).result,
              TakeoverResult::NothingOffered);
}

// The name the working file would move to is occupied beforehand. The takeover must then pick a
// free one with _2 and go ahead, without overwriting the file already there.
TEST_F(TakeoverTest, StampTakenAlreadyGetsASuffix) {
    QFile::copy(databasePath(places.dataFolder),
                QDir(places.dataFolder).filePath(u"Zurizu201535972.MDB"_s));
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }).result,
              TakeoverResult::TakenOver);
    EXPECT_TRUE(QFileInfo::exists(QDir(places.dataFolder).filePath(u"Zurizu201535972_2.MDB"_s)));
}

TEST_F(TakeoverTest, CopyThatIsNotTheProgramsDatabaseIsRefusedAndReported) {
    // Makes a sound SQLite file that has none of the program's tables, so only a look at its
    // contents can tell it apart.
    const auto foreignDatabase = [](const QString& path) {
        QFile::remove(path);
        db::Database::create(path)->executeScript(u"CREATE TABLE Notes (Text TEXT)"_s);
    };
    // The reasons differ by how far SQLite gets. It takes a file of zero bytes as a valid empty
    // database, so the fault is the missing tables, while 8,192 times the letter x has no SQLite
    // header and cannot be read at all.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        QString reason;
    } cases[] = {
        {"empty file", [](const QString& path) { writeFile(path, {}); },
         u"このプログラムのデータベースではありません"_s},
        {"random bytes", [](const QString& path) { writeFile(path, QByteArray(8192, 'x')); },
         u"読めません"_s},
        {"another program's database", foreignDatabase,
         u"このプログラムのデータベースではありません"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the copy retired by the previous case. Otherwise the stamped name would be
        // taken and the folder would hold two files.
        QFile::remove(retired());
        c.make(offered());
        const QByteArray offeredBytes = kadrelo::testing::fileBytes(offered());
        const TakeoverOutcome outcome = ImportBackup(db, places, moment, [] { return true; });
        EXPECT_EQ(outcome.result, TakeoverResult::CopyUnreadable);
        EXPECT_TRUE(outcome.reason.contains(c.reason)) << outcome.reason.toStdString();
        // The message has to give the new name, because the copy is no longer found under the old
        // one.
        EXPECT_TRUE(outcome.reason.contains(u"Zurizu201535972.MDB"_s))
            << outcome.reason.toStdString();
        EXPECT_TRUE(
            takeoverFailureText(outcome).startsWith(u"バックアップを取り込みませんでした。"_s));
        // The open connection must still be on the old working file, with no stamped file left
        // beside it.
        EXPECT_EQ(clientName(*db), u"作業中"_s);
        EXPECT_EQ(filesIn(places.dataFolder), QStringList{u"Zurizu.MDB"_s});
        // Renamed so it is not offered again, and otherwise untouched.
        EXPECT_EQ(QDir(places.backupFolder).entryList(QDir::Files),
                  QStringList{u"Zurizu201535972.MDB"_s});
        EXPECT_EQ(kadrelo::testing::fileBytes(retired()), offeredBytes);
    }
}

TEST_F(TakeoverTest, WorkingFileThatCannotBeRenamedIsLeftAlone) {
    // A read-only data folder: the working file cannot be renamed.
    QFile::setPermissions(places.dataFolder, QFile::ReadOwner | QFile::ExeOwner);
    // An account such as root can write in spite of the permissions. The rename would then succeed
    // and the test would prove nothing, so it is skipped.
    if (QFile(places.dataFolder + u"/probe"_s).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    const TakeoverOutcome outcome = ImportBackup(db, places, moment, [] { return true; });
    EXPECT_EQ(outcome.result, TakeoverResult::Failed);
    EXPECT_FALSE(outcome.reason.isEmpty());
    // The rights come back before the remaining checks, and so that the temporary folder can be
    // deleted at the end.
    QFile::setPermissions(places.dataFolder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(clientName(*db), u"作業中"_s);
    // The copy keeps its name here, unlike one that was declined or unreadable, so it can be
    // offered again once the folder is writable.
    EXPECT_EQ(filesIn(places.backupFolder), QStringList{u"Zurizu.MDB"_s});
}

} // namespace
