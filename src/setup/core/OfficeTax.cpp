/*
 * Copies a record's tax settings into the session, with a default Rate and NoZeiHizuke standing in
 * when there is no change date.
 */
#include "setup/core/OfficeTax.h"

#include "startup/core/TaxRates.h"

namespace kadrelo::setup {

void applyOfficeTax(Session& session, const OfficeTax& tax) {
    session.gNyukinKubun = 0;
    session.gZeiritu = Rate::fromPercent(tax.zeiritu);
    session.gZeiKubun = tax.zeiKubun;
    session.gZenZeiritu = tax.zeiHizuke ? Rate::fromPercent(tax.zenZeiritu) : Rate();
    session.gZeiHizuke = tax.zeiHizuke.value_or(NoZeiHizuke);
}

} // namespace kadrelo::setup
