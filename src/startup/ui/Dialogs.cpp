// Thin on purpose: the windows themselves and their key handling live with
// the UI services, which the running program and the tests choose.
#include "startup/ui/Dialogs.h"

#include "platform/ui/UiServices.h"

namespace kadrelo {

void ShowAlert(ui::UiServices& ui, const QString& message) {
    ui.showAlert(message);
}

bool AskYesNo(ui::UiServices& ui, const QString& question, const QString& firstChoice,
              const QString& secondChoice) {
    return ui.askYesNo(question, firstChoice, secondChoice);
}

void ShowWait(ui::UiServices& ui, const QString& message) {
    ui.showWait(message);
}

void HideWait(ui::UiServices& ui) {
    ui.hideWait();
}

} // namespace kadrelo
