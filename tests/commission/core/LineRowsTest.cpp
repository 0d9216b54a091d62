// Single advance and expense rows: numbering, what is and is not written,
// the expense tax by the line's date, and a row put back where another
// row now stands.
#include "commission/core/LineRows.h"
#include "LineFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::commission;
using namespace kadrelo::commission::testing;

namespace {

class LineRowsTest : public ::testing::Test, public LineFixture {};

AdvanceRow advance(std::int32_t dno, std::int16_t deda, std::int16_t eda, const QString& text,
                   std::int64_t amount) {
    return {dno, deda, eda, 1, 1, 0, 2, text, yen(amount)};
}

ExpenseRow expense(std::int32_t dno, std::int16_t eda, std::int64_t amount, std::int16_t zeiFlag) {
    return {dno, 1, eda, 3, u"交通費"_s, yen(amount), zeiFlag, {}};
}

} // namespace

TEST_F(LineRowsTest, AdvanceRowsAreNumberedAndNeverTakeAZeiFlag) {
    addLine(u"Jutaku"_s, 20, 1, 20, 5);
    LineRows rows(session, LineKind::Commission);
    EXPECT_EQ(rows.saveAdvance(advance(20, 1, 0, u"証紙代"_s, 3000)), 1);
    // A commission's rows belong to line 1 whatever line the grid names.
    EXPECT_EQ(rows.saveAdvance(advance(20, 2, 0, u"   "_s, 100)), 0); // blank text: nothing
    EXPECT_EQ(rows.saveAdvance(advance(20, 2, 0, u"  登録免許税  "_s, 2500)), 2);
    EXPECT_EQ(rows.saveAdvance(advance(20, 1, 1, u"証紙代"_s, 3500)), 1); // changes row 1

    const std::vector<AdvanceRow> stored = rows.advances(20, 1);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].amount, yen(3500));
    EXPECT_EQ(stored[1].text, u"登録免許税"_s);
    EXPECT_EQ(stored[1].deda, 1);
    EXPECT_TRUE(value(u"SELECT ZeiFlag FROM JTatekae WHERE Dno = 20 AND Eda = 2"_s).isNull());

    rows.deleteAdvance(20, 1, 0); // never stored: nothing
    rows.deleteAdvance(20, 1, 1);
    EXPECT_EQ(count(u"JTatekae"_s, 20), 1);
}

TEST_F(LineRowsTest, ExpenseTaxComesFromTheRowAndTheLinesDate) {
    // Dated before the rate change: 8 %.
    addLine(u"Jutaku"_s, 20, 1, 20, 5, u"2019-09-30"_s);
    LineRows rows(session, LineKind::Commission);
    const std::int16_t first = rows.saveExpense(expense(20, 0, 999, 1));
    rows.saveExpense(expense(20, 0, 999, 1));
    rows.saveExpense(expense(20, 0, -999, 1));
    rows.saveExpense(expense(20, 0, 999, 2));
    rows.saveExpense(expense(20, 0, 999, 0));
    const std::vector<ExpenseRow> stored = rows.expenses(20, 1);
    std::vector<std::int64_t> taxes;
    for (const ExpenseRow& row : stored)
        taxes.push_back(row.tax.toYenExact());
    EXPECT_EQ(taxes, (std::vector<std::int64_t>{79, 79, -79, 0, 0}));

    // Rewriting a row recomputes its tax from its new amount.
    ExpenseRow changed = expense(20, first, 1999, 1);
    changed.tax = yen(12345); // never taken from the caller
    rows.saveExpense(changed);
    EXPECT_EQ(rows.expenses(20, 1).front().tax, yen(159));

    // A line with no valid date takes today's rate (10 %).
    addLine(u"Jutaku"_s, 21, 1, 21, 5);
    db().execute(u"UPDATE Jutaku SET Hizuke = NULL WHERE Dno = 21"_s);
    rows.saveExpense(expense(21, 0, 999, 1));
    EXPECT_EQ(rows.expenses(21, 1).front().tax, yen(99));
}

TEST_F(LineRowsTest, TwoTaxableRowsOfTheLineSumToTheirOwnTaxes) {
    addLine(u"Jutaku"_s, 20, 1, 20, 5, u"2019-09-30"_s);
    LineRows rows(session, LineKind::Commission);
    rows.saveExpense(expense(20, 0, 999, 1));
    rows.saveExpense(expense(20, 0, 999, 1));
    EXPECT_EQ(SumKeihi(expenseValues(rows.expenses(20, 1))).tax, yen(158));
}

TEST_F(LineRowsTest, RowPutBackWhereAnotherNowStandsTakesAFreshEda) {
    addLine(u"Mitumori"_s, 30, 1, 30, 5);
    LineRows rows(session, LineKind::Estimate);
    const std::int16_t marked = rows.saveAdvance(advance(30, 1, 0, u"証紙代"_s, 3000));
    rows.deleteAdvance(30, 1, marked);
    // Completed meanwhile, the new row takes the freed number.
    EXPECT_EQ(rows.saveAdvance(advance(30, 1, 0, u"手数料"_s, 700)), marked);

    EXPECT_EQ(rows.restoreAdvance(advance(30, 1, marked, u"証紙代"_s, 3000)), 2);
    const std::vector<AdvanceRow> stored = rows.advances(30, 1);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].text, u"手数料"_s);
    EXPECT_EQ(stored[1].text, u"証紙代"_s);

    // Under a free number the row goes back where it was.
    rows.deleteExpense(30, 1, 0);
    const std::int16_t eda = rows.saveExpense(expense(30, 0, 500, 2));
    rows.deleteExpense(30, 1, eda);
    EXPECT_EQ(rows.restoreExpense(expense(30, eda, 500, 2)), eda);
}

// Each write and each deletion stores the line's totals with its rows, so a
// line is never left with totals off its rows (a program ended between the
// row and the line's save would otherwise leave them so).
TEST_F(LineRowsTest, EveryWriteAndDeletionStoresTheLinesTotals) {
    const struct {
        LineKind kind;
        QString lineTable;
        std::int16_t deda;
    } kinds[] = {{LineKind::Commission, u"Jutaku"_s, 1}, {LineKind::Estimate, u"Mitumori"_s, 2}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.lineTable.toStdString());
        addLine(k.lineTable, 30, k.deda, 30, 5);
        LineRows rows(session, k.kind);
        const auto totals = [&] {
            return value(
                       u"SELECT Tatekae || '/' || Keihi || '/' || KZei || '/' || NZKeihi FROM "_s +
                           k.lineTable + u" WHERE Dno = 30 AND DEda = ?"_s,
                       {k.deda})
                .toText();
        };
        const std::int16_t first = rows.saveAdvance(advance(30, k.deda, 0, u"証紙代"_s, 3000));
        rows.saveAdvance(advance(30, k.deda, 0, u"登録免許税"_s, 1500));
        EXPECT_EQ(totals(), u"45000000/0/0/0"_s);
        const std::int16_t taxable =
            rows.saveExpense({30, k.deda, 0, 3, u"交通費"_s, yen(1000), 1, {}});
        rows.saveExpense({30, k.deda, 0, 3, u"謄本"_s, yen(450), 2, {}});
        EXPECT_EQ(totals(), u"45000000/10000000/1000000/4500000"_s);
        rows.deleteAdvance(30, k.deda, first);
        rows.deleteExpense(30, k.deda, taxable);
        EXPECT_EQ(totals(), u"15000000/0/0/4500000"_s);
    }
}
