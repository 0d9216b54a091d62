// The texts of an Excel 97 workbook's cells, each stored once in the
// workbook's shared string table and named by its place there.
#pragma once

#include "platform/sheet/LittleEndianBytes.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace kadrelo::sheet {

class SharedStringTable {
public:
    // The place of the text, added when new; every call counts as one use.
    std::uint32_t use(const QString& text);

    // The table's records (the table, its continuations, and the index a
    // reader finds strings by) at the end of the stream.
    void appendTo(LittleEndianBytes& stream) const;

private:
    QHash<QString, std::uint32_t> m_places;
    std::vector<QString> m_texts;
    std::uint32_t m_uses = 0;
};

} // namespace kadrelo::sheet
