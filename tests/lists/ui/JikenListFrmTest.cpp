// The case ledger list: the line total, the counts typed in the list and
// the range boxes emptied when they hold no date.
#include "lists/ui/JikenList_frm.h"

#include "lists/core/CaseLedgerList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

// Tests add their lines first and then call show(), because the list reads the tables when 表示 is
// clicked. Client 3 exists from the start, as every line refers to it.
class JikenListFrmTest : public ::testing::Test {
protected:
    JikenListFrmTest() {
        db().execute(
            u"INSERT INTO Tor (Code, Namae, Addr1, Addr2) VALUES (3, '山田', '東京都', '港区')"_s);
        window.show();
        window.init();
    }

    db::Database& db() { return app.db(); }

    // Amounts are given in whole yen and stored in ten-thousandths, so "50000" goes into the table
    // as 500000000.
    void line(int dno, int deda, const QString& hizuke, const QString& amounts = u"0"_s) {
        db().execute(
            u"INSERT INTO Jutaku (Dno, DEda, TorCode, Hizuke, IraiGaku) VALUES (?, ?, 3, ?, ?)"_s,
            {dno, deda, hizuke, amounts.toLongLong() * 10000});
    }

    QString cell(int row, int col) const { return window.list().textMatrix(row, col); }
    // 表示, and the list read to its end.
    void show() {
        window.screen().show->click();
        // A click on 表示 may return before all rows are in. The rest arrives through the event
        // loop, so it is run until the list reports that it is done.
        while (window.filling())
            QApplication::processEvents();
    }

    // The text replaces whatever the editor held, and Return is what enters it. The editor must
    // already be open on a count cell.
    void typeCount(const QString& text) {
        ui::GridCellEditor& editor = window.countEditor();
        editor.setText(text);
        QTest::keyClick(&editor, Qt::Key_Return);
    }

    QStringList counts() { return fixtures::tableRows(db(), u"JutakuSuu"_s); }

    fixtures::AppOnFolder app;
    JikenList_frm window{app.app};
};

TEST_F(JikenListFrmTest, TheTotalIsTheContractAmountOrTheBilledSum) {
    line(1, 1, u"2015-04-01"_s, u"50000"_s);
    db().execute(
        u"INSERT INTO Jutaku (Dno, DEda, TorCode, Hizuke, IraiGaku, Hosyuu, Zei, Tatekae,"
        u" Keihi, KZei, NZKeihi, Nebiki, NebikiZei, Gensen) VALUES (2, 1, 3, '2015-04-02', 0,"
        u" 300000000, 24000000, 50000000, 10000000, 800000, 5000000, -10000000, -800000,"
        u" 30630000)"_s);
    show();
    // The first line has a contract amount, which is shown as it is, although it has no billed
    // amounts.
    EXPECT_EQ(cell(1, LedgerTotal), u"50,000"_s);
    // With a contract amount of 0 the billed parts are summed: 30,000 + 2,400 + 5,000 + 1,000 + 80
    // + 500 - 1,000 - 80 - 3,063 = 34,837. The withholding is taken off here.
    EXPECT_EQ(cell(2, LedgerTotal), u"34,837"_s);
    EXPECT_EQ(cell(1, LedgerClient), u"山田"_s);
    EXPECT_EQ(cell(1, LedgerAddress), u"東京都港区"_s);
    EXPECT_EQ(cell(1, LedgerPhone), u"--"_s);
}

TEST_F(JikenListFrmTest, AnEnteredCountIsStoredAndTheEditorMovesDown) {
    line(7, 1, u"2015-04-01"_s);
    line(7, 2, u"2015-04-02"_s);
    show();
    Q_EMIT window.list().cellClicked(1, LedgerCount);
    ASSERT_TRUE(window.countEditor().isVisible());
    typeCount(u"5"_s);
    EXPECT_EQ(counts(), QStringList{u"7|1|5"_s});
    EXPECT_EQ(cell(1, LedgerCount), u"5"_s);
    // The editor has moved on by itself, so the next count goes to the second line without another
    // click.
    EXPECT_EQ(window.countEditor().row(), 2);
    EXPECT_TRUE(window.countEditor().isVisible());

    // Enter on the last row stores and hides the editor.
    typeCount(u"3"_s);
    EXPECT_EQ(counts(), (QStringList{u"7|1|5"_s, u"7|2|3"_s}));
    EXPECT_FALSE(window.countEditor().isVisible());
}

TEST_F(JikenListFrmTest, AScrollNeitherStoresNorDropsTheTypedCount) {
    // More lines than 表示 reads before it returns.
    db().executeScript(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                       u" WHERE i < 2200) INSERT INTO Jutaku (Dno, DEda, TorCode, Hizuke, IraiGaku)"
                       u" SELECT i, 1, 3, '2015-04-01', 0 FROM n;"_s);
    // Read to its end first, or typed and scrolled while the rows still come.
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "list read whole" : "list still filling");
        if (whole)
            show();
        else
            window.screen().show->click();
        // This guards the set-up: if the 2200 lines were all read within the click, the second
        // round would no longer test a list that is still filling.
        EXPECT_EQ(window.filling(), !whole);
        Q_EMIT window.list().cellClicked(3, LedgerCount);
        ui::GridCellEditor& editor = window.countEditor();
        editor.setText(u"9"_s);
        // The scroll takes row 3 out of view while the editor stands on it with a text not yet
        // entered.
        window.list().verticalScrollBar()->setValue(window.list().verticalScrollBar()->maximum());
        while (window.filling())
            QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(editor.text(), u"9"_s);
        EXPECT_EQ(editor.row(), 3);
        // The editor has to follow its cell, so its place is compared with where row 3 lies after
        // the scroll and not where it was opened.
        EXPECT_EQ(editor.geometry(), window.list().cellRect(3, LedgerCount));
        EXPECT_TRUE(counts().isEmpty());
        // Closed without Return, so that nothing is entered and the second round starts without an
        // open editor.
        editor.hide();
    }
}

TEST_F(JikenListFrmTest, TypedCountsAreReadAsNumbersAndOutOfRangeOnesRefused) {
    line(8, 1, u"2015-04-01"_s);
    show();
    // Halves go to the even number, so 3.5 gives 4 and 2.5 gives 2. Characters that are no digits
    // drop out (1a2 gives 12) and an empty text gives 0. The order matters at the end: 40000 is
    // refused, so the 0 stored just before must remain.
    const std::pair<QString, QString> cases[] = {
        {u"3.5"_s, u"8|1|4"_s}, {u"2.5"_s, u"8|1|2"_s}, {u"1a2"_s, u"8|1|12"_s},
        {u"-1"_s, u"8|1|-1"_s}, {u""_s, u"8|1|0"_s},    {u"40000"_s, u"8|1|0"_s},
    };
    for (const auto& [typed, stored] : cases) {
        // There is only one line, so each Return closes the editor and the cell has to be clicked
        // again.
        Q_EMIT window.list().cellClicked(1, LedgerCount);
        typeCount(typed);
        EXPECT_EQ(counts(), QStringList{stored}) << typed.toStdString();
    }
    const auto alerts = app.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].texts,
              QStringList{u"枚数は -32768 から 32767 までの数で入力して下さい。"_s});
    show();
    EXPECT_EQ(cell(1, LedgerCount), QString()) << "a count of 0 shows empty";
}

TEST_F(JikenListFrmTest, ARangeSideThatIsNoDateIsEmptied) {
    line(1, 1, u"2015-03-01"_s);
    line(2, 1, u"2015-05-01"_s);
    const auto& e = window.screen().ebox;
    // The first three texts are the start, 2015/13/1, which is no date. The other three are the
    // end, 2015/4/30, and are valid.
    const QStringList typed{u"2015"_s, u"13"_s, u"1"_s, u"2015"_s, u"4"_s, u"30"_s};
    for (int i = 0; i < 6; ++i)
        e[FromYear + i]->setText(typed[i]);
    show();
    for (int i = FromYear; i <= FromDay; ++i)
        EXPECT_EQ(e[i]->text(), QString());
    EXPECT_EQ(e[ToMonth]->text(), u"4"_s);
    // One header row and one line remain. Without a start the line of March is included, while the
    // end that was kept still shuts out the one of 1 May.
    ASSERT_EQ(window.list().rows(), 2);
    EXPECT_EQ(cell(1, LedgerDno), u"1"_s);
}

TEST_F(JikenListFrmTest, ClicksOpenTheCommissionAndTheClient) {
    line(9, 1, u"2015-04-01"_s);
    show();
    // Three columns are clicked but only two windows open: the date opens nothing, and neither
    // does the header row clicked afterwards.
    for (int col : {LedgerDno, LedgerTorCode, LedgerDate})
        Q_EMIT window.list().cellClicked(1, col);
    Q_EMIT window.list().cellClicked(0, LedgerDno);
    using Call = fixtures::RecordingOpener::Call;
    EXPECT_EQ(app.opener.calls, (std::vector<Call>{{u"newJutaku_frm"_s, entries::EtcExec{3, 9}},
                                                   {u"Tor_frm"_s, entries::ExecClient{3}}}));
}

} // namespace
