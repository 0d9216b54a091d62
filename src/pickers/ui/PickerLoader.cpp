/*
 * Looks the picker up by class name and asks it to unload itself; when none is registered, nothing
 * happens.
 */
#include "pickers/ui/PickerLoader.h"

#include "pickers/ui/PickerDialog.h"

namespace kadrelo::pickers {

void unloadPicker(AppContext& app, const QString& windowClassName) {
    if (auto* picker = qobject_cast<PickerDialog*>(app.windows.sharedInstance(windowClassName)))
        picker->unloadWindow();
}

} // namespace kadrelo::pickers
