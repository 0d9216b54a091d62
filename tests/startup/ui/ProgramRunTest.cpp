// The program's run: closing the login window ends it, and the next start
// finds the single-copy lock free. Before the login shows, the shipped
// templates and help pages that the data folder lacks are copied in, the
// office's own (edited) files stay as they are, and a file that cannot be
// made is reported without stopping the start.
#include "startup/ui/ProgramRun.h"
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/os/SingleInstanceGuard.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/OfficeFiles.h"
#include "support/FileContents.h"
#include "support/OutputFixture.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

constexpr int RunLimitMs = 10000;

QWidget* shownLogin() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Pass_frm"_s && window->isVisible())
            return window;
    }
    return nullptr;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ProgramRunTest : public ::testing::Test {
protected:
    ProgramRunTest() {
        kadrelo::testing::widgetTestApp();
        // A folder holding only its database, as one made before any
        // template or help page was shipped.
        kadrelo::testing::copyNewOffice(root.path());
    }

    QString file(const QString& relative) const { return root.filePath(relative); }

    // Starts the program, runs atLogin once the login shows, then closes
    // the login as its close box does. True when the run ended by itself.
    bool runUntilLogin(const std::function<void()>& atLogin) {
        QTimer::singleShot(0, [&] {
            QWidget* login = shownLogin();
            ASSERT_NE(login, nullptr);
            atLogin();
            login->windowHandle()->close();
        });
        bool endedByItself = true;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            endedByItself = false;
            QCoreApplication::exit(2);
        });
        limit.start(RunLimitMs);
        runProgram(app, root.filePath(u"Backup"_s), [&] { ++mainWindowsOpened; });
        return endedByItself;
    }

    QTemporaryDir root;
    Session session;
    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    fixtures::TestOutput output;
    AppContext app{session, services, windows, keyboard, screen, root.path(), output.context};
    int mainWindowsOpened = 0;
};

TEST_F(ProgramRunTest, ClosingTheLoginEndsTheRunAndFreesTheLock) {
    EXPECT_TRUE(runUntilLogin([] {}));
    EXPECT_EQ(mainWindowsOpened, 0);
    EXPECT_FALSE(session.hasDatabase());
    os::SingleInstanceGuard nextStart(root.path());
    EXPECT_TRUE(nextStart.acquire());
}

TEST_F(ProgramRunTest, MissingShippedFilesAreCopiedInAndTheOfficesOwnStay) {
    const QByteArray ownInvoice = "the office's own invoice layout";
    const QByteArray ownStartPage = "<html>our office manual</html>";
    writeFile(file(u"Prt/請求書.xls"_s), ownInvoice);
    writeFile(file(u"Help/0.html"_s), ownStartPage);
    writeFile(file(u"Prt/事務所の一覧.xls"_s), "an office's extra template");

    EXPECT_TRUE(runUntilLogin([&] {
        // The login's own help page is there while it asks for the password.
        EXPECT_EQ(kadrelo::testing::fileBytes(file(u"Help/10061.html"_s)),
                  kadrelo::testing::fileBytes(u":/datafolder/Help/10061.html"_s));
    }));

    EXPECT_EQ(kadrelo::testing::fileBytes(file(u"Prt/請求書.xls"_s)), ownInvoice);
    EXPECT_EQ(kadrelo::testing::fileBytes(file(u"Help/0.html"_s)), ownStartPage);
    EXPECT_TRUE(QFileInfo::exists(file(u"Prt/事務所の一覧.xls"_s)));
    EXPECT_TRUE(services.callsOf(CallKind::ShowAlert).empty());

    // A folder made before the invoice template existed receives it, as a
    // file the office may edit.
    QFile::remove(file(u"Prt/請求書.xls"_s));
    EXPECT_TRUE(runUntilLogin([] {}));
    EXPECT_EQ(kadrelo::testing::fileBytes(file(u"Prt/請求書.xls"_s)),
              kadrelo::testing::fileBytes(u":/datafolder/Prt/請求書.xls"_s));
    EXPECT_TRUE(QFile::permissions(file(u"Prt/請求書.xls"_s)) & QFile::WriteOwner);
}

TEST_F(ProgramRunTest, FileThatCannotBeMadeIsReportedAndTheStartGoesOn) {
    // "Prt" is taken by a file, so no template can go in.
    writeFile(file(u"Prt"_s), "not a folder");

    bool loginShown = false;
    EXPECT_TRUE(runUntilLogin([&] { loginShown = true; }));

    EXPECT_TRUE(loginShown);
    const auto alerts = services.callsOf(CallKind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].texts[0].contains(file(u"Prt/請求書.xls"_s)))
        << alerts[0].texts[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(file(u"Help/10061.html"_s)));
}

} // namespace
