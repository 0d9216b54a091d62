#include "startup/ui/ProgramRun.h"

#include "platform/os/SingleInstanceGuard.h"
#include "startup/ui/Pass_frm.h"

#include <QApplication>

namespace kadrelo {

int runProgram(AppContext& app, const QString& takeoverFolder,
               const std::function<void()>& openMainWindow) {
    // The program ends by its own rules (the login's end, the main window's
    // close), not whenever no window shows: between the login and the main
    // window there may be none for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    os::SingleInstanceGuard instanceGuard(app.dataFolder);
    Pass_frm login(app, instanceGuard, takeoverFolder, openMainWindow);
    if (login.load() == Pass_frm::LoadResult::EndProgram)
        return 1;
    QObject::connect(&login, &Pass_frm::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    login.show();
    return QApplication::exec();
}

} // namespace kadrelo
