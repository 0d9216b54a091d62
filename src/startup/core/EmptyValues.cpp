/*
 * Converts field values on their way in and out, using trimBlanks in both directions so that they
 * agree on what is blank.
 */
#include "startup/core/EmptyValues.h"

#include "platform/text/Blanks.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

QString NzStr(const db::Value& value) {
    return trimBlanks(value.toText());
}

db::Value NzNum(const db::Value& value) {
    return value.isNull() ? db::Value(0) : value;
}

QString NzSpace(const QString& text) {
    const QString trimmed = trimBlanks(text);
    return trimmed.isEmpty() ? u" "_s : trimmed;
}

db::Value NzSpace(const db::Value& value) {
    // Null is tested first, because its empty text would otherwise become one blank.
    return value.isNull() ? value : db::Value(NzSpace(value.toText()));
}

} // namespace kadrelo
