/*
 * Runs a query and turns its rows into combo box items. Both public fillers go through itemsOf and
 * differ only in the function that makes an item's number from the row: the Code itself, or Code
 * and Kubun combined by kubunItemNumber. Both ways end in itemNumber, which throws when the number
 * does not fit 32 bits, so one such row makes the whole fill fail.
 */
#include "startup/core/ComboItems.h"

#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// A whole number as a 32-bit item number; anything larger cannot be one.
std::int32_t itemNumber(double value) {
    // Tested before the cast, because converting a double outside the target's range is undefined
    // in C++.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw ConversionError(u"項目番号が大きすぎます: "_s + QString::number(value, 'f', 0));
    return static_cast<std::int32_t>(value);
}

// The number with at least `digits` digits, zeros in front, "-" before them.
QString zeroPadded(std::int64_t value, int digits) {
    // Negated as an unsigned number, since the smallest 64-bit value has no positive counterpart
    // in the signed type.
    const QString magnitude =
        QString::number(value < 0 ? -static_cast<quint64>(value) : static_cast<quint64>(value))
            .rightJustified(digits, u'0');
    return value < 0 ? u"-"_s + magnitude : magnitude;
}

template <typename NumberOfRow>
std::vector<ComboItem> itemsOf(const db::Database& db, const QString& sql, const db::Params& params,
                               NumberOfRow numberOfRow) {
    db::Recordset rows = db.query(sql, params);
    std::vector<ComboItem> items;
    items.reserve(static_cast<std::size_t>(rows.recordCount()));
    for (; !rows.eof(); rows.moveNext())
        items.push_back({NzStr(rows.field(u"Namae")), numberOfRow(rows)});
    return items;
}

} // namespace

std::vector<ComboItem> comboItems(const db::Database& db, const QString& sql,
                                  const db::Params& params) {
    return itemsOf(db, sql, params, [](const db::Recordset& row) {
        return itemNumber(static_cast<double>(NzNum(row.field(u"Code")).toLong()));
    });
}

std::vector<ComboItem> kubunComboItems(const db::Database& db, const QString& sql,
                                       const db::Params& params) {
    return itemsOf(db, sql, params, [](const db::Recordset& row) {
        return kubunItemNumber(NzNum(row.field(u"Code")).toLong(),
                               NzNum(row.field(u"Kubun")).toLong());
    });
}

std::int32_t kubunItemNumber(std::int64_t code, std::int64_t kubun) {
    // Code 12 and kind 5 give "0012" and "05", read as 1205. A longer kind is not cut: code 7 and
    // kind 123 give 7123.
    return itemNumber(ValNum(zeroPadded(code, 4) + zeroPadded(kubun, 2)));
}

} // namespace kadrelo
