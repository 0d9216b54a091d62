// The start-up window: a second copy, a missing database, the takeover
// question, the right and the wrong password.
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/os/SingleInstanceGuard.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/core/DataFolder.h"
#include "startup/ui/Pass_frm.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

class PassFrmTest : public ::testing::Test {
protected:
    PassFrmTest() { kadrelo::testing::widgetTestApp(); }

    void makeDatabase() { createDataFolder(dataFolder(), u"1"_s); }
    QString dataFolder() const { return root.filePath(u"data"_s); }
    QString takeoverFolder() const { return root.filePath(u"Backup"_s); }

    std::unique_ptr<Pass_frm> makeWindow() {
        QDir().mkpath(dataFolder());
        guard = std::make_unique<os::SingleInstanceGuard>(dataFolder());
        app = std::make_unique<AppContext>(
            AppContext{session, services, windows, keyboard, screen, dataFolder()});
        return std::make_unique<Pass_frm>(*app, *guard, takeoverFolder(),
                                          [this] { ++mainWindowsOpened; });
    }

    QTemporaryDir root;
    Session session;
    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    std::unique_ptr<os::SingleInstanceGuard> guard;
    std::unique_ptr<AppContext> app;
    int mainWindowsOpened = 0;
};

TEST_F(PassFrmTest, RightPasswordWithBlanksOpensTheMainWindow) {
    makeDatabase();
    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    EXPECT_TRUE(window->prompt().contains(u"1"_s)); // first run: the hint names "1"
    window->passwordBox().setText(u"  1  "_s);
    window->checkPassword();
    EXPECT_EQ(mainWindowsOpened, 1);
    EXPECT_EQ(session.gZeiritu, Rate::fromPercent(5)); // settings and tax loaded
    EXPECT_EQ(session.gWareki, 1);
    EXPECT_TRUE(services.calls().empty());
}

TEST_F(PassFrmTest, WrongPasswordEndsTheProgram) {
    makeDatabase();
    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    QSignalSpy ended(window.get(), &Pass_frm::programEnded);
    window->show();
    window->passwordBox().setText(u"2"_s);
    window->checkPassword();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(mainWindowsOpened, 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(session.hasDatabase());
    const auto boxes = services.callsOf(CallKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texts.value(0), u"パスワードが異なります。"_s);
    EXPECT_EQ(boxes[0].texts.value(1), u"Kadrelo"_s);
    EXPECT_EQ(boxes[0].texts.value(3), u"10061"_s);
}

TEST_F(PassFrmTest, MissingDatabaseIsFatalAndMakesNoFile) {
    auto window = makeWindow();
    EXPECT_EQ(window->load(), Pass_frm::LoadResult::EndProgram);
    const auto boxes = services.callsOf(CallKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texts.value(1), u"エラー"_s);
    EXPECT_TRUE(boxes[0].texts.value(0).startsWith(u"エラー番号 3024 "_s));
    EXPECT_FALSE(QFileInfo::exists(QDir(dataFolder()).filePath(u"Zurizu.MDB"_s)));
}

TEST_F(PassFrmTest, SecondCopyEndsSilentlyUnlessShiftAndCtrlAreHeld) {
    makeDatabase();
    os::SingleInstanceGuard firstCopy(dataFolder());
    ASSERT_TRUE(firstCopy.acquire());

    auto refused = makeWindow();
    EXPECT_EQ(refused->load(), Pass_frm::LoadResult::EndProgram);
    EXPECT_TRUE(services.calls().empty());

    keyboard.setHeld(true, true);
    auto allowed = makeWindow();
    EXPECT_EQ(allowed->load(), Pass_frm::LoadResult::WaitForPassword);
}

TEST_F(PassFrmTest, BackupCopyIsOfferedOnce) {
    makeDatabase();
    createDataFolder(takeoverFolder(), u"1"_s);
    services.queueYesNo(false);
    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    const auto questions = services.callsOf(CallKind::AskYesNo);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].texts,
              (QStringList{u"バックアップを取込みますか"_s, u"はい"_s, u"いいえ"_s}));
    EXPECT_FALSE(QFileInfo::exists(QDir(takeoverFolder()).filePath(u"Zurizu.MDB"_s)));
}

TEST_F(PassFrmTest, FixedRowsAreAddedAtLoad) {
    makeDatabase();
    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    EXPECT_GT(session.db().scalar(u"SELECT COUNT(*) FROM GensenKubun"_s).toLong(), 0);
    EXPECT_GT(session.db().scalar(u"SELECT COUNT(*) FROM Tantou"_s).toLong(), 0);
}

} // namespace
