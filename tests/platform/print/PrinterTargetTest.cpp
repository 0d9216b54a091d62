// The printer's page as a drawing target, on stand-in printers: the
// printable area from the driver's minimum margins in whole millimetres,
// the drawable width, paper changes it takes and refuses, text measured in
// the print font at 20 twips a point, and pages sent as unscaled jobs or
// dropped without a trace.
#include "platform/print/PrinterTarget.h"
#include "platform/print/FakePrinters.h"
#include "platform/print/PrintableMargins.h"

#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::print;

namespace {

class PrinterTargetTest : public ::testing::Test {
protected:
    PrinterTargetTest() {
        kadrelo::testing::widgetTestApp();
        PrinterSetup setup;
        setup.pageSize = QPageSize(QPageSize::A4);
        setup.printableMarginsMm = {4, 5, 6, 7};
        setup.supportedPageSizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::JisB5)};
        printers.addPrinter(u"office"_s, setup);
    }

    int refusalOf(PrinterTarget& target, int paper, int orientation) {
        try {
            target.setPaper(paper, orientation);
        } catch (const DrawingError& error) {
            return error.number();
        }
        return 0;
    }

    FakePrinters printers;
};

TEST(PrintableMarginsTest, DriverMarginsBecomeWholeMillimetres) {
    // Halves go to the even number.
    const QPageLayout inMillimetres(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter,
                                    QMarginsF(4.41, 5.5, 6.5, 0.2));
    EXPECT_EQ(printableMarginsMm(inMillimetres), QMargins(4, 6, 6, 0));
    // As drivers give them: 12 pt is 4.23 mm, 17 pt 6.00 mm, 18 pt 6.35 mm.
    const QPageLayout inPoints(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(50, 50, 50, 50), QPageLayout::Point,
                               QMarginsF(12, 17, 18, 0));
    EXPECT_EQ(printableMarginsMm(inPoints), QMargins(4, 6, 6, 0));
}

TEST_F(PrinterTargetTest, TheDrawableAreaIsThePageWithinThePrintersMargins) {
    PrinterTarget target(printers, u"office"_s);
    EXPECT_EQ(target.printableOffsetMm(), QPoint(4, 5));
    // 210 mm less 4 and 6: 200 mm of 56.69 twips.
    EXPECT_EQ(target.scaleWidth(), 11339);
    target.beginPage();
    target.setPaper(13, 2); // B5 landscape: 257 mm wide
    EXPECT_EQ(target.scaleWidth(), 14003);
    EXPECT_EQ(refusalOf(target, 8, 1), 380); // A3: not a paper of this printer
    EXPECT_EQ(refusalOf(target, 9, 3), 380);
    EXPECT_EQ(refusalOf(target, 0, 1), 380);
    target.drawText({u"ＭＳ Ｐ明朝"_s, 10}, {0, 0}, u"あ"_s);
    EXPECT_EQ(refusalOf(target, 9, 1), 380); // the page has been drawn on
    // A printer that lists no paper takes none: the run ends with its error.
    printers.addPrinter(u"bare"_s, PrinterSetup{});
    PrinterTarget bare(printers, u"bare"_s);
    EXPECT_EQ(refusalOf(bare, 9, 1), 482);
    target.endPage();
    ASSERT_EQ(printers.jobs().size(), 1u);
    EXPECT_TRUE(printers.jobs().front().unscaled);
    EXPECT_TRUE(printers.jobs().front().pdf.startsWith("%PDF"));
}

TEST_F(PrinterTargetTest, TextIsMeasuredInThePrintFontAtTwentyTwipsAPoint) {
    PrinterTarget target(printers, u"office"_s);
    // A full-width character is one em wide.
    EXPECT_EQ(target.textSize({u"ＭＳ Ｐ明朝"_s, 10}, u"あ"_s).width(), 200);
    EXPECT_EQ(target.textSize({u"ＭＳ ゴシック"_s, 12}, u"ああ"_s).width(), 480);
    EXPECT_EQ(target.textSize({u"ＭＳ Ｐ明朝"_s, 10}, QString()).width(), 0);
}

TEST_F(PrinterTargetTest, EmptyPagesPrintAndDroppedPagesLeaveNothing) {
    PrinterTarget target(printers, u"office"_s);
    target.beginPage();
    target.endPage();
    EXPECT_EQ(printers.jobs().size(), 1u);
    target.beginPage();
    target.drawLine({0, 0}, {1000, 0});
    target.discardPage();
    EXPECT_EQ(printers.jobs().size(), 1u);

    printers.failWith(u"オフライン"_s);
    target.beginPage();
    try {
        target.endPage();
        FAIL();
    } catch (const DrawingError& error) {
        EXPECT_EQ(error.number(), 482);
        EXPECT_TRUE(error.description().contains(u"オフライン"_s));
    }
}

TEST_F(PrinterTargetTest, PicturesAreMeasuredAndDrawnOrRefused) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(u"logo.png"_s);
    QImage(30, 20, QImage::Format_RGB32).save(picture);
    const QString notPicture = folder.filePath(u"note.png"_s);
    QFile note(notPicture);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("not a picture");
    note.close();

    PrinterTarget target(printers, u"office"_s);
    EXPECT_EQ(target.pictureSize(picture), QSize(30, 20));
    EXPECT_FALSE(target.pictureSize(notPicture));
    target.beginPage();
    target.drawPicture(picture, {0, 0, 450, 300});
    EXPECT_THROW(target.drawPicture(notPicture, {0, 0, 450, 300}), DrawingError);
    target.discardPage();
}

} // namespace
