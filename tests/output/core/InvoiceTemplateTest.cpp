// The source of the template "請求書": every cell the writers fill is
// empty, the fixed captions are there, column Q (which H30 sums) is empty,
// the fonts are the print fonts, a page fits its sheet with room to spare,
// and the client's address block shows in the window of a 長形3号 envelope.
#include "TemplateSource.h"

#include "platform/print/PrintFonts.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::fixtures::TemplateSource;

namespace {

class InvoiceTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(source.valid); }

    TemplateSource source =
        TemplateSource::read(QStringLiteral(KADRELO_TEMPLATE_SOURCES "/請求書.fods"));
};

// Cells "A18:K28" or "H29" as addresses.
QStringList cells(const QString& range) {
    const auto corner = [](QStringView address) {
        qsizetype digits = 0;
        while (!address.at(digits).isDigit())
            ++digits;
        return std::pair{static_cast<int>(address.at(0).unicode() - u'A'),
                         address.sliced(digits).toInt()};
    };
    const auto [firstColumn, firstRow] = corner(range.section(u':', 0, 0));
    const auto [lastColumn, lastRow] = corner(range.section(u':', -1));
    QStringList addresses;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            addresses << TemplateSource::columnName(column) + QString::number(row);
    return addresses;
}

TEST_F(InvoiceTemplateTest, CellsTheWritersFillAreEmpty) {
    const QStringList written{
        u"F1"_s,      u"A4"_s,      u"N4"_s,      u"A6"_s,      u"L6"_s,  u"A7"_s,
        u"I7"_s,      u"A8"_s,      u"I8"_s,      u"A9"_s,      u"I9"_s,  u"I11:I13"_s,
        u"M11:N13"_s, u"B12"_s,     u"A14"_s,     u"D14:D15"_s, u"I15"_s, u"A18:K28"_s,
        u"H29:H31"_s, u"A32:K39"_s, u"H40:H43"_s, u"A45"_s,
    };
    for (const QString& range : written) {
        for (const QString& cell : cells(range))
            EXPECT_FALSE(source.texts.contains(cell)) << cell.toStdString();
    }
}

TEST_F(InvoiceTemplateTest, CaptionsSuitInvoicesAndEstimatesAndColumnQIsEmpty) {
    const QStringList captions{u"摘要"_s,     u"金額"_s,         u"小計"_s,   u"消費税"_s,
                               u"合計"_s,     u"立替金・経費"_s, u"入金額"_s, u"値引"_s,
                               u"差引合計"_s, u"備考"_s,         u"振込先"_s};
    const QStringList texts = source.texts.values();
    for (const QString& caption : captions)
        EXPECT_TRUE(texts.contains(caption)) << caption.toStdString();
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(u"請求"_s) || text.contains(u"見積"_s)) << text.toStdString();
    }
    for (auto it = source.texts.cbegin(); it != source.texts.cend(); ++it)
        EXPECT_LE(it.key().front(), u'N') << it.key().toStdString();
}

TEST_F(InvoiceTemplateTest, NamesOnlyThePrintFonts) {
    EXPECT_FALSE(source.fonts.isEmpty());
    for (const QString& font : source.fonts)
        EXPECT_TRUE(kadrelo::print::printFontFamilies().contains(font)) << font.toStdString();
}

TEST_F(InvoiceTemplateTest, PageFitsItsSheetAndShowsTheAddressInTheEnvelopeWindow) {
    EXPECT_DOUBLE_EQ(source.pageWidth, 210);
    EXPECT_DOUBLE_EQ(source.pageHeight, 297);
    ASSERT_EQ(source.columnWidths.size(), 14u);
    ASSERT_EQ(source.rowHeights.size(), 51u);

    // Rows 50 and 51 as the writer sets them (15 points); a page needs
    // some room to spare, or a page set-up of a printer could push a row over.
    std::vector<double> rows = source.rowHeights;
    rows[49] = rows[50] = 15 * 25.4 / 72;
    const double used = source.marginTop + TemplateSource::sum(rows, 1, 51) + source.marginBottom;
    EXPECT_LE(used, source.pageHeight - 10);

    // The window of a 長形3号 envelope over an A4 sheet folded in three.
    constexpr double windowLeft = 23, windowTop = 13, windowWidth = 90, windowHeight = 45;
    const double left = source.marginLeft;
    // Texts of A4:A9 run on to the right as far as column H.
    const double right = left + TemplateSource::sum(source.columnWidths, 1, 8);
    const double top = source.marginTop + TemplateSource::sum(rows, 1, 3);
    const double bottom = top + TemplateSource::sum(rows, 4, 9);
    EXPECT_GE(left, windowLeft);
    EXPECT_LE(right, windowLeft + windowWidth);
    EXPECT_GE(top, windowTop);
    EXPECT_LE(bottom, windowTop + windowHeight);
}

} // namespace
