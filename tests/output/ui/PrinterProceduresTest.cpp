// The page size in twips that the label printing asks of the current
// printer, and the report of a default printer that could not be set.
#include "output/ui/PrinterProcedures.h"
#include "platform/print/FakePrinters.h"
#include "platform/ui/ScriptedUiServices.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::output::PaperSizeTwips;
using kadrelo::print::PrinterSetup;

namespace {

// Runs the page size lookup and the change of default printer against fake printers. The lookup
// takes a paper code and two sizes that it may overwrite, so the tests fill both sizes beforehand
// and check what is left in them as well as the returned value. The change of default is judged by
// the printer list and by the message boxes the scripted services recorded.
TEST(PrinterProceduresTest, PaperSizeTwipsGivesTheCurrentPageForAPaperThePrinterTakes) {
    struct Case {
        std::int16_t paperCode;
        QPageLayout::Orientation orientation;
        std::int32_t width;
        std::int32_t height;
    };
    // A4 is 595.28 × 841.89 points; B5 is taken but not the page set up.
    const Case cases[] = {
        {9, QPageLayout::Portrait, 11906, 16838},
        {9, QPageLayout::Landscape, 16838, 11906},
        {13, QPageLayout::Portrait, 11906, 16838},
        {11, QPageLayout::Portrait, 1234, 5678},
    };
    // A point is 20 twips: 595.28 × 20 = 11905.6, rounded to 11906, and 841.89 × 20 = 16837.8,
    // rounded to 16838. Landscape swaps the two.
    for (const Case& c : cases) {
        kadrelo::print::FakePrinters printers;
        printers.addPrinter(u"事務所"_s,
                            PrinterSetup{QString(),
                                         QPageSize(QPageSize::A4),
                                         c.orientation,
                                         {QPageSize(QPageSize::A4), QPageSize(QPageSize::JisB5)},
                                         {}});
        printers.makeDefault(u"事務所"_s);
        // Recognisable start values: code 11 is not among the listed papers, and its case expects
        // exactly these two numbers back.
        std::int32_t width = 1234;
        std::int32_t height = 5678;
        // True even for the paper that is not listed, so the result alone does not say that the
        // sizes were filled in.
        EXPECT_TRUE(PaperSizeTwips(printers, c.paperCode, width, height));
        EXPECT_EQ(width, c.width) << c.paperCode;
        EXPECT_EQ(height, c.height) << c.paperCode;
    }
}

TEST(PrinterProceduresTest, PaperSizeTwipsFailsForAPrinterWithoutPapers) {
    kadrelo::print::FakePrinters printers;
    std::int32_t width = 1234;
    std::int32_t height = 5678;
    // No printer was added at all; here the call fails and leaves both sizes alone.
    EXPECT_FALSE(PaperSizeTwips(printers, 9, width, height));
    EXPECT_EQ(width, 1234);
    EXPECT_EQ(height, 5678);
}

TEST(PrinterProceduresTest, SetDefPrinterReportsARefusal) {
    kadrelo::print::FakePrinters printers;
    printers.addPrinter(u"事務所"_s);
    kadrelo::ui::ScriptedUiServices ui;
    kadrelo::output::SetDefPrinter(printers, ui, u"事務所"_s);
    EXPECT_EQ(printers.defaultPrinter(), u"事務所"_s);
    EXPECT_TRUE(ui.calls().empty());

    // This name was never added, so the change is refused: the earlier default stays and one
    // message box appears, where the successful call showed none.
    kadrelo::output::SetDefPrinter(printers, ui, u"廃棄済み"_s);
    EXPECT_EQ(printers.defaultPrinter(), u"事務所"_s);
    const auto boxes = ui.callsOf(kadrelo::ui::ScriptedUiServices::CallKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].texts[0].startsWith(u"通常のプリンターに設定できませんでした。"_s));
}

} // namespace
