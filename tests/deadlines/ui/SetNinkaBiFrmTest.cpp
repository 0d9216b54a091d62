// The approval-date window on a small office: the default list, the set
// button and the save, the mark cycle through a date already set and its
// question, the cell editor's moves, an invalid top date and a failing
// save that keep the list, and the clicks that open other windows.
#include "deadlines/ui/SetNinkaBi_frm.h"

#include "DateWindowFixture.h"

#include "deadlines/core/NinkaList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::deadlines;

namespace {

// The fixture's constructor stores the rows first and then calls window.init() once. The list is
// read at show(), so a test sees whatever the tables hold at that moment, including what an
// earlier save in the same test wrote.
class SetNinkaBiFrmTest : public fixtures::DateWindowFixture<SetNinkaBi_frm> {
protected:
    SetNinkaBiFrmTest() {
        db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (7, '七商事')"_s);
        db().execute(
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke) VALUES (1, 1, 7, '2015-03-01')"_s);
        // The four lines cover the states the list tells apart: 10 and 11 have an application date
        // and no approval date, one with a number and one without; 12 has no application date; 13
        // already has an approval date.
        line(10, u"2015-03-10"_s, {}, u"'N-10'"_s);
        line(11, u"2015-03-10"_s, {}, u"NULL"_s);
        line(12, {}, {}, u"NULL"_s);
        line(13, u"2015-03-10"_s, u"2030-06-01"_s, u"'N-13'"_s);
        window.init();
    }

    db::Database& db() { return app.db(); }

    // The ninkaNo argument goes into the SQL text as it stands, so a caller passes a quoted
    // literal such as 'N-10' or the bare word NULL. The dates are bound instead, an empty one as a
    // default db::Value. The fee of 10000000 is in ten-thousandths, that is 1,000 yen.
    void line(int dno, const QString& sinsei, const QString& ninka, const QString& ninkaNo) {
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Hosyuu,"
                     u" SinseiHizuke, NinkaHizuke, NinkaNo) VALUES (?, 1, 1, 1, 7, '2015-03-05',"
                     u" 10000000, ?, ?, "_s +
                         ninkaNo + u")"_s,
                     {dno, sinsei.isEmpty() ? db::Value() : db::Value(sinsei),
                      ninka.isEmpty() ? db::Value() : db::Value(ninka)});
    }

    // Date and number are joined by "|" so that one comparison checks both. "2015-04-01| " is a
    // date with a number of one space, while a plain "|" means that neither field has any text.
    QString stored(int dno) {
        db::Recordset rs =
            db().query(u"SELECT NinkaHizuke, NinkaNo FROM Jutaku WHERE Dno = ?"_s, {dno});
        return rs.field(0).toText() + u'|' + rs.field(1).toText();
    }

    // The search starts at row 1 because row 0 is the heading. The totals row has an empty number
    // and so cannot match; a line that is not listed gives -1.
    int rowOf(int dno) const {
        for (int row = 1; row < window.list().rows(); ++row) {
            if (window.list().textMatrix(row, DnoColumn) == QString::number(dno))
                return row;
        }
        return -1;
    }
};

TEST_F(SetNinkaBiFrmTest, TheSetDateIsSavedForEveryChosenLine) {
    show();
    EXPECT_EQ(column(DnoColumn), (QStringList{u"10"_s, u"11"_s, QString()}));
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, u"○"_s, u"合計"_s}));
    EXPECT_EQ(column(NinkaColumn), (QStringList{QString(), QString(), QString()}));

    setTop(u"2015"_s, u"4"_s, u"1"_s);
    window.screen().setDate->click();
    EXPECT_EQ(column(NinkaColumn), (QStringList{u"2015/04/01"_s, u"2015/04/01"_s, QString()}));
    save();
    EXPECT_EQ(stored(10), u"2015-04-01|N-10"_s);
    EXPECT_EQ(stored(11), u"2015-04-01| "_s);
    EXPECT_EQ(alerts(), QStringList{u"保存しました。"_s});
    EXPECT_FALSE(window.list().hasDataRows());
}

TEST_F(SetNinkaBiFrmTest, ASetLineIsChosenAgainThenCancelledAndListedAgain) {
    window.screen().check[1]->setChecked(true);
    show();
    const int row = rowOf(13);
    EXPECT_EQ(window.list().textMatrix(row, MarkColumn), u"設定済"_s);
    EXPECT_EQ(window.list().textMatrix(row, StarColumn), u"*"_s);

    // Leaving 設定済 asks a question first, and the answer has to be queued before the click. いいえ
    // leaves the mark alone; はい moves it to ○.
    app.services.queueYesNo(false);
    click(row, MarkColumn);
    EXPECT_EQ(window.list().textMatrix(row, MarkColumn), u"設定済"_s);
    app.services.queueYesNo(true);
    click(row, MarkColumn);
    EXPECT_EQ(window.list().textMatrix(row, MarkColumn), u"○"_s);
    // No answer is queued here, because going from ○ to 取消 asks nothing.
    click(row, MarkColumn);
    EXPECT_EQ(window.list().textMatrix(row, MarkColumn), u"取消"_s);
    click(row, StarColumn);
    EXPECT_EQ(window.list().textMatrix(row, MarkColumn), u"設定済"_s) << "the * cell sets it back";
    app.services.queueYesNo(true);
    click(row, MarkColumn);
    click(row, MarkColumn);
    save();
    // Saving a 取消 row empties the date and also replaces the number N-13 with a single space.
    EXPECT_EQ(stored(13), u"| "_s);

    window.screen().check[1]->setChecked(false);
    show();
    EXPECT_EQ(window.list().textMatrix(rowOf(13), MarkColumn), u"○"_s);
    // Three answers were queued and none is left over, so the question really came up each time it
    // was expected.
    EXPECT_EQ(app.services.unusedAnswers(), 0u);
}

TEST_F(SetNinkaBiFrmTest, AReChosenLineKeepsItsFullDateWhenSaved) {
    window.screen().check[1]->setChecked(true);
    show();
    const int row = rowOf(13);
    // The cell shows a two-digit year, so "30/06/01" alone does not tell 2030 from 1930. The save
    // has to get the century from somewhere other than this text, which is what the stored
    // 2030-06-01 proves below.
    EXPECT_EQ(window.list().textMatrix(row, NinkaColumn), u"30/06/01"_s);
    app.services.queueYesNo(true);
    click(row, MarkColumn);
    // Entering the unchanged date cell keeps the date it was listed with.
    click(row, NinkaColumn);
    QTest::keyClick(&window.cellEditor(), Qt::Key_Return);
    save();
    EXPECT_EQ(stored(13), u"2030-06-01|N-13"_s);
}

TEST_F(SetNinkaBiFrmTest, TheEditorTakesDateAndNumberAndUpDropsTheNumber) {
    show();
    ui::GridCellEditor& editor = window.cellEditor();
    click(1, NinkaColumn);
    editor.setText(u"2015/5/6"_s);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(window.list().col(), NinkaNoColumn) << "Enter in 認可日 goes on to 認可No";
    editor.setText(u"捨てる"_s);
    // Up leaves the number cell without taking the typed text: the cell still holds N-10 and the
    // editor is back on the date of the row.
    QTest::keyClick(&editor, Qt::Key_Up);
    EXPECT_EQ(window.list().textMatrix(1, NinkaNoColumn), u"N-10"_s);
    EXPECT_EQ(window.list().col(), NinkaColumn);
    // Enter on the date just typed moves to the number cell once more, this time to enter a number
    // that is kept.
    QTest::keyClick(&editor, Qt::Key_Return);
    editor.setText(u"A-5"_s);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(window.list().row(), 2) << "Enter in 認可No goes down a row";
    EXPECT_EQ(window.list().col(), NinkaColumn);
    // The last Enter left the editor on the date of row 2, so it is dismissed before the save.
    editor.dismiss();
    save();
    EXPECT_EQ(stored(10), u"2015-05-06|A-5"_s);
    EXPECT_EQ(stored(11), u"|"_s) << "a chosen row without a date is skipped";
}

// A "○" row whose 認可日 holds a text that is no date stops the save before
// anything is written, names its line and keeps what was typed; an empty
// date is still passed over.
TEST_F(SetNinkaBiFrmTest, AChosenRowWithADateThatIsNoDateStopsTheSave) {
    show();
    ui::GridCellEditor& editor = window.cellEditor();
    click(1, NinkaColumn);
    editor.setText(u"2015/5/6"_s);
    QTest::keyClick(&editor, Qt::Key_Return);
    click(2, NinkaColumn);
    // April has 30 days, so this text looks like a date but names no day.
    editor.setText(u"2015/4/31"_s);
    QTest::keyClick(&editor, Qt::Key_Return);
    editor.dismiss();
    save();
    EXPECT_EQ(alerts(), QStringList{u"受託No.11の認可日を正しく入れて下さい。"_s});
    EXPECT_EQ(stored(10), u"|N-10"_s);
    EXPECT_EQ(stored(11), u"|"_s);
    EXPECT_EQ(window.list().textMatrix(2, NinkaColumn), u"2015/4/31"_s);
    EXPECT_EQ(column(DnoColumn), (QStringList{u"10"_s, u"11"_s, QString()}));
}

TEST_F(SetNinkaBiFrmTest, AnInvalidTopDateOrAFailingSaveKeepsTheListAndItsMarks) {
    show();
    window.screen().setDate->click();
    // An unset row goes from ○ to empty without a question. The uneven marks this leaves show
    // below that a refused save does not reset them.
    click(2, MarkColumn);
    setTop(u"2015"_s, u"2"_s, u"30"_s);
    save();
    EXPECT_EQ(alerts(), QStringList{u"最上段の日付を正しく入れて下さい。"_s});
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, QString(), u"合計"_s}));
    EXPECT_EQ(stored(10), u"|N-10"_s);

    setTop(u"2024"_s, u"4"_s, u"1"_s);
    // SQLite runs this trigger before each update of Jutaku and aborts the statement, so the save
    // fails in the database although the top date is now valid.
    db().execute(u"CREATE TRIGGER failing BEFORE UPDATE ON Jutaku"
                 u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    // Drops the alert of the refused save, so that the check below looks at the second save alone.
    app.services.clearCalls();
    save();
    EXPECT_FALSE(alerts().contains(u"保存しました。"_s));
    EXPECT_TRUE(window.list().hasDataRows());
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, QString(), u"合計"_s}));
    EXPECT_EQ(stored(10), u"|N-10"_s);
}

TEST_F(SetNinkaBiFrmTest, MarkCommandsLeaveSetRowsAndTheTotalsRow) {
    window.screen().check[1]->setChecked(true);
    show();
    // Clearing empties the ○ rows only; 設定済 stays because that mark stands for a stored date, and
    // 合計 is the label of the totals row.
    window.screen().clearMarks->click();
    EXPECT_EQ(column(MarkColumn), (QStringList{QString(), QString(), u"設定済"_s, u"合計"_s}));
    window.screen().markAll->click();
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, u"○"_s, u"設定済"_s, u"合計"_s}));
}

TEST_F(SetNinkaBiFrmTest, ClicksOpenTheClientAndTheCommissionButNotFromTheTotalsRow) {
    show();
    click(1, TorCodeColumn);
    click(1, DnoColumn);
    click(3, TorCodeColumn);
    click(3, DnoColumn);
    click(3, MarkColumn);
    // The comparison is with the whole call list, so it also proves that the clicks on row 3, the
    // totals row, opened nothing.
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"Tor_frm"_s, entries::ExecClient{7}},
        {u"newJutaku_frm"_s, entries::EtcExec{7, 10}},
    };
    EXPECT_EQ(app.opener.calls, expected);
    EXPECT_EQ(window.list().textMatrix(3, MarkColumn), u"合計"_s);

    // Row 0 is the heading, and clicking it sorts by that column. Two clicks end in descending
    // order, 11 before 10.
    Q_EMIT window.list().cellClicked(0, DnoColumn);
    Q_EMIT window.list().cellClicked(0, DnoColumn);
    EXPECT_EQ(column(DnoColumn), (QStringList{u"11"_s, u"10"_s, QString()}))
        << "the totals row stays last";
}

TEST_F(SetNinkaBiFrmTest, PrintsItsRowsWithTheDateConditions) {
    addPrintTemplate(u"認可日一覧"_s);
    const auto& ranges = window.screen().ranges;
    ranges[0][0]->setText(u"2015"_s);
    ranges[0][1]->setText(u"3"_s);
    ranges[0][2]->setText(u"1"_s);
    ranges[1][3]->setText(u"2015"_s);
    ranges[1][4]->setText(u"6"_s);
    ranges[1][5]->setText(u"30"_s);
    show();
    printWithOk();
    ASSERT_EQ(app.output.documents.documents.size(), 1u);
    const QString page = QString::fromUtf8(app.output.documents.documents[0].pdf);
    EXPECT_TRUE(page.contains(u"A1 \"作成日:2024/04/01\""_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"L1 \"Page 1\""_s));
    // A range with one end filled in prints its ～ with the other side blank: the first has only a
    // start, the second only an end.
    EXPECT_TRUE(page.contains(u"A4 \" 受付日: 2015/3/1～   受託日:  ～ 2015/6/30 \""_s))
        << page.toStdString();
    EXPECT_TRUE(page.contains(u"A7 7\n"_s));
    EXPECT_TRUE(page.contains(u"H7 \"2015/03/05\""_s));
    // Data starts at sheet row 7, so two lines take rows 7 and 8 and the totals land on row 9.
    EXPECT_TRUE(page.contains(u"A9 \"合計\""_s))
        << "the two lines without an approval date, then the totals";
}

} // namespace
