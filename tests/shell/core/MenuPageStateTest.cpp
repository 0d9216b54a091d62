// The page state of the menu screens: group clicks on both screens (with
// the start state of a run on the Edo screen), the pointer moving over the
// job cells, and job clicks on empty and filled cells.
#include "shell/core/MenuPageState.h"
#include "startup/core/Session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {
namespace {

TEST(MenuPageStateTest, EachScreenKeepsItsOwnPair) {
    Session session;
    session.gMenuGroup = 3;
    session.gMenuGroup2 = 1;
    EXPECT_EQ(pageState(session, MenuStyle::Edo).group, 3);
    EXPECT_EQ(pageState(session, MenuStyle::Modern).group, 1);
    pageState(session, MenuStyle::Modern).item = 4;
    EXPECT_EQ(session.gMenuItem2, 4);
    EXPECT_EQ(session.gMenuItem, 0);
    EXPECT_EQ(menuStyleOf(1), MenuStyle::Edo);
    EXPECT_EQ(menuStyleOf(7), MenuStyle::Edo);
    EXPECT_EQ(menuStyleOf(0), MenuStyle::Modern);
}

TEST(MenuPageStateTest, EdoGroupClick) {
    Session session;
    const PageState state = pageState(session, MenuStyle::Edo);
    // The start of a run: group 0 shown, item 0 kept, no image to reset.
    EXPECT_EQ(edoGroupClick(state, 0), std::nullopt);
    EXPECT_EQ(session.gMenuItem, 0);

    EXPECT_EQ(edoGroupClick(state, 3), 0);
    EXPECT_EQ(session.gMenuGroup, 3);
    EXPECT_EQ(session.gMenuItem, -1);

    session.gMenuItem = 4;
    EXPECT_EQ(edoGroupClick(state, 3), 3) << "the shown group is built afresh";
    EXPECT_EQ(session.gMenuItem, -1);

    EXPECT_EQ(edoGroupClick(state, 0), 3);
    EXPECT_EQ(session.gMenuItem, -1);
}

TEST(MenuPageStateTest, ModernGroupClick) {
    Session session;
    const PageState state = pageState(session, MenuStyle::Modern);
    session.gMenuItem2 = 5;
    EXPECT_EQ(modernGroupClick(state, 0), std::nullopt);
    EXPECT_EQ(session.gMenuItem2, -1);
    EXPECT_EQ(modernGroupClick(state, 4), 0);
    EXPECT_EQ(session.gMenuGroup2, 4);
    EXPECT_EQ(session.gMenuGroup, 0) << "the Edo pair is left alone";
}

TEST(MenuPageStateTest, HoverLightsOneJobAtATime) {
    Session session;
    session.gMenuGroup = 1; // jobs in cells 0, 2, 3, 4, 5, 6, 8
    session.gMenuItem = -1;
    const PageState state = pageState(session, MenuStyle::Edo);

    struct Step {
        int cell;
        bool changes;
        std::optional<int> off;
        std::optional<int> on;
    };
    const Step steps[] = {
        {2, true, std::nullopt, 2},
        {2, false, {}, {}},         // to and fro over one image
        {3, true, 2, 3},            // the one left goes off
        {7, true, 3, std::nullopt}, // an empty cell lights nothing
        {8, true, std::nullopt, 8}, // nothing lit to put out
        {0, true, 8, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.cell);
        const std::optional<HoverChange> change = hoverJob(state, step.cell);
        ASSERT_EQ(change.has_value(), step.changes);
        EXPECT_EQ(session.gMenuItem, step.cell);
        if (change) {
            EXPECT_EQ(change->offCell, step.off);
            EXPECT_EQ(change->onCell, step.on);
        }
    }
}

TEST(MenuPageStateTest, ChooseJobRecordsTheCellOfAJobOnly) {
    Session session;
    const PageState state = pageState(session, MenuStyle::Modern);
    session.gMenuItem2 = -1;
    EXPECT_EQ(chooseJob(state, 0), nullptr) << "group 0 cell 0 is empty";
    EXPECT_EQ(session.gMenuItem2, -1);
    const MenuJob* job = chooseJob(state, 3);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->command, u"Mitumori"_s);
    EXPECT_EQ(session.gMenuItem2, 3);
    EXPECT_EQ(session.gMenuGroup2, 0);
}

} // namespace
} // namespace kadrelo::shell
