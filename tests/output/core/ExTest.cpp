// The template procedures on the in-memory sheet: which output the flags
// choose and what came of it, how copies are named, that every step reaches
// the workbook (a copied block starting a page), and that every failure is
// reported with the workbook closed after it.
#include "RecordingOutput.h"

#include "output/core/EX.h"
#include "output/core/ExError.h"
#include "output/core/ExcelCopyName.h"
#include "platform/sheet/MemorySheetEngine.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::Currency;
using kadrelo::output::EX;
using kadrelo::output::ExError;
using Mode = kadrelo::output::DocumentOutput::Mode;

namespace {

// A file that cannot be opened reads as an empty string, so a missing copy fails the caller's
// check for its text.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each test gets its own data folder, session, engine and printer. An EX made by ex() works on
// these members, so a test can change flags, clock or printer behaviour between two steps of the
// same report.
class ExTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder has the shipped templates, as kadrelo-initdb makes it.
        ASSERT_TRUE(QFileInfo::exists(prt() + u"/請求書.xls"_s));
        setTime(QTime(9, 5, 7));
    }

    // The time is captured by value, so the clock returns the same moment until it is set again.
    // Copies saved within one test therefore compete for the same name.
    void setTime(QTime time) {
        session.setClock([time] { return QDateTime(QDate(2024, 4, 1), time); });
    }
    QString prt() const { return QDir(data.path()).filePath(u"Prt"_s); }
    QString copy(const QString& name) const { return prt() + u"/Excel/"_s + name; }
    EX ex() { return EX(session, engine, printer, data.path()); }

    kadrelo::fixtures::TempDataFolder data;
    kadrelo::Session session;
    kadrelo::sheet::MemorySheetEngine engine;
    kadrelo::fixtures::RecordingOutput printer;
};

// The outcome says whether the document reached a printer (a preview only
// when printed from) and whether a copy was saved.
TEST_F(ExTest, PreviewAndCopyFlagsChooseTheOutput) {
    struct Case {
        bool preview;
        std::int16_t excelSave;
        bool printFromPreview;
        Mode mode;
        bool printed;
        bool copied;
    };
    // Only an excelSave of 1 saves a copy; 0, 2 and -1 do not. With a preview that is closed
    // unprinted, the copy alone makes the outcome count as issued, as in the case {true, 1,
    // false}.
    const Case cases[] = {
        {false, 0, false, Mode::Print, true, false},    {true, 0, true, Mode::Preview, true, false},
        {true, 0, false, Mode::Preview, false, false},  {false, 1, false, Mode::Print, true, true},
        {true, 1, false, Mode::Preview, false, true},   {false, 2, false, Mode::Print, true, false},
        {true, -1, false, Mode::Preview, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.preview << " " << c.excelSave << " " << c.printFromPreview);
        // The clock gives every case the same copy name. A file left by an earlier case would
        // satisfy the existence check and push the next copy to a numbered name.
        QFile::remove(copy(u"請求書9-5-7.xls"_s));
        printer.documents.clear();
        printer.printFromPreview = c.printFromPreview;
        session.gPreview = c.preview;
        session.gExcelSave = c.excelSave;
        EX report = ex();
        report.ExOpenTemplate(u"請求書"_s);
        const kadrelo::output::ExOutcome outcome = report.ExFinish();
        report.ExQuit();
        ASSERT_EQ(printer.documents.size(), 1u);
        EXPECT_EQ(printer.documents[0].mode, c.mode);
        EXPECT_EQ(outcome.printed, c.printed);
        EXPECT_EQ(outcome.copySaved, c.copied);
        EXPECT_EQ(outcome.issued(), c.printed || c.copied);
        EXPECT_EQ(QFileInfo::exists(copy(u"請求書9-5-7.xls"_s)), c.copied);
    }
}

TEST_F(ExTest, EveryStepReachesTheWorkbookThatIsOutput) {
    EX report = ex();
    report.ExOpenTemplate(u"請求書"_s);
    report.ExBottomLine(u"K18:N18"_s);
    report.ExNumFormat(u"H18:H19"_s);
    report.ExSetFormula(u"H29"_s, u"=Sum(H18:H28)"_s);
    report.ExRowHeight(u"H50"_s, Currency::fromYen(15));
    // The copy carries what has been set so far, 51 rows down: the format of H18 to H69, the lines
    // of K18:N18 to row 69, the height of row 50 to row 101. Cell values, the font size, the
    // hidden row and the top line follow later and so appear only in the first block.
    report.ExCopyRows(u"52:103"_s, u"1:51"_s);
    report.ExPrintArea(u"$A$1:$N$102"_s);
    report.ExCenterPage();
    report.ExLeftMargin(0);
    report.ExSetCell(u"A3"_s, u"株式会社サンプル 御中"_s);
    report.ExSetCell(u"H18"_s, u"12,345"_s);
    report.ExFontSize(u"A3"_s, u"12"_s);
    report.ExHideRows(u"H30:H30"_s);
    report.ExTopLine(u"A31:K31"_s, u"1"_s);
    report.ExFinish();

    ASSERT_EQ(printer.documents.size(), 1u);
    // The in-memory engine's PDF is a plain text listing of the sheet, so one comparison covers
    // all steps and also catches any entry that should not be there. The text 12,345 is listed as
    // the number 12345.
    EXPECT_EQ(QString::fromUtf8(printer.documents[0].pdf), uR"(A3 "株式会社サンプル 御中"
A3 font 12/12
H18 12345
H18 format #,##0
K18 bottom continuous hairline
L18 bottom continuous hairline
M18 bottom continuous hairline
N18 bottom continuous hairline
H19 format #,##0
H29 =Sum(H18:H28)
A31 top continuous thin
B31 top continuous thin
C31 top continuous thin
D31 top continuous thin
E31 top continuous thin
F31 top continuous thin
G31 top continuous thin
H31 top continuous thin
I31 top continuous thin
J31 top continuous thin
K31 top continuous thin
H69 format #,##0
K69 bottom continuous hairline
L69 bottom continuous hairline
M69 bottom continuous hairline
N69 bottom continuous hairline
H70 format #,##0
H80 =Sum(H69:H79)
row 30 hidden
row 50 height 15
row 52 starts a page
row 101 height 15
print area $A$1:$N$102
page centred
left margin 0
)"_s);
}

TEST_F(ExTest, CopiesAreNamedByTheTimeAndNeverReplaceAnEarlierOne) {
    session.gExcelSave = 1;
    EX report = ex();
    report.ExOpenTemplate(u"請求書"_s);
    report.ExSetCell(u"A1"_s, u"1ページ"_s);
    report.ExFinish();
    // The workbook stays open after ExFinish, so the same report can be filled again and output as
    // a second document. Both copies fall on 9:05:07, and the second takes the suffix (2).
    report.ExSetCell(u"A1"_s, u"2ページ"_s);
    report.ExFinish();
    report.ExQuit();

    EXPECT_TRUE(readText(copy(u"請求書9-5-7.xls"_s)).contains(u"1ページ"_s));
    EXPECT_TRUE(readText(copy(u"請求書9-5-7 (2).xls"_s)).contains(u"2ページ"_s));
    EXPECT_EQ(printer.documents.size(), 2u);

    const QString base = copy(u"請求書"_s);
    EXPECT_EQ(kadrelo::output::excelCopyPath(base, QTime(0, 0, 0)), base + u"0-0-0.xls"_s);
    EXPECT_EQ(kadrelo::output::excelCopyPath(base, QTime(23, 59, 59)), base + u"23-59-59.xls"_s);
    // The plain name and (2) exist on disk from the two runs above, so the next free name is (3);
    // the two times before it have no file yet and get no suffix.
    EXPECT_EQ(kadrelo::output::excelCopyPath(base, QTime(9, 5, 7)), base + u"9-5-7 (3).xls"_s);
}

TEST_F(ExTest, CopyFolderIsMadeAtOpenOnlyInsideAnExistingPrt) {
    ASSERT_TRUE(QDir(prt() + u"/Excel"_s).removeRecursively());
    ex().ExOpenTemplate(u"請求書"_s);
    EXPECT_TRUE(QFileInfo(prt() + u"/Excel"_s).isDir());

    // Without Prt the open fails and must not create the folder on the way, although a missing
    // Excel folder inside it is made.
    ASSERT_TRUE(QDir(prt()).removeRecursively());
    EXPECT_THROW(ex().ExOpenTemplate(u"請求書"_s), ExError);
    EXPECT_FALSE(QFileInfo::exists(prt()));
}

TEST_F(ExTest, FailingStepsAreReportedAndTheWorkbookIsClosed) {
    {
        EX report = ex();
        // No workbook is open yet, so filling and finishing both fail. The template asked for next
        // cannot be opened, and that attempt must leave no sheet behind.
        EXPECT_THROW(report.ExSetCell(u"A1"_s, u"x"_s), ExError);
        EXPECT_THROW(report.ExFinish(), ExError);
        EXPECT_THROW(report.ExOpenTemplate(u"見積書"_s), ExError);
        EXPECT_EQ(engine.openSheets(), 0);

        report.ExOpenTemplate(u"請求書"_s);
        // Opening again closes the first workbook, so the count stays at 1 instead of rising to 2.
        report.ExOpenTemplate(u"請求書"_s);
        EXPECT_EQ(engine.openSheets(), 1);
        EXPECT_THROW(report.ExSetCell(u"A0"_s, u"x"_s), ExError);
        EXPECT_THROW(report.ExFontSize(u"A1"_s, u"大"_s), ExError);
        EXPECT_THROW(report.ExTopLine(u"A1"_s, u"7"_s), ExError);
        EXPECT_THROW(report.ExCopyRows(u"A10"_s, u"A1:B2"_s), ExError);
        report.ExQuit();
        EXPECT_EQ(engine.openSheets(), 0);
        // This workbook is left open on purpose: the end of the block destroys the report, which
        // has to close it without ExQuit.
        report.ExOpenTemplate(u"請求書"_s);
    }
    EXPECT_EQ(engine.openSheets(), 0);
}

TEST_F(ExTest, FailedOutputOrCopyTellsWhetherTheDocumentWasPrinted) {
    session.gExcelSave = 1;
    EX report = ex();
    report.ExOpenTemplate(u"請求書"_s);

    printer.failure = u"プリンタがありません"_s;
    // The error is caught by hand because its printed flag and description are checked, not just
    // its type.
    try {
        report.ExFinish();
        FAIL() << "a failed print must be reported";
    } catch (const ExError& error) {
        EXPECT_FALSE(error.printed());
        EXPECT_TRUE(error.description().contains(u"プリンタがありません"_s));
    }
    // The filled workbook is kept all the same.
    EXPECT_TRUE(QFileInfo::exists(copy(u"請求書9-5-7.xls"_s)));

    printer.failure.clear();
    ASSERT_TRUE(QDir(prt() + u"/Excel"_s).removeRecursively());
    // A plain file with the folder's name keeps the Excel folder from being made, so saving the
    // copy fails after the document has already been printed.
    QFile blocker(prt() + u"/Excel"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        report.ExFinish();
        FAIL() << "a copy that could not be saved must be reported";
    } catch (const ExError& error) {
        EXPECT_TRUE(error.printed());
    }
    // The failed print left no document; the one counted here is from the second ExFinish, whose
    // copy failed.
    EXPECT_EQ(printer.documents.size(), 1u);

    // A preview closed without printing is no printed document.
    session.gPreview = true;
    // The blocking file is still in place, so the copy fails again, this time with nothing
    // printed.
    printer.printFromPreview = false;
    try {
        report.ExFinish();
        FAIL() << "a copy that could not be saved must be reported";
    } catch (const ExError& error) {
        EXPECT_FALSE(error.printed());
    }
}

} // namespace
