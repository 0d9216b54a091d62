// The program's run: closing the login window ends it, and the next start
// finds the single-copy lock free.
#include "startup/ui/ProgramRun.h"
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/os/SingleInstanceGuard.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/OfficeFiles.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

constexpr int RunLimitMs = 10000;

QWidget* shownLogin() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Pass_frm"_s && window->isVisible())
            return window;
    }
    return nullptr;
}

TEST(ProgramRunTest, ClosingTheLoginEndsTheRunAndFreesTheLock) {
    kadrelo::testing::widgetTestApp();
    QTemporaryDir root;
    kadrelo::testing::copyNewOffice(root.path());
    Session session;
    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    AppContext app{session, services, windows, keyboard, screen, root.path()};

    QTimer::singleShot(0, [] {
        QWidget* login = shownLogin();
        ASSERT_NE(login, nullptr);
        login->windowHandle()->close(); // the close box, or Alt+F4
    });
    bool endedByItself = true;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        endedByItself = false;
        QCoreApplication::exit(2);
    });
    limit.start(RunLimitMs);
    int mainWindowsOpened = 0;
    runProgram(app, root.filePath(u"Backup"_s), [&] { ++mainWindowsOpened; });

    EXPECT_TRUE(endedByItself);
    EXPECT_EQ(mainWindowsOpened, 0);
    EXPECT_FALSE(session.hasDatabase());
    os::SingleInstanceGuard nextStart(root.path());
    EXPECT_TRUE(nextStart.acquire());
}

} // namespace
