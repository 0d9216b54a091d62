// The commission list on a few commission lines: what a row shows, the
// totals row of the shown amounts, and the one click that opens anything.
#include "lists/ui/JutakuList_frm.h"

#include "lists/core/CommissionList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

// The three lines are inserted with Dno 2, 3 and 1, so that a list in table order would differ
// from one in key order. One click on 表示 is enough here, with no waiting for further rows.
class JutakuListFrmTest : public ::testing::Test {
protected:
    JutakuListFrmTest() {
        app.db().executeScript(
            u"INSERT INTO Tor (Code, Namae) VALUES (3, '三');"
            // 37 900 yen before the withholding of 3 063.
            u"INSERT INTO Jutaku (Dno, DEda, TorCode, Hizuke, IraiGaku, Hosyuu, Zei, Tatekae,"
            u" Keihi, KZei, NZKeihi, Nebiki, NebikiZei, Gensen, SinseiHizuke, NinkaNo,"
            u" KosinHizuke) VALUES"
            u" (2, 1, 3, '2015-04-02', 500000000, 300000000, 24000000, 50000000, 10000000,"
            u" 800000, 5000000, -10000000, -800000, 30630000, '2015-04-03', ' N-1 ', NULL),"
            // Fractions of a yen: each shows as 1, the sum of the shown values is 2.
            u" (3, 1, 3, NULL, 6000, 6000, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, '2016-05-06'),"
            u" (1, 2, 3, '2015-05-01', 6000, 6000, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL);"_s);
        window.init();
    }

    void show() { window.screen().show->click(); }

    fixtures::AppOnFolder app;
    JutakuList_frm window{app.app};
};

TEST_F(JutakuListFrmTest, RowsInKeyOrderThenTheTotalsOfTheShownAmounts) {
    show();
    // The header, three commissions and the totals row.
    ASSERT_EQ(window.list().rows(), 5);
    // 6000 is 0.6 yen and shows as 1. Adding the shown values gives 37,900 + 1 + 1 = 37,902, where
    // adding the stored ones would give 37,901.2 and show 37,901. The permit number ' N-1 ' loses
    // its outer spaces, and the line with a KosinHizuke gets the mark 設定済 and a "*".
    const std::vector<QStringList> expected{
        {u"○"_s, u"3"_s, u"三"_s, u""_s, u""_s, u"1"_s, u"1"_s, u"1"_s, u"2015/05/01"_s, u""_s,
         u""_s, u""_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"2"_s},
        {u"○"_s, u"3"_s, u"三"_s, u""_s, u""_s, u"37,900"_s, u"50,000"_s, u"2"_s, u"2015/04/02"_s,
         u"15/04/03"_s, u""_s, u"N-1"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s},
        // A commission without its date shows an empty 受託日.
        {u"設定済"_s, u"3"_s, u"三"_s, u""_s, u""_s, u"1"_s, u"1"_s, u"3"_s, u""_s, u""_s, u""_s,
         u""_s, u"2016/05/06"_s, u"*"_s, u"0"_s, u"0"_s, u"0"_s, u"1"_s},
        {u"合計"_s, u""_s, u""_s, u""_s, u""_s, u"37,902"_s, u"50,002"_s, u""_s, u""_s, u""_s,
         u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s},
    };
    // Row 0 of the grid is the header, so the expected rows are shifted by one.
    for (int row = 1; row <= 4; ++row)
        for (int col = 0; col < CommissionColumnCount; ++col)
            EXPECT_EQ(window.list().textMatrix(row, col),
                      expected[static_cast<std::size_t>(row - 1)][col])
                << "row " << row << " column " << col;
    EXPECT_EQ(window.list().colWidthTwips(CommissionDEda), 400);
}

TEST_F(JutakuListFrmTest, NoLineNoTotalsRow) {
    // No line belongs to client 99. The list then holds just its header and does not add a totals
    // row of zeros.
    window.screen().ebox[CodeBox]->setText(u"99"_s);
    show();
    EXPECT_EQ(window.list().rows(), 1);
}

TEST_F(JutakuListFrmTest, OnlyACommissionNumberOpensItsCommission) {
    show();
    // Row 2 is commission 2, as the rows are in key order. The number is clicked last, so a window
    // opened by one of the other two columns would appear before it in the recorded calls.
    for (int col : {CommissionTorCode, CommissionDate, CommissionDno})
        Q_EMIT window.list().cellClicked(2, col);
    // The totals row has no commission number, so even a click in the number column must open
    // nothing, and the same goes for the header.
    Q_EMIT window.list().cellClicked(4, CommissionDno); // 合計
    Q_EMIT window.list().cellClicked(0, CommissionDno);
    using Call = fixtures::RecordingOpener::Call;
    // The single call carries the client, 3, and then the commission number, 2.
    EXPECT_EQ(app.opener.calls, (std::vector<Call>{{u"newJutaku_frm"_s, entries::EtcExec{3, 2}}}));
}

} // namespace
