// The receipt of a payment slip in both settings: the cells it writes, the
// retainer line, rows kept by the lines' places, the slips that print
// nothing, and the slip that pays its commission in full, which gets the
// commission's receipt.
#include "ReceiptFixture.h"

#include "output/core/Receipts.h"
#include "output/core/SlipReceipt.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::output;

namespace {

// Checks slip receipts at two levels against the fixture's database. Some tests compare the
// address and text pairs that slipReceiptCells returns for a loaded slip; the others call
// slipWindowReceipt or PrtRyosyuDny and read what reached the fixture's engine and printer. Slip 1
// is built up with addLine first, and some tests then change rows by SQL to reach the rarer cases.
class SlipReceiptTest : public ::testing::Test, public fixtures::ReceiptFixture {
protected:
    // Loads slip 1 afresh on each call, so SQL run just before is taken into account. The result
    // of loadSlip is dereferenced at once, so the slip must exist by then. An address written
    // twice would keep its last text.
    std::map<QString, QString> cells(SlipReceiptStyle style) {
        std::map<QString, QString> byAddress;
        for (const ReceiptCell& cell : slipReceiptCells(db(), *payments::loadSlip(db(), 1), style))
            byAddress[cell.address] = cell.text;
        return byAddress;
    }
};

// A remark containing 着手金 on the second line is enough to fold the slip into row 21: 30,000 +
// 20,000 = 50,000. That line's remark is kept and the "x" of the first is dropped.
TEST_F(SlipReceiptTest, RetainerSlipPrintsOneLineWithTheSlipTotal) {
    addLine(1, 30000, u"x"_s);
    addLine(2, 20000, u"y 着手金"_s);
    const std::vector<ReceiptCell> expected{
        {u"E5"_s, u"山田 太郎  様"_s},
        {u"L30"_s, u"2015年04月01日"_s},
        {u"H18:I20"_s, QString()}, // a commission receipt's fee block, captions and all
        {u"F32"_s, u"東京都行政書士会"_s},
        {u"G34"_s, u" 東京都千代田区丸の内1-2-3"_s},
        {u"G36"_s, u" 山田行政書士事務所"_s},
        {u"G38"_s, u" 山田 一郎"_s},
        {u"A9"_s, u"建設業許可 新規"_s},
        {u"D21"_s, u"着手金"_s},
        {u"I21"_s, u"50,000"_s},
        {u"L21"_s, u"y 着手金"_s},
    };
    // Whole vectors are compared, so the order of the cells counts as well as their texts. For a
    // retainer both styles give the same list, A9 included.
    for (SlipReceiptStyle style : {SlipReceiptStyle::PaymentAmounts, SlipReceiptStyle::KindNames})
        EXPECT_EQ(slipReceiptCells(db(), *payments::loadSlip(db(), 1), style), expected);
}

TEST_F(SlipReceiptTest, EachSettingCaptionsTheLinesItsWay) {
    addLine(1, 30000, u"x"_s, 1);
    addLine(2, 20000, u"y"_s, 2);
    struct Case {
        SlipReceiptStyle style;
        QString item;
        QString caption1;
        QString caption2;
    };
    // With KindNames the captions follow the last argument of addLine, 1 giving 現金 and 2 giving
    // 振込, and A9 stays empty. PaymentAmounts names the case in A9 and captions both lines alike.
    const Case cases[] = {
        {SlipReceiptStyle::PaymentAmounts, u"建設業許可 新規"_s, u"入金額"_s, u"入金額"_s},
        {SlipReceiptStyle::KindNames, QString(), u"現金"_s, u"振込"_s},
    };
    for (const Case& c : cases) {
        std::map<QString, QString> written = cells(c.style);
        EXPECT_EQ(written[u"A9"_s], c.item);
        EXPECT_EQ(written[u"D21"_s], c.caption1);
        EXPECT_EQ(written[u"I21"_s], u"30,000"_s);
        EXPECT_EQ(written[u"L21"_s], u"x"_s);
        EXPECT_EQ(written[u"D22"_s], c.caption2);
        EXPECT_EQ(written[u"I22"_s], u"20,000"_s);
        EXPECT_EQ(written[u"L22"_s], u"y"_s);
        EXPECT_EQ(written[u"H18:I20"_s], QString());
        // Eight cells for the heading, item, fee block and office, and three for each of the two
        // lines: 8 + 2 x 3 = 14.
        EXPECT_EQ(written.size(), 14u);
    }
}

TEST_F(SlipReceiptTest, LinesKeepTheirRowsAndZeroSlipsPrintNothing) {
    addLine(1, 0, u"x"_s);
    addLine(2, 10000, u"y"_s);
    std::map<QString, QString> written = cells(SlipReceiptStyle::KindNames);
    EXPECT_FALSE(written.contains(u"D21"_s));
    EXPECT_FALSE(written.contains(u"I21"_s));
    EXPECT_EQ(written[u"I22"_s], u"10,000"_s);

    db().execute(u"UPDATE Dny SET Gaku = ? WHERE Eda = 1"_s, {Currency::fromYen(-10000)});
    EXPECT_TRUE(
        slipReceiptCells(db(), *payments::loadSlip(db(), 1), SlipReceiptStyle::KindNames).empty());
    PrtRyosyuDny(session, ex, 1);
    slipWindowReceipt(session, ex, 1);
    PrtRyosyuDny(session, ex, 99); // no such slip
    // The template is not even opened, neither for the zero slip nor for the missing one.
    EXPECT_EQ(engine.opened, 0);
    EXPECT_TRUE(printer.documents.empty());
}

TEST_F(SlipReceiptTest, MissingOfficeClientAndDateLeaveTheirCellsEmpty) {
    addLine(1, 1000, u"x"_s);
    db().execute(u"DELETE FROM Com"_s);
    db().execute(u"UPDATE Dny SET TorCode = 6, Hizuke = NULL"_s);
    std::map<QString, QString> written = cells(SlipReceiptStyle::KindNames);
    // Without a client the honorific 様 goes too, and a single space is written.
    EXPECT_EQ(written[u"E5"_s], u" "_s);
    EXPECT_EQ(written[u"L30"_s], QString());
    // The presence check comes first because operator[] would itself add an empty entry for an
    // absent address.
    for (const QString& office : {u"F32"_s, u"G34"_s, u"G36"_s, u"G38"_s})
        EXPECT_TRUE(written.contains(office) && written[office].isEmpty()) << office.toStdString();
}

TEST_F(SlipReceiptTest, SlipWindowReceiptIsWrittenOnTheTemplateAndClosed) {
    addLine(1, 30000, u"x"_s);
    addLine(2, 20000, u"y 着手金"_s);
    slipWindowReceipt(session, ex, 1);
    EXPECT_EQ(engine.opened, 1);
    // The sheet has to be closed again once the receipt is printed.
    EXPECT_EQ(engine.openSheets(), 0);
    ASSERT_EQ(printer.documents.size(), 1u);
    const QString sheet = QString::fromUtf8(printer.documents[0].pdf);
    // The fixture's document lists each cell as its address and value, with texts in quotes and
    // amounts as plain numbers, so 50,000 is looked for as 50000.
    for (const QString& line :
         {u"E5 \"山田 太郎  様\""_s, u"A9 \"建設業許可 新規\""_s, u"D21 \"着手金\""_s,
          u"I21 50000"_s, u"L21 \"y 着手金\""_s, u"L30 \"2015年04月01日\""_s})
        EXPECT_TRUE(sheet.contains(line)) << line.toStdString() << "\n" << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(u"D22"_s)) << sheet.toStdString();
}

TEST_F(SlipReceiptTest, FullPaymentPrintsTheCommissionReceipt) {
    // The fee of 45,455 and its tax of 4,545 make 50,000, just what the two lines below pay
    // together.
    db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, TorCode, BCode, Code, Kubun, Hosyuu, Zei) "
                 u"VALUES (17, 1, 17, 5, 1, 1, 0, ?, ?)"_s,
                 {Currency::fromYen(45455), Currency::fromYen(4545)});
    addLine(1, 30000, u"x"_s);
    addLine(2, 20000, u"y"_s);
    slipWindowReceipt(session, ex, 1);
    ASSERT_EQ(printer.documents.size(), 1u);
    const QString sheet = QString::fromUtf8(printer.documents[0].pdf);
    // The fee, tax and total go to I9, I19 and I28, and the slip's detail rows from D21 stay
    // unused.
    for (const QString& line : {u"A9 \"建設業許可\""_s, u"I9 45455"_s, u"I19 4545"_s,
                                u"I28 50000"_s, u"L30 \"2015年04月01日\""_s})
        EXPECT_TRUE(sheet.contains(line)) << line.toStdString() << "\n" << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(u"D21"_s)) << sheet.toStdString();

    // The case payment window's slip receipt prints the slip all the same.
    PrtRyosyuDny(session, ex, 1);
    // The printer keeps the first document, so this receipt is the second, at index 1.
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_TRUE(QString::fromUtf8(printer.documents[1].pdf).contains(u"D21 \"現金\""_s));
}

} // namespace
