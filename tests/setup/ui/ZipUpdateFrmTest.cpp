// The postal-code update window: 開始 with nothing chosen does nothing;
// 参照 (F10) fills the path with the filter of the chosen kind; 開始 (F1)
// replaces the dictionary behind the wait window and says so; Esc closes.
#include "SetupWindowFixture.h"

#include "platform/db/Database.h"
#include "setup/core/StoredLhaArchive.h"
#include "setup/ui/ZipUpdate_frm.h"
#include "support/FileContents.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Each test works the window by keys and buttons and reads the outcome from its controls, the
// recorded service calls and the Zip table. For the update itself, a one-row dictionary database
// is built in a temporary folder, packed into an archive and handed over as the answer to the file
// dialog.
class ZipUpdateFrmTest : public kadrelo::testing::SetupWindowTest<ZipUpdate_frm> {
protected:
    QString dictionaryArchive() {
        const QString dictionaryPath = temp.filePath(u"made.mdb"_s);
        {
            // The inner block closes the database before its file is read into the archive, so
            // that the bytes are complete.
            auto made = db::Database::create(dictionaryPath);
            made->execute(u"CREATE TABLE Zip (Yubin, Ken, KuSiGun, Machi)"_s);
            made->execute(u"INSERT INTO Zip VALUES ('1000001', '東京都', '千代田区', '千代田')"_s);
        }
        const QString archive = temp.filePath(u"newzip.lzh"_s);
        kadrelo::testing::writeFile(
            archive, kadrelo::testing::storedLhaArchive(
                         {{"newzip.mdb", kadrelo::testing::fileBytes(dictionaryPath)}}));
        return archive;
    }
    // Keys go where the user's would: to the control that has the focus.
    void press(Qt::Key key) {
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }
    long long zipRows() { return f.db().scalar(u"SELECT COUNT(*) FROM Zip"_s).toLong(); }

    QTemporaryDir temp;
};

TEST_F(ZipUpdateFrmTest, StartWithNothingChosenDoesNothing) {
    open();
    // Calls made while opening are dropped, so the empty list below speaks only for the key and
    // the button.
    f.services.clearCalls();
    press(Qt::Key_F1);
    window->startButton().click();
    EXPECT_TRUE(f.services.calls().empty());
}

TEST_F(ZipUpdateFrmTest, TheChosenArchiveReplacesTheDictionary) {
    open();
    const QString archive = dictionaryArchive();
    // The file name is queued first because the dialog is answered within the key press.
    f.services.queueFileName(archive);
    press(Qt::Key_F10);
    const auto dialogs = f.services.callsOf(CallKind::OpenFileName);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front().texts.last(), u"郵便番号(*.lzh)|*.lzh|すべてのファイル (*.*)|*.*"_s);
    EXPECT_EQ(window->sNewZip().text(), archive);

    press(Qt::Key_F1);
    EXPECT_EQ(alerts(), QStringList{u"処理終了"_s});
    EXPECT_EQ(f.services.callsOf(CallKind::ShowWait).size(), 1u);
    // The archive's dictionary has one row, and that row is all the table may hold after the
    // replacement.
    EXPECT_EQ(zipRows(), 1);
    EXPECT_EQ(window->sNewZip().text(), archive) << "kept for another run";
}

TEST_F(ZipUpdateFrmTest, TheExtractedChoiceAsksForADatabaseAndCanBeTakenBack) {
    open();
    window->optKaitou().click();
    // An empty name stands for a cancelled file dialog; only the filter it was asked with matters
    // here.
    f.services.queueFileName({});
    window->browseButton().click();
    EXPECT_EQ(f.services.callsOf(CallKind::OpenFileName).front().texts.last(),
              u"郵便番号(*.mdb)|*.mdb|すべてのファイル (*.*)|*.*"_s);
    // A second click clears the choice, which an ordinary radio button would not allow.
    window->optKaitou().click();
    EXPECT_FALSE(window->optKaitou().isChecked());
}

TEST_F(ZipUpdateFrmTest, EscapeClosesTheWindow) {
    open();
    press(Qt::Key_Escape);
    EXPECT_TRUE(closed());
}

} // namespace
