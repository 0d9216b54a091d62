// Opening the database at start-up, with its repair, and the takeover of a
// copy left in the backup folder.
#include "platform/db/DbError.h"
#include "startup/core/BackupTakeover.h"
#include "startup/core/DataFolder.h"
#include "startup/core/OpenDatabase.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

QString clientName(db::Database& db) {
    return db.scalar(u"SELECT Namae FROM Tor WHERE Code=1"_s).toText();
}

// A data folder whose client 1 is named after the folder's role.
void makeFolder(const QString& folder, const QString& name) {
    createDataFolder(folder, u"1"_s);
    auto db = db::Database::open(databasePath(folder));
    db->execute(u"INSERT INTO Tor (Code, Namae) VALUES (1, ?)"_s, {name});
}

class TakeoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        places = {root.filePath(u"data"_s), root.filePath(u"Backup"_s)};
        makeFolder(places.dataFolder, u"作業中"_s);
        makeFolder(places.backupFolder, u"控え"_s);
        db = OpenDB(places.dataFolder);
    }
    QStringList filesIn(const QString& folder) const {
        return QDir(folder).entryList({u"Zurizu*.MDB"_s}, QDir::Files, QDir::Name);
    }

    QTemporaryDir root;
    TakeoverPlaces places;
    std::unique_ptr<db::Database> db;
    const QDateTime moment{QDate(2015, 3, 5), QTime(9, 7, 2)};
};

TEST(StartupFilesTest, MissingDatabaseIsFatalAndMakesNoFile) {
    QTemporaryDir dir;
    try {
        OpenDB(dir.path());
        FAIL() << "opened a missing file";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), db::ErrorNo::FileNotFound);
        EXPECT_TRUE(openFailureText(error.numberValue(), error.description())
                        .startsWith(u"エラー番号 3024 "_s));
    }
    EXPECT_FALSE(QFileInfo::exists(databasePath(dir.path())));
}

TEST(StartupFilesTest, StampHasNoZeroPadding) {
    EXPECT_EQ(takeoverStamp(QDateTime(QDate(2015, 3, 5), QTime(9, 7, 2))), u"201535972"_s);
    EXPECT_EQ(takeoverStamp(QDateTime(QDate(2016, 12, 31), QTime(23, 59, 0))), u"2016123123590"_s);
}

TEST_F(TakeoverTest, YesWorksOnTheCopyAndKeepsTheOldFile) {
    int asked = 0;
    EXPECT_EQ(ImportBackup(db, places, moment, [&] { return ++asked, true; }),
              TakeoverResult::TakenOver);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(clientName(*db), u"控え"_s);
    EXPECT_EQ(filesIn(places.dataFolder), (QStringList{u"Zurizu.MDB"_s, u"Zurizu201535972.MDB"_s}));
    EXPECT_EQ(filesIn(places.backupFolder), QStringList{u"Zurizu201535972.MDB"_s});
    auto kept = db::Database::open(QDir(places.dataFolder).filePath(u"Zurizu201535972.MDB"_s));
    EXPECT_EQ(clientName(*kept), u"作業中"_s);
}

TEST_F(TakeoverTest, NoOnlyRetiresTheCopy) {
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return false; }), TakeoverResult::Declined);
    EXPECT_EQ(clientName(*db), u"作業中"_s);
    EXPECT_EQ(filesIn(places.dataFolder), QStringList{u"Zurizu.MDB"_s});
    EXPECT_EQ(filesIn(places.backupFolder), QStringList{u"Zurizu201535972.MDB"_s});
    // Not offered again.
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }),
              TakeoverResult::NothingOffered);
}

TEST_F(TakeoverTest, NameDifferingInCaseIsNotOffered) {
    QFile::rename(QDir(places.backupFolder).filePath(u"Zurizu.MDB"_s),
                  QDir(places.backupFolder).filePath(u"ZURIZU.mdb"_s));
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }),
              TakeoverResult::NothingOffered);
}

TEST_F(TakeoverTest, StampTakenAlreadyGetsASuffix) {
    QFile::copy(databasePath(places.dataFolder),
                QDir(places.dataFolder).filePath(u"Zurizu201535972.MDB"_s));
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }), TakeoverResult::TakenOver);
    EXPECT_TRUE(QFileInfo::exists(QDir(places.dataFolder).filePath(u"Zurizu201535972_2.MDB"_s)));
}

TEST_F(TakeoverTest, UnreadableCopyIsNotTakenOver) {
    const QString offered = QDir(places.backupFolder).filePath(u"Zurizu.MDB"_s);
    QFile::remove(offered);
    QFile garbage(offered);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(8192, 'x'));
    garbage.close();
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }),
              TakeoverResult::CopyUnreadable);
    EXPECT_EQ(clientName(*db), u"作業中"_s);
    EXPECT_EQ(filesIn(places.dataFolder), QStringList{u"Zurizu.MDB"_s});
}

TEST_F(TakeoverTest, WorkingFileThatCannotBeRenamedIsLeftAlone) {
    // A read-only data folder: the working file cannot be renamed.
    QFile::setPermissions(places.dataFolder, QFile::ReadOwner | QFile::ExeOwner);
    if (QFile(places.dataFolder + u"/probe"_s).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_EQ(ImportBackup(db, places, moment, [] { return true; }), TakeoverResult::Failed);
    QFile::setPermissions(places.dataFolder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(clientName(*db), u"作業中"_s);
    EXPECT_EQ(filesIn(places.backupFolder), QStringList{u"Zurizu.MDB"_s});
}

} // namespace
