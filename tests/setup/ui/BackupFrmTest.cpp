// The backup window: the folder it proposes, the copy under the moment's
// stamp with the folder stored, the message and the end of the program;
// the failure message for a folder that cannot be made; a window that
// refuses to close stops everything before a file or a row is written.
#include "SetupWindowFixture.h"

#include "setup/ui/Backup_frm.h"
#include "startup/core/SettingsStore.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

class RefusesToClose : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

class BackupFrmTest : public kadrelo::testing::SetupWindowTest<Backup_frm> {
protected:
    BackupFrmTest() {
        f.session.setClock([] { return QDateTime(QDate(2015, 4, 1), QTime(9, 5, 3)); });
        f.session.gBackupPath = u"c:\\Backup"_s;
    }

    void openAndStart(const QString& folderText) {
        open();
        window->setEndProgram([this] { ++endRequests; });
        window->eBack().setText(folderText);
        window->startButton().click();
    }
    std::optional<QString> storedFolder() { return readSetting(f.db(), SettingsTable::User, 3); }

    QTemporaryDir target;
    int endRequests = 0;
};

TEST_F(BackupFrmTest, TheCopyIsMadeAndTheProgramEnds) {
    open();
    EXPECT_EQ(window->eBack().text(), QDir::homePath() + u"/Backup/"_s);
    const QString folder = target.path() + u"/F"_s;
    openAndStart(folder);
    EXPECT_TRUE(QFile::exists(folder + u"/Zurizu201541953.MDB"_s));
    EXPECT_EQ(storedFolder(), folder);
    EXPECT_EQ(alerts(),
              QStringList{u"システムを一旦終了します。(%1/へコピーしました。"_s.arg(folder)});
    EXPECT_EQ(f.session.gDB, nullptr);
    EXPECT_EQ(endRequests, 1);
}

TEST_F(BackupFrmTest, AFolderThatCannotBeMadeIsReported) {
    QFile blocker(target.path() + u"/file"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    openAndStart(target.path() + u"/file/F/"_s);
    EXPECT_EQ(alerts(),
              QStringList{u"バックアップ機器の電源が入っていないか,\nパスの設定が異なります。"_s});
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"file"_s});
    EXPECT_EQ(endRequests, 1);
}

// An empty folder box is refused before any window is closed or anything
// stored; the window stays open and the program goes on.
TEST_F(BackupFrmTest, AnEmptyFolderIsRefusedAndTheProgramGoesOn) {
    auto* other = new QWidget;
    f.windows.addShared(other, u"Other_frm"_s, ui::WindowKind::Work);
    other->show();
    openAndStart(u"  "_s);
    EXPECT_EQ(alerts(), QStringList{u"バックアップ先のフォルダを入れて下さい。"_s});
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(storedFolder(), std::nullopt);
    EXPECT_NE(f.session.gDB, nullptr);
    EXPECT_EQ(endRequests, 0);
    EXPECT_FALSE(closed());
}

// A backup stopped half-way left its copy under the passing name: the next
// backup into the folder removes it and its journals, and nothing else.
TEST_F(BackupFrmTest, LeftoverPartsOfAStoppedBackupAreRemoved) {
    const QString folder = target.path() + u"/F/"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList leftovers{u"Zurizu2015331.MDB.part"_s, u"Zurizu2015331.MDB.part-journal"_s,
                                u"Zurizu2015331.MDB.part-wal"_s, u"Zurizu2015331.MDB.part-shm"_s};
    const QStringList kept{u"Zurizu2015331.MDB"_s, u"notes.part"_s, u"Other.MDB.part"_s};
    for (const QString& name : leftovers + kept) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    openAndStart(folder);
    QStringList expected = kept;
    expected << u"Zurizu201541953.MDB"_s;
    expected.sort();
    QStringList present = QDir(folder).entryList(QDir::Files);
    present.sort();
    EXPECT_EQ(present, expected);
}

TEST_F(BackupFrmTest, AWindowThatRefusesToCloseStopsTheBackup) {
    auto* other = new RefusesToClose;
    f.windows.addShared(other, u"Other_frm"_s, ui::WindowKind::Work);
    other->show();
    openAndStart(target.path() + u"/F"_s);
    EXPECT_FALSE(QDir(target.path() + u"/F"_s).exists());
    EXPECT_EQ(storedFolder(), std::nullopt);
    EXPECT_NE(f.session.gDB, nullptr);
    EXPECT_EQ(endRequests, 0);
    EXPECT_FALSE(closed());
}

} // namespace
