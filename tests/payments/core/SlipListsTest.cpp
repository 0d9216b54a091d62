// The slip window's billing and payment lists: the carry-over row, order
// and ties, deleted lines still listed, the ranges the billing-and-payment
// list narrows them by, the cells as shown and the balance.
#include "PaymentFixture.h"

#include "payments/core/SlipLists.h"
#include "startup/core/DisplayFormat.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

class SlipListsTest : public ::testing::Test, public PaymentFixture {};

TEST_F(SlipListsTest, CarryOverComesFromTheLatestBalanceWhenNotZero) {
    // Day 31 stands for the end of the month and gives a real, zero-padded date. The other days
    // are just raised by one as text, without padding or a calendar check: 30 in February 2015
    // becomes 2015/2/31.
    EXPECT_EQ(carryOverDateText(2014, 3, 20), u"2014/3/21"_s);
    EXPECT_EQ(carryOverDateText(2016, 2, 31), u"2016/02/29"_s);
    EXPECT_EQ(carryOverDateText(2015, 2, 30), u"2015/2/31"_s);

    addZan(7, 2014, 3, 20, 5000);
    BillingList list = billingList(db(), 7);
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(billingCells(list.rows[0]), QStringList({u"繰越"_s, u"2014/3/21"_s, u"5,000"_s}));
    EXPECT_EQ(list.total, yen(5000));

    addZan(7, 2014, 6, 20, 0); // the latest says nothing is owed
    // The row of zero hides the older 5,000: the latest row decides, not the latest one with an
    // amount.
    EXPECT_TRUE(billingList(db(), 7).rows.empty());
    // Within a year-month range the latest row inside it counts.
    ListRange range;
    // Year and month are packed as year * 100 + month, so 201405 leaves out June and March becomes
    // the latest; the start of 201404 below then leaves out March as well.
    range.toYearMonth = 201405;
    EXPECT_EQ(billingList(db(), 7, range).total, yen(5000));
    range.fromYearMonth = 201404;
    EXPECT_TRUE(billingList(db(), 7, range).rows.empty());
}

TEST_F(SlipListsTest, BilledLinesInDateLineAndNumberOrder) {
    addZan(7, 2014, 12, 31, 1000);
    addCommission(1234, 1, 1234, 7, u"2015-03-01"_s, 100000, 8000);
    addCommission(30, 2, 30, 7, u"2015-02-01"_s, 1, 0, 1); // DelF set: still listed
    addCommission(20, 2, 20, 7, u"2015-02-01"_s, 2);
    addCommission(25, 1, 25, 7, u"2015-02-01"_s, 3);
    addCommission(26, 1, 26, 7, QString(), 999);       // not billed
    addCommission(27, 1, 27, 8, u"2015-02-01"_s, 999); // another client
    // Half a yen of advances: the cell rounds, the total stays exact.
    db().execute(u"UPDATE Jutaku SET Gensen = ?, Nebiki = ?, NebikiZei = ?, Tatekae = 5000 "
                 u"WHERE Dno = 1234"_s,
                 {yen(10210), yen(-5000), yen(-400)});

    const BillingList list = billingList(db(), 7);
    std::vector<std::int32_t> order;
    for (const BillingRow& row : list.rows)
        order.push_back(row.dno);
    EXPECT_EQ(order, (std::vector<std::int32_t>{0, 25, 20, 30, 1234}));
    // 100,000 + 8,000 - 10,210 - 5,000 - 400 + 0.5 = 92,390.5, shown as 92,391. Gensen is
    // subtracted; Nebiki and NebikiZei are stored negative and added.
    EXPECT_EQ(billingCells(list.rows[4]), QStringList({u"1,234"_s, u"2015/03/01"_s, u"92,391"_s}));
    EXPECT_EQ(list.rows[4].amount, Currency::fromRaw(923905000));
    // Raw values count ten-thousandths of a yen: 923,905,000 for the last row, 10,000,000 carried
    // over and 60,000 for the three small lines. Summing the rounded cells would give half a yen
    // more.
    EXPECT_EQ(list.total, Currency::fromRaw(933965000));
}

TEST_F(SlipListsTest, PaymentLinesInterleaveByLineWithinADate) {
    for (std::int32_t dno : {12, 11}) {
        for (std::int16_t eda : {1, 2})
            addSlipLine({.dno = dno,
                         .eda = eda,
                         .torCode = 7,
                         .hizuke = u"2015-03-01"_s,
                         .gaku = dno * 100 + eda,
                         .udno = dno + 40});
    }
    // Its number is below 11 and 12 but its date is later, so it comes last; though marked
    // deleted, its 7 yen count in the total.
    addSlipLine(
        {.dno = 10, .eda = 1, .torCode = 7, .hizuke = u"2015-03-02"_s, .gaku = 7, .delF = 1});
    addSlipLine({.dno = 9, .eda = 1, .torCode = 8, .hizuke = u"2015-03-01"_s, .gaku = 9});

    const PaymentList list = paymentList(db(), 7);
    std::vector<std::pair<std::int32_t, std::int16_t>> order;
    for (const PaymentRow& row : list.rows)
        order.emplace_back(row.dno, row.eda);
    EXPECT_EQ(order, (std::vector<std::pair<std::int32_t, std::int16_t>>{
                         {11, 1}, {12, 1}, {11, 2}, {12, 2}, {10, 1}}));
    EXPECT_EQ(list.total, yen(1101 + 1102 + 1201 + 1202 + 7));
    EXPECT_EQ(paymentCells(list.rows[0]),
              QStringList({u"11"_s, u"2015/03/01"_s, u"1,101"_s, u"51"_s}));
    // This line was added without a case number, and the cell shows 0 rather than staying empty.
    EXPECT_EQ(paymentCells(list.rows[4]).last(), u"0"_s);
}

TEST_F(SlipListsTest, RangesLimitDatesAndNumbers) {
    // Each amount fills its own decimal digit, so a total tells which lines were let in: 1101
    // lacks the 10 of March 9.
    addCommission(0, 1, 0, 7, u"2015-03-10"_s, 1);
    addCommission(1, 1, 1, 7, u"2015-03-09"_s, 10);
    addCommission(2, 1, 2, 7, u"2015-03-10"_s, 100);
    addCommission(3, 1, 3, 7, u"2015-03-21"_s, 1000);
    addSlipLine({.dno = 0, .eda = 1, .torCode = 7, .hizuke = u"2015-03-10"_s, .gaku = 1});
    addSlipLine({.dno = 5, .eda = 1, .torCode = 7, .hizuke = u"2015-03-20"_s, .gaku = 10});
    addSlipLine({.dno = 6, .eda = 1, .torCode = 7, .hizuke = u"2015-03-21"_s, .gaku = 100});

    struct Case {
        std::optional<QDate> from;
        std::optional<QDate> to;
        bool numberedOnly;
        std::int64_t billed;
        std::int64_t paid;
    };
    // Both ends are inclusive: the 10th passes a start of the 10th and the 20th an end of the
    // 20th. In the last case numberedOnly also drops the lines numbered 0, leaving 100 and 10.
    const Case cases[] = {
        {{}, {}, false, 1111, 111},
        {QDate(2015, 3, 10), {}, false, 1101, 111},
        {{}, QDate(2015, 3, 20), false, 111, 11},
        {QDate(2015, 3, 10), QDate(2015, 3, 20), true, 100, 10},
    };
    for (const Case& c : cases) {
        ListRange range;
        range.from = c.from;
        range.to = c.to;
        range.numberedOnly = c.numberedOnly;
        EXPECT_EQ(billingList(db(), 7, range).total, yen(c.billed)) << c.billed;
        EXPECT_EQ(paymentList(db(), 7, range).total, yen(c.paid)) << c.paid;
    }
}

TEST_F(SlipListsTest, BalancePutsTheShownSlipInPlaceOfTheStoredOne) {
    // Billed 100,000, paid 60,000 of which the slip holds 20,000, the slip
    // now shown as 30,000.
    const Currency balance = slipBalance(yen(100000), yen(60000), yen(20000), yen(30000));
    // 100,000 - (60,000 - 20,000 + 30,000): the stored 20,000 has to leave the paid sum, or the
    // slip would count twice.
    EXPECT_EQ(formatDisplay(balance, u"###,###,##0"), u"30,000"_s);
    EXPECT_EQ(slipBalance(yen(0), yen(0), yen(0), yen(0)), yen(0));
    // An overpayment comes out negative and is not held at 0: 1,000 - (500 - 500 + 1,500).
    EXPECT_EQ(slipBalance(yen(1000), yen(500), yen(500), yen(1500)), yen(-500));
}

} // namespace
