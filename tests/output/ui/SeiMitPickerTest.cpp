// The print picker on commission 123 of client 15: line 1 billed on
// 2015/11/20 and printed, line 2 not yet. What it lists, the TempDno rows
// "印刷" leaves, the date check, cancel, the date editor's Enter and Up and
// the date boxes' keys.
#include "SeiMitAppFixture.h"

#include "output/ui/SeiMitPicker.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using kadrelo::fixtures::Client;
using kadrelo::fixtures::Number;
using kadrelo::output::HelpMitPrt_frm;
using kadrelo::output::HelpPrt_frm;
using kadrelo::output::SeiMitPicker;

namespace {

// Drives one picker window through its own accessors and signals and judges it by what it leaves
// behind: the grid's cells, the TempDno rows, the dialog result and the alerts kept by the
// scripted services. SetUp writes the commission lines first and loads the picker last, so the
// tests start with one billed and one open line. Tests that go through several cases call init
// again on the same picker and expect nothing of the previous case to remain. The estimate side is
// checked with a second picker built on the same application context.
class SeiMitPickerTest : public ::testing::Test, protected kadrelo::fixtures::SeiMitAppFixture {
protected:
    void SetUp() override {
        addLine(u"Jutaku"_s, 2);
        db().execute(u"UPDATE Jutaku SET SeikyuHizuke = '2015-11-20', SeiPrt = 1 WHERE DEda = 1"_s);
        // Has to follow both writes: the picker is a member, so it was built before SetUp ran and
        // gets its lines from here.
        picker.init(Client, Number);
    }

    // Sets the texts without key events, so what the boxes do on Enter is left out and the print
    // button meets the raw values, even 2015, 2, 30.
    void setBoxes(const QString& year, const QString& month, const QString& day) {
        picker.ebox(0).setText(year);
        picker.ebox(1).setText(month);
        picker.ebox(2).setText(day);
    }
    // Emits the grid's signal directly, so no shown window or mouse position is needed. Row 0 is
    // the header and data starts at row 1; column 0 holds the mark and column 5 the date.
    void click(int row, int col) { Q_EMIT picker.list().cellClicked(row, col); }
    // Takes the column count from the grid, so a column added or dropped makes the comparison in
    // the tests fail.
    QStringList line(int row) const {
        QStringList texts;
        for (int col = 0; col < picker.list().cols(); ++col)
            texts << picker.list().textMatrix(row, col);
        return texts;
    }
    // Every TempDno row as "Dno Eda Hizuke Patarn", in Dno and Eda order.
    QString tempDno() {
        // The inner SELECT fixes the order before the rows are joined. With no rows group_concat
        // gives NULL, which reads as an empty text, so the cases write an empty QString for "no
        // row".
        return value(u"SELECT group_concat(r, ';') FROM (SELECT Dno || ' ' || Eda || ' ' || "
                     u"Hizuke || ' ' || Patarn AS r FROM TempDno ORDER BY Dno, Eda)"_s)
            .toText();
    }
    // The editor opens with the cell's old text and keyClicks adds to what is there, so it is
    // cleared first. With an empty text only the closing key is sent, which stands for a date the
    // user wiped out.
    void typeInEditor(const QString& text, Qt::Key key) {
        picker.tbox().clear();
        QTest::keyClicks(&picker.tbox(), text);
        QTest::keyClick(&picker.tbox(), key);
    }

    // Uses `app` from the fixture base, which is complete before this member is built and outlives
    // it.
    SeiMitPicker picker{app, HelpPrt_frm()};
};

TEST_F(SeiMitPickerTest, ListsTheLinesMarkingOnlyThoseNotBilledNorPrinted) {
    EXPECT_EQ(picker.windowTitle(), u"印刷選択"_s);
    ASSERT_EQ(picker.list().rows(), 3);
    EXPECT_EQ(picker.list().textMatrix(0, 5), u"請求日"_s);
    EXPECT_EQ(line(1), (QStringList{{},
                                    u"123"_s,
                                    u"1"_s,
                                    u"建設業"_s,
                                    u"建設業許可申請新規"_s,
                                    u"2015/11/20"_s,
                                    u"印刷済"_s,
                                    u"20"_s}));
    EXPECT_EQ(
        line(2),
        (QStringList{
            u"○"_s, u"123"_s, u"2"_s, u"建設業"_s, u"建設業許可申請新規"_s, {}, {}, u"20"_s}));
    EXPECT_EQ(picker.ebox(0).text() + u'/' + picker.ebox(1).text() + u'/' + picker.ebox(2).text(),
              u"2024/4/1"_s);
    EXPECT_TRUE(picker.option1(0).isChecked());

    SeiMitPicker estimates(app, HelpMitPrt_frm());
    estimates.init(Client, Number);
    EXPECT_EQ(estimates.windowTitle(), u"印刷指定"_s);
    EXPECT_EQ(estimates.list().textMatrix(0, 5), u"見積日"_s);
    ASSERT_EQ(estimates.list().rows(), 2);
    EXPECT_EQ(estimates.list().textMatrix(1, 0), u"○"_s);
}

TEST_F(SeiMitPickerTest, PrintWritesOneRowPerMarkedLineWithItsDateAndPattern) {
    // `act` runs after the list is loaded and the boxes are set, just before the print button.
    // `rows` is the expected table in the format of tempDno().
    struct Case {
        const char* what;
        std::function<void(SeiMitPicker&)> act;
        QString rows;
    };
    const Case cases[] = {
        {"the unbilled line, pattern 2", [](SeiMitPicker& p) { p.option1(1).setChecked(true); },
         u"123 2 2015-12-21 2"_s},
        {"a billed line marked again keeps its own date",
         [](SeiMitPicker& p) { Q_EMIT p.list().cellClicked(1, 0); },
         u"123 1 2015-11-20 1;123 2 2015-12-21 1"_s},
        {"a line unmarked is left out", [](SeiMitPicker& p) { Q_EMIT p.list().cellClicked(2, 0); },
         QString()},
        {"an emptied line date takes the boxes' date",
         [](SeiMitPicker& p) {
             // Marking comes first because an unmarked line writes no row, whatever its date cell
             // holds.
             Q_EMIT p.list().cellClicked(1, 0);
             p.list().setTextMatrix(1, 5, QString());
         },
         u"123 1 2015-12-21 1;123 2 2015-12-21 1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings back the marks, dates and pattern 1 that the previous case changed: the second
        // case expects pattern 1 although the first one chose 2.
        picker.init(Client, Number);
        setBoxes(u"2015"_s, u"12"_s, u"21"_s);
        c.act(picker);
        picker.command().click();
        // Holds for the case with no marked line too: printing nothing still closes the picker as
        // accepted.
        EXPECT_EQ(picker.result(), QDialog::Accepted);
        EXPECT_EQ(tempDno(), c.rows);
    }
    // Checked once after the loop, since the recorded calls add up over all the cases.
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(SeiMitPickerTest, DateThatDoesNotExistShowsTheMessageAndWritesNothing) {
    // Each number is in range by itself; only the calendar rules out February 30.
    setBoxes(u"2015"_s, u"2"_s, u"30"_s);
    // -1 is neither Accepted nor Rejected, so finding it unchanged after the click shows that the
    // dialog did not finish.
    picker.setResult(-1);
    picker.command().click();
    EXPECT_EQ(alerts(), QStringList{u"請求日付を正しく入れて下さい。"_s});
    EXPECT_EQ(picker.result(), -1);
    EXPECT_EQ(value(u"SELECT count(*) FROM TempDno"_s).toLong(), 0);

    SeiMitPicker estimates(app, HelpMitPrt_frm());
    estimates.init(Client, Number);
    estimates.ebox(1).setText(u"13"_s);
    estimates.command().click();
    // The alert of the first picker is still in the record, so only the last one belongs to the
    // estimate.
    EXPECT_EQ(alerts().last(), u"見積日付を正しく入れて下さい。"_s);
}

// A date typed over a line and "印刷" clicked without Enter is the line's
// date; one that is not a date, typed or left in a marked line, stops the
// print with the date message.
TEST_F(SeiMitPickerTest, PrintTakesTheDateBeingTypedAndRefusesOneThatIsNoDate) {
    struct Case {
        const char* what;
        QString typed; // into line 2's date, no Enter
        QString line1; // line 1's date cell, marked; empty: line 1 not marked
        QString rows;  // TempDno after "印刷"; empty: refused
    };
    const Case cases[] = {
        {"a date typed", u"2015/12/25"_s, {}, u"123 2 2015-12-25 1"_s},
        {"a date typed, no Enter, over an old one", u"2016/1/5"_s, u"2015/11/20"_s,
         u"123 1 2015-11-20 1;123 2 2016-01-05 1"_s},
        {"nothing typed", QString(), {}, u"123 2 2015-12-21 1"_s},
        {"an impossible date typed", u"2015/2/30"_s, {}, {}},
        {"letters typed", u"来週"_s, {}, {}},
        {"a marked line holding letters", u"2015/12/25"_s, u"未定"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for each case, because a refused one expects exactly one alert.
        services.clearCalls();
        picker.init(Client, Number);
        // Shown so that the mouse click on the button below arrives as a user's would.
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        setBoxes(u"2015"_s, u"12"_s, u"21"_s);
        if (!c.line1.isEmpty()) {
            // The first click marks the billed line, and its date is then overwritten behind the
            // editor's back. For 2015/11/20 this is the date it already had.
            click(1, 0);
            picker.list().setTextMatrix(1, 5, c.line1);
        }
        click(2, 5);
        picker.tbox().setText(c.typed);
        picker.setResult(-1);
        // Sends press and release events, unlike the plain click() of the other tests, because the
        // date still open in the editor has to be picked up on the way.
        QTest::mouseClick(&picker.command(), Qt::LeftButton);
        EXPECT_EQ(tempDno(), c.rows);
        if (c.rows.isEmpty()) {
            EXPECT_EQ(alerts(), QStringList{u"請求日付を正しく入れて下さい。"_s});
            EXPECT_EQ(picker.result(), -1);
        } else {
            EXPECT_TRUE(alerts().isEmpty());
            EXPECT_EQ(picker.result(), QDialog::Accepted);
        }
    }
}

TEST_F(SeiMitPickerTest, CancelAndCloseBoxLeaveTempDnoEmptyAndKeepTheRemark) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "キャンセル");
        // A leftover row that belongs to no commission here, so an empty table at the end shows
        // that old rows are removed as well.
        db().execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke, Patarn) "
                     u"VALUES (9, 9, '2015-01-01', 1)"_s);
        picker.init(Client, Number);
        // On the second pass this also shows that the remark kept by the first one has been
        // emptied again.
        EXPECT_TRUE(picker.pBiko.isEmpty());
        picker.ebox(3).setText(u"至急お願いします"_s);
        picker.setResult(-1);
        if (closeBox) {
            // QDialog turns a close into a reject only while it is visible; hidden, the result
            // would stay at -1.
            picker.show();
            picker.close();
        } else {
            picker.command1().click();
        }
        EXPECT_EQ(picker.result(), QDialog::Rejected);
        EXPECT_EQ(tempDno(), QString());
        EXPECT_EQ(picker.pBiko, u"至急お願いします"_s);
    }
}

// The steps build on each other: each starts from the row and the cell texts that the one before
// left.
TEST_F(SeiMitPickerTest, DateEditorEnterMovesDownOnlyAfterADateOrNothing) {
    click(1, 5);
    // The window itself is never shown here, so this asks whether the editor would be visible if
    // it were.
    ASSERT_TRUE(picker.tbox().isVisibleTo(&picker));
    EXPECT_EQ(picker.tbox().text(), u"2015/11/20"_s);

    typeInEditor(u"soon"_s, Qt::Key_Return);
    // A text that is no date is still written to the cell; only the move to the next row is held
    // back.
    EXPECT_EQ(picker.list().textMatrix(1, 5), u"soon"_s);
    EXPECT_EQ(picker.tbox().row(), 1);

    typeInEditor(QString(), Qt::Key_Return);
    EXPECT_EQ(picker.list().textMatrix(1, 5), QString());
    EXPECT_EQ(picker.tbox().row(), 2);

    // The last row: a date is written and the editor stays.
    typeInEditor(u"2015/12/5"_s, Qt::Key_Return);
    EXPECT_EQ(picker.list().textMatrix(2, 5), u"2015/12/5"_s);
    EXPECT_EQ(picker.tbox().row(), 2);

    // Up drops what was typed; on the first line it does nothing.
    typeInEditor(u"2016/1/1"_s, Qt::Key_Up);
    EXPECT_EQ(picker.list().textMatrix(2, 5), u"2015/12/5"_s);
    EXPECT_EQ(picker.tbox().row(), 1);
    typeInEditor(u"x"_s, Qt::Key_Up);
    EXPECT_EQ(picker.tbox().row(), 1);
    // Still empty from the earlier step, so the "x" was dropped.
    EXPECT_EQ(picker.list().textMatrix(1, 5), QString());

    // Clicks elsewhere than the mark and the date do nothing.
    click(2, 3);
    click(0, 0);
    EXPECT_EQ(picker.list().textMatrix(2, 3), u"建設業"_s);
    EXPECT_EQ(picker.list().textMatrix(0, 0), u"印刷"_s);
}

TEST_F(SeiMitPickerTest, DateBoxesKeepTheFocusOnAWrongValueAndRemarkEnterFollowsTheTabOrder) {
    for (const bool estimate : {false, true}) {
        SCOPED_TRACE(estimate ? "estimate" : "invoice");
        SeiMitPicker window(app, estimate ? HelpMitPrt_frm() : HelpPrt_frm());
        window.init(Client, Number);
        window.show();
        window.activateWindow();
        // QApplication reports a focus widget only while one of its windows is active, so the
        // focus checks below would fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        window.ebox(1).setFocus();
        window.ebox(1).setText(u"13"_s);
        // Takes any selection away first, so the selected "13" found after Enter can only come
        // from the box refusing the value.
        window.ebox(1).deselect();
        QTest::keyClick(&window.ebox(1), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &window.ebox(1));
        EXPECT_EQ(window.ebox(1).selectedText(), u"13"_s);

        window.ebox(1).setText(u"12"_s);
        QTest::keyClick(&window.ebox(1), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &window.ebox(2));

        window.ebox(3).setFocus();
        QTest::keyClick(&window.ebox(3), Qt::Key_Return);
        // From the remark, Enter wraps round to the year box on the invoice form and goes to the
        // cancel button on the estimate form. The casts give both branches one pointer type.
        QWidget* const expected = estimate ? static_cast<QWidget*>(&window.command1())
                                           : static_cast<QWidget*>(&window.ebox(0));
        EXPECT_EQ(QApplication::focusWidget(), expected);
        window.close();
    }
}

} // namespace
