// The payment and billing sums: which dates, clients, cases and deleted
// marks count, and the paid-to-date of a commission line, renewal
// commissions included.
#include "PaymentFixture.h"

#include "payments/core/LineAmounts.h"
#include "payments/core/PaymentSums.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

class PaymentSumsTest : public ::testing::Test, public PaymentFixture {};

const QDate Start(2015, 2, 21);
const QDate Closing(2015, 3, 20);

TEST_F(PaymentSumsTest, PaymentSumsCountTheirDatesAndSkipDeletedLines) {
    addSlipLine({.dno = 1, .eda = 1, .torCode = 7, .hizuke = u"2015-02-20"_s, .gaku = 1});
    addSlipLine({.dno = 2, .eda = 1, .torCode = 7, .hizuke = u"2015-02-21"_s, .gaku = 10});
    addSlipLine({.dno = 3, .eda = 1, .torCode = 7, .hizuke = u"2015-03-20"_s, .gaku = 100});
    addSlipLine({.dno = 4, .eda = 1, .torCode = 7, .hizuke = u"2015-03-21"_s, .gaku = 1000});
    addSlipLine(
        {.dno = 5, .eda = 1, .torCode = 7, .hizuke = u"2015-02-21"_s, .gaku = 20000, .delF = 1});
    addSlipLine({.dno = 6, .eda = 1, .torCode = 8, .hizuke = u"2015-02-21"_s, .gaku = 50000});

    EXPECT_EQ(ZanSumPeriod(db(), 7, Start, Closing), yen(110));
    EXPECT_EQ(ZanSumUntil(db(), 7, Start, 20), yen(1));
    EXPECT_EQ(ZanSumUntil(db(), 7, Start, 0), yen(1)); // the closing day plays no part
    EXPECT_EQ(ZanSumUntil(db(), 7, Closing.addDays(1), 20), yen(111));
    EXPECT_EQ(ZanSumPeriod(db(), 9, Start, Closing), yen(0));
    EXPECT_EQ(ZanSumUntil(db(), 9, Start, 20), yen(0));
}

TEST_F(PaymentSumsTest, CaseSumTakesEveryLineOfTheCaseNumber) {
    addSlipLine({.dno = 1,
                 .eda = 1,
                 .torCode = 7,
                 .hizuke = u"2015-01-05"_s,
                 .gaku = 300,
                 .udno = 40,
                 .deda = 1});
    addSlipLine({.dno = 2,
                 .eda = 1,
                 .torCode = 7,
                 .hizuke = u"2016-01-05"_s,
                 .gaku = 20,
                 .udno = 40,
                 .deda = 2});
    addSlipLine({.dno = 3,
                 .eda = 1,
                 .torCode = 7,
                 .hizuke = u"2015-01-05"_s,
                 .gaku = 4000,
                 .udno = 40,
                 .delF = 1});
    addSlipLine(
        {.dno = 4, .eda = 1, .torCode = 8, .hizuke = u"2015-01-05"_s, .gaku = 50000, .udno = 40});
    addSlipLine(
        {.dno = 5, .eda = 1, .torCode = 7, .hizuke = u"2015-01-05"_s, .gaku = 600000, .udno = 41});
    for (std::int16_t line : {1, 2, 3})
        EXPECT_EQ(ZanSumUke(db(), 40, line, 7), yen(320)) << line;
    EXPECT_EQ(ZanSumUke(db(), 42, 1, 7), yen(0));
}

TEST_F(PaymentSumsTest, BilledSumsSplitTaxAndStopBeforeTheDate) {
    // Fee 1000 + tax 80 + advances 300 + expenses 200 + their tax 16 +
    // non-taxable 50, discount -100 with -8 tax, withholding 102.
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, TorCode, SeikyuHizuke, Hosyuu, Zei, Tatekae, "
                 u"Keihi, KZei, NZKeihi, Nebiki, NebikiZei, Gensen, DelF) VALUES "
                 u"(1, 1, 7, '2015-03-19', 10000000, 800000, 3000000, 2000000, 160000, 500000, "
                 u"-1000000, -80000, 1020000, 1)"_s);
    addCommission(2, 1, 2, 7, u"2015-03-20"_s, 5000, 400); // billed on the date: out
    addCommission(3, 1, 3, 7, QString(), 7000, 560);       // not billed
    addCommission(4, 1, 4, 8, u"2015-01-01"_s, 9000, 720); // another client

    const BilledSums sums = SeiSumUntil(db(), 7, Closing);
    EXPECT_EQ(sums.withoutTax, yen(1000 + 300 + 200 + 50 - 100 - 102));
    EXPECT_EQ(sums.tax, yen(80 + 16 - 8));
    EXPECT_EQ(sums.total(), yen(1436));
    EXPECT_EQ(SeiSumUntil(db(), 7, Closing.addDays(1)).total(), yen(1436 + 5400));
    EXPECT_EQ(SeiSumUntil(db(), 9, Closing), BilledSums{});
}

TEST_F(PaymentSumsTest, PaidToDateCountsTheIntakeAndARenewalsOwnNumber) {
    // Commission 60 bears its intake's number; renewal commission 118 was
    // made for intake 121 under the next free commission number.
    addCommission(60, 1, 60, 7, u"2015-03-01"_s, 100000);
    addCommission(118, 1, 121, 7, u"2015-03-01"_s, 50000);
    addCommission(119, 1, 119, 8, u"2015-03-01"_s, 50000);
    addSlipLine({.dno = 1,
                 .eda = 1,
                 .torCode = 7,
                 .hizuke = u"2015-03-02"_s,
                 .gaku = 30000,
                 .naiyo = u"許可 新規　着手金"_s,
                 .udno = 60});
    addSlipLine(
        {.dno = 2, .eda = 1, .torCode = 7, .hizuke = u"2015-04-02"_s, .gaku = 40000, .udno = 60});
    addSlipLine({.dno = 3,
                 .eda = 1,
                 .torCode = 7,
                 .hizuke = u"2015-04-02"_s,
                 .gaku = 5000,
                 .udno = 60,
                 .delF = 1});
    addSlipLine({.dno = 4,
                 .eda = 1,
                 .torCode = 7,
                 .hizuke = u"2015-03-02"_s,
                 .gaku = 10000,
                 .naiyo = u"許可 更新　着手金"_s,
                 .udno = 121});
    addSlipLine(
        {.dno = 5, .eda = 1, .torCode = 7, .hizuke = u"2015-04-02"_s, .gaku = 20000, .udno = 118});
    addSlipLine(
        {.dno = 6, .eda = 1, .torCode = 8, .hizuke = u"2015-04-02"_s, .gaku = 999, .udno = 118});

    EXPECT_EQ(PaidToDate(db(), 60, 1), ZanSumUke(db(), 60, 1, 7));
    EXPECT_EQ(PaidToDate(db(), 60, 1), yen(70000));
    EXPECT_EQ(PaidToDate(db(), 118, 1), yen(30000));
    EXPECT_EQ(PaidToDate(db(), 119, 1), yen(0));
    EXPECT_EQ(PaidToDate(db(), 500, 1), yen(0));

    // A list reads both amounts of every line in one query.
    db::Recordset rs = db().query(
        u"SELECT j.Dno, %1, %2 FROM Jutaku AS j WHERE j.TorCode = 7 "
        u"ORDER BY j.Dno"_s.arg(billedAmountExpression(u"j"), paidToDateExpression(u"j")));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field(1).toCurrency(), yen(100000));
    EXPECT_EQ(rs.field(2).toCurrency(), yen(70000));
    rs.moveNext();
    EXPECT_EQ(rs.field(0).toLong(), 118);
    EXPECT_EQ(rs.field(2).toCurrency(), yen(30000));
}

} // namespace
