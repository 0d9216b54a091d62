#include "startup/ui/ProgramRun.h"

#include "platform/db/DbError.h"
#include "platform/os/SingleInstanceGuard.h"
#include "startup/core/DataFolder.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/Pass_frm.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// A missing template or help page fails where it is used, with its own
// message; the start only says which could not be put in place.
void bringShippedFilesUpToDate(AppContext& app) {
    try {
        copyMissingShippedFiles(app.dataFolder);
    } catch (const db::DbError& error) {
        ShowAlert(app.ui,
                  u"帳票のテンプレートやヘルプをデータフォルダに用意できませんでした。\n"_s +
                      error.description());
    }
}

} // namespace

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
    bringShippedFilesUpToDate(app);
    QObject::connect(&login, &Pass_frm::programEnded, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    login.show();
    return QApplication::exec();
}

} // namespace kadrelo
