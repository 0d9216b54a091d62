// The payment list of a commission line: the client's slip lines its
// paid-to-date counts (deleted ones not) by date, slip and line; a refill in the same
// window; a click or Enter hides it and opens the slip window on the slip,
// Enter on an empty list with 0; the slip window unloads it on closing.
#include "DnyFrmFixture.h"

#include "payments/ui/HelpNyukin_frm.h"
#include "startup/core/TaskEntry.h"

#include <QPointer>

namespace kadrelo::testing {
namespace {

class HelpNyukinFrmTest : public DnyFrmTest {
protected:
    void SetUp() override {
        rows.addBilled(30, 7, u"2015-03-01"_s, 2000000);
        f.db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, BCode, Code, Kubun) "
                       u"VALUES (30, 2, 30, 1, 7, 1, 1, 0)"_s);
        rows.addSlip({4, 2, 7, u"2015-04-01"_s, 1234567, u"b"_s, 30, 1});
        rows.addSlip({4, 1, 7, u"2015-04-01"_s, 0, u"a"_s, 30, 1});
        rows.addSlip({2, 1, 7, u"2015-05-01"_s, 100, u"c"_s, 30, 1, 1});
        rows.addSlip({1, 1, 7, u"2015-05-01"_s, 200, u"d"_s, 30, 2});
        rows.addSlip({3, 1, 8, u"2015-03-01"_s, 300, u"e"_s, 30, 1});
    }

    HelpNyukin_frm& list() { return HelpNyukin_frm::load(f.app); }
};

TEST_F(HelpNyukinFrmTest, ListsTheClientsLinesOfTheCommissionLineInDateOrder) {
    HelpNyukin_frm& helpList = list();
    helpList.init(30, 1, 7);
    const ui::Grid& grid = helpList.list();
    EXPECT_EQ(row(grid, 0), (QStringList{u"入伝No"_s, u"日付"_s, u"金額"_s, u"受伝No"_s, u"枝"_s}));
    // Slip 2, marked deleted, counts for no paid-to-date and is not listed.
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(row(grid, 1), (QStringList{u"4"_s, u"2015/04/01"_s, u"0"_s, u"30"_s, u"1"_s}));
    EXPECT_EQ(row(grid, 2),
              (QStringList{u"4"_s, u"2015/04/01"_s, u"1,234,567"_s, u"30"_s, u"1"_s}));

    helpList.init(30, 2, 7);
    EXPECT_EQ(&list(), &helpList);
    ASSERT_EQ(helpList.list().rows(), 2);
    EXPECT_EQ(row(helpList.list(), 1).first(), u"1"_s);
}

TEST_F(HelpNyukinFrmTest, ClickAndEnterOpenTheSlipWindowAndHideTheList) {
    HelpNyukin_frm& helpList = list();
    helpList.init(30, 1, 7);
    helpList.show();
    Q_EMIT helpList.list().cellClicked(0, 0);
    EXPECT_TRUE(f.opener.calls.empty());
    Q_EMIT helpList.list().cellClicked(2, 2);
    EXPECT_FALSE(helpList.isVisible());

    helpList.init(99, 1, 7);
    helpList.show();
    helpList.list().setFocus();
    QTest::keyClick(&helpList.list(), Qt::Key_Return);
    EXPECT_FALSE(helpList.isVisible());
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"Dny_frm"_s, entries::ExecSlip{4}},
        {u"Dny_frm"_s, entries::ExecSlip{0}},
    };
    EXPECT_EQ(f.opener.calls, expected);
}

TEST_F(HelpNyukinFrmTest, ClosingTheSlipWindowUnloadsTheList) {
    QPointer<HelpNyukin_frm> hidden = &list();
    hidden->init(30, 1, 7);
    open();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hidden.isNull());
    EXPECT_EQ(f.windows.sharedInstance(HelpNyukin_frm::windowClassName()), nullptr);
}

} // namespace
} // namespace kadrelo::testing
