// Documents reaching the print layer: a print job on the default printer
// with the document's PDF, or the preview window, from which the user may
// print; every failure comes back as a failure. The last test fills the
// invoice template in the real spreadsheet program and checks with
// pdftotext that the job's PDF holds what was written.
#include "output/ui/PrinterDocumentOutput.h"
#include "output/core/EX.h"
#include "platform/print/FakePrinters.h"
#include "platform/print/PdfPreview.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "platform/ui/ScriptedUiServices.h"
#include "support/TempDataFolder.h"

#include "support/FileContents.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::output::DocumentOutput;
using kadrelo::output::PrinterDocumentOutput;
using kadrelo::testing::fileBytes;
using kadrelo::testing::pdfText;

namespace {

// Each test starts from a one-page PDF drawn with Qt into a temporary folder, two fake printers
// and an output object built over those printers and the scripted dialogs. A test hands a PDF path
// and a mode to output(), then compares two sides: the result that comes back and the jobs the
// fake printers recorded. Preview tests queue the user's part before the call, because the window
// is run inside it. The last test reaches the same output object through a report on LibreOffice
// instead of the prepared file.
class PrinterDocumentOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        ASSERT_TRUE(folder.isValid());
        // No new page is started, so the file has exactly one page, which the preview test counts
        // on. The PDF is complete only once the painter has ended.
        QPdfWriter writer(pdfPath());
        QPainter painter(&writer);
        painter.drawText(QPointF(600, 600), u"請求書"_s);
        painter.end();
        printers.addPrinter(u"事務所"_s);
        printers.addPrinter(u"受付"_s);
        // The default is the printer added second, so a job that simply went to the first one in
        // the list would be noticed.
        printers.makeDefault(u"受付"_s);
    }

    QString pdfPath() const { return folder.filePath(u"1.pdf"_s); }

    QTemporaryDir folder;
    kadrelo::print::FakePrinters printers;
    kadrelo::ui::ScriptedUiServices ui;
    // Declared last because it is built from printers and ui, which must exist before it and
    // outlive it.
    PrinterDocumentOutput output{printers, ui};
};

TEST_F(PrinterDocumentOutputTest, PrintGoesToTheDefaultPrinter) {
    const auto job = output.output(pdfPath(), DocumentOutput::Mode::Print);
    EXPECT_TRUE(job.succeeded);
    EXPECT_TRUE(job.printed);
    ASSERT_EQ(printers.jobs().size(), 1u);
    EXPECT_EQ(printers.jobs()[0].printer, u"受付"_s);
    // The job must carry the file's bytes unchanged.
    EXPECT_EQ(printers.jobs()[0].pdf, fileBytes(pdfPath()));
    EXPECT_TRUE(ui.calls().empty());
}

TEST_F(PrinterDocumentOutputTest, FailedJobsAreReportedAsFailures) {
    printers.failWith(u"lp: The printer or class is not accepting jobs."_s);
    const auto refused = output.output(pdfPath(), DocumentOutput::Mode::Print);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_TRUE(refused.failure.contains(u"not accepting jobs"_s)) << refused.failure.toStdString();

    // An empty printer list has no default to print on, which must also come back as a failure.
    kadrelo::print::FakePrinters none;
    PrinterDocumentOutput nowhere(none, ui);
    EXPECT_FALSE(nowhere.output(pdfPath(), DocumentOutput::Mode::Print).succeeded);
    EXPECT_TRUE(printers.jobs().empty());
}

TEST_F(PrinterDocumentOutputTest, PreviewShowsTheDocumentAndMayPrintIt) {
    // The cast is unchecked and relies on the queued answer being used by the PDF preview. The
    // value returned here stands for the result of the modal run.
    ui.queueModal([](QDialog& dialog) {
        auto& preview = static_cast<kadrelo::print::PdfPreview&>(dialog);
        EXPECT_EQ(preview.pageCount(), 1);
        preview.closeButton().click();
        return dialog.result();
    });
    const auto closed = output.output(pdfPath(), DocumentOutput::Mode::Preview);
    EXPECT_TRUE(closed.succeeded);
    // Closing the preview without printing is a success; only printed tells it apart from a
    // finished job.
    EXPECT_FALSE(closed.printed);
    EXPECT_TRUE(printers.jobs().empty());

    ui.queueModal([](QDialog& dialog) {
        static_cast<kadrelo::print::PdfPreview&>(dialog).printButton().click();
        return dialog.result();
    });
    const auto printedFromPreview = output.output(pdfPath(), DocumentOutput::Mode::Preview);
    EXPECT_TRUE(printedFromPreview.succeeded);
    EXPECT_TRUE(printedFromPreview.printed);
    ASSERT_EQ(printers.jobs().size(), 1u);
    EXPECT_EQ(printers.jobs()[0].printer, u"受付"_s);

    // No answer is queued for the missing file, so it has to fail without waiting for a user.
    EXPECT_FALSE(
        output.output(folder.filePath(u"none.pdf"_s), DocumentOutput::Mode::Preview).succeeded);
    EXPECT_EQ(ui.unusedAnswers(), 0u);
}

TEST_F(PrinterDocumentOutputTest,
       FilledTemplateFromLibreOfficeReachesTheChosenPrinterWithItsValues) {
    kadrelo::fixtures::TempDataFolder data;
    kadrelo::Session session;
    // With preview off the report goes straight to the printer, so this test queues no dialog.
    session.gPreview = false;
    session.gExcelSave = 0;
    kadrelo::sheet::LibreOfficeEngine engine;
    {
        kadrelo::output::EX report(session, engine, output, data.path());
        report.ExOpenTemplate(u"請求書"_s);
        report.ExSetCell(u"A3"_s, u"株式会社サンプル商事 御中"_s);
        report.ExSetCell(u"A18"_s, u"建設業許可申請"_s);
        report.ExSetCell(u"H18"_s, u"120,000"_s);
        report.ExFinish();
        report.ExQuit();
    }
    ASSERT_EQ(printers.jobs().size(), 1u);
    EXPECT_EQ(printers.jobs()[0].printer, u"受付"_s);
    // The text is taken from the PDF inside the recorded job, so the check covers the whole way
    // from cell to printer.
    const QString text = pdfText(printers.jobs()[0].pdf);
    for (const QString& written :
         {u"株式会社サンプル商事 御中"_s, u"建設業許可申請"_s, u"120,000"_s}) {
        EXPECT_TRUE(text.contains(written)) << written.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace
