/*
 * Builds the two parties' texts from a pair of client lookups and one single-row query; nothing is
 * kept between calls.
 */
#include "output/core/ReceiptParties.h"

#include "startup/core/ClientLookups.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

QString receiptAddressee(const db::Database& db, std::int32_t torCode) {
    return TorDispName(db, torCode) + u" "_s + TorKeisyou(db, torCode);
}

ReceiptOffice readReceiptOffice(const db::Database& db) {
    const db::Recordset rs =
        db.query(u"SELECT Syozoku, Addr1, Addr2, Kaisya, Daihyo FROM Com LIMIT 1"_s);
    // The default-built result keeps found false, so a caller can print its empty texts without
    // testing it.
    if (rs.eof())
        return {};
    return {true, NzStr(rs.field(0)), NzStr(rs.field(1)) + NzStr(rs.field(2)), NzStr(rs.field(3)),
            NzStr(rs.field(4))};
}

} // namespace kadrelo::output
