// The date-window frame in a configuration of its own: a query that may
// refuse, lines without their intake, no totals row, a cycle through "×", the set button taking
// each row's date from a column of the row, and a save of one transaction per row that keeps the
// list and marks the rows it stored.
#include "deadlines/ui/DateWindow.h"

#include "deadlines/core/DateMarks.h"
#include "deadlines/core/DateRows.h"
#include "platform/db/DbError.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::deadlines;

namespace {

// The window's own columns follow the common ones, and their order has to match the headers in
// testDesign(). KeyColumn is the first of four key columns, so a row is KeyColumn + 4 cells wide,
// one for each of the sixteen headers.
enum TestColumn { DueColumn = CommonColumnCount, SetColumn, ResultColumn, KeyColumn };

DateWindowDesign testDesign() {
    DateWindowDesign d;
    d.screen = {u"期限"_s,    {15000, 9000}, false, true, u"更新日"_s, {u"未設定"_s, u"設定済"_s},
                {u"予定日"_s}};
    for (const QString& header :
         {u"ﾁｪｯｸ"_s, u"ｺｰﾄﾞ"_s, u"得意先名"_s, u"業務分類"_s, u"業務内容"_s, u"合計額"_s,
          u"請負額"_s, u"受託No"_s, u"受託日"_s, u"予定日"_s, u"更新日"_s, u"結果"_s, u"bunrui"_s,
          u"code"_s, u"kubun"_s, u"deda"_s})
        d.columns.push_back(
            {ui::GridColumn(800, ui::GridAlignment::Left, header), lists::ListSort::None});
    d.xColumn = SetColumn;
    // The set button takes its dates from here: a row due 2018/04/01 gets that date in SetColumn.
    d.markedDateColumn = DueColumn;
    return d;
}

class DueWindow : public DateWindow {
public:
    explicit DueWindow(AppContext& app) : DateWindow(app, testDesign()) {}

protected:
    lists::ListSource query() override {
        DateLineQuery query;
        // The test stores lines in Jutaku with no Uketuke row behind them; they are listed only
        // because the query does not go through the intake.
        query.throughIntake = false;
        return dateRowSource(db(), query, KeyColumn + 4, DateTotals::None,
                             [](const DateLine& line, lists::ListRows& rows) {
                                 lists::ListRow row(KeyColumn + 4);
                                 setCommonColumns(row, line, HizukeForm::Short);
                                 // The due date is three years after the line's own date, so
                                 // 2015-04-01 gives 2018-04-01.
                                 row.setDate(DueColumn, line.hizuke.addYears(3));
                                 // Save() reads DEda back from KeyColumn + 3, so the order in
                                 // which the keys are laid down here matters to its WHERE clause.
                                 setKeyColumns(row, KeyColumn, line);
                                 row.appendTo(rows);
                             });
    }

    // An empty text lets the query run; any other text is shown as an alert and the list stays as
    // it was. Boxes that form no date, such as 2015/2/30, give no start and are refused like empty
    // ones.
    QString queryRefusal() const override {
        return rangeOnScreen(0).start ? QString() : u"検索開始年月を入れて下さい。"_s;
    }

    void ownCellClicked(int row, int col) override {
        // The marks run in a circle: "○" to "×", "×" to empty, empty to "○". Starred::Any makes
        // each rule hold whatever the last argument of nextMark() says.
        static const std::vector<MarkRule> rules{{QString(), Starred::Any, ChosenMark},
                                                 {ChosenMark, Starred::Any, u"×"_s},
                                                 {u"×"_s, Starred::Any, QString()}};
        if (col != MarkColumn)
            return;
        if (const auto step = nextMark(rules, list().textMatrix(row, MarkColumn), false))
            list().setTextMatrix(row, MarkColumn, step->mark);
    }

    // One transaction per row; a failing row stops the save, the rows
    // before it stay stored and say so.
    void Save() override {
        for (int row = 1; row < list().rows(); ++row) {
            if (list().textMatrix(row, MarkColumn) != ChosenMark)
                continue;
            // A database error inside the step comes back as false instead of leaving Save(),
            // which is what lets the loop end there with the earlier rows already committed.
            const bool stored = runStep([&] {
                db::Transaction tx(db());
                db().execute(u"UPDATE Jutaku SET KosinHizuke = ? WHERE Dno = ? AND DEda = ?"_s,
                             {*cellDate(row, SetColumn), cellNumber(row, DnoColumn),
                              cellNumber(row, KeyColumn + 3)});
                tx.commit();
            });
            if (!stored)
                return;
            // Written only after the commit, so the result column never claims a row that was not
            // stored.
            list().setTextMatrix(row, ResultColumn, SetMark);
        }
    }

    void ExportList() override {}
    void PrintList() override {}
};

TEST(DateWindowFrameTest, AConfigurationOfItsOwnRunsOnTheFrame) {
    fixtures::AppOnFolder app;
    // No intake rows at all: this window lists lines without them.
    for (int dno : {1, 2, 3})
        app.db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke)"
                         u" VALUES (?, 1, 50, 1, 7, '2015-04-01')"_s,
                         {dno});
    DueWindow window(app.app);
    window.init();
    window.screen().show->click();
    EXPECT_EQ(app.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert).size(), 1u)
        << "no start: refused";
    // The first three boxes are the start's year, month and day; the end is left alone throughout.
    auto& due = window.screen().ranges[0];
    due[0]->setText(u"2015"_s);
    due[1]->setText(u"4"_s);
    due[2]->setText(u"1"_s);
    window.screen().show->click();
    ASSERT_EQ(window.list().rows(), 4) << "three lines and no totals row";
    due[1]->setText(u"2"_s);
    due[2]->setText(u"30"_s);
    window.screen().show->click();
    EXPECT_EQ(window.list().rows(), 4) << "a refused query keeps the list";

    // Rows arrive marked "○", so one click turns row 2 to "×". The set button then passes over it,
    // and rows 1 and 3 alone get a date.
    Q_EMIT window.list().cellClicked(2, MarkColumn);
    EXPECT_EQ(window.list().textMatrix(2, MarkColumn), u"×"_s);
    window.screen().setDate->click();
    EXPECT_EQ(window.list().textMatrix(1, SetColumn), u"2018/04/01"_s);
    EXPECT_EQ(window.list().textMatrix(2, SetColumn), QString());

    // Row 3 is the last one saved. Failing it shows that row 1, committed before, keeps its date,
    // and that the failed row gets neither a date nor a result mark.
    app.db().execute(u"CREATE TRIGGER failing BEFORE UPDATE ON Jutaku WHEN NEW.Dno = 3"
                     u" BEGIN SELECT RAISE(ABORT, 'injected'); END"_s);
    window.screen().save->click();
    EXPECT_EQ(app.db().scalar(u"SELECT KosinHizuke FROM Jutaku WHERE Dno = 1"_s).toText(),
              u"2018-04-01"_s);
    EXPECT_TRUE(app.db().scalar(u"SELECT KosinHizuke FROM Jutaku WHERE Dno = 3"_s).isNull());
    EXPECT_EQ(window.list().textMatrix(1, ResultColumn), u"設定済"_s);
    EXPECT_EQ(window.list().textMatrix(3, ResultColumn), QString());
    EXPECT_EQ(window.list().rows(), 4) << "the list is kept";
}

// A long list fills as it is read: the set button asked during the fill
// works on every line, and a clear stops the fill for good.
TEST(DateWindowFrameTest, TheSetButtonWaitsForTheWholeListAndAClearStopsIt) {
    fixtures::AppOnFolder app;
    // The recursive query makes 2500 lines, more than the window reads in its first go, so the
    // fill is still running when the click on the show button returns.
    app.db().executeScript(
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500)"
        u" INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke)"
        u" SELECT i, 1, 50, 1, 7, '2015-04-01' FROM n;"_s);
    DueWindow window(app.app);
    window.show();
    window.init();
    auto& due = window.screen().ranges[0];
    due[0]->setText(u"2015"_s);
    due[1]->setText(u"4"_s);
    due[2]->setText(u"1"_s);
    window.screen().show->click();
    ASSERT_TRUE(window.filling());
    EXPECT_LT(window.list().rows() - 1, 2500) << "the first rows only";

    // No events are run between this click and the checks, so the button itself has to read the
    // remaining rows before it sets the dates. Row 2500, the last, proves that none was left out.
    window.screen().setDate->click();
    EXPECT_FALSE(window.filling());
    ASSERT_EQ(window.list().rows() - 1, 2500);
    EXPECT_EQ(window.list().textMatrix(2500, SetColumn), u"2018/04/01"_s);

    window.screen().show->click();
    ASSERT_TRUE(window.filling());
    window.screen().clear->click();
    EXPECT_FALSE(window.filling());
    // Gives a fill that was still pending the chance to add rows; after the clear only the header
    // row may remain.
    for (int turn = 0; turn < 20; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(window.list().rows(), 1);
}

} // namespace
