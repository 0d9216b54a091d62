// Filling combo boxes from the database: every item carries its number, a
// code-table row's Code or a business content's Code × 100 + kind, and no
// item is selected after filling. Values go into the query as parameters.
#pragma once

#include "platform/db/Database.h"
#include "startup/core/ComboItems.h"

#include <QString>
#include <QStringView>

#include <vector>

class QComboBox;

namespace kadrelo {

// Refills the combo from a query yielding Code and Namae. A database error
// leaves the combo empty and rises to the caller.
void ComboFill(const db::Database& db, const QString& sql, QComboBox& combo,
               const db::Params& params = {});
// Refills the combo from a code table of the catalog (Code and Namae) in
// Code order, so a window names the table and holds no query. A name that
// is not such a table raises db::DbError.
void ComboFillCodes(const db::Database& db, QStringView table, QComboBox& combo);
// Refills the combo with items a core has read.
void ComboFillItems(QComboBox& combo, const std::vector<ComboItem>& items);
// Refills the combo from a query yielding Code, Kubun and Namae.
void ComboFillKubun(const db::Database& db, const QString& sql, QComboBox& combo,
                    const db::Params& params = {});

} // namespace kadrelo
