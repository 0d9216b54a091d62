/*
 * Turns typed search text into a bound query and lets a caller-supplied picker settle what the
 * query leaves open. The phone search hands its finished SQL to the picker, while the postal
 * search hands over only the cleaned code and the picker searches again.
 */
#include "startup/core/MasterSearches.h"

#include "platform/text/Blanks.h"
#include "startup/core/EmptyValues.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo {

std::int32_t FindTorByTel(const db::Database& db, const QString& tel0, const QString& tel1,
                          const QString& tel2, const TorListPicker& pickClient) {
    // The fixed first condition keeps the WHERE clause valid however many parts follow. Each part
    // adds its "?" and its value together, so both stay in step: "03", blank, "5678" gives Code >
    // 0 AND Tel0 = ? AND Tel2 = ? with two values.
    QStringList conditions{u"Code > 0"_s};
    db::Params params;
    const std::pair<const char16_t*, const QString*> parts[] = {
        {u"Tel0", &tel0}, {u"Tel1", &tel1}, {u"Tel2", &tel2}};
    for (const auto& [field, typed] : parts) {
        // A blank typed before or after a part would otherwise hide a
        // client whose number is stored without it.
        const QString part = trimBlanks(*typed);
        if (part.isEmpty())
            continue;
        conditions << QString::fromUtf16(field) + u" = ?"_s;
        params.emplace_back(part);
    }
    if (params.empty())
        return 0;

    TorListRequest request{
        u"得意先リスト"_s,
        u"SELECT Code, Namae, Yubin, Addr1, Addr2, Addr3, Tel0, Tel1, Tel2 FROM Tor "
        u"WHERE %1 ORDER BY Kana COLLATE KANA_READING, Code"_s.arg(conditions.join(u" AND "_s)),
        params};
    // Run only to learn whether there is a hit, so that the picker does not open on an empty list.
    if (db.query(request.sql, request.params).isEmpty())
        return 0;
    const std::optional<QString> picked = pickClient(request);
    // A picked text that is not a number also ends as 0, since toInt gives 0 on failure.
    return picked ? trimBlanks(*picked).toInt() : 0;
}

ZipAddress FindYubin(const db::Database& db, const QString& yubin, const YubinPicker& pickTown) {
    const QString code = QString(yubin).remove(u'-');
    db::Recordset rs =
        db.query(u"SELECT Yubin, Ken, KuSiGun, Machi FROM Zip WHERE Yubin = ?"_s, {code});
    if (rs.isEmpty())
        return {};
    // Field 0 is the postal code itself, so the address starts at field 1.
    if (rs.recordCount() == 1)
        return {NzStr(rs.field(1)), NzStr(rs.field(2)), NzStr(rs.field(3))};
    return pickTown(code).value_or(ZipAddress{});
}

} // namespace kadrelo
