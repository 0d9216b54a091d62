// A table read whole as texts: its column names and every row's values in
// column order (a Null value as the empty text).
#pragma once

#include <QStringList>

#include <vector>

namespace kadrelo::db {

struct TextTable {
    QStringList columns;
    std::vector<QStringList> rows;
};

} // namespace kadrelo::db
