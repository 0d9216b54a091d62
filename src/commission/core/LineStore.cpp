/*
 * Writes and removes the stored lines of commissions and estimates; the traits chosen at
 * construction supply the table names, the line a number addresses and the optional parts. A save
 * turns the shown line into one UPDATE whose values are bound by position, so the SQL text and the
 * parameter list have to grow together. A deletion goes through the same check that the window
 * uses before its question, then empties three tables within one transaction.
 */
#include "commission/core/LineStore.h"

#include "platform/text/TypedDate.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/Withholding.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// Null keeps the stored date (the statements write COALESCE(?, field)).
db::Value dateOrKeep(const QString& text) {
    // A text that does not parse becomes an invalid QDate, which is the null that COALESCE passes
    // over. So an emptied date box leaves the stored date alone and cannot clear it.
    return db::Value(parseTypedDate(text).value_or(QDate()));
}

} // namespace

LineStore::LineStore(db::Database& db, LineKind kind) : m_db(db), m_traits(traitsOf(kind)) {}

bool LineStore::saveTotals(std::int32_t dno, std::int16_t deda, const ShownLine& line) {
    const LineAmounts& a = line.amounts;
    const LineTotals& t = line.totals;
    QString sql = u"UPDATE %1 SET Hizuke = COALESCE(?, Hizuke), Hosyuu = ?, Zei = ?, Tatekae = ?, "
                  u"Keihi = ?, KZei = ?, NZKeihi = ?, Nebiki = ?, NebikiZei = ?, IraiGaku = ?, "
                  u"Gensen = ?"_s.arg(m_traits.lineTable);
    // Bound by position: the order here is the order of the question marks above, eleven of each.
    // A field added to one needs its value at the same place in the other.
    db::Params params{dateOrKeep(line.dateText),
                      a.fee,
                      a.feeTax,
                      a.advances,
                      a.taxableExpenses,
                      a.expenseTax,
                      a.nonTaxableExpenses,
                      t.discount.discount,
                      t.discount.tax,
                      a.contract,
                      t.withholding};
    // The renewal part adds four marks and four values; DelF = 0 is written as a literal and has
    // no value in the list.
    if (m_traits.savesRenewal) {
        sql += u", KosinN = ?, KosinT = ?, KosinYoteiBi = COALESCE(?, KosinYoteiBi), "
               u"EKosinYoteiBi = COALESCE(?, EKosinYoteiBi), DelF = 0"_s;
        params.insert(params.end(), {line.kosinN, line.kosinT, dateOrKeep(line.validFromText),
                                     dateOrKeep(line.validToText)});
    }
    // The WHERE clause comes after the optional part, so its two values are likewise appended
    // last.
    sql += u" WHERE Dno = ? AND DEda = ?"_s;
    params.insert(params.end(), {dno, m_traits.addressedLine(deda)});
    // No row matched means the line is not stored; the UPDATE adds none, and the caller learns it
    // from false.
    return m_db.execute(sql, params) > 0;
}

std::optional<std::int16_t> LineStore::withholdingCategory(std::int32_t dno,
                                                           std::int16_t deda) const {
    const db::Recordset rs =
        m_db.query(u"SELECT Sikaku FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(m_traits.lineTable),
                   {dno, m_traits.addressedLine(deda)});
    if (rs.eof())
        return std::nullopt;
    return StaffGensenCode(m_db, static_cast<std::int16_t>(rs.field(0).toLong()));
}

// The payment slip is looked up by number alone and before the line itself, so a number with a
// slip is refused even when the client code does not match. The line lookup then demands both
// number and client.
DeleteCheck LineStore::checkDeleteRecord(std::int32_t dno, std::int32_t torCode) const {
    if (dno == 0 || torCode == 0)
        return {};
    if (m_traits.guardedByPayments) {
        if (const std::int32_t slip = DnyDno(m_db, dno, 1); slip != 0)
            return {DeleteCheck::Status::Refused, u"入金伝票No : %1が有ります。"_s.arg(slip)};
    }
    const bool lineExists =
        !m_db.query(u"SELECT Dno FROM %1 WHERE Dno = ? AND DEda = 1 AND TorCode = ?"_s.arg(
                        m_traits.lineTable),
                    {dno, torCode})
             .isEmpty();
    return lineExists ? DeleteCheck{DeleteCheck::Status::Ready, {}} : DeleteCheck{};
}

bool LineStore::deleteRecord(std::int32_t dno, std::int32_t torCode) {
    // Opened before the check, so that the check and the deletions belong to one transaction.
    db::Transaction tx(m_db);
    if (checkDeleteRecord(dno, torCode).status != DeleteCheck::Status::Ready) {
        tx.commit(); // nothing written; a caller's transaction goes on
        return false;
    }
    for (const QString& table : {m_traits.lineTable, m_traits.advanceTable, m_traits.expenseTable})
        m_db.execute(u"DELETE FROM %1 WHERE Dno = ? AND DEda = 1"_s.arg(table), {dno});
    tx.commit();
    return true;
}

} // namespace kadrelo::commission
