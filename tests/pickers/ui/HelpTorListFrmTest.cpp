// The phone-number client list as the phone search opens it: every client
// with the phone number in reading order, a pick by click or Enter, Esc,
// the list's copy to the clipboard.
#include "pickers/ui/HelpTorList_frm.h"

#include "pickers/ui/PhoneListPick.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/Grid.h"
#include "startup/core/MasterSearches.h"
#include "support/AppFixture.h"
#include "support/ScriptedModal.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Runs the phone search against three seeded clients and plays the user at the list it opens. A
// test queues its play with whenShown and only then calls findByPhone, because the play runs
// inside the modal wait that the search starts. The search returns the picked client's code, or 0
// when no client was picked or none matched. Two further paths go straight to the window: one test
// reads the receive values of the loaded picker after a pick, another fills the list by calling
// init with its own query.
class HelpTorListFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        // Clients 3 and 7 share one whole number, and the lower code has the later reading, so an
        // order by code would put 山田 first and only an order by reading puts 青木 first. Client 8 is
        // the only one under 06.
        fixture.db().execute(
            u"INSERT INTO Tor (Code, Kana, Namae, Tel0, Tel1, Tel2, Addr1, Addr2, Addr3) VALUES "
            u"(3, 'ﾔﾏﾀﾞ', '山田', '03', '1234', '5678', '東京都', '港区', '芝1'), "
            u"(7, 'ｱｵｷ', '青木', '03', '1234', '5678', '東京都', '港区', '芝2'), "
            u"(8, 'ｲﾄｳ', '伊藤', '06', '1111', '2222', '大阪府', '北区', '梅田')"_s);
    }

    // Plays the user at the shown list.
    void whenShown(std::function<void(HelpTorList_frm&)> play) {
        kadrelo::testing::whenShownModally(fixture.services, std::move(play));
    }

    // The real search runs with the list as its picker callback. A part passed as a null QString
    // does not narrow the search: 06 alone finds client 8.
    std::int32_t findByPhone(const QString& tel0, const QString& tel1, const QString& tel2) {
        return FindTorByTel(fixture.db(), tel0, tel1, tel2, pickers::phoneListPicker(fixture.app));
    }

    // Row 0 is the header, so the first client is row 1. The click goes to the viewport because
    // cellRect is in viewport coordinates.
    static void clickRow(HelpTorList_frm& shown, int row) {
        QTest::mouseClick(shown.list().viewport(), Qt::LeftButton, {},
                          shown.list().cellRect(row, 1).center());
    }

    fixtures::AppOnFolder fixture;
};

TEST_F(HelpTorListFrmTest, ClientsSharingAPhoneAreListedInReadingOrder) {
    whenShown([](HelpTorList_frm& shown) {
        EXPECT_EQ(shown.windowTitle(), u"登録リスト"_s);
        EXPECT_EQ(shown.sKubun().text(), u"得意先リスト"_s);
        EXPECT_EQ(shown.message().text(), u"参照画面"_s);
        const ui::Grid& list = shown.list();
        // The header and the two clients with 03-1234-5678; client 8 has another number and is
        // left out.
        ASSERT_EQ(list.rows(), 3);
        const QStringList header = {list.textMatrix(0, 0), list.textMatrix(0, 1),
                                    list.textMatrix(0, 2), list.textMatrix(0, 3)};
        EXPECT_EQ(header, QStringList({u"ｺｰﾄﾞ"_s, u"名前"_s, u"電話"_s, u"住所"_s}));
        EXPECT_EQ(list.textMatrix(1, 1), u"青木"_s);
        EXPECT_EQ(list.textMatrix(1, 2), u"03-1234-5678"_s);
        EXPECT_EQ(list.textMatrix(1, 3), u"東京都港区芝2"_s);
        // Code 3 stands in the second client row although it was inserted first. The click on row
        // 2 below must therefore make the search return 3.
        EXPECT_EQ(list.textMatrix(2, 0), u"3"_s);
        clickRow(shown, 2);
    });
    EXPECT_EQ(findByPhone(u"03"_s, u"1234"_s, u"5678"_s), 3);
    // One search opens exactly one modal window, recorded under the window's class name.
    ASSERT_EQ(fixture.services.callsOf(CallKind::ExecModal).size(), 1u);
    EXPECT_EQ(fixture.services.callsOf(CallKind::ExecModal)[0].texts,
              QStringList{u"HelpTorList_frm"_s});
}

TEST_F(HelpTorListFrmTest, OneClientIsListedTooAndEnterPicksIt) {
    whenShown([](HelpTorList_frm& shown) {
        // A single match is not returned directly: the list still opens with the header and one
        // row.
        ASSERT_EQ(shown.list().rows(), 2);
        // The list has the focus from the start and its first client is current, so Enter picks
        // without a click or an arrow key before it.
        EXPECT_EQ(QApplication::focusWidget(), &shown.list());
        QTest::keyClick(&shown.list(), Qt::Key_Return);
    });
    EXPECT_EQ(findByPhone(u"06"_s, QString(), QString()), 8);
    // After a pick the window is hidden but still loaded, so loading it again gives the instance
    // that holds the picked code.
    auto& picker = pickers::loadPicker<HelpTorList_frm>(fixture.app);
    EXPECT_TRUE(picker.isHidden());
    EXPECT_EQ(picker.receiveValue(), u"8"_s);
    EXPECT_EQ(picker.receiveValueSub(), QString());
}

TEST_F(HelpTorListFrmTest, EscEndsWithoutAClientAndUnloadsTheList) {
    whenShown([](HelpTorList_frm& shown) { QTest::keyClick(&shown.list(), Qt::Key_Escape); });
    EXPECT_EQ(findByPhone(u"03"_s, QString(), QString()), 0);
    // The window is removed by a deferred delete, which waits for the event loop. The test runs no
    // loop here, so it delivers the event itself before looking for the instance.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fixture.windows.sharedInstance(HelpTorList_frm::windowClassName()), nullptr);
    // Nothing matches: the list is not opened.
    EXPECT_EQ(findByPhone(u"09"_s, QString(), QString()), 0);
    // Still the one call from the Esc part above, which shows that the search for 09 returned 0
    // without a window.
    EXPECT_EQ(fixture.services.callsOf(CallKind::ExecModal).size(), 1u);
}

TEST_F(HelpTorListFrmTest, ClientWithoutPhonePartsShowsTheHyphensAlone) {
    auto& picker = pickers::loadPicker<HelpTorList_frm>(fixture.app);
    picker.init(u"SELECT Code, Namae, Tel0, Tel1, Tel2, Addr1, Addr2, Addr3 FROM Tor "
                u"WHERE Code = ?"_s,
                {9});
    // Code 9 is not in the table yet, so the query fills nothing but the header.
    EXPECT_EQ(picker.list().rows(), 1);
    fixture.db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (9, '無番')"_s);
    picker.init(u"SELECT Code, Namae, Tel0, Tel1, Tel2, Addr1, Addr2, Addr3 FROM Tor "
                u"WHERE Code = ?"_s,
                {9});
    // The same query run again picks up the new row, so init refills the list on each call.
    ASSERT_EQ(picker.list().rows(), 2);
    // Three null phone parts are still joined by their two hyphens, while three null address parts
    // join to an empty text.
    EXPECT_EQ(picker.list().textMatrix(1, 2), u"--"_s);
    EXPECT_EQ(picker.list().textMatrix(1, 3), QString());
}

TEST_F(HelpTorListFrmTest, CtrlShiftECopiesTheListAndLeavesTheLastRowCurrent) {
    whenShown([this](HelpTorList_frm& shown) {
        QTest::keyClick(&shown.list(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        // The header row is copied too; cells are parted by tabs and each row, the last included,
        // ends in CR LF.
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  u"ｺｰﾄﾞ\t名前\t電話\t住所\r\n"
                  u"7\t青木\t03-1234-5678\t東京都港区芝2\r\n"
                  u"3\t山田\t03-1234-5678\t東京都港区芝1\r\n"_s);
        const auto calls = fixture.services.calls();
        // The index size() - 2 below needs enough recorded calls, so the count is asserted before
        // it is used.
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[calls.size() - 2].kind, CallKind::ShowWait);
        EXPECT_EQ(calls.back().kind, CallKind::HideWait);
        // The copy leaves the last row current, so Enter picks client 3. Without the copy, Enter
        // would pick the first row, client 7.
        QTest::keyClick(&shown.list(), Qt::Key_Return);
    });
    EXPECT_EQ(findByPhone(u"03"_s, u"1234"_s, QString()), 3);
}

} // namespace
