#include "masters/core/AdvanceTotals.h"

#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

Currency amountOf(QStringView text) {
    if (const std::optional<Currency> amount = Currency::fromDouble(ValNum(text)))
        return *amount;
    throw ConversionError(u"金額が大きすぎます: '%1'"_s.arg(text));
}

bool AdvanceEntry::struckOut() const {
    return mark == u"×"_s;
}

TabTotals tabTotals(QStringView feeText, const std::vector<AdvanceEntry>& lines) {
    TabTotals totals;
    for (const AdvanceEntry& line : lines) {
        if (!line.struckOut())
            totals.advances += amountOf(line.amountText);
    }
    totals.total = amountOf(feeText) + totals.advances;
    return totals;
}

QString totalText(Currency amount) {
    return formatDisplay(amount, u"#,###,###");
}

} // namespace kadrelo::masters
