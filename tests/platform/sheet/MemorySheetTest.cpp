// The in-memory sheet's text form, which writer tests compare with golden
// files and which stands in for its PDF and .xls files.
#include "platform/sheet/MemorySheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::sheet;

namespace {

// Sets one or more of everything the sheet can list, in a different order from the dump's, and
// compares the result with a golden text. The same text must then come out of exportPdf(), read
// back byte for byte.
TEST(MemorySheetTest, DumpListsWhatDiffersFromAnEmptySheet) {
    MemorySheet sheet;
    // The one typed text yields two lines for B2: the value without its comma, 12345, and the
    // format #,##0 that the comma brings along.
    sheet.setCell(u"B2"_s, u"12,345"_s);
    sheet.setCell(u"A1"_s, u"御請求書"_s);
    sheet.setFormula(u"H29"_s, u"=Sum(H18:H28)"_s);
    sheet.setFontSize(u"A1"_s, 16);
    sheet.setBorder(u"K18"_s, Edge::Bottom, {LineStyle::Continuous, LineWeight::Hairline});
    sheet.hideRows(u"H29"_s);
    sheet.setRowHeight(u"A50"_s, 15);
    sheet.setPrintArea(u"A1:N51"_s);
    sheet.centerPage();
    sheet.setLeftMargin(0);
    const QString expected = uR"(A1 "御請求書"
A1 font 16/16
B2 12345
B2 format #,##0
K18 bottom continuous hairline
H29 =Sum(H18:H28)
row 29 hidden
row 50 height 15
print area $A$1:$N$51
page centred
left margin 0
)"_s;
    EXPECT_EQ(sheet.dump(), expected);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"out.pdf"_s);
    sheet.exportPdf(pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
}

} // namespace
