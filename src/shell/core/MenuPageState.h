// The page state of the two menu screens and how clicks and pointer moves
// change it. Each screen keeps its own pair of session variables (the Edo
// screen gMenuGroup and gMenuItem, the modern one gMenuGroup2 and
// gMenuItem2): the group shown and the job cell highlighted, -1 for none.
// The functions say which pictures change; the screens draw them.
#pragma once

#include "shell/core/MenuJobs.h"

#include <cstdint>
#include <optional>

namespace kadrelo {
class Session;
}

namespace kadrelo::shell {

enum class MenuStyle { Edo, Modern };

// The class name of the screen of a style, and the style gMenuType names.
QString menuScreenClass(MenuStyle style);
MenuStyle menuStyleOf(std::int16_t menuType);

struct PageState {
    std::int16_t& group;
    std::int16_t& item;
};

PageState pageState(Session& session, MenuStyle style);

// A click on a group image of the Edo screen. Returns the group whose image
// goes back to its off picture; none in the start state of a run (group 0
// clicked while group and item are both 0), which also keeps the item.
std::optional<int> edoGroupClick(PageState state, int group);
// A click on a group image of the modern screen. Returns the group whose
// image goes back to its off picture, none when the shown group is clicked.
std::optional<int> modernGroupClick(PageState state, int group);

struct HoverChange {
    // The cell that gets its job's off picture back.
    std::optional<int> offCell;
    // The cell that gets its job's on picture and description.
    std::optional<int> onCell;
};
// The pointer over a job cell; nothing when it is the highlighted cell.
std::optional<HoverChange> hoverJob(PageState state, int cell);

// A click on a job cell: the job, recorded as the highlighted cell, or
// nullptr for an empty cell (the state is then left alone).
const MenuJob* chooseJob(PageState state, int cell);

} // namespace kadrelo::shell
