#include "setup/core/OfficeRow.h"

#include "setup/core/OfficeFields.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/FieldValue.h"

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
        const auto number = wholeNumber(field.box, field.caption, text);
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

    for (int i = 0; i < AccountCount; ++i)
        columns.emplace_back(accountTypeFields()[i], db::Value(entry.accountTypes[i]));
    columns.emplace_back(u"MacAdr"_s, db::Value(u" "_s));
    columns.emplace_back(u"NyukinKubun"_s, db::Value(0));

    row.tax.zeiHizuke = parseTypedDate(entry.zeiHizuke);
    if (row.tax.zeiHizuke) {
        // The previous rate is kept as the whole number of what was typed.
        const auto previous = wholeNumber(ZenZeiBox, u"旧税率"_s, TrimStr(ValNum(entry.zenZei)));
        if (const auto* refusal = std::get_if<OfficeRefusal>(&previous))
            return *refusal;
        row.tax.zenZeiritu = std::get<std::int16_t>(previous);
    }
    columns.emplace_back(u"ZeiHizuke"_s, db::Value(row.tax.zeiHizuke.value_or(QDate())));
    columns.emplace_back(u"ZenZeiritu"_s, db::Value(row.tax.zenZeiritu));
    return row;
}

} // namespace kadrelo::setup
