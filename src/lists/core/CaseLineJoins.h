// Joins that bring, beside an intake line `u` of a list query, the records
// made from it: the first estimate, commission or slip in key order, or its
// retainer slip (the earliest slip whose text names the retainer). Each is
// one ordered LIMIT 1 lookup served by the back-link indexes.
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo::lists {

// " LEFT JOIN table AS alias" on the first row of `table` made from the
// intake line, in `keyOrder`.
QString firstOfLine(QStringView table, QStringView alias, QStringView keyOrder);
// " LEFT JOIN Dny AS alias" on the retainer slip of the intake line.
QString retainerSlipOfLine(QStringView alias);

} // namespace kadrelo::lists
