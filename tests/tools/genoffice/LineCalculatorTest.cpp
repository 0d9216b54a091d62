// The money of generated lines against the worked figures of the commission
// window: withholding, the discount that brings a line to its contract
// amount, and the row taxes.
#include "genoffice/LineCalculator.h"

#include "commission/core/LineCalculator.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::genoffice;

namespace {

Currency yen(std::int64_t amount) {
    return Currency::fromYen(amount);
}

constexpr Rate Ten = Rate::fromPercent(10);
constexpr Rate Eight = Rate::fromPercent(8);
// Withholding codes passed to calculateLine. With this one a fee of 100 000 has 10 210 withheld,
// which is 10.21 %; with the next, nothing is withheld.
constexpr std::int16_t FeeTimes1021 = 6;
constexpr std::int16_t NoWithholding = 5;

// Fee 100 000, tax 10 000, one advance of 5 000, one non-taxable expense
// of 2 000.
CaseLine workedLine(Currency contract) {
    CaseLine line;
    line.amounts.hosyuu = yen(100000);
    line.amounts.zei = yen(10000);
    line.amounts.iraiGaku = contract;
    line.advances = {{1, {}, 1, {}, yen(5000)}};
    line.expenses = {{1, 4, {}, yen(2000), yen(0), 2}};
    return line;
}

// Before the discount the line bills 100 000 + 10 000 − 10 210 + 5 000 + 2 000 = 106 790, so 6 790
// must go. Divided by 1.1 and cut, that is 6 172 with a tax of 617, together 6 789; the missing
// yen goes to the discount, not its tax.
TEST(LineCalculatorTest, ContractAmountIsReachedExactlyThroughTheDiscount) {
    const LineAmounts a = calculateLine(workedLine(yen(100000)), FeeTimes1021, Ten);
    EXPECT_EQ(a.gensen, yen(10210));
    EXPECT_EQ(a.tatekae, yen(5000));
    EXPECT_EQ(a.nzKeihi, yen(2000));
    EXPECT_EQ(a.nebiki, yen(-6173)); // −6 172 from the division, −1 of rest
    EXPECT_EQ(a.nebikiZei, yen(-617));
    EXPECT_EQ(a.billedTotal(), yen(100000));
}

// A contract amount of zero means none was agreed, so the total stays at the plain sum instead of
// being brought down to zero.
TEST(LineCalculatorTest, WithoutContractThereIsNoDiscount) {
    const LineAmounts a = calculateLine(workedLine(Currency()), FeeTimes1021, Ten);
    EXPECT_EQ(a.nebiki, Currency());
    EXPECT_EQ(a.nebikiZei, Currency());
    EXPECT_EQ(a.billedTotal(), yen(106790));
}

TEST(LineCalculatorTest, DifferenceSplitsIntoDiscountAndItsTax) {
    // A contract 1 100 above the line at 10 %: 1 000 and its tax of 100.
    CaseLine line;
    line.amounts.hosyuu = yen(10000);
    line.amounts.zei = yen(1000);
    line.amounts.iraiGaku = yen(12100);
    const LineAmounts a = calculateLine(line, NoWithholding, Ten);
    EXPECT_EQ(a.nebiki, yen(1000));
    EXPECT_EQ(a.nebikiZei, yen(100));
}

TEST(LineCalculatorTest, ExpenseTaxIsTheSumOfTheTaxableRowsOwnTaxes) {
    CaseLine line;
    // Each row brings its own tax: 8 % of 999 is 79.92, cut to 79. The third row is of class 2, so
    // its tax is zero and its 500 lands in the non-taxable sum instead.
    line.expenses = {{1, 1, {}, yen(999), commission::expenseRowTax(yen(999), 1, Eight), 1},
                     {2, 1, {}, yen(999), commission::expenseRowTax(yen(999), 1, Eight), 1},
                     {3, 4, {}, yen(500), commission::expenseRowTax(yen(500), 2, Eight), 2}};
    const LineAmounts a = calculateLine(line, NoWithholding, Eight);
    EXPECT_EQ(a.keihi, yen(1998));
    EXPECT_EQ(a.kzei, yen(158)); // 79 + 79, not 1 998 × 8 % = 159
    EXPECT_EQ(a.nzKeihi, yen(500));
}

TEST(LineCalculatorTest, RowAndFeeTaxesAreCutTowardZero) {
    struct Case {
        std::int64_t amount;
        std::int16_t zeiFlag;
        std::int64_t tax;
    };
    // The negative row separates cutting from rounding down: −79.92 becomes −79, where rounding
    // down would give −80. Classes 2 and 0 carry no tax.
    for (const Case& c : {Case{999, 1, 79}, Case{-999, 1, -79}, Case{999, 2, 0}, Case{999, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " class " << c.zeiFlag);
        EXPECT_EQ(commission::expenseRowTax(yen(c.amount), c.zeiFlag, Eight), yen(c.tax));
    }
    // 8 % of 12 345 is 987.6, so rounding to the nearest yen would give 988.
    EXPECT_EQ(feeTax(yen(12345), Eight), yen(987));
}

} // namespace
