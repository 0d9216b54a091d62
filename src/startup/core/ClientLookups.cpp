#include "startup/core/ClientLookups.h"

#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

constexpr int CorporateClient = 2;

enum class KabuFlag { Hidden = 0, Before = 1, After = 2 };

db::Recordset client(const db::Database& db, const QString& columns, std::int32_t torCode) {
    return db.query(u"SELECT %1 FROM Tor WHERE Code = ?"_s.arg(columns), {torCode});
}

QString dispNameOf(const db::Recordset& rs) {
    const QString namae = NzStr(rs.field(u"Namae"));
    if (rs.field(u"KubunCode").toLong() != CorporateClient)
        return namae;
    const QString kaisya = NzStr(rs.field(u"Kaisya"));
    switch (static_cast<KabuFlag>(rs.field(u"KabuFlag").toLong())) {
    case KabuFlag::Hidden:
        return namae;
    case KabuFlag::Before:
        return kaisya + u' ' + namae;
    case KabuFlag::After:
        return namae + u' ' + kaisya;
    }
    return {};
}

QString dispNameColumns() {
    return u"Namae, KubunCode, KabuFlag, Kaisya"_s;
}

} // namespace

int TorSime(const db::Database& db, std::int32_t torCode) {
    return static_cast<int>(
        db.scalar(u"SELECT Sime FROM Tor WHERE Code = ?"_s, {torCode}).toLong());
}

QString TorDispName(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, dispNameColumns(), torCode);
    return rs.eof() ? QString() : dispNameOf(rs);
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
    const db::Recordset rs =
        client(db, dispNameColumns() + u", Addr1, Addr2, Addr3, Tel0, Tel1, Tel2"_s, torCode);
    if (rs.eof())
        return {};
    return {dispNameOf(rs),
            NzStr(rs.field(u"Addr1")) + NzStr(rs.field(u"Addr2")) + NzStr(rs.field(u"Addr3")),
            NzStr(rs.field(u"Tel0")) + u'-' + NzStr(rs.field(u"Tel1")) + u'-' +
                NzStr(rs.field(u"Tel2"))};
}

ClientAddress TorAddr(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, u"Yubin, Addr1, Addr2, Addr3"_s, torCode);
    if (rs.eof())
        return {};
    return {NzStr(rs.field(0)), NzStr(rs.field(1)), NzStr(rs.field(2)), NzStr(rs.field(3))};
}

ClientContact TorTanto(const db::Database& db, std::int32_t torCode) {
    const db::Recordset rs = client(db, u"Katagaki, Tanto, TKeisyou"_s, torCode);
    if (rs.eof())
        return {};
    return {NzStr(rs.field(0)), NzStr(rs.field(1)), NzStr(rs.field(2))};
}

} // namespace kadrelo
