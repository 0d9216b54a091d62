/*
 * Answers small questions about an intake line, a document number or a client, and reduces each
 * answer to a plain value. Single values pass through longOf, dateText or toCurrency, number pairs
 * through dnoDEdaOf, and existence checks through hasRow. The retainer slip is found by walking
 * the slip rows in date order and testing their text, and ChakuDno builds on that search.
 * Commission totals are layered: JutTotal fetches the row, JutTotalOf deducts the withholding, and
 * JutGrossOf does the adding.
 */
#include "startup/core/CaseLookups.h"

#include "startup/core/DateText.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

// Key and number fields are 32-bit by the table description.
std::int32_t longOf(const db::Value& value) {
    // The cast does no range check. The lookups that promise 0 for a missing row rely on an empty
    // value reading as 0 here.
    return static_cast<std::int32_t>(value.toLong());
}

// Reads by position, so every query handed to it must select Dno first and DEda second. Without a
// row, the defaults of DnoDEda give 0 and 0.
DnoDEda dnoDEdaOf(const db::Recordset& rs) {
    if (rs.eof())
        return {};
    return {longOf(rs.field(0)), static_cast<std::int16_t>(rs.field(1).toLong())};
}

bool hasRow(const db::Database& db, const QString& sql, const db::Params& params) {
    return !db.query(sql, params).isEmpty();
}

} // namespace

QString JutHizuke(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    return dateText(
        db.scalar(u"SELECT Hizuke FROM Jutaku WHERE UDno = ? AND DEda = ?"_s, {udno, deda}));
}

QString MitHizuke(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    return dateText(
        db.scalar(u"SELECT Hizuke FROM Mitumori WHERE UDno = ? AND DEda = ?"_s, {udno, deda}));
}

std::int32_t JutDnoByUke(const db::Database& db, std::int32_t udno, std::int16_t ueda,
                         std::int32_t torCode) {
    return longOf(db.scalar(u"SELECT Dno FROM Jutaku WHERE UDno = ? AND UEda = ? AND TorCode = ?"_s,
                            {udno, ueda, torCode}));
}

std::int32_t MitDnoByUke(const db::Database& db, std::int32_t udno, std::int16_t ueda,
                         std::int32_t torCode) {
    return longOf(
        db.scalar(u"SELECT Dno FROM Mitumori WHERE UDno = ? AND UEda = ? AND TorCode = ?"_s,
                  {udno, ueda, torCode}));
}

DnoDEda GetJutDnoEda(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    return dnoDEdaOf(
        db.query(u"SELECT Dno, DEda FROM Jutaku WHERE UDno = ? AND DEda = ?"_s, {udno, deda}));
}

DnoDEda GetMitDnoEda(const db::Database& db, std::int32_t udno, std::int16_t ueda) {
    return dnoDEdaOf(
        db.query(u"SELECT Dno, DEda FROM Mitumori WHERE UDno = ? AND UEda = ?"_s, {udno, ueda}));
}

DnoDEda GetJutDnoEda(const db::Database& db, std::int32_t udno, std::int16_t deda,
                     std::int32_t torCode) {
    return dnoDEdaOf(
        db.query(u"SELECT Dno, DEda FROM Jutaku WHERE UDno = ? AND DEda = ? AND TorCode = ?"_s,
                 {udno, deda, torCode}));
}

DnoDEda GetMitDnoEda(const db::Database& db, std::int32_t udno, std::int16_t ueda,
                     std::int32_t torCode) {
    return dnoDEdaOf(
        db.query(u"SELECT Dno, DEda FROM Mitumori WHERE UDno = ? AND UEda = ? AND TorCode = ?"_s,
                 {udno, ueda, torCode}));
}

bool isRetainerText(QStringView naiyo) {
    // The text may stand anywhere in naiyo: "業務着手金として" matches, while "着手" alone does not. Keep
    // this in step with retainerTextCondition, which states the same test in SQL.
    return naiyo.contains(u"着手金", Qt::CaseSensitive);
}

QString retainerTextCondition(QStringView column) {
    // The column goes into the SQL text itself, as a placeholder cannot stand for a column name;
    // pass a name, not a value. "d.Naiyo" gives "instr(d.Naiyo, '着手金') > 0". A NULL column makes
    // the condition NULL, so that row is not selected.
    return u"instr(%1, '着手金') > 0"_s.arg(column);
}

std::optional<RetainerSlip> findRetainerSlip(const db::Database& db, std::int32_t udno,
                                             std::int16_t deda) {
    // Slips of the same day are taken in slip-number order.
    db::Recordset rs = db.query(u"SELECT Dno, Hizuke, Naiyo FROM Dny WHERE UDno = ? AND DEda = ? "
                                u"ORDER BY Hizuke, Dno, Eda"_s,
                                {udno, deda});
    // Rows without the text are skipped, not treated as the end. With "報酬" on the 1st and "着手金" on
    // the 5th and the 9th, the slip of the 5th is returned.
    for (; !rs.eof(); rs.moveNext()) {
        if (isRetainerText(NzStr(rs.field(2))))
            return RetainerSlip{longOf(rs.field(0)), rs.field(1).toDate()};
    }
    return std::nullopt;
}

std::int32_t ChakuDno(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    const auto slip = findRetainerSlip(db, udno, deda);
    return slip ? slip->dno : 0;
}

Currency DnySum(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    // SUM over no rows still yields one row holding NULL, which toCurrency has to turn into 0.
    return db.scalar(u"SELECT SUM(Gaku) FROM Dny WHERE UDno = ? AND DEda = ?"_s, {udno, deda})
        .toCurrency();
}

std::int32_t DnyDno(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    return longOf(db.scalar(u"SELECT Dno FROM Dny WHERE UDno = ? AND DEda = ?"_s, {udno, deda}));
}

QString DnyLastDate(const db::Database& db, std::int32_t udno, std::int16_t deda) {
    // MAX also gives NULL when the line has no slips, and dateText turns that into an empty text.
    return dateText(
        db.scalar(u"SELECT MAX(Hizuke) FROM Dny WHERE UDno = ? AND DEda = ?"_s, {udno, deda}));
}

std::int32_t MaxMitDno(const db::Database& db, std::int32_t torCode) {
    return longOf(db.scalar(u"SELECT MAX(Dno) FROM Mitumori WHERE TorCode = ?"_s, {torCode}));
}

std::int32_t MaxJutDno(const db::Database& db, std::int32_t torCode) {
    return longOf(db.scalar(u"SELECT MAX(Dno) FROM Jutaku WHERE TorCode = ?"_s, {torCode}));
}

std::int32_t MitTorCode(const db::Database& db, std::int32_t dno) {
    return longOf(
        db.scalar(u"SELECT TorCode FROM Mitumori WHERE Dno = ? ORDER BY DEda LIMIT 1"_s, {dno}));
}

std::int32_t JutTorCode(const db::Database& db, std::int32_t dno) {
    return longOf(
        db.scalar(u"SELECT TorCode FROM Jutaku WHERE Dno = ? ORDER BY DEda LIMIT 1"_s, {dno}));
}

bool UkeExists(const db::Database& db, std::int32_t dno) {
    return hasRow(db, u"SELECT Dno FROM Uketuke WHERE Dno = ? LIMIT 1"_s, {dno});
}

bool BNaiyoExists(const db::Database& db, std::int32_t bcode, std::int32_t code,
                  std::int16_t kubun) {
    return hasRow(db, u"SELECT BCode FROM BNaiyo WHERE BCode = ? AND Code = ? AND Kubun = ?"_s,
                  {bcode, code, kubun});
}

Currency JutTotal(const db::Database& db, std::int32_t dno) {
    // The column list must hold every field that JutTotalOf and JutGrossOf read by name; a field
    // added to the sum has to be added here too.
    db::Recordset rs =
        db.query(u"SELECT Hosyuu, Zei, Tatekae, Keihi, KZei, NZKeihi, Nebiki, "
                 u"NebikiZei, Gensen FROM Jutaku WHERE Dno = ? ORDER BY DEda LIMIT 1"_s,
                 {dno});
    if (rs.eof())
        return {};
    return JutTotalOf(rs);
}

Currency JutGrossOf(const db::Recordset& rs) {
    Currency total;
    // Nebiki and NebikiZei are added like the rest, so they lower the total only when stored as
    // negative amounts: 10000 + 1000 - 500 - 50 gives 10450. NzNum lets an empty field count as 0.
    for (const char16_t* added :
         {u"Hosyuu", u"Zei", u"Tatekae", u"Keihi", u"KZei", u"NZKeihi", u"Nebiki", u"NebikiZei"})
        total += NzNum(rs.field(QStringView(added))).toCurrency();
    return total;
}

Currency JutTotalOf(const db::Recordset& rs) {
    // Gensen is the one field subtracted, so it is expected as a positive amount: a gross of 10450
    // with 1021 withheld gives 9429.
    return JutGrossOf(rs) - NzNum(rs.field(u"Gensen")).toCurrency();
}

} // namespace kadrelo
