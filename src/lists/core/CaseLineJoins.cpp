#include "lists/core/CaseLineJoins.h"

#include "startup/core/CaseLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

QString firstOfLine(QStringView table, QStringView alias, QStringView keyOrder) {
    return u" LEFT JOIN %1 AS %2 ON %2.rowid = (SELECT rowid FROM %1 WHERE UDno = u.Dno"
           u" AND DEda = u.Eda ORDER BY %3 LIMIT 1)"_s.arg(table, alias, keyOrder);
}

QString retainerSlipOfLine(QStringView alias) {
    // Slips of the same day in slip-number order, as the lookups take them.
    return u" LEFT JOIN Dny AS %1 ON %1.rowid = (SELECT rowid FROM Dny WHERE UDno = u.Dno"
           u" AND DEda = u.Eda AND %2 ORDER BY Hizuke, Dno, Eda LIMIT 1)"_s.arg(
               alias, retainerTextCondition(u"Naiyo"));
}

} // namespace kadrelo::lists
