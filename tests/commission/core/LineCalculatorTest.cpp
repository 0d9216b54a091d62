// The line calculator: withholding by category, the contract discount and
// its exact split, the grand total, the expense tax of a row and the row
// sums.
#include "commission/core/LineCalculator.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::commission;

namespace {

// Feeds fixed yen amounts to the calculator and compares them with results worked out by hand.
// CalcTotals takes the withholding from the fee and the category, then splits the gap between the
// contract amount and the line less withholding into a discount and its tax; splitDiscount is also
// tested alone. The row functions supply the expense and advance sums of a line. Fractions of a
// yen are cut toward zero, and the discount takes what its tax leaves over.
Currency yen(std::int64_t v) {
    return Currency::fromYen(v);
}

const Rate TenPercent = Rate::fromPercent(10);
const Rate EightPercent = Rate::fromPercent(8);

// The worked example: fee 100 000, its tax 10 000, advances 5 000,
// non-taxable expenses 2 000, contract amount 100 000.
LineAmounts workedExample() {
    return {yen(100000), yen(10000), yen(5000), {}, {}, yen(2000), yen(100000)};
}

// Adds the line up again from its separate parts, as a check on grandTotal. The discount is signed
// and therefore added, while the withholding is positive and subtracted: 117 000 − 6 173 − 617 −
// 10 210 = 100 000.
Currency storedSum(const LineAmounts& a, const LineTotals& t) {
    return lineTotal(a) + t.discount.discount + t.discount.tax - t.withholding;
}

} // namespace

TEST(LineCalculatorTest, WorkedExampleComesOutAtTheContractAmount) {
    const LineAmounts amounts = workedExample();
    const LineTotals totals = CalcTotals(amounts, 6, TenPercent);
    EXPECT_EQ(totals.withholding, yen(10210));
    // The line is 117 000, less 10 210 withheld 106 790, so 6 790 must go. The tax in it is 6 790
    // × 10 / 110 = 617.27, cut to 617, and the discount is the remaining 6 173.
    EXPECT_EQ(totals.discount, (DiscountSplit{yen(-6173), yen(-617)}));
    EXPECT_EQ(totals.grandTotal, yen(100000));
    EXPECT_EQ(storedSum(amounts, totals), yen(100000));

    LineAmounts withoutContract = amounts;
    // A contract amount of 0 means none was agreed, not a line to be discounted down to nothing.
    withoutContract.contract = {};
    const LineTotals plain = CalcTotals(withoutContract, 6, TenPercent);
    EXPECT_EQ(plain.grandTotal, yen(106790));
    EXPECT_EQ(plain.discount, DiscountSplit{});
}

TEST(LineCalculatorTest, DiscountSplitIsExactAndAddsUpToTheDifference) {
    struct Case {
        std::int64_t difference;
        Rate rate;
        std::int64_t discount;
        std::int64_t tax;
    };
    // 1 100 ÷ 1.1 is exactly 1 000: a double would give 999.99… and cut to 999.
    const Case cases[] = {
        {1100, TenPercent, 1000, 100},
        {-1100, TenPercent, -1000, -100},
        {-6790, TenPercent, -6173, -617},
        {1080, EightPercent, 1000, 80},
        {1, TenPercent, 1, 0},
        {0, TenPercent, 0, 0},
        {1000, Rate(), 1000, 0},
    };
    for (const Case& c : cases) {
        const DiscountSplit split = splitDiscount(yen(c.difference), c.rate);
        EXPECT_EQ(split, (DiscountSplit{yen(c.discount), yen(c.tax)})) << c.difference;
        // Holds for any rounding: the two parts must give back the difference to the yen, or the
        // line would miss its contract amount.
        EXPECT_EQ(split.discount + split.tax, yen(c.difference));
    }
}

TEST(LineCalculatorTest, ContractAmountAboveOrEqualToTheLine) {
    // Category 5 withholds nothing, so the line stays at 55 000 and the contract amount lies 5 000
    // above it. The discount then turns positive and works as a surcharge.
    LineAmounts amounts{yen(50000), yen(5000), {}, {}, {}, {}, yen(60000)};
    LineTotals above = CalcTotals(amounts, 5, TenPercent);
    EXPECT_GT(above.discount.discount, Currency());
    EXPECT_GT(above.discount.tax, Currency());
    EXPECT_EQ(above.grandTotal, yen(60000));
    EXPECT_EQ(storedSum(amounts, above), yen(60000));

    amounts.contract = yen(55000);
    const LineTotals equal = CalcTotals(amounts, 5, TenPercent);
    EXPECT_EQ(equal.discount, DiscountSplit{});
    EXPECT_EQ(equal.grandTotal, yen(55000));
}

TEST(LineCalculatorTest, WithholdingByCategory) {
    struct Case {
        std::int16_t category;
        std::int64_t fee;
        std::int64_t withholding;
    };
    // Withholding never goes below 0: the −500 and −510 of categories 4
    // and 8 under 10 000 yen are 0.
    const Case cases[] = {
        {6, 12345, 1260}, {2, 12345, 1234}, {4, 9995, 0},  {4, 5000, 0},
        {8, 5000, 0},     {5, 12345, 0},    {0, 12345, 0}, {12, 12345, 0},
    };
    for (const Case& c : cases) {
        const LineAmounts amounts{yen(c.fee), {}, {}, {}, {}, {}, {}};
        const LineTotals totals = CalcTotals(amounts, c.category, TenPercent);
        // Fractions are cut, not rounded: 12 345 at 10.21 % is 1 260.42 and gives 1 260, and
        // category 2 gives 1 234 from 1 234.5.
        EXPECT_EQ(totals.withholding, yen(c.withholding)) << c.category << " " << c.fee;
        EXPECT_EQ(totals.grandTotal, yen(c.fee - c.withholding));
    }
}

TEST(LineCalculatorTest, ExpenseRowTaxOnlyForClassOne) {
    struct Case {
        std::int64_t amount;
        std::int16_t zeiFlag;
        std::int64_t tax;
    };
    // 999 at 8 % is 79.92 and gives 79. The negative rows mirror this with −79, where rounding
    // down would give −80.
    const Case cases[] = {
        {999, 1, 79}, {-999, 1, -79}, {999, 2, 0}, {999, 0, 0}, {1999, 1, 159}, {-1999, 1, -159},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expenseRowTax(yen(c.amount), c.zeiFlag, EightPercent), yen(c.tax))
            << c.amount << " class " << c.zeiFlag;
}

TEST(LineCalculatorTest, RowSumsTakeTheTaxableRowsOwnTaxes) {
    // Two taxable rows of 999 at 8 %: 79 each, 158 on the line (the sum
    // taken on 1 998 would give 159, which no invoice prints).
    const std::vector<ExpenseRowValues> rows{
        {yen(999), 1, yen(79)},
        {yen(999), 1, yen(79)},
        {yen(8000), 2, {}},
        {yen(300), 0, {}}, // no class: not taxable
    };
    // The class 0 row joins the class 2 row in the non-taxable sum, 8 000 + 300 = 8 300.
    EXPECT_EQ(SumKeihi(rows), (ExpenseSums{yen(1998), yen(158), yen(8300)}));
    EXPECT_EQ(SumKeihi({}), ExpenseSums{});
    EXPECT_EQ(SumTatekae({yen(3000), yen(2500), yen(-500)}), yen(5000));
}
