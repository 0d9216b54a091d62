/*
 * Derives a client's blank-free name and postal barcode text from what was typed.
 */
#include "masters/core/ClientComputedFields.h"

#include "platform/text/Blanks.h"
#include "startup/core/Conversions.h"

namespace kadrelo::masters {

QString NameNoSpace(QStringView name) {
    QString kept = name.toString();
    // Only these two blanks go; a tab stays.
    kept.removeIf([](QChar c) { return c == QChar(u' ') || c == QChar(u'\u3000'); });
    return kept;
}

std::optional<QString> customerBarcode(QStringView yubin, QStringView addr3) {
    if (trimBlanks(yubin).isEmpty() || trimBlanks(addr3).isEmpty())
        return std::nullopt;
    // "123-4567" with "1-2-3" gives "12345671-2-3".
    return DigitText0(yubin) + NumText(addr3.toString().toLower());
}

} // namespace kadrelo::masters
