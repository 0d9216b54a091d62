// The cells of an .xls file the program wrote, as text in the in-memory
// sheet's dump lines ("A7 \"00123\"", "C7 12345", "A7 format @", "A2 font
// 18/18"), so tests of exports read the file they would read from the
// in-memory engine. Reads what our own writer writes: one worksheet, texts
// from the shared string table, numbers, blanks; fails the test on anything
// it cannot read.
#pragma once

#include <QString>

namespace kadrelo::testing {

QString xlsText(const QString& path);

} // namespace kadrelo::testing
