// The preview window on a three-page PDF: page steps stop at both ends,
// zoom steps between the whole page and fixed sizes, printing sends the
// document to the default printer and closes the window, and a failed
// print is reported and leaves the window open.
#include "platform/print/PdfPreview.h"
#include "platform/print/FakePrinters.h"
#include "platform/ui/ScriptedUiServices.h"

#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::print;
using Kind = kadrelo::ui::ScriptedUiServices::CallKind;

namespace {

class PdfPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        kadrelo::testing::widgetTestApp();
        ASSERT_TRUE(folder.isValid());
        QPdfWriter writer(pdfPath());
        QPainter painter(&writer);
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(QPointF(200, 200), u"%1枚目"_s.arg(page));
        }
        painter.end();
        printers.addPrinter(u"事務所"_s);
        printers.makeDefault(u"事務所"_s);
    }

    QString pdfPath() const { return folder.filePath(u"document.pdf"_s); }

    QTemporaryDir folder;
    FakePrinters printers;
    kadrelo::ui::ScriptedUiServices ui;
};

TEST_F(PdfPreviewTest, StepsThroughPagesAndZooms) {
    PdfPreview preview(pdfPath(), printers, ui);
    ASSERT_TRUE(preview.isLoaded());
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_FALSE(preview.previousButton().isEnabled());

    preview.nextButton().click();
    preview.nextButton().click();
    EXPECT_EQ(preview.currentPage(), 2);
    EXPECT_FALSE(preview.nextButton().isEnabled());
    preview.previousButton().click();
    EXPECT_EQ(preview.currentPage(), 1);

    EXPECT_EQ(preview.zoomText(), u"全体"_s);
    EXPECT_FALSE(preview.zoomOutButton().isEnabled());
    preview.zoomInButton().click();
    EXPECT_EQ(preview.zoomText(), u"50%"_s);
    for (int step = 0; step < 10; ++step)
        preview.zoomInButton().click();
    EXPECT_EQ(preview.zoomText(), u"400%"_s);
    EXPECT_FALSE(preview.zoomInButton().isEnabled());
    preview.zoomOutButton().click();
    EXPECT_EQ(preview.zoomText(), u"300%"_s);
    EXPECT_EQ(preview.currentPage(), 1);

    preview.closeButton().click();
    EXPECT_EQ(preview.result(), QDialog::Rejected);
    EXPECT_TRUE(printers.jobs().empty());
}

// In a large window the fitted page is bigger than the first steps: 拡大
// still makes it larger, never smaller.
TEST_F(PdfPreviewTest, ZoomInFromTheWholePageAlwaysEnlargesIt) {
    for (const QSize size : {QSize(500, 700), QSize(1400, 1900), QSize(2600, 3600)}) {
        SCOPED_TRACE(size.width());
        PdfPreview preview(pdfPath(), printers, ui);
        preview.resize(size);
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        const double fitted = preview.fitFactor();
        ASSERT_GT(fitted, 0);
        preview.zoomInButton().click();
        const double shown = preview.zoomText().chopped(1).toDouble() / 100;
        EXPECT_TRUE(shown > fitted || preview.zoomText() == u"400%"_s)
            << preview.zoomText().toStdString() << " against " << fitted;
        preview.close();
    }
}

TEST_F(PdfPreviewTest, PrintSendsTheDocumentToTheDefaultPrinterAndCloses) {
    PdfPreview preview(pdfPath(), printers, ui);
    preview.printButton().click();
    ASSERT_EQ(printers.jobs().size(), 1u);
    EXPECT_EQ(printers.jobs()[0].printer, u"事務所"_s);
    QFile file(pdfPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(printers.jobs()[0].pdf, file.readAll());
    EXPECT_EQ(preview.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.callsOf(Kind::ShowAlert).empty());
}

TEST_F(PdfPreviewTest, FailedPrintIsReportedAndTheWindowStays) {
    printers.failWith(u"プリンタが応答しません。"_s);
    PdfPreview preview(pdfPath(), printers, ui);
    preview.printButton().click();
    const auto alerts = ui.callsOf(Kind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].texts[0].contains(u"プリンタが応答しません。"_s))
        << alerts[0].texts[0].toStdString();
    EXPECT_NE(preview.result(), QDialog::Accepted);

    printers.failWith(QString());
    printers.makeDefault(QString());
    preview.printButton().click();
    EXPECT_EQ(ui.callsOf(Kind::ShowAlert).size(), 2u);
    EXPECT_TRUE(printers.jobs().empty());
}

TEST_F(PdfPreviewTest, UnreadableFileShowsNothingToPrint) {
    PdfPreview preview(folder.filePath(u"none.pdf"_s), printers, ui);
    EXPECT_FALSE(preview.isLoaded());
    EXPECT_EQ(preview.pageCount(), 0);
    EXPECT_FALSE(preview.printButton().isEnabled());
    EXPECT_FALSE(preview.nextButton().isEnabled());
}

} // namespace
