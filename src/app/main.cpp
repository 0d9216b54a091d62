// Kadrelo: the case ledger of a licensed-professional office. The program
// runs in its data folder (the current folder) and starts at the login.
#include "output/core/EX.h"
#include "output/core/SeiMitWriter.h"
#include "output/ui/ProgramOutput.h"
#include "platform/os/QtKeyboardState.h"
#include "platform/os/QtScreenMetrics.h"
#include "platform/sheet/SheetEngine.h"
#include "platform/ui/QtUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/ui/ProgramLook.h"
#include "shell/ui/frmMain.h"
#include "startup/core/Session.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FormScaling.h"
#include "startup/ui/ProgramApplication.h"
#include "startup/ui/ProgramRun.h"

#include <QDir>

#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    kadrelo::ProgramApplication application(argc, argv);
    application.setApplicationName(u"Kadrelo"_s);
    kadrelo::shell::installProgramLook(application);

    const QString dataFolder = QDir::currentPath();
    kadrelo::Session session;
    kadrelo::ui::QtUiServices services(dataFolder);
    application.setUiServices(&services);
    services.setWindowScaling([&](QWidget& window) { kadrelo::FormScale(session, window); });
    kadrelo::ui::WindowRegistry windows;
    kadrelo::os::QtKeyboardState keyboard;
    kadrelo::os::QtScreenMetrics screen;
    // Made before the windows, so its office ends after the last of them.
    kadrelo::output::ProgramOutput output(services);
    kadrelo::AppContext app{session, services,   windows,         keyboard,
                            screen,  dataFolder, output.context()};

    std::unique_ptr<kadrelo::shell::frmMain> mainWindow;
    const auto openMainWindow = [&] {
        mainWindow = std::make_unique<kadrelo::shell::frmMain>(app);
        services.setDialogParent(mainWindow.get());
        kadrelo::FormScale(session, *mainWindow);
        mainWindow->show();
        mainWindow->pDisp = 0;
        mainWindow->LoadNewDoc();
        // The office starts while the user works, and is warmed up on the
        // invoice template, so the first document after login does not
        // wait for it.
        output.context().engine.startEarly(kadrelo::output::templateFile(
            QDir(dataFolder), kadrelo::output::SeiMitTemplate.toString()));
        QObject::connect(&application, &QApplication::lastWindowClosed, &application,
                         &QApplication::quit);
    };

    const int exitCode =
        kadrelo::runProgram(app, QDir::home().filePath(u"Backup"_s), openMainWindow);
    // The services go before the application object; what fails while the
    // windows are torn down is only logged.
    application.setUiServices(nullptr);
    return exitCode;
}
