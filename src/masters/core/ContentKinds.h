// The five kinds of case of a business content (0 新規, 1 更新, 2 追加,
// 3 移転, 4 抹消) and the kind rows the contents window shows: each kind
// with its default use mark from the category, then the stored rows of the
// content over them with their fee and their own mark.
#pragma once

#include "platform/db/Currency.h"

#include <QString>

#include <array>
#include <vector>

namespace kadrelo::masters {

inline constexpr int KindCount = 5;

// "新規", "更新", "追加", "移転", "抹消"; "" for any other number.
QString kindName(int kubun);

// Per kind, whether a content of the shown category uses it by default;
// kind 0 always.
using KindFlags = std::array<bool, KindCount>;

// A stored BNaiyo row of a content.
struct StoredKind {
    int kubun = 0;
    Currency gaku;
    bool used = false; // Disp is 1
};

// One row of the kind grid.
struct KindLine {
    int kubun = 0;
    QString feeText; // "#,###,###" when filled from the table, as typed after an edit
    bool used = false;
};

// Kinds 0 to 4 in order: a kind with a stored row shows its fee and mark, a
// kind without one an empty fee and the category's default mark. Stored
// kinds outside 0 to 4 are left out.
std::array<KindLine, KindCount> kindLines(const KindFlags& defaults,
                                          const std::vector<StoredKind>& stored);

} // namespace kadrelo::masters
