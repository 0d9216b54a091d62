// Every task window the shell opens, by class name, with the function that
// makes it and where it stands. A window whose own screen has not been
// built yet is made as a placeholder of the right caption and size; each
// such entry gives way to the real window's maker when that window lands.
#pragma once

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

// A new window of the class, its object name the class name. Both throw
// std::logic_error for a class the table does not know.
QWidget* createTaskWindow(AppContext& app, const QString& className);
WindowPlacement taskWindowPlacement(const QString& className);

} // namespace kadrelo::shell
