/*
 * Handles only the `init` entry itself and turns any other into an exception that names it.
 */
#include "startup/ui/TaskWindow.h"

#include <stdexcept>

namespace kadrelo {

void TaskWindow::enter(const TaskEntry& entry) {
    if (const auto* call = std::get_if<entries::Init>(&entry)) {
        init(call->argument);
        return;
    }
    throw std::logic_error("the window offers no " + entryName(entry).toStdString());
}

} // namespace kadrelo
