// Pickers are loaded when first used and stay loaded, hidden, between
// uses: the window registry keeps the one instance of each picker class.
// A picker that its close box (or a closing work window) unloaded is
// replaced by a new one at its next use.
#pragma once

#include "platform/ui/WindowRegistry.h"
#include "startup/ui/AppContext.h"

#include <QString>

namespace kadrelo::pickers {

// The loaded instance of the picker, made and registered when there is
// none. Picker provides windowClassName() and a constructor taking the
// AppContext.
template <typename Picker>
Picker& loadPicker(AppContext& app) {
    const QString name = Picker::windowClassName();
    if (auto* loaded = qobject_cast<Picker*>(app.windows.sharedInstance(name))) {
        if (!loaded->isUnloading())
            return *loaded;
        delete loaded;
    }
    auto* picker = new Picker(app);
    app.windows.addShared(picker, name, ui::WindowKind::Picker);
    return *picker;
}

// Unloads the picker of that class when it is loaded; the work windows
// that own it call this as they close.
void unloadPicker(AppContext& app, const QString& windowClassName);

} // namespace kadrelo::pickers
