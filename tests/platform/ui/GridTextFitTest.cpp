// What a grid shows whole: a figure (amount, date, number, code) or a heading
// wider than its column is drawn in a smaller size until it fits; free texts
// keep the grid's font and are cut.
#include "platform/ui/DialogLook.h"
#include "platform/ui/FigureCells.h"
#include "platform/ui/FontFitting.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridHeader.h"
#include "support/WidgetTestApp.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::ui::FigureCells;

namespace {

TEST(GridTextFitTest, FiguresAreDigitsWithTheirSigns) {
    const std::vector<std::pair<QString, bool>> cases{
        {u"1,250,000"_s, true}, {u"2024/02/29"_s, true}, {u"-300"_s, true},     {u"12:30"_s, true},
        {u"１２３"_s, true},    {u"(8%)"_s, true},       {u""_s, false},        {u"/"_s, false},
        {u"山田 1"_s, false},   {u"A-12"_s, false},      {u"1,000円"_s, false},
    };
    for (const auto& [text, figure] : cases)
        EXPECT_EQ(FigureCells::isFigure(text), figure) << text.toStdString();
}

TEST(GridTextFitTest, ATextTooWideGetsTheLargestSizeThatFits) {
    kadrelo::testing::widgetTestApp();
    const QFont font = kadrelo::ui::designFont(9.75);
    const QString date = u"2024/02/29"_s;
    const int natural = QFontMetrics(font).horizontalAdvance(date);

    EXPECT_EQ(kadrelo::ui::fontFitting(font, date, natural), font);
    const QFont smaller = kadrelo::ui::fontFitting(font, date, natural * 4 / 5);
    EXPECT_LT(smaller.pointSizeF(), font.pointSizeF());
    EXPECT_LE(QFontMetrics(smaller).horizontalAdvance(date), natural * 4 / 5);
    QFont quarterBigger = smaller;
    quarterBigger.setPointSizeF(smaller.pointSizeF() + 0.25);
    EXPECT_GT(QFontMetrics(quarterBigger).horizontalAdvance(date), natural * 4 / 5);
    // Never unreadably small: cut instead.
    EXPECT_EQ(kadrelo::ui::fontFitting(font, date, 3).pointSizeF(), 6.0);
}

TEST(GridTextFitTest, HeadingsFollowTheGridsFontAndFitTheirColumns) {
    kadrelo::testing::widgetTestApp();
    kadrelo::ui::Grid grid;
    grid.setFont(kadrelo::ui::designFont(9.75));
    grid.setFixedRows(1);
    grid.setCols(2);
    grid.setTextMatrix(0, 0, u"受付No"_s);
    grid.setTextMatrix(0, 1, u"入金伝No"_s);
    grid.setColWidthTwips(0, 700);
    grid.setColWidthTwips(1, 600);
    grid.horizontalHeader()->hide();
    grid.setFont(kadrelo::ui::designFont(8.775));
    grid.horizontalHeader()->show();

    const auto& header = dynamic_cast<const kadrelo::ui::GridHeader&>(*grid.horizontalHeader());
    // A header hidden while the grid's font changed still scales with it.
    EXPECT_EQ(header.font().pointSizeF(), 8.775);
    for (int col = 0; col < 2; ++col) {
        const QString heading = grid.textMatrix(0, col);
        const int width = header.sectionSize(col);
        EXPECT_LT(QFontMetrics(header.fontFitting(heading, width)).horizontalAdvance(heading),
                  width)
            << heading.toStdString();
    }
}

} // namespace
