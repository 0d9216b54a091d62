/*
 * Turns typed codes into whole numbers and judges them against a range. typedCode does the
 * reading; longCode and validCode build on it and differ in what they accept: a 32-bit number of
 * either sign for lookups, or 1 to maxCode for a code to be stored.
 */
#include "masters/core/CodeRange.h"

#include "platform/db/DbError.h"
#include "startup/core/Catalog.h"
#include "startup/core/Conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

std::int32_t maxCode(QStringView table, QStringView field) {
    const schema::FieldDef* def = schema::findField(table, field);
    if (!def)
        throw db::DbError(db::ErrorNo::Other, u"フィールドがありません: %1.%2"_s.arg(
                                                  table.toString(), field.toString()));
    return def->type == schema::FieldType::Int16 ? std::numeric_limits<std::int16_t>::max()
                                                 : std::numeric_limits<std::int32_t>::max();
}

std::int64_t typedCode(QStringView typed) {
    // Without the clamp, casting a double beyond the 64-bit range would be undefined behaviour.
    constexpr double Limit = 1e15;
    // nearbyint rounds half to even in the default rounding mode, as VB's
    // conversion of a number to a whole one does.
    return static_cast<std::int64_t>(std::clamp(std::nearbyint(ValNum(typed)), -Limit, Limit));
}

std::optional<std::int32_t> longCode(QStringView typed) {
    const std::int64_t code = typedCode(typed);
    if (code < std::numeric_limits<std::int32_t>::min() ||
        code > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(code);
}

std::optional<std::int32_t> validCode(QStringView typed, QStringView table, QStringView field) {
    // Compared in 64 bits before narrowing, so 4294967297 is refused and does not wrap to 1. For a
    // 16-bit field 32767.4 rounds to 32767 and passes, while 32767.5 becomes 32768 and is refused.
    const std::int64_t code = typedCode(typed);
    if (code < 1 || code > maxCode(table, field))
        return std::nullopt;
    return static_cast<std::int32_t>(code);
}

QString codeRangeMessage(QStringView table, QStringView field) {
    return u"コードは 1 から %1 までの数で入力して下さい。"_s.arg(maxCode(table, field));
}

} // namespace kadrelo::masters
