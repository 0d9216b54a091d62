// What the shell asks of every task window it opens: its preparing method
// `init`, called after the window is shown, each time the task is chosen.
// A window whose `init` takes a flag, a mode or a name reads it from the
// argument; windows that take none ignore it.
#pragma once

#include "shell/core/TaskArgument.h"

namespace kadrelo::shell {

class TaskWindow {
public:
    virtual ~TaskWindow() = default;

    virtual void init(const TaskArgument& argument) = 0;
};

} // namespace kadrelo::shell
