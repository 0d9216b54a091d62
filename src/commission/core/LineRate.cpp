/*
 * Picks a line's tax rate by date: storedLineRate reads the line's Hizuke and hands it to
 * rateForLineDate, which holds the fallback to the session's day for both.
 */
#include "commission/core/LineRate.h"

#include "startup/core/TaxRates.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

Rate rateForLineDate(const Session& session, QDate lineDate) {
    return taxRateFor(session, lineDate.isValid() ? lineDate : session.today());
}

Rate storedLineRate(const Session& session, const LineTraits& traits, std::int32_t dno,
                    std::int16_t deda) {
    const db::Value hizuke = session.db().scalar(
        u"SELECT Hizuke FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(traits.lineTable), {dno, deda});
    return rateForLineDate(session, hizuke.toDate());
}

} // namespace kadrelo::commission
