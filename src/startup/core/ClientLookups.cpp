/*
 * Reads a client's row from Tor and shapes it into the texts shown and printed. The single-client
 * functions go through client(), which looks up one code. The display name and the name, address
 * and phone are each split into a function giving the columns to select and one formatting a row
 * that holds them, so a list query that joins Tor follows the same rules as a single lookup. The
 * two halves of a pair must be used together, as the second reads the names the first assigns.
 */
#include "startup/core/ClientLookups.h"

#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr int CorporateClient = 2;

enum class KabuFlag { Hidden = 0, Before = 1, After = 2 };

// The column list becomes part of the SQL text, so it must be fixed text and not input; the code
// is bound as a parameter. Code is the key of Tor, so there is at most one row.
db::Recordset client(const db::Database& db, const QString& columns, std::int32_t torCode) {
    return db.query(u"SELECT %1 FROM Tor WHERE Code = ?"_s.arg(columns), {torCode});
}

} // namespace

QString TorDispNameColumns(QStringView alias) {
    return u"%1.Namae AS DispNamae, %1.KubunCode AS DispKubunCode, %1.KabuFlag AS DispKabuFlag, "
           u"%1.Kaisya AS DispKaisya"_s.arg(alias);
}

QString TorDispNameOf(const db::Recordset& rs) {
    const QString namae = NzStr(rs.field(u"DispNamae"));
    if (rs.field(u"DispKubunCode").toLong() != CorporateClient)
        return namae;
    const QString kaisya = NzStr(rs.field(u"DispKaisya"));
    switch (static_cast<KabuFlag>(rs.field(u"DispKabuFlag").toLong())) {
    case KabuFlag::Hidden:
        return namae;
    case KabuFlag::Before:
        return kaisya + u' ' + namae;
    case KabuFlag::After:
        return namae + u' ' + kaisya;
    }
    // Reached for a flag other than 0, 1 or 2: the enum can hold any int, so a stored 3 survives
    // the cast and matches no case.
    return {};
}

int TorSime(const db::Database& db, std::int32_t torCode) {
    return static_cast<int>(
        db.scalar(u"SELECT Sime FROM Tor WHERE Code = ?"_s, {torCode}).toLong());
}

QString TorDispName(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, TorDispNameColumns(u"Tor"), torCode);
    return rs.eof() ? QString() : TorDispNameOf(rs);
}

QString TorKeisyou(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, u"KubunCode, Keisyou"_s, torCode);
    if (rs.eof())
        return {};
    const QString keisyou = NzStr(rs.field(u"Keisyou"));
    if (!keisyou.isEmpty())
        return u' ' + keisyou;
    return rs.field(u"KubunCode").toLong() == CorporateClient ? u" 御中"_s : u" 様"_s;
}

ClientNameAddrTel TorNameAddrTel(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, TorNameAddrTelColumns(u"Tor"), torCode);
    if (rs.eof())
        return {};
    return TorNameAddrTelOf(rs);
}

QString TorNameAddrTelColumns(QStringView alias) {
    return TorDispNameColumns(alias) +
           u", %1.Addr1, %1.Addr2, %1.Addr3, %1.Tel0, %1.Tel1, %1.Tel2, "
           u"%1.Code IS NOT NULL AS ClientFound"_s.arg(alias);
}

ClientNameAddrTel TorNameAddrTelOf(const db::Recordset& rs) {
    // Tells a row without a client from a client whose fields are empty. Without this test an
    // unmatched left join would give the phone "--" instead of an empty text.
    if (!rs.field(u"ClientFound").toBool())
        return {};
    return {TorDispNameOf(rs),
            NzStr(rs.field(u"Addr1")) + NzStr(rs.field(u"Addr2")) + NzStr(rs.field(u"Addr3")),
            NzStr(rs.field(u"Tel0")) + u'-' + NzStr(rs.field(u"Tel1")) + u'-' +
                NzStr(rs.field(u"Tel2"))};
}

ClientAddress TorAddr(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, u"Yubin, Addr1, Addr2, Addr3"_s, torCode);
    if (rs.eof())
        return {};
    // Read by position, so the column list above and the members of ClientAddress must keep the
    // same order.
    return {NzStr(rs.field(0)), NzStr(rs.field(1)), NzStr(rs.field(2)), NzStr(rs.field(3))};
}

ClientContact TorTanto(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, u"Katagaki, Tanto, TKeisyou"_s, torCode);
    if (rs.eof())
        return {};
    return {NzStr(rs.field(0)), NzStr(rs.field(1)), NzStr(rs.field(2))};
}

} // namespace kadrelo
