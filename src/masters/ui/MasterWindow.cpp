#include "masters/ui/MasterWindow.h"

#include "masters/core/MasterMessages.h"
#include "masters/core/MasterStore.h"
#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/db/DbError.h"
#include "platform/ui/WindowFrame.h"
#include "startup/core/Conversions.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/SessionWindowLook.h"

#include <QCloseEvent>

namespace kadrelo::masters {

MasterWindow::MasterWindow(AppContext& app, int helpContextId, QWidget* parent)
    : WorkWindow(app.ui, parent), m_app(app) {
    setHelpContextId(helpContextId);
    applySessionLook(*this, app.session);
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

void MasterWindow::reportSaved(const SaveOutcome& outcome,
                               const std::function<void(std::int32_t)>& showCode) {
    if (outcome.keyExisted)
        ShowAlert(m_app.ui, keyExistsMessage());
    if (outcome.renumbered) {
        showCode(outcome.code);
        ShowAlert(m_app.ui, registeredUnderMessage(outcome.code));
    }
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
