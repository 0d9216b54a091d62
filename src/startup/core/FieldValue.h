// Entry text turned into the value a field stores, by the field's type in
// the catalog: numbers through the entry-text conversions, texts trimmed,
// one blank when empty, and cut to the field's size in Shift-JIS bytes.
#pragma once

#include "platform/db/Value.h"

#include <QString>
#include <QStringView>

namespace kadrelo {

// Throws ConversionError when the text does not fit the field (not a date,
// not a number, out of range) and db::DbError when the field is unknown.
db::Value FieldVal(QStringView table, QStringView field, const QString& text);

} // namespace kadrelo
