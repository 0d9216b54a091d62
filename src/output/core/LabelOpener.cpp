/*
 * Refills TempDM for a label run: each chosen code is turned into a number, its address is looked
 * up by TorAddr, and the row is inserted with the name from the choice. One transaction spans the
 * clearing and all inserts.
 */
#include "output/core/LabelOpener.h"

#include "platform/db/DbError.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/FieldValue.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

std::int32_t clientCode(const QString& typed) {
    const double code = std::nearbyint(ValNum(typed));
    // Written as a negated range test so that a NaN, which fails every comparison, is refused too,
    // before the cast.
    if (!(code >= std::numeric_limits<std::int32_t>::min() &&
          code <= std::numeric_limits<std::int32_t>::max()))
        throw db::DbError(db::ErrorNo::Overflow, u"コードが大きすぎます: "_s + typed);
    return static_cast<std::int32_t>(code);
}

db::Value labelText(QStringView field, const QString& text) {
    return FieldVal(u"TempDM", field, text);
}

} // namespace

bool FillTempDM(db::Database& db, const std::vector<DMLabelChoice>& chosen) {
    if (chosen.empty())
        return false;
    // The DELETE belongs to the same transaction, so a code refused halfway through the loop does
    // not cost the earlier rows.
    db::Transaction tx(db);
    db.execute(u"DELETE FROM TempDM"_s);
    for (const DMLabelChoice& choice : chosen) {
        const std::int32_t code = clientCode(choice.code);
        const ClientAddress address = TorAddr(db, code);
        db.execute(u"INSERT INTO TempDM (Code, Namae, Yubin, Addr1, Addr2, Addr3) "
                   u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                   {code, labelText(u"Namae", choice.name), labelText(u"Yubin", address.yubin),
                    labelText(u"Addr1", address.addr1), labelText(u"Addr2", address.addr2),
                    labelText(u"Addr3", address.addr3)});
    }
    tx.commit();
    return true;
}

} // namespace kadrelo::output
