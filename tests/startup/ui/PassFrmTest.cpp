// The start-up window: a second copy, a missing or foreign database, a
// repaired one, the takeover question, the right and the wrong password,
// closing the window, and failures on the way.
#include "platform/db/DbError.h"
#include "platform/db/PageDamage.h"
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/os/SingleInstanceGuard.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/OfficeFiles.h"
#include "startup/ui/Pass_frm.h"
#include "support/FileContents.h"
#include "support/OutputFixture.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Drives a Pass_frm over database files in a temporary folder and judges it by what it leaves
// behind. A test first prepares the files, the held keys and any queued yes/no answer, because
// load() uses them all. makeWindow() then builds the window, and load() says whether it waits for
// a password or the program ends. From there a test enters a password or closes the window.
// Results are read from the calls recorded in services, the programEnded count, the session and
// mainWindowsOpened.
class PassFrmTest : public ::testing::Test {
protected:
    // Qt allows no widget before the application object exists, so it is asked for before a test
    // can make a window.
    PassFrmTest() { kadrelo::testing::widgetTestApp(); }

    void makeDatabase() { kadrelo::testing::copyNewOffice(dataFolder()); }
    QString dataFolder() const { return root.filePath(u"data"_s); }
    QString databaseFile() const { return QDir(dataFolder()).filePath(u"Zurizu.MDB"_s); }
    QString takeoverFolder() const { return root.filePath(u"Backup"_s); }

    // Makes the data folder but no database, so a test that skips makeDatabase() meets an existing
    // folder without its file. A further call replaces guard and app, which destroys the objects
    // handed to the window before.
    std::unique_ptr<Pass_frm> makeWindow() {
        QDir().mkpath(dataFolder());
        guard = std::make_unique<os::SingleInstanceGuard>(dataFolder());
        app = std::make_unique<AppContext>(
            AppContext{session, services, windows, keyboard, screen, dataFolder(), output.context});
        return std::make_unique<Pass_frm>(*app, *guard, takeoverFolder(), [this] {
            // Runs before the count, so a step that throws leaves mainWindowsOpened as it was.
            if (openingFails)
                openingFails();
            ++mainWindowsOpened;
        });
    }

    // Declared first and so destroyed last: the folder is removed only after the session, the
    // guard and the context are gone.
    QTemporaryDir root;
    Session session;
    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    fixtures::TestOutput output;
    std::unique_ptr<os::SingleInstanceGuard> guard;
    std::unique_ptr<AppContext> app;
    int mainWindowsOpened = 0;
    std::function<void()> openingFails;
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
    // Covers calls of every kind, so a notice or a wait message would fail this too.
    EXPECT_TRUE(services.calls().empty());
}

TEST_F(PassFrmTest, WrongPasswordEndsTheProgram) {
    makeDatabase();
    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    // Must be connected before checkPassword(), since a spy counts only signals sent after it was
    // made.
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
    // value() gives an empty string for an index that is not there, so a call with too few texts
    // fails the comparison instead of reading past the list.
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
    // The blank after the number is part of the prefix, so a longer number such as 30241 would not
    // match.
    EXPECT_TRUE(boxes[0].texts.value(0).startsWith(u"エラー番号 3024 "_s));
    EXPECT_FALSE(QFileInfo::exists(QDir(dataFolder()).filePath(u"Zurizu.MDB"_s)));
}

TEST_F(PassFrmTest, SecondCopyEndsSilentlyUnlessShiftAndCtrlAreHeld) {
    makeDatabase();
    // Lives to the end of the test, so the lock is still held when the second window is let in.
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
    kadrelo::testing::copyNewOffice(takeoverFolder());
    // The question comes up inside load(), so its answer has to be queued beforehand.
    services.queueYesNo(false);
    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    const auto questions = services.callsOf(CallKind::AskYesNo);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].texts,
              (QStringList{u"バックアップを取込みますか"_s, u"はい"_s, u"いいえ"_s}));
    // Even after "いいえ" the copy no longer has the name under which it was offered, so the next
    // start does not find it there.
    EXPECT_FALSE(QFileInfo::exists(QDir(takeoverFolder()).filePath(u"Zurizu.MDB"_s)));
}

TEST_F(PassFrmTest, FixedRowsAreAddedAtLoad) {
    makeDatabase();
    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    // The session's database is already open while the window waits, so the rows can be counted
    // without a password.
    EXPECT_GT(session.db().scalar(u"SELECT COUNT(*) FROM GensenKubun"_s).toLong(), 0);
    EXPECT_GT(session.db().scalar(u"SELECT COUNT(*) FROM Tantou"_s).toLong(), 0);
}

TEST_F(PassFrmTest, FileThatIsNotTheOfficesDatabaseEndsTheProgramAndStaysAsItWas) {
    // Returns a step that keeps its own copy of the bytes, as it runs only later in the loop. The
    // file is closed when the step returns, before its bytes are read back.
    const auto writeBytes = [](const QByteArray& bytes) {
        return [bytes](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        };
    };
    // The lengths are given because the bytes contain zeros: without the 4, the second pattern
    // would stop after two bytes. It makes 4 x 4096 = 16384 bytes. The third case is the 16-byte
    // SQLite header, its closing zero included, and 8192 filler bytes. The last is a sound
    // database whose one table shares the name Tor with the office's, so that name alone must not
    // be enough.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"empty file", writeBytes({})},
        {"random bytes", writeBytes(QByteArray("\x13\x9f\x00\x42", 4).repeated(4096))},
        {"the database header over random bytes",
         writeBytes(QByteArray("SQLite format 3\0", 16) + QByteArray(8192, '\x42'))},
        {"another program's database",
         [](const QString& path) {
             db::Database::create(path)->executeScript(u"CREATE TABLE Tor (Code INTEGER)"_s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.clearCalls();
        // The guard of the round before belongs to this folder, so it goes before the folder is
        // removed. In the first round there is neither, and both steps do nothing.
        guard.reset();
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
        c.make(databaseFile());
        const QByteArray before = kadrelo::testing::fileBytes(databaseFile());

        auto window = makeWindow();
        EXPECT_EQ(window->load(), Pass_frm::LoadResult::EndProgram);
        const auto boxes = services.callsOf(CallKind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].texts.value(1), u"エラー"_s);
        EXPECT_TRUE(boxes[0].texts.value(0).startsWith(u"エラー番号 "_s));
        EXPECT_FALSE(session.hasDatabase());
        EXPECT_EQ(kadrelo::testing::fileBytes(databaseFile()), before);
        // The pattern also catches files named after the database, such as a journal or a damaged
        // copy set aside.
        EXPECT_EQ(QDir(dataFolder()).entryList({u"Zurizu*"_s}, QDir::Files),
                  QStringList{u"Zurizu.MDB"_s});
    }
}

TEST_F(PassFrmTest, RepairIsReportedAndALostLoginPasswordIsNamed) {
    makeDatabase();
    const int loginPage =
        kadrelo::testing::pageOf(*db::Database::open(databaseFile()), u"UserOP"_s, u"leaf"_s, 0)
            .page;
    // SQLite counts pages from 1, so 0 cannot be a real page to overwrite.
    ASSERT_GT(loginPage, 0);
    kadrelo::testing::overwritePage(databaseFile(), loginPage);

    auto window = makeWindow();
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    const auto notices = services.callsOf(CallKind::ShowAlert);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].texts.value(0).contains(u"UserOP"_s));
    EXPECT_TRUE(notices[0].texts.value(0).contains(u"Zurizu.MDB.damaged-"_s));
    EXPECT_EQ(services.callsOf(CallKind::ShowWait).size(), 1u);
    EXPECT_FALSE(services.waitShown());

    QSignalSpy ended(window.get(), &Pass_frm::programEnded);
    window->show();
    window->passwordBox().setText(u"1"_s);
    window->checkPassword();
    const auto boxes = services.callsOf(CallKind::MessageBox);
    // The repair was told through ShowAlert, so this single box comes from checkPassword().
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].texts.value(0).contains(u"パスワードがデータベースにない"_s));
    EXPECT_EQ(boxes[0].texts.value(1), u"Kadrelo"_s);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(mainWindowsOpened, 0);
}

TEST_F(PassFrmTest, ClosingTheWindowEndsTheProgram) {
    makeDatabase();
    const struct {
        const char* name;
        std::function<void(QWidget&)> close;
    } ways[] = {
        {"close box or Alt+F4", [](QWidget& w) { w.windowHandle()->close(); }},
        {"close()", [](QWidget& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        auto window = makeWindow();
        ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
        QSignalSpy ended(window.get(), &Pass_frm::programEnded);
        // Needed before the close: windowHandle() is null until the native window has been
        // created.
        window->show();
        way.close(*window);
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(session.hasDatabase());
    }
    EXPECT_EQ(mainWindowsOpened, 0);
    // The calls are not cleared between rounds, so this holds for both ways of closing.
    EXPECT_TRUE(services.calls().empty());
}

TEST_F(PassFrmTest, FailureAfterTheRightPasswordIsShownAndEndsTheProgram) {
    makeDatabase();
    const struct {
        const char* name;
        std::function<void()> fail;
    } failures[] = {
        {"database error", [] { throw db::DbError(db::ErrorNo::Other, u"読めません"_s); }},
        {"other error", [] { throw std::runtime_error("unexpected"); }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        services.clearCalls();
        // The callback reads this member when it runs, so each round throws its own kind of
        // exception.
        openingFails = failure.fail;
        auto window = makeWindow();
        ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
        QSignalSpy ended(window.get(), &Pass_frm::programEnded);
        window->show();
        window->passwordBox().setText(u"1"_s);
        // Enter through the event loop: nothing may escape into it.
        QTest::keyClick(&window->passwordBox(), Qt::Key_Return);
        const auto boxes = services.callsOf(CallKind::MessageBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].texts.value(1), u"エラー"_s);
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(window->isVisible());
        // load() had opened the database, so the failure path has to close it again.
        EXPECT_FALSE(session.hasDatabase());
    }
}

TEST_F(PassFrmTest, RefusedTakeoverIsReported) {
    makeDatabase();
    QDir().mkpath(takeoverFolder());
    QFile offered(QDir(takeoverFolder()).filePath(u"Zurizu.MDB"_s));
    ASSERT_TRUE(offered.open(QIODevice::WriteOnly));
    // Opening for writing has already made the file; closed unwritten, it is a zero-byte copy,
    // which the takeover refuses.
    offered.close();
    services.queueYesNo(true);
    auto window = makeWindow();
    // A refused copy does not stop the start: the office's own database is opened and the window
    // waits as usual.
    ASSERT_EQ(window->load(), Pass_frm::LoadResult::WaitForPassword);
    const auto alerts = services.callsOf(CallKind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].texts.value(0).startsWith(u"バックアップを取り込みませんでした。"_s));
}

} // namespace
