// Small workbook files for the sheet tests, written as flat OpenDocument
// text so that both engines can open them as templates.
#pragma once

#include <QString>

namespace kadrelo::fixtures {

// A workbook with one empty worksheet of the given name.
void writeWorkbook(const QString& path, const QString& sheetName);

} // namespace kadrelo::fixtures
