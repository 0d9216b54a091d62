// The backup copy: its stamped name, a checked copy holding every row (those
// another connection left in the write-ahead log too), readable by the
// owner only; a taken name gets a suffix; a folder that cannot be made
// leaves no file; and the folder the window proposes.
#include "setup/core/DatabaseBackup.h"

#include "platform/db/Database.h"
#include "support/QtPrinters.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;

namespace {

// Month, day, hour, minute and second have one digit each, which shows that the stamp is not
// padded: 2015, 4, 1, 9, 5 and 3 become 201541953.
const QDateTime BackupMoment(QDate(2015, 4, 1), QTime(9, 5, 3));

// Copies go below a temporary directory that is removed with its contents at the end. The folder F
// does not exist at the start; backupDatabase has to make it.
class DatabaseBackupTest : public ::testing::Test {
protected:
    db::Database& db() { return f.session.db(); }
    QString folder() const { return target.path() + u"/F/"_s; }

    fixtures::SessionOnFolder f;
    QTemporaryDir target;
};

long long rowsIn(const db::Database& db, const QString& table) {
    return db.scalar(u"SELECT COUNT(*) FROM \"%1\""_s.arg(table)).toLong();
}

TEST_F(DatabaseBackupTest, ACheckedCopyWithTheRowsStillInTheLog) {
    // A second running copy's row, not yet checkpointed into the file.
    const std::unique_ptr<db::Database> other = db::Database::open(f.folder.databasePath());
    // In write-ahead mode a committed row can sit in the separate log file until a checkpoint, so
    // copying the database file alone could miss it. The second connection stays open during the
    // backup.
    other->execute(u"INSERT INTO UserOP (Code, contents) VALUES (99, 'from the other copy')"_s);

    const std::optional<QString> copy = backupDatabase(db(), folder(), BackupMoment);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, folder() + u"Zurizu201541953.MDB"_s);
    // Exactly one file, so no partial copy stays beside it. The folder is listed before the copy
    // is opened, because SQLite may add files of its own next to an open database.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{u"Zurizu201541953.MDB"_s});
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(*copy).constData(), &status), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const std::unique_ptr<db::Database> copied = db::Database::openReadOnly(*copy);
    EXPECT_EQ(copied->scalar(u"PRAGMA integrity_check"_s).toText(), u"ok"_s);
    EXPECT_EQ(copied->scalar(u"SELECT contents FROM UserOP WHERE Code = 99"_s).toText(),
              u"from the other copy"_s);
    // The table list comes from the source, so a table lacking in the copy cannot go unnoticed.
    for (db::Recordset rs = db().query(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
         !rs.eof(); rs.moveNext()) {
        const QString table = rs.field(0).toText();
        EXPECT_EQ(rowsIn(*copied, table), rowsIn(db(), table)) << table.toStdString();
    }
}

TEST_F(DatabaseBackupTest, ATakenNameGetsASuffixAndTheOldFileStays) {
    // The folder is made here because the file taking the name must exist before the backup runs.
    QDir().mkpath(folder());
    QFile old(folder() + u"Zurizu201541953.MDB"_s);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old copy");
    old.close();
    const std::optional<QString> copy = backupDatabase(db(), folder(), BackupMoment);
    ASSERT_TRUE(copy.has_value());
    // The suffix starts at 2 and stands before the extension.
    EXPECT_EQ(*copy, folder() + u"Zurizu201541953_2.MDB"_s);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old copy");
}

TEST_F(DatabaseBackupTest, AFolderUnderARegularFileLeavesNoFile) {
    QFile blocker(target.path() + u"/file"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No directory can be made below a regular file, whatever rights the test runs with.
    EXPECT_EQ(backupDatabase(db(), target.path() + u"/file/F/"_s, BackupMoment), std::nullopt);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{u"file"_s});
    EXPECT_EQ(backupDatabase(db(), QString(), BackupMoment), std::nullopt);
}

// A stored path with a drive letter gives way to Backup in the home folder, the rest of it being
// dropped. With nothing stored the proposal is BackUp below the data folder. Other paths are kept
// and end in one slash.
TEST(BackupFolderTest, TheProposedFolder) {
    const struct {
        QString stored;
        QString proposed;
    } cases[] = {
        {u"c:\\Backup"_s, u"/home/u/Backup/"_s}, {u"D:\\data"_s, u"/home/u/Backup/"_s},
        {QString(), u"/data/BackUp/"_s},         {u"/mnt/usb"_s, u"/mnt/usb/"_s},
        {u"/mnt/usb/"_s, u"/mnt/usb/"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedBackupFolder(c.stored, u"/data"_s, u"/home/u"_s), c.proposed);
    EXPECT_EQ(backupDoneText(u"/F/"_s), u"システムを一旦終了します。(/F/へコピーしました。"_s);
}

} // namespace
