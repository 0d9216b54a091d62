// What only the real spreadsheet program can show: an .xls copy keeps what
// was written, the template file is never touched, one office process serves
// a run, and an office that dies or hangs is replaced instead of taking the
// program with it.
#include "WorkbookFile.h"

#include "platform/sheet/LibreOfficeEngine.h"
#include "platform/sheet/SheetError.h"
#include "support/FileContents.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kadrelo::sheet;
using kadrelo::testing::fileHash;

namespace {

class LibreOfficeEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        kadrelo::fixtures::writeWorkbook(folder.filePath(u"blank.fods"_s), u"Sheet1"_s);
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // An .xls template made from the blank workbook, as the templates of
    // the program are .xls files.
    QString xlsTemplate(LibreOfficeEngine& engine) {
        const QString xls = path(u"template.xls"_s);
        engine.openTemplate(path(u"blank.fods"_s))->saveCopyAsXls(xls);
        return xls;
    }

    QTemporaryDir folder;
};

TEST_F(LibreOfficeEngineTest, XlsCopyKeepsWhatWasWrittenAndTheTemplateStaysAsItWas) {
    LibreOfficeEngine engine;
    const QString templatePath = xlsTemplate(engine);
    const QByteArray before = fileHash(templatePath);
    const QString copyPath = path(u"請求書9-5-7.xls"_s);
    {
        auto sheet = engine.openTemplate(templatePath);
        sheet->setCell(u"A1"_s, u"御請求書"_s);
        sheet->setCell(u"H18"_s, u"12,345"_s);
        sheet->setFormula(u"H29"_s, u"=SUM(H18:H28)"_s);
        sheet->setNumberFormat(u"H19"_s, u"#,##0"_s);
        sheet->setBorder(u"K18:N18"_s, Edge::Bottom, {LineStyle::Continuous, LineWeight::Hairline});
        sheet->setFontSize(u"A1"_s, 16);
        sheet->hideRows(u"H30:H31"_s);
        sheet->setRowHeight(u"A50"_s, 15);
        sheet->setPrintArea(u"$A$1:$N$51"_s);
        sheet->centerPage();
        sheet->setLeftMargin(0);
        sheet->saveCopyAsXls(copyPath);
    }
    EXPECT_EQ(fileHash(templatePath), before);

    const auto copy = engine.openTemplate(copyPath);
    EXPECT_EQ(copy->cell(u"A1"_s).text, u"御請求書"_s);
    EXPECT_DOUBLE_EQ(copy->cell(u"H18"_s).number, 12345);
    EXPECT_EQ(copy->numberFormat(u"H18"_s), u"#,##0"_s);
    EXPECT_EQ(copy->cell(u"H29"_s).formula, u"=SUM(H18:H28)"_s);
    EXPECT_EQ(copy->numberFormat(u"H19"_s), u"#,##0"_s);
    EXPECT_EQ(copy->border(u"N18"_s, Edge::Bottom),
              (BorderLine{LineStyle::Continuous, LineWeight::Hairline}));
    EXPECT_DOUBLE_EQ(copy->fontSizes(u"A1"_s).asian, 16);
    EXPECT_TRUE(copy->rowHidden(30));
    EXPECT_TRUE(copy->rowHidden(31));
    EXPECT_NEAR(copy->rowHeight(50), 15, 0.05);
    EXPECT_EQ(copy->printArea(), u"$A$1:$N$51"_s);
    EXPECT_TRUE(copy->pageLayout().centerVertically);
    EXPECT_NEAR(copy->pageLayout().leftMarginPoints, 0, 0.01);
}

TEST_F(LibreOfficeEngineTest, OneOfficeServesEveryDocumentOfTheRun) {
    LibreOfficeEngine engine;
    EXPECT_EQ(engine.processId(), 0);
    engine.openTemplate(path(u"blank.fods"_s));
    const pid_t first = engine.processId();
    EXPECT_GT(first, 0);
    engine.openTemplate(path(u"blank.fods"_s));
    EXPECT_EQ(engine.processId(), first);
}

TEST_F(LibreOfficeEngineTest, DeadOfficeIsReplacedAtTheNextDocument) {
    LibreOfficeEngine engine;
    auto sheet = engine.openTemplate(path(u"blank.fods"_s));
    const pid_t first = engine.processId();
    ASSERT_EQ(::kill(first, SIGKILL), 0);

    EXPECT_THROW(sheet->setCell(u"A1"_s, u"1"_s), SheetError);
    sheet.reset();
    auto next = engine.openTemplate(path(u"blank.fods"_s));
    next->setCell(u"A1"_s, u"1"_s);
    EXPECT_DOUBLE_EQ(next->cell(u"A1"_s).number, 1);
    EXPECT_NE(engine.processId(), first);
}

TEST_F(LibreOfficeEngineTest, HungOfficeIsEndedWithinTheCallLimitAndReplaced) {
    auto options = LibreOfficeEngine::defaultOptions();
    options.callTimeout = 2s;
    LibreOfficeEngine engine(options);
    auto sheet = engine.openTemplate(path(u"blank.fods"_s));
    const pid_t first = engine.processId();
    ASSERT_EQ(::kill(first, SIGSTOP), 0);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(sheet->setCell(u"A1"_s, u"1"_s), SheetError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    sheet.reset();

    auto next = engine.openTemplate(path(u"blank.fods"_s));
    next->setCell(u"A1"_s, u"2"_s);
    EXPECT_DOUBLE_EQ(next->cell(u"A1"_s).number, 2);
    EXPECT_NE(engine.processId(), first);
}

TEST_F(LibreOfficeEngineTest, FailuresToStartOrOpenAreReported) {
    auto options = LibreOfficeEngine::defaultOptions();
    options.startTimeout = 1ms;
    LibreOfficeEngine impatient(options);
    EXPECT_THROW(impatient.openTemplate(path(u"blank.fods"_s)), SheetError);

    LibreOfficeEngine engine;
    kadrelo::fixtures::writeWorkbook(path(u"other.fods"_s), u"Other"_s);
    EXPECT_THROW(engine.openTemplate(path(u"other.fods"_s)), SheetError);
    QFile notAWorkbook(path(u"broken.xls"_s));
    ASSERT_TRUE(notAWorkbook.open(QIODevice::WriteOnly));
    notAWorkbook.write("\xD0\xCF\x11\xE0 not a workbook");
    notAWorkbook.close();
    EXPECT_THROW(engine.openTemplate(path(u"broken.xls"_s)), SheetError);
    // The office is still there for the next document.
    EXPECT_NO_THROW(engine.openTemplate(path(u"blank.fods"_s)));
}

// Started early, the office is running before the first document comes
// (a fresh profile makes it start itself once more), serves it, and ends
// with the engine; an office that cannot be started early is told by the
// first document.
TEST_F(LibreOfficeEngineTest, AnOfficeStartedEarlyServesTheFirstDocument) {
    pid_t early = 0;
    {
        LibreOfficeEngine engine;
        engine.startEarly();
        early = engine.processId();
        EXPECT_GT(early, 0);
        engine.startEarly(); // a second call starts nothing more
        EXPECT_EQ(engine.processId(), early);
        auto sheet = engine.openTemplate(path(u"blank.fods"_s));
        sheet->setCell(u"A1"_s, u"3"_s);
        EXPECT_DOUBLE_EQ(sheet->cell(u"A1"_s).number, 3);
        early = engine.processId();
    }
    // Gone with the engine (a zombie is reaped by its parent: ours).
    EXPECT_TRUE(::kill(early, 0) != 0 || errno == ESRCH);

    auto options = LibreOfficeEngine::defaultOptions();
    options.programFolder = path(u"no-office"_s);
    LibreOfficeEngine missing(options);
    EXPECT_NO_THROW(missing.startEarly());
    EXPECT_THROW(missing.openTemplate(path(u"blank.fods"_s)), SheetError);
}

// Warmed up on a book, the office still serves a document asked for while
// the warm-up may be under way, and ends with the engine, the warm-up with
// it, even when the engine ends before the office listens.
TEST_F(LibreOfficeEngineTest, AWarmUpLeavesTheOfficeToServeAndToEnd) {
    pid_t warmed = 0;
    {
        LibreOfficeEngine engine;
        engine.startEarly(path(u"blank.fods"_s));
        auto sheet = engine.openTemplate(path(u"blank.fods"_s));
        sheet->setCell(u"A1"_s, u"3"_s);
        EXPECT_DOUBLE_EQ(sheet->cell(u"A1"_s).number, 3);
        warmed = engine.processId();
    }
    EXPECT_TRUE(::kill(warmed, 0) != 0 || errno == ESRCH);

    pid_t leftAtOnce = 0;
    {
        LibreOfficeEngine engine;
        engine.startEarly(path(u"blank.fods"_s));
        leftAtOnce = engine.processId();
    }
    EXPECT_TRUE(::kill(leftAtOnce, 0) != 0 || errno == ESRCH);
}

} // namespace
