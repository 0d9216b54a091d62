/*
 * Translates a business category between its window and its table row, and lists the tables that
 * block its deletion. Saving and reading go through the same array of flag field names, so both
 * directions keep the kinds in one order.
 */
#include "masters/core/Category.h"

#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// Position k here belongs to kinds[k] of CategoryKinds; reordering one without the other would
// store flags under the wrong kind.
const std::array<QString, 4> KindFlagFields{u"KosinF"_s, u"TuikaF"_s, u"ItenF"_s, u"MasyoF"_s};

db::Value flag(bool on) {
    return on ? 1 : 0;
}

} // namespace

FieldValues categoryFields(const CategoryEntry& entry) {
    FieldValues fields{
        {u"Namae"_s, FieldVal(u"Bunrui", u"Namae", NzSpace(entry.name))},
        {u"KosinN"_s, static_cast<long long>(std::nearbyint(ValNum(entry.renewalYearsText)))},
        {u"SinkiF"_s, 1},
    };
    for (std::size_t k = 0; k < KindFlagFields.size(); ++k)
        fields.emplace_back(KindFlagFields[k], flag(entry.kinds[k]));
    fields.emplace_back(u"Disp"_s, entry.displayClass);
    return fields;
}

CategoryShown categoryFromRow(const db::Recordset& row) {
    CategoryShown shown;
    shown.name = NzStr(row.field(u"Namae"));
    shown.renewalYears = static_cast<std::int16_t>(row.field(u"KosinN").toLong());
    for (std::size_t k = 0; k < KindFlagFields.size(); ++k)
        shown.kinds[k] = row.field(KindFlagFields[k]).toLong() == 1;
    shown.displayClass = static_cast<std::int32_t>(row.field(u"Disp").toLong());
    return shown;
}

std::vector<InUseGuard> categoryGuards() {
    return {
        {{u"BNaiyo"_s, {u"BCode"_s}}, u"このコードは使用されています。"_s},
        {{u"Uketuke"_s, {u"BCode"_s}}, u"このコードは受付で使用されています。"_s},
        {{u"Mitumori"_s, {u"BCode"_s}}, u"このコードは見積で使用されています。"_s},
        {{u"Jutaku"_s, {u"BCode"_s}}, u"このコードは受託で使用されています。"_s},
    };
}

} // namespace kadrelo::masters
