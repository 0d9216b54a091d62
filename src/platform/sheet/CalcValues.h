// Values between the Sheet interface and Calc's own units and codes: sizes
// in points against hundredths of a millimetre, border lines against Calc's
// line structures.
#pragma once

#include "platform/sheet/Sheet.h"

#include <com/sun/star/table/BorderLine2.hpp>

namespace kadrelo::sheet {

sal_Int32 hundredthMm(double points);
double points(sal_Int32 hundredthMm);

css::table::BorderLine2 toCalcLine(BorderLine line);
BorderLine fromCalcLine(const css::table::BorderLine2& border);

} // namespace kadrelo::sheet
