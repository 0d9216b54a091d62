// What every task window offers the windows and menus that open it: its
// preparing method `init`, called after the window is shown each time the
// task is chosen, and the named entries (`Exec`, `JExec`, `MExec`,
// `EtcExec`) by which other windows open it on a record. A window whose
// `init` takes a flag, a mode or a name reads it from the argument; windows
// that take none ignore it.
#pragma once

#include "startup/core/TaskEntry.h"

namespace kadrelo {

class TaskWindow {
public:
    virtual ~TaskWindow() = default;

    virtual void init(const TaskArgument& argument) = 0;

    // Runs the entry: `init` by init(), the others by a window that offers
    // them, which overrides this and hands on the entries it does not take.
    // Throws std::logic_error for an entry the window does not offer.
    virtual void enter(const TaskEntry& entry);
};

} // namespace kadrelo
