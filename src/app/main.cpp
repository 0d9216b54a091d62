// Kadrelo: the case ledger of a licensed-professional office. The program
// runs in its data folder (the current folder) and starts at the login.
#include "platform/os/QtKeyboardState.h"
#include "platform/os/QtScreenMetrics.h"
#include "platform/ui/QtUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/ui/ProgramLook.h"
#include "shell/ui/frmMain.h"
#include "startup/core/Session.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FormScaling.h"
#include "startup/ui/ProgramRun.h"

#include <QApplication>
#include <QDir>

#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setApplicationName(u"Kadrelo"_s);
    kadrelo::shell::installProgramLook(application);

    const QString dataFolder = QDir::currentPath();
    kadrelo::Session session;
    kadrelo::ui::QtUiServices services(dataFolder);
    services.setWindowScaling([&](QWidget& window) { kadrelo::FormScale(session, window); });
    kadrelo::ui::WindowRegistry windows;
    kadrelo::os::QtKeyboardState keyboard;
    kadrelo::os::QtScreenMetrics screen;
    kadrelo::AppContext app{session, services, windows, keyboard, screen, dataFolder};

    std::unique_ptr<kadrelo::shell::frmMain> mainWindow;
    const auto openMainWindow = [&] {
        mainWindow = std::make_unique<kadrelo::shell::frmMain>(app);
        services.setDialogParent(mainWindow.get());
        kadrelo::FormScale(session, *mainWindow);
        mainWindow->show();
        mainWindow->pDisp = 0;
        mainWindow->LoadNewDoc();
        QObject::connect(&application, &QApplication::lastWindowClosed, &application,
                         &QApplication::quit);
    };

    return kadrelo::runProgram(app, QDir::home().filePath(u"Backup"_s), openMainWindow);
}
