// Every task window the shell opens, by class name, with the function that
// makes it and where it stands.
#pragma once

#include "startup/core/TaskEntry.h"

#include <QString>

class QWidget;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::shell {

enum class WindowPlacement {
    // A child window of the main window.
    InMainWindow,
    // A separate top-level window (the postal-code update).
    OwnWindow,
};

// The buttons of a child window's title bar besides the close box.
enum class FrameButtons {
    MinimiseMaximise,
    CloseOnly,
};

// A new window of the class, its object name the class name. These throw
// std::logic_error for a class the table does not know.
QWidget* createTaskWindow(AppContext& app, const QString& className);
WindowPlacement taskWindowPlacement(const QString& className);
FrameButtons taskWindowButtons(const QString& className);
// Runs the named entry of a window the table made: its preparing method
// `init` with the command's argument, or one of its `Exec` family. Throws
// std::logic_error for an entry the window does not offer.
void enterTaskWindow(QWidget& window, const TaskEntry& entry);

} // namespace kadrelo::shell
