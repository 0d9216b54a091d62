// Rows taken whole, every field of the catalog's table in the catalog's
// order, so a line that was deleted can be put back exactly as it was.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace kadrelo::commission {

using RowImage = std::vector<db::Value>;

// The rows of `table` (a catalog table) that `condition` selects, in `order`.
std::vector<RowImage> readRowImages(const db::Database& db, QStringView table,
                                    const QString& condition, const db::Params& params,
                                    const QString& order = {});
void insertRowImage(db::Database& db, QStringView table, const RowImage& row);
// The position of a field within a row image of `table`.
std::size_t imageIndex(QStringView table, QStringView field);

} // namespace kadrelo::commission
