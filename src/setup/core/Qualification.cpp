/*
 * Gives the qualification master its in-use checks with their messages and the field values it
 * stores, and reads the category back from a row.
 */
#include "setup/core/Qualification.h"

#include "startup/core/EmptyValues.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

std::vector<masters::InUseGuard> qualificationGuards() {
    return {
        {{u"Uketuke"_s, {u"Sikaku"_s}}, u"このコードは受付で使用されています。"_s},
        {{u"Mitumori"_s, {u"Sikaku"_s}}, u"このコードは見積で使用されています。"_s},
        {{u"Jutaku"_s, {u"Sikaku"_s}}, u"このコードは受託で使用されています。"_s},
    };
}

masters::FieldValues qualificationFields(const QString& name, int category) {
    masters::FieldValues fields = masters::nameFields(u"Tantou", name);
    fields.emplace_back(u"Kubun"_s, static_cast<long long>(category));
    return fields;
}

int qualificationCategory(const db::Recordset& row) {
    const long long category = NzNum(row.field(u"Kubun")).toLong();
    // The value is tested while still a long long, because casting one outside int's range would
    // give an unrelated category; such a value becomes 0.
    return category >= std::numeric_limits<int>::min() &&
                   category <= std::numeric_limits<int>::max()
               ? static_cast<int>(category)
               : 0;
}

} // namespace kadrelo::setup
