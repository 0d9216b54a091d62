/*
 * Builds SQL text only; the alias goes in unescaped, so it must be a valid table alias.
 */
#include "payments/core/BilledParts.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

QString billedWithoutTaxExpression(QStringView alias) {
    // Without IFNULL, one NULL field would make the whole sum NULL.
    return u"(IFNULL(%1.Hosyuu, 0) + IFNULL(%1.Tatekae, 0) + IFNULL(%1.Keihi, 0) + "
           u"IFNULL(%1.NZKeihi, 0) + IFNULL(%1.Nebiki, 0) - IFNULL(%1.Gensen, 0))"_s.arg(alias);
}

QString billedTaxExpression(QStringView alias) {
    return u"(IFNULL(%1.Zei, 0) + IFNULL(%1.KZei, 0) + IFNULL(%1.NebikiZei, 0))"_s.arg(alias);
}

} // namespace kadrelo::payments
