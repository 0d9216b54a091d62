// The postal-code picker played as the user plays it: searches by code and
// by place, the cursor box and its keys, a pick by click or Enter, Esc and
// the close box, and its opening by the postal lookup with a code searched.
#include "pickers/ui/HelpYubin_frm.h"

#include "pickers/ui/PickerLoader.h"
#include "pickers/ui/ZipPick.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "support/AppFixture.h"
#include "support/ScriptedModal.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// Plays the postal-code picker against five seeded addresses in two wards. Tests either fill the
// boxes and search on the loaded window directly, or queue a play with whenShown and then call
// pickZip or townPicker, which show the window modally and return the picked row or nullopt. The
// play has to be queued before the call that opens the window. The fixture's picker pointer is
// that same shared window, so receive values can be read through it once the wait is over. Esc is
// sent to the postal-code box, which is focused first, and ends the wait without a pick.
void escape(HelpYubin_frm& shown) {
    shown.Yubinkensaku().setFocus();
    QTest::keyClick(&shown.Yubinkensaku(), Qt::Key_Escape);
}

class HelpYubinFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        // Codes are stored as seven digits without a hyphen, while the list shows them as
        // 100-0001. The blanks around 丸の内 are there to show that the list trims them.
        fixture.db().execute(u"INSERT INTO Zip (Yubin, Ken, KuSiGun, Machi) VALUES "
                             u"('1000001', '東京都', '千代田区', '千代田'), "
                             u"('1000002', '東京都', '千代田区', '皇居外苑'), "
                             u"('1000005', '東京都', '千代田区', ' 丸の内 '), "
                             u"('1050011', '東京都', '港区', '芝公園'), "
                             u"('1080073', '東京都', '港区', '三田')"_s);
        // The pointer holds only while the window stays loaded; after the close box and the
        // deferred delete it must not be used.
        picker = &pickers::loadPicker<HelpYubin_frm>(fixture.app);
    }

    // Plays the user at the shown picker; the picker ends the wait itself
    // or the play hides it.
    void whenShown(std::function<void(HelpYubin_frm&)> play) {
        kadrelo::testing::whenShownModally(fixture.services, std::move(play));
    }

    // Starts at row 1 to skip the header, so a list without results gives an empty list of codes.
    QStringList listedCodes() const {
        QStringList codes;
        for (int row = 1; row < picker->list().rows(); ++row)
            codes << picker->list().textMatrix(row, 0);
        return codes;
    }

    // Rows count from the header, so row 1 is the first address.
    void clickRow(int row) {
        ui::Grid& grid = picker->list();
        const QRect cell = grid.cellRect(row, 1);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    }

    // All three boxes are set each time, an omitted one to empty, so no text from an earlier
    // search can narrow the next one.
    void search(const QString& yubin, const QString& city = {}, const QString& town = {}) {
        picker->Yubinkensaku().setText(yubin);
        picker->kensaku().setText(city);
        picker->machikensaku().setText(town);
        picker->Btn_Click();
    }

    fixtures::AppOnFolder fixture;
    HelpYubin_frm* picker = nullptr;
};

TEST_F(HelpYubinFrmTest, SearchesListTheirRowsUnderTheHeader) {
    picker->init();
    EXPECT_EQ(picker->list().rows(), 1);
    EXPECT_EQ(picker->list().textMatrix(0, 0), u"〒"_s);
    EXPECT_EQ(picker->list().textMatrix(0, 2), u"区･市･郡"_s);

    search(u"100"_s);
    // The three codes beginning with 100 come in code order.
    EXPECT_EQ(listedCodes(), QStringList({u"100-0001"_s, u"100-0002"_s, u"100-0005"_s}));
    EXPECT_EQ(picker->list().textMatrix(3, 3), u"丸の内"_s);
    // Only the code is searched when a city is typed too.
    search(u"100-00"_s, u"港"_s);
    // The hyphen in 100-00 does not stop it from matching codes stored without one. Had 港 counted
    // as well, no row would be left, since all three are in 千代田区.
    EXPECT_EQ(listedCodes().size(), 3);
    search(QString(), u"港"_s);
    EXPECT_EQ(listedCodes(), QStringList({u"105-0011"_s, u"108-0073"_s}));
    search(QString(), u"港"_s, u"三"_s);
    // City and town narrow together: 港 gives two rows, and 三 keeps only 三田.
    EXPECT_EQ(listedCodes(), QStringList{u"108-0073"_s});

    // Nothing to search: the list keeps its rows and the cursor returns to
    // the first of them.
    picker->list().setCurrentCell(1, 2);
    // Hyphens alone count as no code at all, so this behaves like the empty search after it.
    search(u"--"_s);
    EXPECT_EQ(listedCodes(), QStringList{u"108-0073"_s});
    search(QString());
    EXPECT_EQ(listedCodes(), QStringList{u"108-0073"_s});
    EXPECT_EQ(picker->cursorBox()->row(), 1);
    // The current cell was moved to column 2 above, so column 0 shows that the cursor really was
    // put back.
    EXPECT_EQ(picker->cursorBox()->col(), 0);

    search(u"999"_s);
    // Unlike an empty search, a code that matches nothing clears the old rows and hides the cursor
    // box.
    EXPECT_EQ(picker->list().rows(), 1);
    // The window itself is not shown in this test, so isVisible would be false in any case;
    // isVisibleTo tells whether the box would show along with the picker.
    EXPECT_FALSE(picker->cursorBox()->isVisibleTo(picker));
}

TEST_F(HelpYubinFrmTest, ClickPicksTheRowAndEscClearsTheResults) {
    whenShown([this](HelpYubin_frm&) {
        search(u"100"_s);
        clickRow(3);
    });
    const std::optional<pickers::ZipRow> picked = pickers::pickZip(fixture.app);
    ASSERT_TRUE(picked);
    // Row 3 is handed back as the list shows it, with the hyphen in the code and the town trimmed.
    EXPECT_EQ(*picked, (pickers::ZipRow{u"100-0005"_s, u"東京都"_s, u"千代田区"_s, u"丸の内"_s}));
    EXPECT_TRUE(picker->isHidden());
    // The picker stays loaded for the next use.
    EXPECT_EQ(&pickers::loadPicker<HelpYubin_frm>(fixture.app), picker);

    whenShown([](HelpYubin_frm& shown) { escape(shown); });
    EXPECT_EQ(pickers::pickZip(fixture.app), std::nullopt);
    // The pick of 100-0005 made before must not survive Esc, or a caller reading the values would
    // take the old address.
    EXPECT_FALSE(picker->receiveFlg());
    EXPECT_EQ(picker->receiveValue1(), QString());
    EXPECT_EQ(picker->receiveValue4(), QString());
}

TEST_F(HelpYubinFrmTest, KeysOfTheBoxesTheCursorAndTheList) {
    whenShown([this](HelpYubin_frm& shown) {
        // Enter walks the boxes to the search button, which searches.
        shown.Yubinkensaku().setFocus();
        QTest::keyClicks(&shown.Yubinkensaku(), u"100"_s);
        QTest::keyClick(&shown.Yubinkensaku(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &shown.kensaku());
        QTest::keyClick(&shown.kensaku(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &shown.machikensaku());
        QTest::keyClick(&shown.machikensaku(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &shown.Btn());
        QTest::keyClick(&shown.Btn(), Qt::Key_Return);
        ui::GridCellEditor* cursor = shown.cursorBox();
        ASSERT_EQ(listedCodes().size(), 3);
        EXPECT_EQ(QApplication::focusWidget(), cursor);
        // A search by the button moves the focus into the list, with the cursor box on the first
        // address below the header.
        EXPECT_EQ(cursor->row(), 1);

        // Three presses from row 1 go to 2, then 3, and then stay at 3, because the last row does
        // not wrap or leave the list.
        QTest::keyClick(cursor, Qt::Key_Down);
        QTest::keyClick(cursor, Qt::Key_Down);
        QTest::keyClick(cursor, Qt::Key_Down);
        EXPECT_EQ(cursor->row(), 3);
        QTest::keyClick(cursor, Qt::Key_Up);
        QTest::keyClick(cursor, Qt::Key_Up);
        EXPECT_EQ(cursor->row(), 1);
        // Up on the first row leaves the list for the postal-code box.
        QTest::keyClick(cursor, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), &shown.Yubinkensaku());
        // The box's text comes back selected, so typing a new code replaces the old one.
        EXPECT_EQ(shown.Yubinkensaku().selectedText(), u"100"_s);

        // Typing into the cursor box changes nothing of the pick.
        clickRow(2);
    });
    const std::optional<pickers::ZipRow> picked = pickers::pickZip(fixture.app);
    ASSERT_TRUE(picked);
    // Row 2 of the search for 100 is 100-0002.
    EXPECT_EQ(picked->machi, u"皇居外苑"_s);

    whenShown([this](HelpYubin_frm& shown) {
        search(u"108"_s);
        ui::GridCellEditor* cursor = shown.cursorBox();
        // The cursor box accepts typing, but Enter takes the code from the row: the pick is
        // 108-0073, not 999.
        QTest::keyClicks(cursor, u"999"_s);
        QTest::keyClick(cursor, Qt::Key_Return);
    });
    ASSERT_TRUE(pickers::pickZip(fixture.app));
    EXPECT_EQ(picker->receiveValue1(), u"108-0073"_s);
}

TEST_F(HelpYubinFrmTest, EnterOnAnEmptyListPicksNothing) {
    whenShown([](HelpYubin_frm& shown) {
        shown.list().setFocus();
        QTest::keyClick(&shown.list(), Qt::Key_Return);
        // With only the header listed, Enter must neither pick the header row nor end the wait.
        EXPECT_TRUE(shown.isVisible());
    });
    EXPECT_EQ(pickers::pickZip(fixture.app), std::nullopt);

    // With rows, Enter on the list itself picks its current row.
    whenShown([this](HelpYubin_frm& shown) {
        search(QString(), u"港"_s);
        shown.list().setFocus();
        // The search for 港 lists 105-0011 and 108-0073, so row 2 is the second of them. The pick
        // follows the list's current cell here, without the cursor box being used.
        shown.list().setCurrentCell(2, 0);
        QTest::keyClick(&shown.list(), Qt::Key_Return);
    });
    const std::optional<pickers::ZipRow> picked = pickers::pickZip(fixture.app);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->yubin, u"108-0073"_s);
}

TEST_F(HelpYubinFrmTest, ClearEmptiesTheBoxesAndKeepsTheList) {
    whenShown([this](HelpYubin_frm& shown) {
        search(u"105"_s, u"港"_s, u"芝"_s);
        QTest::mouseClick(&shown.ClrBtn(), Qt::LeftButton);
        EXPECT_EQ(shown.Yubinkensaku().text(), QString());
        EXPECT_EQ(shown.kensaku().text(), QString());
        EXPECT_EQ(shown.machikensaku().text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), &shown.Yubinkensaku());
        // The row found by 105 stays listed although the boxes are empty; only the search text is
        // cleared.
        EXPECT_EQ(listedCodes(), QStringList{u"105-0011"_s});
    });
    EXPECT_EQ(pickers::pickZip(fixture.app), std::nullopt);
}

TEST_F(HelpYubinFrmTest, CloseBoxClearsTheResultsAndUnloads) {
    // A pick is made first so that the receive values are filled, which gives the close box
    // something to clear.
    whenShown([this](HelpYubin_frm&) {
        search(u"100"_s);
        clickRow(1);
    });
    ASSERT_TRUE(pickers::pickZip(fixture.app));
    whenShown([](HelpYubin_frm& shown) { shown.close(); });
    EXPECT_EQ(pickers::pickZip(fixture.app), std::nullopt);
    // Read before the deferred delete is delivered below, while the window object still exists.
    EXPECT_EQ(picker->receiveValue2(), QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fixture.windows.sharedInstance(HelpYubin_frm::windowClassName()), nullptr);
}

TEST_F(HelpYubinFrmTest, OpenedByThePostalLookupWithTheCodeSearched) {
    whenShown([this](HelpYubin_frm& shown) {
        EXPECT_EQ(shown.Yubinkensaku().text(), u"10000"_s);
        // The given code is searched before the user does anything, and 10000 matches the three
        // codes from 100-0001 to 100-0005.
        EXPECT_EQ(listedCodes(), QStringList({u"100-0001"_s, u"100-0002"_s, u"100-0005"_s}));
        EXPECT_TRUE(shown.cursorBox()->isVisible());
        EXPECT_EQ(shown.cursorBox()->row(), 1);
        // The cursor box already stands on the first row, but the focus is in the postal-code box,
        // unlike after a search by the button.
        EXPECT_EQ(QApplication::focusWidget(), &shown.Yubinkensaku());
        clickRow(2);
    });
    // The lookup gets the prefecture, city and town of row 2, without the postal code.
    EXPECT_EQ(pickers::townPicker(fixture.app)(u"10000"_s),
              (ZipAddress{u"東京都"_s, u"千代田区"_s, u"皇居外苑"_s}));

    whenShown([](HelpYubin_frm& shown) { escape(shown); });
    // Leaving by Esc gives no address even though matching rows were listed.
    EXPECT_EQ(pickers::townPicker(fixture.app)(u"10000"_s), std::nullopt);
}

} // namespace
