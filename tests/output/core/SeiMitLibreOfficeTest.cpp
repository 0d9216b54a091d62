// A two-page invoice through the real spreadsheet program and the shipped
// template: the PDF has exactly two pages although rows 29 and 30 of the
// first are hidden, shows the number, the amount and the ninth detail row,
// keeps the account number a text and uses only the print fonts; its saved
// copy keeps page 2's totals and page start; the template file is
// unchanged afterwards.
#include "SeiMitFixture.h"

#include "platform/print/PrintFonts.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "support/FileContents.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::output;
using kadrelo::testing::fileHash;
using kadrelo::testing::pdfText;

namespace {

// The output of a poppler tool run on the PDF; empty when it failed.
QString popplerOutput(const QString& tool, const QByteArray& pdf) {
    QTemporaryDir folder;
    QFile file(folder.filePath(u"document.pdf"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess run;
    run.start(tool, {file.fileName()});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

TEST(SeiMitLibreOfficeTest, TwoPageInvoiceUnderTaxInclusiveAmounts) {
    kadrelo::fixtures::SeiMitFixture fixture;
    fixture.splitAdvance(u"JTatekae"_s);
    fixture.session.gZeiKubun = 1;
    fixture.session.gExcelSave = 1;
    const QString templatePath = QDir(fixture.folder.path()).filePath(u"Prt/請求書.xls"_s);
    const QByteArray templateBefore = fileHash(templatePath);

    kadrelo::sheet::LibreOfficeEngine engine;
    EX ex(fixture.session, engine, fixture.printer, fixture.folder.path());
    const SeiMitResult result = SeiMitWriter(fixture.session, ex).PrtSeiMit(fixture.request());
    ASSERT_EQ(result.status, SeiMitResult::Status::Issued) << result.message.toStdString();
    ASSERT_EQ(fixture.printer.documents.size(), 1u);
    const QByteArray pdf = fixture.printer.documents[0].pdf;

    const QString info = popplerOutput(u"pdfinfo"_s, pdf);
    EXPECT_TRUE(QRegularExpression(uR"(Pages:\s+2\n)"_s).match(info).hasMatch())
        << info.toStdString();
    const QString text = pdfText(pdf);
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    for (const QString& shown :
         {u"No.123"_s, u"¥128,790-"_s, u"株式会社 山田商事 御中"_s, u"0765432"_s})
        EXPECT_TRUE(pages[0].contains(shown)) << shown.toStdString() << "\n" << text.toStdString();
    // Each page has its own header: rows of page 2 never move up into the
    // room the hidden rows leave on page 1.
    EXPECT_EQ(pages[0].count(u"No.123"_s), 1) << text.toStdString();
    EXPECT_EQ(pages[1].count(u"No.123"_s), 1) << text.toStdString();
    EXPECT_TRUE(pages[1].contains(u"立替9"_s)) << text.toStdString();
    // The amount shows in D14 and H43; D15 holds it without showing it.
    // Page 2 states the same amount due, not a sum of its own rows.
    EXPECT_EQ(pages[0].count(u"128,790"_s), 2) << text.toStdString();
    EXPECT_EQ(pages[1].count(u"128,790"_s), 1) << text.toStdString();
    EXPECT_FALSE(pages[0].contains(u"立替9"_s)) << text.toStdString();

    // Every font in the document is one of the print fonts.
    const QString fonts = popplerOutput(u"pdffonts"_s, pdf);
    const QStringList fontLines = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty()) << fonts.toStdString();
    for (const QString& line : fontLines) {
        const QString name = line.section(u' ', 0, 0).section(u'+', -1);
        bool known = false;
        for (const QString& family : kadrelo::print::printFontFamilies())
            known = known || name.startsWith(QString(family).remove(u' '), Qt::CaseInsensitive);
        EXPECT_TRUE(known) << line.toStdString();
    }

    // The copy: page 2 holds the document's totals, its rows 29 and 30
    // hidden as page 1's, and its manual page start.
    const QString copyPath =
        QDir(fixture.folder.path()).filePath(u"Prt/Excel/"_s) +
        QDir(QDir(fixture.folder.path()).filePath(u"Prt/Excel"_s)).entryList(QDir::Files).value(0);
    {
        const auto copy = engine.openTemplate(copyPath);
        EXPECT_EQ(copy->cell(u"H91"_s).formula, QString());
        EXPECT_TRUE(copy->rowHidden(29));
        EXPECT_TRUE(copy->rowHidden(80));
        EXPECT_TRUE(copy->rowHidden(81));
        EXPECT_TRUE(copy->startsPage(52));
        EXPECT_EQ(copy->cell(u"N12"_s).text, u"0765432"_s);
    }
    EXPECT_EQ(fileHash(templatePath), templateBefore);
}

} // namespace
