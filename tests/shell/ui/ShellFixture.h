// The main window on a fresh data folder with an office record, scripted UI
// services, a fixed keyboard and a large screen; the helpers open it as the
// start-up window does and let the event loop's pending work run.
#pragma once

#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/core/TaskCommands.h"
#include "shell/ui/MenuScreen.h"
#include "shell/ui/frmMain.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FormScaling.h"
#include "support/OutputFixture.h"
#include "support/SessionFixture.h"
#include "support/WidgetTestApp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <memory>

namespace kadrelo::shell::testing {

using namespace Qt::StringLiterals;

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture() {
        kadrelo::testing::widgetTestApp();
        session().gScale = Currency::fromYen(1);
        // As the start-up has read them.
        session().gScreenX = screenMetrics.screenSize().width();
        session().gScreenY = screenMetrics.screenSize().height();
        data.folder.db().execute(u"INSERT INTO Com (Kaisya) VALUES (?)"_s, {u"事務所"_s});
    }

    ~ShellFixture() override {
        if (main)
            windows.closeAll();
        settle();
        main.reset();
        settle();
    }

    Session& session() { return data.session; }

    // As the start-up window does after the password.
    frmMain& openMainWindow() {
        main = std::make_unique<frmMain>(app);
        FormScale(session(), *main);
        main->show();
        main->activateWindow();
        main->pDisp = 0;
        main->LoadNewDoc();
        settle();
        return *main;
    }

    // Unloads the windows that closed and runs what was left for the event
    // loop: the menu-return decision, the first-start check.
    static void settle() {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    QAction& action(const QString& name) const {
        auto* found = main->findChild<QAction*>(name);
        if (!found)
            throw std::logic_error("no action " + name.toStdString());
        return *found;
    }

    void choose(const QString& commandName) {
        action(commandName).trigger();
        settle();
    }

    // The shared instance of a class, or nullptr.
    QWidget* shared(const QString& className) const { return windows.sharedInstance(className); }
    void closeWindow(QWidget* window) {
        ASSERT_NE(window, nullptr);
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
            frame->close();
        else
            window->close();
        settle();
    }

    // The loaded windows of a kind of class, in the order they were loaded.
    std::vector<QWidget*> loaded(const QString& className) const {
        std::vector<QWidget*> found;
        for (QWidget* window : windows.loadedWindows()) {
            if (window->objectName() == className)
                found.push_back(window);
        }
        return found;
    }

    MenuScreen* menu() const { return main->menuScreen(); }

    fixtures::SessionOnFolder data;
    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screenMetrics{QSize(1920, 1200)};
    fixtures::TestOutput output;
    AppContext app{data.session,  services,           windows,       keyboard,
                   screenMetrics, data.folder.path(), output.context};
    std::unique_ptr<frmMain> main;
};

} // namespace kadrelo::shell::testing
