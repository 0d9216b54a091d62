// A commission receipt of two blocks on the real spreadsheet program: two
// pages, the detail lines on their own block, the amount owed in I28 of the
// first page instead of the template's sum of the detail rows.
#include "CommissionReceiptFixture.h"

#include "output/core/Receipts.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::testing::pdfText;

namespace {

TEST(CommissionReceiptLibreOfficeTest, EighthLinePrintsOnTheSecondPage) {
    struct Fixture : fixtures::CommissionReceiptFixture {
        sheet::LibreOfficeEngine office;
        output::EX officeEx{session, office, printer, folder.path()};
    } f;
    for (int i = 1; i <= 6; ++i)
        f.addExpense(u"経費%1"_s.arg(i), 1000, 100);
    f.addPayment(1, u"2015-06-20"_s, 20000);
    output::PrtRyosyuMinyu(f.session, f.officeEx, 200);

    ASSERT_EQ(f.printer.documents.size(), 1u);
    const QString text = pdfText(f.printer.documents[0].pdf);
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    // The line as stored owes 46,495, less 20,000 received.
    for (const QString& shown :
         {u"山田 太郎"_s, u"経費6"_s, u"1,100"_s, u"26,495"_s, u"2015年06月20日"_s})
        EXPECT_TRUE(pages[0].contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(pages[0].contains(u"入金額"_s)) << text.toStdString();
    for (const QString& shown : {u"山田 太郎"_s, u"値引"_s, u"-5,400"_s, u"入金額"_s, u"20,000"_s})
        EXPECT_TRUE(pages[1].contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(pages[1].contains(u"26,495"_s)) << text.toStdString();
}

} // namespace
