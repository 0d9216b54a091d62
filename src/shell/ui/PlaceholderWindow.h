// The stand-in for a task window whose own screen has not been built yet:
// a work window with the real window's class name, caption and size that
// says "準備中", takes every named entry the real window will offer and
// records how it was entered, so the shell's commands, the windows that
// open it and the return to the menu screen work with every task now.
#pragma once

#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WorkWindow.h"
#include "startup/ui/TaskWindow.h"

#include <vector>

namespace kadrelo::shell {

class PlaceholderWindow : public ui::WorkWindow, public TaskWindow {
    Q_OBJECT

public:
    PlaceholderWindow(ui::UiServices& ui, const QString& caption, ui::TwipsSize design);

    void init(const TaskArgument& argument) override;
    void enter(const TaskEntry& entry) override;

    // The arguments of every `init` call, oldest first.
    std::vector<TaskArgument> initCalls() const;
    // Every entry run, `init` included, oldest first.
    const std::vector<TaskEntry>& calls() const { return m_entries; }

private:
    std::vector<TaskEntry> m_entries;
};

} // namespace kadrelo::shell
