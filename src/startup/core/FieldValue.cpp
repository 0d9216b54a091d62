/*
 * Converts entry text by the type the catalog gives for a field. FieldVal finds the definition and
 * hands it to convert, which picks the conversion; a ConversionError from there passes back
 * through FieldVal to gain the field's name.
 */
#include "startup/core/FieldValue.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

db::Value convert(const schema::FieldDef& field, const QString& text) {
    using schema::FieldType;
    switch (field.type) {
    case FieldType::Currency:
        return ValCur(text);
    case FieldType::Int32:
        return ValLng(text);
    case FieldType::Int16:
        return ValInt(text);
    case FieldType::Text: {
        const QString value = NzSpace(text);
        // Size 0 means no limit. The cut comes after trimming, so surrounding blanks do not use up
        // the field's bytes.
        return field.size == 0 ? value : LeftBytes(value, field.size);
    }
    case FieldType::Memo:
        return NzSpace(text);
    case FieldType::Date: {
        // An empty date box means "not set", which the tables keep as Null.
        if (NzSpace(text) == u" "_s)
            return {};
        const auto date = parseTypedDate(text);
        if (!date)
            throw ConversionError(u"日付に変換できません: '%1'"_s.arg(text));
        return *date;
    }
    case FieldType::Boolean:
        // Any number other than 0 is true; text without a number is false.
        return ValNum(text) != 0;
    case FieldType::Double:
        break;
    }
    return {};
}

} // namespace

db::Value FieldVal(QStringView table, QStringView field, const QString& text) {
    // An unknown field is reported as a DbError, apart from the ConversionError for bad entry
    // text.
    const schema::FieldDef* def = schema::findField(table, field);
    if (!def)
        throw db::DbError(db::ErrorNo::Other, u"フィールドがありません: %1.%2"_s.arg(
                                                  table.toString(), field.toString()));
    try {
        return convert(*def, text);
    } catch (const ConversionError& error) {
        // Puts the field's name in front, so the message tells which entry was refused. Other
        // exceptions pass unchanged.
        throw ConversionError(def->name + u": "_s + error.message());
    }
}

} // namespace kadrelo
