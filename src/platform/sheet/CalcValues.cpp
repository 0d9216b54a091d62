/*
 * Converts lengths and border lines in both directions between the sheet's terms and Calc's.
 * Lengths go through one points-to-hundredths factor, and both border directions search one table
 * of style pairs, so a new style needs just one row there. A style without a row becomes no line
 * towards Calc and leaves the default style on the way back.
 */
#include "platform/sheet/CalcValues.h"

#include <com/sun/star/table/BorderLineStyle.hpp>

#include <cmath>
#include <utility>

namespace BorderLineStyle = css::table::BorderLineStyle;

namespace kadrelo::sheet {

namespace {

// An inch is 2540 hundredths of a millimetre and 72 points, so a point is about 35.28; 0.75 pt
// gives 26.46, hence 26 below.
constexpr double HundredthMmPerPoint = 2540.0 / 72.0;
// Line widths in hundredths of a millimetre: a hairline is one twip, as the
// Excel file format has it; a thin line is 0.75 pt.
constexpr sal_uInt32 HairlineWidth = 2;
constexpr sal_uInt32 ThinWidth = 26;
constexpr sal_uInt32 HairlineLimit = 9;

const std::pair<LineStyle, sal_Int16> lineStyles[] = {
    {LineStyle::Continuous, BorderLineStyle::SOLID},
    {LineStyle::Dash, BorderLineStyle::DASHED},
    {LineStyle::Dot, BorderLineStyle::DOTTED},
    {LineStyle::Double, BorderLineStyle::DOUBLE},
    {LineStyle::DashDot, BorderLineStyle::DASH_DOT},
    {LineStyle::DashDotDot, BorderLineStyle::DASH_DOT_DOT},
};

} // namespace

// Rounds to the nearest unit, so 10 points become 353, which points() turns back into about
// 10.006: compare sizes with a tolerance.
sal_Int32 hundredthMm(double points) {
    return static_cast<sal_Int32>(std::lround(points * HundredthMmPerPoint));
}

double points(sal_Int32 hundredthMm) {
    return hundredthMm / HundredthMmPerPoint;
}

css::table::BorderLine2 toCalcLine(BorderLine line) {
    css::table::BorderLine2 border;
    border.LineStyle = BorderLineStyle::NONE;
    for (const auto& [style, calcStyle] : lineStyles) {
        if (style == line.style) {
            border.LineStyle = calcStyle;
            border.LineWidth = line.weight == LineWeight::Hairline ? HairlineWidth : ThinWidth;
        }
    }
    return border;
}

BorderLine fromCalcLine(const css::table::BorderLine2& border) {
    BorderLine line;
    if (border.OuterLineWidth == 0 && border.InnerLineWidth == 0)
        return line;
    for (const auto& [style, calcStyle] : lineStyles) {
        if (calcStyle == border.LineStyle)
            line.style = style;
    }
    // A border without an overall width is judged by its outer line.
    const sal_uInt32 width = border.LineWidth ? border.LineWidth : border.OuterLineWidth;
    line.weight = width <= HairlineLimit ? LineWeight::Hairline : LineWeight::Thin;
    return line;
}

} // namespace kadrelo::sheet
