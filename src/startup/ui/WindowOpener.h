// How a window opens another task window on one of its named entries, the
// way a list opens the client register on a client (`Tor_frm.Exec`) or the
// chart the commission window (`newJutaku_frm.JExec`). The main window's
// launcher is the opener of the running program; tests lay a fake.
#pragma once

#include "startup/core/TaskEntry.h"

#include <QString>

class QWidget;

namespace kadrelo {

class WindowOpener {
public:
    virtual ~WindowOpener() = default;

    // Loads the class's shared window (or takes the loaded one), scales it
    // once, shows it in front as a work window and runs the entry. Returns
    // the window, or nullptr when it could not be loaded (the user has been
    // told why).
    virtual QWidget* open(const QString& className, const TaskEntry& entry) = 0;
};

} // namespace kadrelo
