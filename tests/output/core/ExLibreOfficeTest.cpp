// The whole road on the real spreadsheet program: the invoice template
// shipped in every new data folder is filled through the template procedures, its PDF reaches the
// (fake) printer holding what was written on both pages and nothing of the
// hidden rows, the .xls copy reopens with the values, and the template file
// is unchanged afterwards.
#include "RecordingOutput.h"

#include "output/core/EX.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "support/FileContents.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::Currency;
using kadrelo::output::EX;
using kadrelo::testing::fileHash;
using kadrelo::testing::pdfText;

namespace {

TEST(ExLibreOfficeTest, FilledInvoiceIsPrintedAndCopiedAndTheTemplateStaysAsItWas) {
    kadrelo::fixtures::TempDataFolder data;
    const QString prt = QDir(data.path()).filePath(u"Prt"_s);
    const QString templatePath = prt + u"/請求書.xls"_s;
    // The hash is taken before the first step, so the comparison at the end also covers opening,
    // filling, saving the copy and reading it back.
    const QByteArray templateBefore = fileHash(templatePath);

    kadrelo::Session session;
    // The clock stands still at 9:05:07, which makes the copy's name predictable: 請求書9-5-7.xls,
    // with no leading zeros.
    session.setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(9, 5, 7)); });
    session.gPreview = false;
    session.gExcelSave = 1;
    kadrelo::sheet::LibreOfficeEngine engine;
    kadrelo::fixtures::RecordingOutput printer;
    {
        EX report(session, engine, printer, data.path());
        report.ExOpenTemplate(u"請求書"_s);
        report.ExBottomLine(u"K18:N18"_s);
        report.ExNumFormat(u"H18:H43"_s);
        report.ExSetFormula(u"H29"_s, u"=Sum(H18:H28)"_s);
        report.ExRowHeight(u"H50"_s, Currency::fromYen(15));
        // Copying shifts rows by 51, so what was set in row 18 turns up in row 69, and the sum in
        // H29 becomes one over H69:H79 in H80. Steps that both pages need come before this line;
        // the texts set later stay on one page.
        report.ExCopyRows(u"52:103"_s, u"1:51"_s);
        report.ExPrintArea(u"$A$1:$N$102"_s);
        report.ExCenterPage();
        report.ExLeftMargin(0);
        report.ExSetCell(u"A3"_s, u"株式会社サンプル商事 御中"_s);
        report.ExSetCell(u"A18"_s, u"建設業許可申請"_s);
        report.ExSetCell(u"H18"_s, u"120,000"_s);
        report.ExSetCell(u"H19"_s, u"3,456"_s);
        // The text is written before its row is hidden, so its absence from the PDF shows that
        // hidden rows are left out, not that the cell was empty.
        report.ExSetCell(u"A30"_s, u"隠れる行"_s);
        report.ExHideRows(u"H30:H30"_s);
        report.ExTopLine(u"A31:K31"_s, u"1"_s);
        report.ExFontSize(u"A3"_s, u"12"_s);
        report.ExSetCell(u"A69"_s, u"2枚目の明細"_s);
        report.ExFinish();
        report.ExQuit();
    }

    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].mode, kadrelo::output::DocumentOutput::Mode::Print);
    const QString text = pdfText(printer.documents[0].pdf);
    // Form feeds part the pages; skipping empty parts keeps one at the end of the text from
    // counting as a third page.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    // No step writes 123,456: it is 120,000 + 3,456, so finding it shows that H29 was calculated
    // for the PDF. 摘要 is not written either and comes from the template.
    for (const QString& shown : {u"摘要"_s, u"株式会社サンプル商事 御中"_s, u"建設業許可申請"_s,
                                 u"120,000"_s, u"3,456"_s, u"123,456"_s}) {
        EXPECT_TRUE(pages[0].contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    }
    EXPECT_TRUE(pages[1].contains(u"摘要"_s)) << text.toStdString();
    EXPECT_TRUE(pages[1].contains(u"2枚目の明細"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"隠れる行"_s)) << text.toStdString();

    const QString copyPath = prt + u"/Excel/請求書9-5-7.xls"_s;
    ASSERT_TRUE(QFile::exists(copyPath));
    {
        const auto copy = engine.openTemplate(copyPath);
        EXPECT_EQ(copy->cell(u"A3"_s).text, u"株式会社サンプル商事 御中"_s);
        EXPECT_DOUBLE_EQ(copy->cell(u"H18"_s).number, 120000);
        EXPECT_EQ(copy->cell(u"H29"_s).formula, u"=SUM(H18:H28)"_s);
        EXPECT_EQ(copy->cell(u"H80"_s).formula, u"=SUM(H69:H79)"_s);
        EXPECT_TRUE(copy->rowHidden(30));
        EXPECT_EQ(copy->printArea(), u"$A$1:$N$102"_s);
    }
    EXPECT_EQ(fileHash(templatePath), templateBefore);
}

} // namespace
