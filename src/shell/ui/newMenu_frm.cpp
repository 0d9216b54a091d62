/*
 * Supplies the Edo-style menu screen with its picture names and positions, and draws its page for
 * one group. Loading and clicking share one path: the constructor calls ShowGroupPage, which
 * replays groupClick with the group held in state(). That path clears the description, resets the
 * picture of the group being left, then sets the title, the new group picture and the job cells.
 */
#include "shell/ui/newMenu_frm.h"

#include "shell/ui/TaskLauncher.h"
#include "startup/ui/AppContext.h"

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

const MenuScreenLayout Layout{
    u"Image1"_s,
    u"jImage"_s,
    u"kansyuImage"_s,
    std::nullopt,
    {{{1710, 2775, 990, 1335},
      {3375, 2775, 990, 1335},
      {4785, 2775, 990, 1335},
      {1740, 4545, 990, 1335},
      {3330, 4545, 990, 1335},
      {4800, 4545, 990, 1335}}},
    {{{7005, 1770, 930, 1515},
      {8235, 1770, 930, 1515},
      {9420, 1770, 930, 1515},
      {7005, 3435, 930, 1515},
      {8235, 3435, 930, 1515},
      {9435, 3435, 930, 1515},
      {7005, 5085, 930, 1515},
      {8235, 5085, 930, 1515},
      {9420, 5085, 930, 1515}}},
    {6420, 1185, 1455, 450},
    {1455, 6465, 4335, 660},
    0x00C0E0FF,
    {795, 7905, 7980, 570},
    true,
    {7005, 7005, 3345, 195},
    {9270, 7815, 2700, 675},
};

} // namespace

newMenu_frm::newMenu_frm(AppContext& app, TaskLauncher& launcher)
    : MenuScreen(app, launcher, MenuStyle::Edo, Layout) {
    // groupClick is virtual, but during construction the call reaches this class's version; an
    // override in a derived class would not run here.
    ShowGroupPage();
}

void newMenu_frm::groupClick(int group) {
    clearDescription();
    if (const std::optional<int> left = edoGroupClick(state(), group))
        ResetGroupImage(*left);
    setTitlePicture(group);
    BuildJobPage(group);
}

void newMenu_frm::ShowGroupPage() {
    groupClick(state().group);
}

void newMenu_frm::BuildJobPage(int group) {
    if (group < 0 || group >= MenuGroupCount)
        return;
    setGroupPicture(group, true);
    // The -1 stands in for an item, so no job is highlighted even if state() still holds one.
    showJobCells(group, -1);
}

void newMenu_frm::ResetGroupImage(int group) {
    setGroupPicture(group, false);
}

void newMenu_frm::hiddenKey(int key) {
    if (key == Qt::Key_C) {
        launcher().openShared(u"Color_frm"_s, initEntry(InitCall::NoArgument, app().session),
                              TaskLauncher::Scaling::None);
    }
}

} // namespace kadrelo::shell
