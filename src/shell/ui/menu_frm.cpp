/*
 * Supplies the modern-style menu screen with its picture names and positions, and decides what is
 * redrawn when. A group click and an activation both end in BuildJobPage, which draws the title
 * and the job cells from the group and item held in state(). The constructor here only seeds the
 * master rows; drawing the page is left to onActivated.
 */
#include "shell/ui/menu_frm.h"

#include "shell/ui/TaskLauncher.h"
#include "startup/core/SeedMasters.h"
#include "startup/ui/AppContext.h"

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

const MenuScreenLayout Layout{
    u"job"_s,
    u"title"_s,
    u"kansyuu"_s,
    ui::TwipsRect{885, 2580, 5115, 3705},
    {{{580, 480, 1140, 1125},
      {2025, 480, 1140, 1125},
      {3465, 480, 1140, 1125},
      {580, 1965, 1140, 1125},
      {2025, 1965, 1140, 1125},
      {3465, 1965, 1140, 1125}}},
    {{{7080, 2050, 1330, 1330},
      {8655, 2055, 1335, 1335},
      {10215, 2050, 1330, 1330},
      {7080, 3555, 1335, 1335},
      {8655, 3555, 1335, 1335},
      {10215, 3555, 1335, 1335},
      {7080, 5040, 1330, 1330},
      {8655, 5040, 1335, 1335},
      {10215, 5040, 1330, 1330}}},
    {7080, 1230, 1560, 435},
    {1275, 6315, 4335, 660},
    0x00C0FFFF,
    {4755, 7965, 5190, 720},
    false,
    {1425, 7185, 4035, 210},
    {510, 8010, 4050, 600},
};

} // namespace

menu_frm::menu_frm(AppContext& app, TaskLauncher& launcher)
    : MenuScreen(app, launcher, MenuStyle::Modern, Layout) {
    SeedMasters(app.session.db());
}

void menu_frm::groupClick(int group) {
    // An empty result leaves the group pictures as they are, but the description is still cleared
    // and the page rebuilt.
    const std::optional<int> left = modernGroupClick(state(), group);
    if (left) {
        setGroupPicture(*left, false);
        setGroupPicture(group, true);
    }
    clearDescription();
    BuildJobPage();
}

void menu_frm::ShowGroupPage() {
    setGroupPicture(state().group, true);
    BuildJobPage();
}

void menu_frm::BuildJobPage() {
    const int group = state().group;
    // With a group outside 0 to MenuGroupCount - 1, the title and job cells already on the screen
    // stay untouched.
    if (group < 0 || group >= MenuGroupCount)
        return;
    setTitlePicture(group);
    // Passing the stored item is what keeps that job highlighted when the page is rebuilt.
    showJobCells(group, state().item);
}

void menu_frm::hiddenKey(int key) {
    if (key == Qt::Key_Y)
        launcher().openShared(u"ZipUpdate_frm"_s, std::nullopt, TaskLauncher::Scaling::None);
}

void menu_frm::onActivated() {
    ShowGroupPage();
}

} // namespace kadrelo::shell
