// The stand-in for a task window whose own screen has not been built yet:
// a work window with the real window's class name, caption and size that
// says "準備中", and records how it was prepared, so the shell's commands
// and the return to the menu screen work with every task now.
#pragma once

#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WorkWindow.h"
#include "shell/core/TaskWindow.h"

#include <vector>

namespace kadrelo::shell {

class PlaceholderWindow : public ui::WorkWindow, public TaskWindow {
    Q_OBJECT

public:
    PlaceholderWindow(ui::UiServices& ui, const QString& caption, ui::TwipsSize design);

    void init(const TaskArgument& argument) override;

    // The arguments of every `init` call, oldest first.
    const std::vector<TaskArgument>& initCalls() const { return m_initCalls; }

private:
    std::vector<TaskArgument> m_initCalls;
};

} // namespace kadrelo::shell
