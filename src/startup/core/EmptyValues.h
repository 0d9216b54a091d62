// Reading possibly empty field values and preparing texts for writing. A
// blank, an empty text and Null all read as the empty text; a text written
// empty is stored as one blank " ".
#pragma once

#include "platform/db/Value.h"

#include <QString>

namespace kadrelo {

// Null gives ""; any other value its text without surrounding blanks.
QString NzStr(const db::Value& value);
// Null gives 0; any other value unchanged.
db::Value NzNum(const db::Value& value);
// A blank text gives " "; other texts lose their surrounding blanks.
QString NzSpace(const QString& text);
// As above; Null stays Null.
db::Value NzSpace(const db::Value& value);

} // namespace kadrelo
