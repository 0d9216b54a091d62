/*
 * Runs the caller's phone search and turns each record into four cell texts, in the order the
 * query yields them.
 */
#include "pickers/core/PhoneClientList.h"

#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

std::vector<QStringList> phoneListRows(const db::Database& db, const QString& sql,
                                       const db::Params& params) {
    std::vector<QStringList> rows;
    for (db::Recordset rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        // Holds the recordset by reference, so it reads whichever record the loop stands on; a row
        // must be built before moveNext.
        const auto text = [&rs](const char16_t* field) { return NzStr(rs.field(field)); };
        rows.push_back({NzNum(rs.field(u"Code")).toText(), text(u"Namae"),
                        text(u"Tel0") + u'-' + text(u"Tel1") + u'-' + text(u"Tel2"),
                        text(u"Addr1") + text(u"Addr2") + text(u"Addr3")});
    }
    return rows;
}

} // namespace kadrelo::pickers
