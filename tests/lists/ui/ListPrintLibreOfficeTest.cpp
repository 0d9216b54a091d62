// The list prints on the real spreadsheet program with the shipped
// templates: the pages of a list are one document, each page one printed
// sheet with its header repeated and nothing of the page before left in
// its block.
#include "lists/core/ListPrintPages.h"
#include "lists/ui/ListPrint.h"

#include "output/core/EX.h"
#include "output/core/RecordingOutput.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "support/FileContents.h"
#include "support/SessionFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;
using kadrelo::testing::pdfText;

namespace {

// The first cell is 1000 plus the row number, so nineteen rows carry 1001 to 1019 and each record
// can be found in the printed text by its own number. A row is 17 cells wide, and the cells not
// set here keep their default value.
ListRows intakeRows(int count) {
    ListRows rows;
    for (int r = 1; r <= count; ++r) {
        std::vector<ui::GridCell> cells(17);
        cells[0] = ui::GridCell::number(1000 + r);
        cells[1] = ui::GridCell::date(QDate(2015, 4, 1));
        cells[3] = ui::GridCell::text(u"得意先%1"_s.arg(r));
        rows.rows.emplace_back(cells);
    }
    return rows;
}

TEST(ListPrintLibreOfficeTest, TheIntakeListOfNineteenRecordsPrintsTwoPagesInOneDocument) {
    fixtures::SessionOnFolder f;
    sheet::LibreOfficeEngine office;
    fixtures::RecordingOutput documents;
    output::EX ex(f.session, office, documents, f.folder.path());
    // The template has to be open before the pages are written into it, and the documents are
    // looked at only after the workbook is finished and quit.
    ex.ExOpenTemplate(u"受付一覧"_s);
    writeListPages(ex,
                   listPrintPages(intakeRows(19), uketukeListLayout(),
                                  {QDate(2015, 4, 1), u"建設業 "_s, u"2015/4/1～"_s}),
                   uketukeListLayout(), [](int) { return true; });
    ex.ExFinish();
    ex.ExQuit();

    ASSERT_EQ(documents.documents.size(), 1u);
    // The page texts are separated by form feeds. Empty parts are skipped so that a form feed
    // after the last page does not count as a third sheet.
    const QStringList sheets = pdfText(documents.documents[0].pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(sheets.size(), 2) << "each page one printed sheet";
    const QString& first = sheets[0];
    const QString& second = sheets[1];
    // A page takes eighteen records, so 1018 is the last on the first sheet and 1019 the first on
    // the second.
    EXPECT_TRUE(first.contains(u"1018"_s)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Page 1"_s));
    EXPECT_TRUE(second.contains(u"1019"_s)) << second.toStdString();
    EXPECT_TRUE(second.contains(u"Page 2"_s));
    EXPECT_TRUE(second.contains(u"作成日: 2015/04/01"_s));
    EXPECT_TRUE(second.contains(u"2015/04/01"_s));
    EXPECT_FALSE(second.contains(u"1018"_s)) << "the block was emptied";
}

} // namespace
