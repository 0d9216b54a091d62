// The payment and billing sums: which dates, clients, cases, lines and
// deleted marks count, and the paid-to-date of a commission line, renewal
// commissions included.
#include "PaymentFixture.h"

#include "payments/core/CaseLinePayments.h"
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

// Commission 40 has lines 1 (100,000) and 2 (50,000). A payment recorded
// against a line counts for that line only; one recorded with no line (an
// older slip, DEda 0 or empty) counts for line 1; the payment list of a
// line shows exactly the slips its paid-to-date counts.
TEST_F(PaymentSumsTest, PaidToDateBelongsToItsCommissionLine) {
    addCommission(40, 1, 40, 7, u"2015-03-01"_s, 100000);
    addCommission(40, 2, 40, 7, u"2015-03-01"_s, 50000);
    const auto slip = [this](std::int32_t dno, std::int64_t gaku, std::int16_t deda,
                             std::int32_t torCode = 7, std::int16_t delF = 0) {
        addSlipLine({.dno = dno,
                     .eda = 1,
                     .torCode = torCode,
                     .hizuke = u"2015-04-%1"_s.arg(dno, 2, 10, QChar(u'0')),
                     .gaku = gaku,
                     .udno = 40,
                     .deda = deda,
                     .delF = delF});
    };
    slip(1, 100000, 1);
    slip(2, 20, 2);
    slip(3, 7, 0);
    slip(4, 4000, 2, 7, 1); // deleted
    slip(5, 50000, 2, 8);   // another client
    db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, UDno) "
                 u"VALUES (6, 1, 7, '2015-04-06', ?, '入金', 40)"_s,
                 {yen(10000)}); // DEda empty

    EXPECT_EQ(PaidToDate(db(), 40, 1), yen(100000 + 7 + 10000));
    EXPECT_EQ(PaidToDate(db(), 40, 2), yen(20));
    const auto listed = [this](std::int16_t deda) {
        QStringList slips;
        for (const QStringList& row : caseLinePaymentCells(db(), 40, deda, 7))
            slips << row[0];
        return slips;
    };
    EXPECT_EQ(listed(1), (QStringList{u"1"_s, u"3"_s, u"6"_s}));
    EXPECT_EQ(listed(2), QStringList{u"2"_s});
    EXPECT_TRUE(caseLinePaymentCells(db(), 40, 3, 7).empty());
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
