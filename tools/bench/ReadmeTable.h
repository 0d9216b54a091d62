// The table's place in the README: between two marker comments of its
// Performance section, replaced whole on each run.
#pragma once

#include <QString>

#include <optional>

namespace kadrelo::bench {

inline const QString TableStart =
    QStringLiteral("<!-- kadrelo-bench table: written by scripts/bench -->");
inline const QString TableEnd = QStringLiteral("<!-- end of kadrelo-bench table -->");

// The README with `table` between the markers; none when they are missing
// or out of order.
std::optional<QString> withTable(const QString& readme, const QString& table);

} // namespace kadrelo::bench
