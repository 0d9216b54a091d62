/*
 * Adds two things to the application window: messages after a save, and unloading the code picker
 * once a close has gone through.
 */
#include "masters/ui/MasterWindow.h"

#include "masters/core/MasterMessages.h"
#include "masters/core/MasterStore.h"
#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCloseEvent>

namespace kadrelo::masters {

MasterWindow::MasterWindow(AppContext& app, int helpContextId, QWidget* parent)
    : AppWindow(app, helpContextId, parent) {}

// Both messages can appear for one save, the existing key first. The new code is shown before the
// message that names it.
void MasterWindow::reportSaved(const SaveOutcome& outcome,
                               const std::function<void(std::int32_t)>& showCode) {
    if (outcome.keyExisted)
        ShowAlert(app().ui, keyExistsMessage());
    if (outcome.renumbered) {
        showCode(outcome.code);
        ShowAlert(app().ui, registeredUnderMessage(outcome.code));
    }
}

void MasterWindow::unloadCodePicker() {
    pickers::unloadPicker(app(), HelpKanji_frm::windowClassName());
}

void MasterWindow::closeEvent(QCloseEvent* event) {
    // The base class may refuse the close, so the picker is unloaded only after its answer is
    // known.
    AppWindow::closeEvent(event);
    if (event->isAccepted() && m_unloadsPickerOnClose)
        unloadCodePicker();
}

} // namespace kadrelo::masters
