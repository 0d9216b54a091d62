/*
 * Prepares clients, a business content and commission lines, and finds them again by their stored
 * names, with no state kept in memory between the two. A path first adds its client, then
 * addCommissions ensures the content and creates one case per line through CreateKosinCase. Rounds
 * and checks later go from markedClient to commissionsOf.
 */
#include "MarkedRows.h"

#include "startup/core/Numbering.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

const QString ContentName = u"信頼性試験 更新業務"_s;

// Zeros mean the content is not there; ensureMarkedContent tests bcode for that.
MarkedContent findContent(const db::Database& db) {
    db::Recordset rs = db.query(u"SELECT BCode, Code FROM BNaiyo WHERE Namae = ?"_s, {ContentName});
    if (rs.eof())
        return {};
    return {static_cast<std::int16_t>(rs.field(0).toLong()),
            static_cast<std::int16_t>(rs.field(1).toLong())};
}

// Category, content and advance lines commit together. Otherwise a kill could leave a content that
// findContent accepts although its advances are missing.
MarkedContent addContent(db::Database& db) {
    db::Transaction tx(db);
    const auto bcode = static_cast<std::int16_t>(NextCode(db, u"Bunrui"));
    // One past the highest Code of all categories, not just of the new one; 1 when the table is
    // empty.
    const auto code = static_cast<std::int16_t>(
        db.scalar(u"SELECT COALESCE(MAX(Code), 0) + 1 FROM BNaiyo"_s).toLong());
    db.execute(u"INSERT INTO Bunrui (Code, Namae, KosinN, SinkiF, KosinF, Disp)"
               u" VALUES (?, ?, 1, 1, 1, 1)"_s,
               {bcode, ContentName});
    db.execute(u"INSERT INTO BNaiyo (BCode, Code, Kubun, Namae, Gaku, Disp, Hindo)"
               u" VALUES (?, ?, ?, ?, 33000, 1, 0)"_s,
               {bcode, code, MarkedContentKind, ContentName});
    // The two advances differ, 1200 and 2400 yen, so one cannot pass for the other.
    for (int eda = 1; eda <= 2; ++eda)
        db.execute(u"INSERT INTO BTatekae (BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku)"
                   u" VALUES (?, ?, ?, ?, 0, ?, ?)"_s,
                   {bcode, code, MarkedContentKind, eda, u"印紙%1"_s.arg(eda),
                    Currency::fromYen(1200 * eda)});
    tx.commit();
    return {bcode, code};
}

} // namespace

// Does not look for an existing client of that name: a second call adds another row under a new
// code. The last address line carries the code, as in 千代田57番 for code 57, and the label refill
// check compares it.
std::int32_t addMarkedClient(db::Database& db, const QString& name, int closingDay) {
    db::Transaction tx(db);
    const std::int32_t code = NextCode(db, u"Tor");
    db.execute(u"INSERT INTO Tor (Code, Kana, Namae, Ryaku, Sime, Yubin, Addr1, Addr2, Addr3)"
               u" VALUES (?, 'ｼﾝﾗｲｾｲ', ?, ?, ?, '100-0001', '東京都', '千代田区', ?)"_s,
               {code, name, name, closingDay, u"千代田%1番"_s.arg(code)});
    tx.commit();
    return code;
}

// When several clients share the name, the lowest code wins, so repeated calls agree on the same
// one.
std::int32_t markedClient(const db::Database& db, const QString& name) {
    return static_cast<std::int32_t>(
        db.scalar(u"SELECT Code FROM Tor WHERE Namae = ? ORDER BY Code LIMIT 1"_s, {name})
            .toLong());
}

MarkedContent ensureMarkedContent(db::Database& db) {
    const MarkedContent found = findContent(db);
    return found.bcode != 0 ? found : addContent(db);
}

// Only looks the content up, so ensureMarkedContent must have run before; otherwise the request
// carries bcode and code 0. The qualification falls back to the lowest Tantou code when none has
// Kubun 6.
deadlines::KosinCaseRequest caseRequest(const db::Database& db, std::int32_t torCode, QDate date,
                                        std::int16_t years, std::int16_t months) {
    const MarkedContent content = findContent(db);
    deadlines::KosinCaseRequest request;
    request.torCode = torCode;
    request.bcode = content.bcode;
    request.code = content.code;
    request.kind = MarkedContentKind;
    request.date = date;
    // A qualification that withholds 10.21 % of the fee (category 6), so the
    // stored withholding is part of what the checks compare.
    request.sikaku = static_cast<std::int16_t>(
        db.scalar(u"SELECT COALESCE((SELECT MIN(Code) FROM Tantou WHERE Kubun = 6), "
                  u"(SELECT MIN(Code) FROM Tantou))"_s)
            .toLong());
    request.years = years;
    request.months = months;
    return request;
}

// A count of 3 gives cases dated 10, 11 and 12 January 2024. A refused case throws, so preparation
// does not go on with fewer lines than asked.
void addCommissions(Session& session, std::int32_t torCode, int count) {
    ensureMarkedContent(session.db());
    for (int i = 0; i < count; ++i) {
        const deadlines::KosinCaseRequest request =
            caseRequest(session.db(), torCode, QDate(2024, 1, 10).addDays(i));
        if (!deadlines::CreateKosinCase(session, request).created())
            throw std::runtime_error("a prepared commission line was refused");
    }
}

// The order by Dno matters: the date saves match the i-th number here with the i-th decided date.
std::vector<std::int32_t> commissionsOf(const db::Database& db, std::int32_t torCode) {
    std::vector<std::int32_t> numbers;
    for (db::Recordset rs = db.query(
             u"SELECT Dno FROM Jutaku WHERE TorCode = ? AND DEda = 1 ORDER BY Dno"_s, {torCode});
         !rs.eof(); rs.moveNext())
        numbers.push_back(static_cast<std::int32_t>(rs.field(0).toLong()));
    return numbers;
}

} // namespace kadrelo::reliability
