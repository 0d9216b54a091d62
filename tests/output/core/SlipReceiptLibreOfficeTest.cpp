// The receipt template on the real spreadsheet program: the cells the
// writers fill are free, the detail rows are summed in I28 (so a slip
// receipt shows its total there), and a block prints as one page, also as
// the tax-inclusive receipt reshapes it.
#include "ReceiptFixture.h"

#include "output/core/Receipts.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "support/FileContents.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::testing::fileBytes;
using kadrelo::testing::pdfText;

namespace {

// Both tests end in the same place: a PDF made by LibreOffice is turned into text and split at its
// form feeds, one part to a page. Empty parts are dropped, so a form feed after the last page does
// not add to the count, and neither does a page without text. The first test drives the sheet
// directly, while the second goes through slipWindowReceipt with an EX built on the real engine
// and takes the PDF from the fixture's printer.
QStringList pages(const QString& text) {
    return text.split(u'\f', Qt::SkipEmptyParts);
}

TEST(SlipReceiptLibreOfficeTest, TemplateLeavesTheWrittenCellsFreeAndBlocksArePages) {
    fixtures::TempDataFolder data;
    sheet::LibreOfficeEngine engine;
    const QString path = QDir(data.path()).filePath(u"Prt/領収証.xls"_s);
    for (const bool taxInclusive : {false, true}) {
        // Opened anew for each pass, so rows hidden in the tax-inclusive pass cannot carry over.
        const auto sheet = engine.openTemplate(path);
        QStringList filled{u"E5"_s,  u"A9"_s,  u"A10"_s, u"L30"_s,
                           u"F32"_s, u"G34"_s, u"G36"_s, u"G38"_s};
        // Stops at I27, because I28 holds the sum formula checked below.
        for (int row = 9; row <= 27; ++row)
            filled << u"I%1"_s.arg(row);
        for (int row = 21; row <= 27; ++row)
            filled << u"D%1"_s.arg(row) << u"L%1"_s.arg(row);
        for (const QString& cell : filled)
            EXPECT_EQ(sheet->cell(cell).kind, sheet::CellContent::Kind::Empty)
                << cell.toStdString();
        EXPECT_EQ(sheet->cell(u"I28"_s).formula, u"=SUM(I21:I27)"_s);
        EXPECT_EQ(sheet->numberFormat(u"I9"_s), u"#,##0"_s);
        EXPECT_EQ(sheet->numberFormat(u"I28"_s), u"#,##0"_s);

        // Reshaped before the copy, because rows 40 to 78 are made from the block as it stands
        // then.
        if (taxInclusive) {
            sheet->hideRows(u"I18:I19"_s);
            sheet->setRowHeight(u"A39"_s, 46.5);
        }
        sheet->copyRows(u"1:39"_s, u"40:78"_s);
        sheet->setPrintArea(u"$A$1:$N$78"_s);
        // Marked after the copy, so the text of A38 is not repeated in A77. A45 is row 6 of the
        // second block (45 - 39).
        sheet->setCell(u"A38"_s, u"一枚目の終わり"_s);
        sheet->setCell(u"A45"_s, u"二枚目"_s);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"receipt.pdf"_s);
        sheet->exportPdf(pdf);
        const QStringList printed = pages(pdfText(fileBytes(pdf)));
        ASSERT_EQ(printed.size(), 2) << taxInclusive;
        EXPECT_TRUE(printed[0].contains(u"一枚目の終わり"_s)) << taxInclusive;
        // A count of 2 would mean that the second block had begun on the first page.
        EXPECT_EQ(printed[0].count(u"下記の金額を正に領収いたしました。"_s), 1) << taxInclusive;
        EXPECT_TRUE(printed[1].contains(u"下記の金額を正に領収いたしました。"_s)) << taxInclusive;
        EXPECT_TRUE(printed[1].contains(u"二枚目"_s)) << taxInclusive;
    }
}

TEST(SlipReceiptLibreOfficeTest, SlipReceiptShowsItsTotalInI28) {
    struct Fixture : fixtures::ReceiptFixture {
        sheet::LibreOfficeEngine office;
        // Declared after the engine it is given, since members are initialised in order.
        output::EX officeEx{session, office, printer, folder.path()};
    } f;
    // Neither line is 50,000, so that text can only come from adding 30,000 and 20,000.
    f.addLine(1, 30000, u"書類作成"_s);
    f.addLine(2, 20000, u"申請手数料"_s);
    output::slipWindowReceipt(f.session, f.officeEx, 1);

    ASSERT_EQ(f.printer.documents.size(), 1u);
    const QString text = pdfText(f.printer.documents[0].pdf);
    const QStringList printed = pages(text);
    ASSERT_EQ(printed.size(), 1) << text.toStdString();
    for (const QString& shown : {u"山田 太郎"_s, u"建設業許可 新規"_s, u"30,000"_s, u"20,000"_s,
                                 u"50,000"_s, u"2015年04月01日"_s, u"山田行政書士事務所"_s})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
}

} // namespace
