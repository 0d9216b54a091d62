/*
 * Adds up the advances of one tab from its grid texts and formats amounts for display.
 */
#include "masters/core/AdvanceTotals.h"

#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

bool AdvanceEntry::struckOut() const {
    return mark == u"×"_s;
}

TabTotals tabTotals(QStringView feeText, const std::vector<AdvanceEntry>& lines) {
    TabTotals totals;
    for (const AdvanceEntry& line : lines) {
        if (!line.struckOut())
            totals.advances += ValNumCur(line.amountText);
    }
    // With a fee of "2,500", a line of "1,000" and a struck-out "300", advances are 1000 and the
    // total 3500.
    totals.total = ValNumCur(feeText) + totals.advances;
    return totals;
}

QString totalText(Currency amount) {
    return formatDisplay(amount, u"#,###,###");
}

} // namespace kadrelo::masters
