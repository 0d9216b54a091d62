// The container of an Excel 97 workbook: a compound file (the "structured
// storage" of the old office formats) holding one stream. Version 3, 512-byte
// sectors; the stream is at least 4096 bytes long so it never goes to the
// small-stream area, which a file of one stream does not need.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace kadrelo::sheet {

// The stream is padded with zero bytes to 4096 when shorter; readers of a
// workbook stop at its last end record. Throws SheetError when the device
// refuses a write.
void writeCompoundFile(QIODevice& device, const QString& streamName, QByteArray stream);

} // namespace kadrelo::sheet
