/*
 * Turns the texts of the window's entry into the column values of one save. Each listed field is
 * converted by its kind, and the first box that fails ends the work with a refusal naming it, so
 * the caller gets a complete row or none. The account types, two fixed columns and the change date
 * with its earlier rate follow. The tax settings are filled along the way from the same converted
 * numbers, so they agree with the columns.
 */
#include "setup/core/OfficeRow.h"

#include "platform/text/Blanks.h"
#include "platform/text/Kana.h"
#include "setup/core/OfficeFields.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/FieldValue.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

namespace {

const QString ComTable = u"Com"_s;

// The whole number of a box, or the refusal that names the box.
std::variant<std::int16_t, OfficeRefusal> wholeNumber(OfficeBox box, const QString& caption,
                                                      const QString& text) {
    try {
        return ValInt(text);
    } catch (const ConversionError& error) {
        return OfficeRefusal{box, caption + u": "_s + error.message()};
    }
}

// A rate in percent: a whole number of one or two digits (full-width
// digits count as typed half-width) from `lowest` to 99, a blank box 0; a
// fraction, a sign or anything else is refused rather than rounded or
// stored negative.
std::variant<std::int16_t, OfficeRefusal> percent(OfficeBox box, const QString& caption,
                                                  const QString& text, int lowest) {
    static const QRegularExpression digits(u"^[0-9]{1,2}$"_s);
    const QString typed = toHalfWidth(trimBlanks(text));
    if (typed.isEmpty())
        return std::int16_t{0};
    if (digits.match(typed).hasMatch()) {
        // At most two ASCII digits get this far, so the conversion cannot fail or overflow 16
        // bits. With `lowest` 1, "0" and "00" fall through to the refusal.
        const int value = typed.toInt();
        if (value >= lowest)
            return static_cast<std::int16_t>(value);
    }
    return OfficeRefusal{box, u"%1は%2～99の整数で入力してください。"_s.arg(caption).arg(lowest)};
}

} // namespace

std::variant<OfficeRow, OfficeRefusal> officeRow(const OfficeEntry& entry) {
    OfficeRow row;
    auto& columns = row.columns;
    for (const OfficeField& field : officeFields()) {
        const QString& text = entry.ebox[field.box];
        if (field.kind == OfficeFieldKind::Text) {
            columns.emplace_back(field.name, FieldVal(ComTable, field.name, text));
            continue;
        }
        // The rate must be 1 to 99 when typed; the other number boxes take whatever ValInt
        // accepts. A blank rate still comes back as 0 and is caught after the loop.
        const auto number = field.box == ZeirituBox ? percent(field.box, field.caption, text, 1)
                                                    : wholeNumber(field.box, field.caption, text);
        if (const auto* refusal = std::get_if<OfficeRefusal>(&number))
            return *refusal;
        const std::int16_t value = std::get<std::int16_t>(number);
        columns.emplace_back(field.name, db::Value(value));
        if (field.box == ZeirituBox)
            row.tax.zeiritu = value;
        else if (field.box == ZeiKubunBox)
            row.tax.zeiKubun = value;
    }
    if (row.tax.zeiritu == 0)
        return OfficeRefusal{ZeirituBox, u"消費税率が入力されていません。"_s};

    // Type i is stored under field name i, so both lists must keep the same order.
    for (int i = 0; i < AccountCount; ++i)
        columns.emplace_back(accountTypeFields()[i], db::Value(entry.accountTypes[i]));
    columns.emplace_back(u"MacAdr"_s, db::Value(u" "_s));
    columns.emplace_back(u"NyukinKubun"_s, db::Value(0));

    row.tax.zeiHizuke = parseTypedDate(entry.zeiHizuke);
    // Without a valid date the old-rate box is not examined, so its content cannot refuse the save
    // and zenZeiritu keeps its 0.
    if (row.tax.zeiHizuke) {
        const auto previous = percent(ZenZeiBox, u"旧税率"_s, entry.zenZei, 0);
        if (const auto* refusal = std::get_if<OfficeRefusal>(&previous))
            return *refusal;
        row.tax.zenZeiritu = std::get<std::int16_t>(previous);
    }
    columns.emplace_back(u"ZeiHizuke"_s, db::Value(row.tax.zeiHizuke.value_or(QDate())));
    columns.emplace_back(u"ZenZeiritu"_s, db::Value(row.tax.zenZeiritu));
    return row;
}

} // namespace kadrelo::setup
