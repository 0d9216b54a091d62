// An estimate line deleted through its mark is held whole by the caller
// and comes back identical, with every field and row.
#include "commission/core/LineHolding.h"
#include "LineFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;
using namespace kadrelo::commission::testing;

namespace {

// Deletes a stored estimate through LineHolding, keeps the returned HeldLine and tries to put it
// back, while other rows may have been written in between. The held value is the only copy after
// the delete: the tables are empty until restoreLine writes them again. The estimate's key must
// still be free for that, whereas an advance row whose Eda was taken moves to another number,
// reported in advanceMoves.
class LineHoldingTest : public ::testing::Test, public LineFixture {
protected:
    // Estimate 30 linked to commission 30, with its withholding, discount,
    // print date, two advance rows and one expense row.
    void addFullEstimate() {
        addLine(u"Mitumori"_s, 30, 1, 30, 5);
        // These are columns addLine leaves at 0 or unset. Filled with real values, they would show
        // a restore that forgot one of them.
        db().execute(u"UPDATE Mitumori SET JDno = 30, JEda = 1, Gensen = ?, Nebiki = ?, "
                     u"NebikiZei = ?, IraiGaku = ?, MitPrt = 1, "
                     u"MitumoriHizuke = '2024-04-12' WHERE Dno = 30"_s,
                     {yen(10210), yen(-6173), yen(-617), yen(100000)});
        addAdvance(u"MTatekae"_s, 30, 1, 1, 3000);
        addAdvance(u"MTatekae"_s, 30, 1, 2, 2000, u"登録免許税"_s);
        addExpense(u"MKeihi"_s, 30, 1, 1, 999, 1, 99);
    }

    // Turns all columns of the three tables into one text, so a column added later is compared
    // without a change here. Empty tables give an empty text.
    QString snapshot() {
        QString text;
        for (const QString& table : {u"Mitumori"_s, u"MTatekae"_s, u"MKeihi"_s}) {
            // Sorted by the first three columns, because rows put back may otherwise be read in
            // another order than before.
            for (db::Recordset rs =
                     db().query(u"SELECT * FROM "_s + table + u" ORDER BY 1, 2, 3"_s);
                 !rs.eof(); rs.moveNext()) {
                text += table + u':';
                for (int i = 0; i < rs.columns().size(); ++i)
                    text += rs.field(i).toText() + u'|';
                text += u'\n';
            }
        }
        return text;
    }
};

} // namespace

TEST_F(LineHoldingTest, DeletedLineComesBackIdentical) {
    addFullEstimate();
    const QString before = snapshot();
    LineHolding holding(db());

    const std::optional<HeldLine> held = holding.deleteLine(30, 1);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->advances.size(), 2u);
    EXPECT_EQ(held->expenses.size(), 1u);
    // The advance and expense rows must go with the line, not stay behind without it.
    EXPECT_EQ(snapshot(), QString());

    const RestoreOutcome outcome = holding.restoreLine(*held);
    EXPECT_TRUE(outcome.restored);
    EXPECT_TRUE(outcome.advanceMoves.empty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LineHoldingTest, NothingIsPutBackOverALineThatExistsAgain) {
    addFullEstimate();
    LineHolding holding(db());
    const HeldLine held = *holding.deleteLine(30, 1);
    // The new line takes the same key 30/1 but has a withholding of 0, which tells it apart from
    // the held one with 10 210.
    addLine(u"Mitumori"_s, 30, 1, 30, 5);
    EXPECT_FALSE(holding.restoreLine(held).restored);
    // The refusal covers the rows too: held advances must not end up under the new line.
    EXPECT_EQ(count(u"MTatekae"_s, 30), 0);
    EXPECT_EQ(value(u"SELECT Gensen FROM Mitumori WHERE Dno = 30"_s).toCurrency(), Currency());
}

TEST_F(LineHoldingTest, RowWrittenMeanwhileKeepsItsEdaAndTheHeldOneMoves) {
    addFullEstimate();
    LineHolding holding(db());
    const HeldLine held = *holding.deleteLine(30, 1);
    addAdvance(u"MTatekae"_s, 30, 1, 2, 700, u"手数料"_s);

    const RestoreOutcome outcome = holding.restoreLine(held);
    // Held row 1 finds its number free and is not listed. Row 2 meets the new 手数料 row and moves to
    // 3, the next number free after both.
    EXPECT_EQ(outcome.advanceMoves, (std::vector<EdaMove>{{2, 3}}));
    EXPECT_EQ(value(u"SELECT Namae FROM MTatekae WHERE Dno = 30 AND Eda = 2"_s).toText(),
              u"手数料"_s);
    EXPECT_EQ(value(u"SELECT Namae FROM MTatekae WHERE Dno = 30 AND Eda = 3"_s).toText(),
              u"登録免許税"_s);
}

TEST_F(LineHoldingTest, QuestionFollowsThePrintMark) {
    addFullEstimate();
    // addLine does not set MitPrt, so estimate 31 counts as not printed and gets the plain
    // question.
    addLine(u"Mitumori"_s, 31, 1, 31, 5);
    LineHolding holding(db());
    EXPECT_EQ(holding.checkDeleteLine(30, 1).text, u"見積書が印刷されていますが削除しますか。"_s);
    EXPECT_EQ(holding.checkDeleteLine(31, 1).text, u"削除しますか。"_s);
    const LineDeleteCheck missing = holding.checkDeleteLine(32, 1);
    EXPECT_EQ(missing.status, LineDeleteCheck::Status::Missing);
    EXPECT_EQ(missing.text, u"指定された見積データがありません。"_s);
    // Deleting a missing line returns an empty optional, so callers must test it before using the
    // held line.
    EXPECT_FALSE(holding.deleteLine(32, 1));
}
