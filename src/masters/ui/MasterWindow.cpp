#include "masters/ui/MasterWindow.h"

#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/db/DbError.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/WindowFrame.h"
#include "startup/core/Conversions.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/SessionFocusColours.h"

#include <QCloseEvent>

namespace kadrelo::masters {

MasterWindow::MasterWindow(AppContext& app, int helpContextId, QWidget* parent)
    : WorkWindow(app.ui, parent), m_app(app) {
    setHelpContextId(helpContextId);
    setFocusColours(sessionFocusColours(app.session));
    setFont(ui::designFont(9.75));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::colorFromOle(app.session.gColorEtc));
    setPalette(palette);
}

db::Database& MasterWindow::db() const {
    return m_app.session.db();
}

bool MasterWindow::runStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const db::DbError& error) {
        ShowAlert(m_app.ui, error.description());
    } catch (const ConversionError& error) {
        ShowAlert(m_app.ui, error.message());
    }
    return false;
}

void MasterWindow::closeWindow() {
    ui::windowFrame(*this).close();
}

void MasterWindow::unloadCodePicker() {
    pickers::unloadPicker(m_app, HelpKanji_frm::windowClassName());
}

void MasterWindow::closeEvent(QCloseEvent* event) {
    WorkWindow::closeEvent(event);
    if (event->isAccepted() && m_unloadsPickerOnClose)
        unloadCodePicker();
}

} // namespace kadrelo::masters
