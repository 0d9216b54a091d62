/*
 * Turns clicks and pointer moves into new session values and reports which pictures change.
 * PageState holds references, so although it is passed by value, each write to group or item lands
 * in the Session, which must outlive it.
 */
#include "shell/core/MenuPageState.h"

#include "startup/core/Session.h"

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

constexpr std::int16_t NoItem = -1;

bool holdsJob(const PageState& state, int cell) {
    return menuJobAt(state.group, cell) != nullptr;
}

} // namespace

QString menuScreenClass(MenuStyle style) {
    return style == MenuStyle::Edo ? u"newMenu_frm"_s : u"menu_frm"_s;
}

MenuStyle menuStyleOf(std::int16_t menuType) {
    return menuType != 0 ? MenuStyle::Edo : MenuStyle::Modern;
}

PageState pageState(Session& session, MenuStyle style) {
    if (style == MenuStyle::Edo)
        return {session.gMenuGroup, session.gMenuItem};
    return {session.gMenuGroup2, session.gMenuItem2};
}

std::optional<int> edoGroupClick(PageState state, int group) {
    const bool startOfRun = group == 0 && state.group == 0 && state.item == 0;
    std::optional<int> left;
    if (!startOfRun) {
        // Clicking the group already shown returns that same group, unlike in modernGroupClick.
        left = state.group;
        state.item = NoItem;
    }
    state.group = static_cast<std::int16_t>(group);
    return left;
}

std::optional<int> modernGroupClick(PageState state, int group) {
    std::optional<int> left;
    if (group != state.group)
        left = state.group;
    state.item = NoItem;
    state.group = static_cast<std::int16_t>(group);
    return left;
}

std::optional<HoverChange> hoverJob(PageState state, int cell) {
    if (cell == state.item)
        return std::nullopt;
    HoverChange change;
    // The old cell is tested before item is overwritten. In group 0, moving from cell 1 to the
    // empty cell 2 sets offCell to 1, leaves onCell unset and still records 2 as the item.
    if (holdsJob(state, state.item))
        change.offCell = state.item;
    state.item = static_cast<std::int16_t>(cell);
    if (holdsJob(state, cell))
        change.onCell = cell;
    return change;
}

const MenuJob* chooseJob(PageState state, int cell) {
    const MenuJob* job = menuJobAt(state.group, cell);
    if (job)
        state.item = static_cast<std::int16_t>(cell);
    return job;
}

} // namespace kadrelo::shell
