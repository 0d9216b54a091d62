/*
 * Splices the table in between the markers and keeps both, so the next run finds them again.
 */
#include "bench/ReadmeTable.h"

namespace kadrelo::bench {

std::optional<QString> withTable(const QString& readme, const QString& table) {
    const qsizetype start = readme.indexOf(TableStart);
    const qsizetype end = readme.indexOf(TableEnd);
    // A missing end marker is -1, below every valid start.
    if (start < 0 || end < start)
        return std::nullopt;
    const qsizetype from = start + TableStart.size();
    return readme.left(from) + u'\n' + table + u'\n' + readme.mid(end);
}

} // namespace kadrelo::bench
