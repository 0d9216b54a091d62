// The two parts of a commission line's billed amount as SQL expressions
// over a Jutaku row named by its alias, an empty field counting 0: the part
// without tax and the tax. Their sum is the billed amount; a grouped query
// sums them per client as SeiSumUntil splits its sums.
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo::payments {

// Hosyuu + Tatekae + Keihi + NZKeihi + Nebiki − Gensen.
QString billedWithoutTaxExpression(QStringView alias);
// Zei + KZei + NebikiZei.
QString billedTaxExpression(QStringView alias);

} // namespace kadrelo::payments
