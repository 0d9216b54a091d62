/*
 * Names the kinds and builds the kind grid, with each row at the index of its kind. The defaults
 * are filled in first and stored rows then replace them, so a stored mark wins over the
 * category's.
 */
#include "masters/core/ContentKinds.h"

#include "masters/core/AdvanceTotals.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

QString kindName(int kubun) {
    static const std::array<QString, KindCount> names{u"新規"_s, u"更新"_s, u"追加"_s, u"移転"_s,
                                                      u"抹消"_s};
    return kubun >= 0 && kubun < KindCount ? names[static_cast<std::size_t>(kubun)] : QString();
}

std::array<KindLine, KindCount> kindLines(const KindFlags& defaults,
                                          const std::vector<StoredKind>& stored) {
    std::array<KindLine, KindCount> lines;
    for (int k = 0; k < KindCount; ++k)
        lines[static_cast<std::size_t>(k)] = {k, {}, defaults[static_cast<std::size_t>(k)]};
    for (const StoredKind& row : stored) {
        // Protects the array index below. If two stored rows had the same kind, the later one
        // would win.
        if (row.kubun < 0 || row.kubun >= KindCount)
            continue;
        lines[static_cast<std::size_t>(row.kubun)] = {row.kubun, totalText(row.gaku), row.used};
    }
    return lines;
}

} // namespace kadrelo::masters
