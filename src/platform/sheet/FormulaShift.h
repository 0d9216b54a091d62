// Moving a formula with its cell, as a spreadsheet does when it copies a
// cell: every relative part of a cell reference moves by the distance of the
// copy, "$" parts stay. =SUM(H18:H28) copied 51 rows down is =SUM(H69:H79);
// =$H$18 stays. A reference moved off the sheet becomes #REF!. Texts in
// quotes are left alone. Whole-row and whole-column references ("1:3",
// "A:A") are not moved; the formulas of this program do not use them.
#pragma once

#include <QString>

namespace kadrelo::sheet {

QString shiftFormula(const QString& formula, int rowDelta, int columnDelta, int columnCount);

} // namespace kadrelo::sheet
