// The receipts of a commission line on the in-memory sheet: the whole
// billed amount and the unpaid part, in tax-separate and tax-inclusive
// printing, blocks made only for the detail lines the receipt prints, the
// date and amount received from the line's own payments, and a line that
// does not exist.
#include "CommissionReceiptFixture.h"
#include "SeiMitFixture.h"

#include "output/core/Receipts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::output;
using kadrelo::fixtures::FilledSheet;

namespace {

class CommissionReceiptTest : public ::testing::Test, public fixtures::CommissionReceiptFixture {
protected:
    FilledSheet printed(std::size_t document = 0) const {
        EXPECT_GT(printer.documents.size(), document);
        return FilledSheet(QString::fromUtf8(printer.documents.at(document).pdf));
    }
};

TEST_F(CommissionReceiptTest, WholeReceiptWritesTheFeePartDetailsAndTotal) {
    addPayment(1, u"2015-06-20"_s, 20000);
    addPayment(2, u"2015-07-05"_s, 1000);
    const auto changes = [&] { return db().scalar(u"SELECT total_changes()"_s).toLong(); };
    const auto before = changes();
    PrtRyosyuJut(session, ex, 200);
    EXPECT_EQ(changes(), before) << "printing a receipt writes nothing";
    ASSERT_EQ(printer.documents.size(), 1u);
    const FilledSheet sheet = printed();
    const std::map<QString, QString> expected{
        {u"E5"_s, u"山田 太郎  様"_s},
        {u"A9"_s, u"建設業許可"_s},
        {u"I9"_s, u"50000"_s},
        {u"A10"_s, u"源泉税"_s},
        {u"I10"_s, u"-5105"_s},
        {u"I18"_s, u"50000"_s},
        {u"I19"_s, u"4000"_s},
        {u"I20"_s, u"48895"_s},
        {u"D21"_s, u"印紙代"_s},
        {u"I21"_s, u"3000"_s},
        {u"D22"_s, u"値引"_s},
        {u"I22"_s, u"-5400"_s},
        {u"D23"_s, QString()},
        {u"I28"_s, u"46495"_s},
        {u"L30"_s, u"2015年07月05日"_s},
        {u"F32"_s, u"東京都行政書士会"_s},
        {u"G34"_s, u"東京都千代田区丸の内1-2-3"_s},
        {u"G36"_s, u"山田行政書士事務所"_s},
        {u"G38"_s, u"山田 一郎"_s},
    };
    for (const auto& [address, value] : expected)
        EXPECT_EQ(sheet[address], value) << address.toStdString();
    EXPECT_TRUE(sheet.has(u"print area $A$1:$N$39"_s));
    EXPECT_FALSE(sheet.rowHidden(18) || sheet.rowHidden(19));
    EXPECT_FALSE(sheet.has(u"row 39 height 46.5"_s));
    EXPECT_FALSE(sheet.startsPage(40));
    EXPECT_EQ(engine.openSheets(), 0);
}

TEST_F(CommissionReceiptTest, UnpaidReceiptAddsWhatWasReceivedAndOwesTheRest) {
    addPayment(1, u"2015-06-20"_s, 15000);
    addPayment(2, u"2015-06-25"_s, 5000);
    // Another client's slip under the same number is no payment of this line.
    db().execute(u"INSERT INTO Dny (Dno, Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, DEda) "
                 u"VALUES (3, 1, 6, '2015-08-01', 999, 'x', 1, 200, 1)"_s);
    PrtRyosyuMinyu(session, ex, 200);
    const FilledSheet sheet = printed();
    EXPECT_EQ(sheet[u"D22"_s], u"値引"_s);
    EXPECT_EQ(sheet[u"D23"_s], u"入金額"_s);
    EXPECT_EQ(sheet[u"I23"_s], u"20000"_s);
    EXPECT_EQ(sheet[u"I28"_s], u"26495"_s);
    EXPECT_EQ(sheet[u"L30"_s], u"2015年06月25日"_s);

    // Nothing received: no line "入金額", the billed total, no date.
    db().execute(u"DELETE FROM Dny"_s);
    PrtRyosyuMinyu(session, ex, 200);
    const FilledSheet unpaid = printed(1);
    EXPECT_EQ(unpaid[u"D23"_s], QString());
    EXPECT_EQ(unpaid[u"I28"_s], u"46495"_s);
    EXPECT_EQ(unpaid[u"L30"_s], QString());
}

TEST_F(CommissionReceiptTest, TaxInclusivePrintingShowsOneFeeAmount) {
    session.gZeiKubun = 1;
    PrtRyosyuJut(session, ex, 200);
    const FilledSheet sheet = printed();
    EXPECT_EQ(sheet[u"I9"_s], u"48895"_s);
    EXPECT_EQ(sheet[u"I20"_s], u"48895"_s);
    EXPECT_EQ(sheet[u"A10"_s], QString());
    EXPECT_EQ(sheet[u"I10"_s], QString());
    EXPECT_EQ(sheet[u"I18"_s], u"=Sum(I9:I17)"_s);
    EXPECT_EQ(sheet[u"I19"_s], u"=Sum(P9:P17)"_s);
    EXPECT_TRUE(sheet.rowHidden(18));
    EXPECT_TRUE(sheet.rowHidden(19));
    EXPECT_TRUE(sheet.has(u"row 39 height 46.5"_s));
    EXPECT_EQ(sheet[u"I28"_s], u"46495"_s);
}

TEST_F(CommissionReceiptTest, BlocksFollowThePrintedLinesOnly) {
    // Rows of line 2 and of another business print nothing and add no block.
    addAdvance(2, 1, u"別の行"_s, 100);
    addAdvance(1, 2, u"別の業務"_s, 100);
    PrtRyosyuJut(session, ex, 200);
    EXPECT_TRUE(printed().has(u"print area $A$1:$N$39"_s));

    // Six expenses make eight lines: the eighth, the discount, opens block 2.
    for (int i = 1; i <= 6; ++i)
        addExpense(u"経費%1"_s.arg(i), 1000, 100);
    PrtRyosyuJut(session, ex, 200);
    const FilledSheet sheet = printed(1);
    EXPECT_TRUE(sheet.has(u"print area $A$1:$N$78"_s));
    EXPECT_EQ(sheet[u"D22"_s], u"経費1"_s);
    EXPECT_EQ(sheet[u"I22"_s], u"1100"_s);
    EXPECT_EQ(sheet[u"D27"_s], u"経費6"_s);
    EXPECT_EQ(sheet[u"D60"_s], u"値引"_s);
    EXPECT_EQ(sheet[u"I60"_s], u"-5400"_s);
    // Block 2 repeats the parties but states no fee and owes nothing, so it
    // never reads as a second receipt of the same money.
    EXPECT_EQ(sheet[u"E44"_s], u"山田 太郎  様"_s);
    EXPECT_EQ(sheet[u"G75"_s], u"山田行政書士事務所"_s);
    for (const char16_t* cell : {u"I57", u"I58", u"I59", u"I67"})
        EXPECT_EQ(sheet[QString::fromUtf16(cell)], QString())
            << QString::fromUtf16(cell).toStdString();
    EXPECT_TRUE(sheet.startsPage(40));
    EXPECT_FALSE(sheet.startsPage(79));
}

TEST_F(CommissionReceiptTest, LineThatDoesNotExistPrintsNothing) {
    for (const auto print : {PrtRyosyuJut, PrtRyosyuMinyu})
        print(session, ex, 999);
    EXPECT_EQ(engine.opened, 0);
    EXPECT_TRUE(printer.documents.empty());
}

} // namespace
