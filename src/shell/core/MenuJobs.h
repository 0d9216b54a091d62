// The pages of the two icon menu screens: six groups, each a page of up to
// nine job cells (three rows of three, cell 0 top left). A job opens the
// same window as its menu-bar command; its description is written into the
// screen's description box while the pointer is over it.
#pragma once

#include "shell/core/TaskCommands.h"

#include <QString>

#include <vector>

namespace kadrelo::shell {

inline constexpr int MenuGroupCount = 6;
inline constexpr int MenuCellCount = 9;
// The group and cell the first-start rule opens: the office information.
inline constexpr int OfficeGroup = 5;
inline constexpr int OfficeCell = 0;

struct MenuJob {
    int group;
    int cell;
    // The menu-bar command that opens the same window.
    QString command;
    // The screens call `init` as the menu bar does, except that the print
    // settings window is shown without a call.
    InitCall call;
    QString description;
};

const std::vector<MenuJob>& menuJobs();
// The job of a cell, or nullptr for an empty cell or a group out of range.
const MenuJob* menuJobAt(int group, int cell);

} // namespace kadrelo::shell
