// A business category (table Bunrui) as its windows show and save it: the
// name, the renewal interval in years, the kinds of case it knows besides
// 新規 (更新, 追加, 移転, 抹消) and its display class. A kind flag counts only
// when it holds exactly 1.
#pragma once

#include "masters/core/GuardedDelete.h"
#include "masters/core/MasterStore.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kadrelo::masters {

// 更新, 追加, 移転 and 抹消 (kinds 1 to 4), in that order.
using CategoryKinds = std::array<bool, 4>;

struct CategoryEntry {
    QString name;
    QString renewalYearsText; // stored as its ValNum
    CategoryKinds kinds{};
    std::int32_t displayClass = 0; // a SiyouKubun code; 0 when none is chosen
};

struct CategoryShown {
    QString name;
    std::int16_t renewalYears = 0;
    CategoryKinds kinds{};
    std::int32_t displayClass = 0;
};

// The fields a save writes besides Code; 新規 is always known.
FieldValues categoryFields(const CategoryEntry& entry);
// The current row of a Bunrui query.
CategoryShown categoryFromRow(const db::Recordset& row);

// A category used by a content, an intake, an estimate or a commission
// cannot be deleted; the first table found, in this order, is named.
std::vector<InUseGuard> categoryGuards();

} // namespace kadrelo::masters
