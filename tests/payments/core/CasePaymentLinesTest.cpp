// What the case payment window lists for a client: billed lines only, of
// that client, in billing order, with the names joined, the paid-to-date
// of the payment lists (the intake's retainer and a renewal commission's
// own payments included) and the unpaid-only choice.
#include "PaymentFixture.h"

#include "payments/core/CasePaymentLines.h"

#include <gtest/gtest.h>

using namespace kadrelo;
using namespace kadrelo::payments;
using namespace kadrelo::payments::testing;

namespace {

class CasePaymentLinesTest : public ::testing::Test, public PaymentFixture {
protected:
    CasePaymentLinesTest() {
        db().execute(u"INSERT INTO Bunrui (Code, Namae) VALUES (1, '建設業')"_s);
        db().execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae) VALUES (1, 1, 0, '許可')"_s);
        // 60: paid in full (retainer 2,000 on its intake and 10,000);
        // 61: overpaid by 3,000; 62: nothing paid, marked deleted;
        // 63: not billed; 64: another client's.
        addCommission(60, 1, 60, 7, u"2015-03-01"_s, 12000);
        addCommission(61, 1, 61, 7, u"2015-02-01"_s, 12000);
        addCommission(62, 2, 62, 7, u"2015-03-01"_s, 8000, 800, 1);
        addCommission(63, 1, 63, 7, QString(), 5000);
        addCommission(64, 1, 64, 8, u"2015-03-01"_s, 5000);
        addSlipLine({.dno = 1,
                     .eda = 1,
                     .torCode = 7,
                     .hizuke = u"2015-02-10"_s,
                     .gaku = 2000,
                     .naiyo = u"許可 新規　着手金"_s,
                     .udno = 60});
        addSlipLine({.dno = 2,
                     .eda = 1,
                     .torCode = 7,
                     .hizuke = u"2015-03-10"_s,
                     .gaku = 10000,
                     .udno = 60});
        addSlipLine({.dno = 3,
                     .eda = 1,
                     .torCode = 7,
                     .hizuke = u"2015-03-10"_s,
                     .gaku = 15000,
                     .udno = 61});
    }

    std::vector<QStringList> rows(bool unpaidOnly, std::int32_t client = 7) {
        std::vector<QStringList> cells;
        for (const CasePaymentLine& line : casePaymentLines(db(), client, unpaidOnly))
            cells.push_back(casePaymentCells(line));
        return cells;
    }
};

TEST_F(CasePaymentLinesTest, ListsTheBilledLinesOfTheClientWithTheirAmounts) {
    const std::vector<QStringList> expected{
        {u"15/02/01"_s, u"61"_s, u"1"_s, u"建設業"_s, u"許可 新規"_s, u"12,000"_s, u"15,000"_s,
         u"-3,000"_s, QString(), QString(), QString(), QString(), QString()},
        {u"15/03/01"_s, u"60"_s, u"1"_s, u"建設業"_s, u"許可 新規"_s, u"12,000"_s, u"12,000"_s,
         u"0"_s, QString(), QString(), QString(), QString(), QString()},
        {u"15/03/01"_s, u"62"_s, u"2"_s, u"建設業"_s, u"許可 新規"_s, u"8,800"_s, u"0"_s,
         u"8,800"_s, QString(), QString(), QString(), QString(), QString()},
    };
    EXPECT_EQ(rows(false), expected);

    // Unpaid only: the line paid in full is left out, the overpaid one stays.
    const std::vector<QStringList> unpaid{expected[0], expected[2]};
    EXPECT_EQ(rows(true), unpaid);

    EXPECT_TRUE(rows(false, 9).empty());
}

TEST_F(CasePaymentLinesTest, RenewalUnderTheOldNumberingCountsItsOwnPayments) {
    // Renewal commission 118 made for intake 121, as an older office holds
    // it; its retainer names the intake, a case payment the commission.
    addCommission(118, 1, 121, 9, u"2016-03-01"_s, 50000);
    addSlipLine({.dno = 10,
                 .eda = 1,
                 .torCode = 9,
                 .hizuke = u"2016-02-01"_s,
                 .gaku = 10000,
                 .naiyo = u"許可 更新　着手金"_s,
                 .udno = 121});
    addSlipLine(
        {.dno = 11, .eda = 1, .torCode = 9, .hizuke = u"2016-03-10"_s, .gaku = 20000, .udno = 118});
    const std::vector<CasePaymentLine> lines = casePaymentLines(db(), 9, true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].paid, yen(30000));
    EXPECT_EQ(lines[0].billed, yen(50000));
}

} // namespace
