/*
 * Loads the tax fields of the office record into the session and picks a rate by work date.
 * LoadZei must run before taxRateFor, which reads only the session. Defaults go in first and each
 * field is then overwritten by its own guarded step, so one unreadable field does not stop the
 * rest.
 */
#include "startup/core/TaxRates.h"

#include "platform/db/DbError.h"
#include "startup/core/EmptyValues.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// A percentage field (8 for 8 %) as a rate with four decimals.
Rate rateFromPercent(const db::Value& percent) {
    const db::Value value = NzNum(percent);
    if (value.isInteger())
        return Rate::fromPercent(value.toLong());
    // A raw rate counts hundredths of a percent: 8.5 becomes 850, the same scale on which 5 % is
    // 500.
    return Rate::fromRaw(static_cast<std::int64_t>(std::nearbyint(value.toDouble() * 100)));
}

std::int16_t wholeNumber(const db::Value& value) {
    const std::int64_t n = NzNum(value).toLong();
    // Checked before the cast, which would otherwise wrap 40000 to a negative number.
    if (n < std::numeric_limits<std::int16_t>::min() ||
        n > std::numeric_limits<std::int16_t>::max())
        throw db::DbError(db::ErrorNo::Overflow, u"値が範囲外です: "_s + value.toText());
    return static_cast<std::int16_t>(n);
}

// Each setting on its own: one that cannot be read keeps the value it was
// given before, and the others still load.
template <typename Step>
void ignoringFailure(Step step) {
    try {
        step();
    } catch (const db::DbError&) {
    }
}

} // namespace

void LoadZei(Session& session) {
    session.gZeiritu = DefaultZeiritu;
    session.gZenZeiritu = Rate();
    session.gZeiHizuke = ZeroDate;
    session.gZeiKubun = 0;
    session.gNyukinKubun = 0;

    db::Recordset com;
    ignoringFailure([&] {
        com = session.db().query(
            u"SELECT Zeiritu, ZeiKubun, NyukinKubun, ZeiHizuke, ZenZeiritu FROM Com LIMIT 1"_s);
    });
    // A failed query leaves com as the empty recordset it was declared as, so it ends here like a
    // table without rows.
    if (com.eof())
        return;

    ignoringFailure([&] {
        const Rate stored = rateFromPercent(com.field(u"Zeiritu"));
        // A stored 0 counts as not set and leaves the default 5 %.
        if (stored != Rate())
            session.gZeiritu = stored;
    });
    ignoringFailure([&] { session.gNyukinKubun = wholeNumber(com.field(u"NyukinKubun")); });
    ignoringFailure([&] {
        const QDate changed = com.field(u"ZeiHizuke").toDate();
        if (changed.isValid()) {
            // The previous rate is read before the date is set: if it fails, both keep their
            // defaults, and work dated after the zero date still takes the current rate.
            session.gZenZeiritu = rateFromPercent(com.field(u"ZenZeiritu"));
            session.gZeiHizuke = changed;
        } else {
            session.gZeiHizuke = NoZeiHizuke;
        }
    });
    ignoringFailure([&] { session.gZeiKubun = wholeNumber(com.field(u"ZeiKubun")); });
}

Rate taxRateFor(const Session& session, QDate workDate) {
    return workDate > session.gZeiHizuke ? session.gZeiritu : session.gZenZeiritu;
}

} // namespace kadrelo
