// An in-memory sheet written as an Excel 97 workbook (.xls) of one worksheet
// "Sheet1", without a spreadsheet program: the cells' numbers and texts,
// their number formats and font sizes. This is what a grid export needs, and
// it takes milliseconds where the office takes a second for a long grid.
#pragma once

#include <QString>

namespace kadrelo::sheet {

class MemorySheet;

// Never replaces a file that exists, and leaves no part-written file behind.
// Throws SheetError when the file cannot be written, or when the sheet holds
// what the format or this writer cannot keep: more than 65,536 rows or 256
// columns, a text longer than 32,767 characters, a formula or a border.
void saveAsXls(const MemorySheet& sheet, const QString& path);

} // namespace kadrelo::sheet
