/*
 * Writes the smallest flat OpenDocument spreadsheet the tests need, one sheet with a single empty
 * cell, putting the caller's sheet name into the XML.
 */
#include "WorkbookFile.h"

#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::fixtures {

void writeWorkbook(const QString& path, const QString& sheetName) {
    const QString text = uR"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
  <office:body>
    <office:spreadsheet>
      <table:table table:name="%1">
        <table:table-column/>
        <table:table-row><table:table-cell/></table:table-row>
      </table:table>
    </office:spreadsheet>
  </office:body>
</office:document>
)"_s.arg(sheetName);
    // The file is closed when this object goes out of scope, so callers can open the workbook as
    // soon as the function returns.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write the test workbook");
}

} // namespace kadrelo::fixtures
