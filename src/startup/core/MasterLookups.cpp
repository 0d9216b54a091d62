/*
 * Reads single facts about master rows with short SELECTs on the caller's database and keeps
 * nothing between calls. A code table is addressed by a name checked against the catalog, a
 * business content by BCode, Code and Kubun. Content names come by two routes that must agree: one
 * at a time through a shared inner join, or for a list through left joins that the caller splices
 * into its own query and reads back row by row.
 */
#include "startup/core/MasterLookups.h"

#include "startup/core/Catalog.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// The content's name and its kind's name, or nothing when either is missing.
db::Recordset contentWithKind(const db::Database& db, std::int32_t bcode, std::int32_t code,
                              std::int16_t kubun) {
    // The inner join drops a content whose kind row is missing, so the callers need only test for
    // an empty result. Both columns are called Namae, hence the reading by position: 0 is the
    // content, 1 the kind.
    return db.query(u"SELECT c.Namae, k.Namae FROM BNaiyo AS c "
                    u"INNER JOIN BNaiyoKubun AS k ON c.Kubun = k.Code "
                    u"WHERE c.BCode = ? AND c.Code = ? AND c.Kubun = ?"_s,
                    {bcode, code, kubun});
}

// Content name, one blank, kind name.
QString fullName(const db::Value& content, const db::Value& kind) {
    return NzStr(content) + u' ' + NzStr(kind);
}

} // namespace

QString GetNamae(const db::Database& db, QStringView table, std::int32_t code) {
    // A table name cannot be a bound parameter, so it enters the SQL text only by way of
    // schema::tableName.
    return NzStr(
        db.scalar(u"SELECT Namae FROM %1 WHERE Code = ?"_s.arg(schema::tableName(table)), {code}));
}

std::int32_t GetCode(const db::Database& db, QStringView table, const QString& name) {
    return static_cast<std::int32_t>(
        db.scalar(u"SELECT Code FROM %1 WHERE Namae = ?"_s.arg(schema::tableName(table)), {name})
            .toLong());
}

QString BNaiyoBaseName(const db::Database& db, std::int32_t bcode, std::int32_t code) {
    // Without the join to BNaiyoKubun, this name is found even when kind 0 has no row there.
    return NzStr(db.scalar(u"SELECT Namae FROM BNaiyo WHERE BCode = ? AND Code = ? AND Kubun = 0"_s,
                           {bcode, code}));
}

QString BNaiyoFullName(const db::Database& db, std::int32_t bcode, std::int32_t code,
                       std::int16_t kubun) {
    const db::Recordset rs = contentWithKind(db, bcode, code, kubun);
    if (rs.eof())
        return {};
    return fullName(rs.field(0), rs.field(1));
}

QString BusinessNameJoins(QStringView alias) {
    // The leading blank lets the text follow a FROM clause directly. The alias becomes part of the
    // SQL, so it must be a fixed identifier, not typed text. The kind is joined through
    // nameContent, so a missing content leaves the kind NULL too.
    return u" LEFT JOIN Bunrui AS nameCategory ON nameCategory.Code = %1.BCode"
           u" LEFT JOIN BNaiyo AS nameContent ON nameContent.BCode = %1.BCode"
           u" AND nameContent.Code = %1.Code AND nameContent.Kubun = %1.Kubun"
           u" LEFT JOIN BNaiyoKubun AS nameKind ON nameKind.Code = nameContent.Kubun"_s.arg(alias);
}

QString BusinessNameColumns() {
    return u"nameCategory.Namae AS CategoryNamae, nameContent.Namae AS ContentNamae, "
           u"nameKind.Namae AS KindNamae, nameContent.BCode IS NOT NULL AS ContentFound, "
           u"nameKind.Code IS NOT NULL AS KindFound"_s;
}

BusinessNames BusinessNamesOf(const db::Recordset& rs) {
    // The flags tell a missing row from a row whose name is NULL. Testing the names instead would
    // blank a content that BNaiyoFullName still shows.
    const bool named = rs.field(u"ContentFound").toBool() && rs.field(u"KindFound").toBool();
    return {NzStr(rs.field(u"CategoryNamae")),
            named ? fullName(rs.field(u"ContentNamae"), rs.field(u"KindNamae")) : QString()};
}

QString BNaiyoName(const db::Database& db, std::int32_t bcode, std::int32_t code,
                   std::int16_t kubun) {
    const db::Recordset rs = contentWithKind(db, bcode, code, kubun);
    return rs.eof() ? QString() : NzStr(rs.field(0));
}

Currency BNaiyoGaku(const db::Database& db, std::int32_t bcode, std::int32_t code,
                    std::int16_t kubun) {
    return db
        .scalar(u"SELECT Gaku FROM BNaiyo WHERE BCode = ? AND Code = ? AND Kubun = ?"_s,
                {bcode, code, kubun})
        .toCurrency();
}

Currency BTatekaeGaku(const db::Database& db, std::int32_t bcode, std::int32_t code,
                      std::int16_t kubun) {
    // SUM over no rows yields one NULL, not an empty result.
    return db
        .scalar(u"SELECT SUM(Gaku) FROM BTatekae WHERE BCode = ? AND Code = ? AND Kubun = ?"_s,
                {bcode, code, kubun})
        .toCurrency();
}

RenewalPeriod BNaiyoKosin(const db::Database& db, std::int32_t bcode, std::int32_t code,
                          std::int16_t kubun) {
    const db::Recordset rs =
        db.query(u"SELECT KosinN, KosinT FROM BNaiyo WHERE BCode = ? AND Code = ? AND Kubun = ?"_s,
                 {bcode, code, kubun});
    if (rs.eof())
        return {};
    return {static_cast<std::int16_t>(rs.field(0).toLong()),
            static_cast<std::int16_t>(rs.field(1).toLong())};
}

QString TantouFullName(const db::Database& db, std::int16_t sikaku) {
    const db::Recordset rs = db.query(u"SELECT t.Namae, g.Namae FROM Tantou AS t "
                                      u"INNER JOIN GensenKubun AS g ON t.Kubun = g.Code "
                                      u"WHERE t.Code = ?"_s,
                                      {sikaku});
    // Checked here because joining a NULL name would leave half an item, such as a qualification
    // followed by a bare blank.
    if (rs.eof() || rs.field(0).isNull() || rs.field(1).isNull())
        return {};
    return NzStr(rs.field(0)) + u' ' + NzStr(rs.field(1));
}

} // namespace kadrelo
