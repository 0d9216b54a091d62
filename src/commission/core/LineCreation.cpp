/*
 * Makes estimate or commission lines out of chosen intake lines. For each one createLine first
 * rules out a line that exists already or a key in use, then copies the twin (the intake line's
 * document of the other kind) or, without a twin, builds from the intake line itself. Both ways
 * insert the line, clear leftover rows under its key and only then add its own, after which the
 * totals are recomputed. create runs the whole choice in one transaction and returns one result
 * per chosen line, in the same order.
 */
#include "commission/core/LineCreation.h"

#include "commission/core/CaseRecordWrites.h"
#include "commission/core/LineRecompute.h"
#include "startup/core/Catalog.h"
#include "startup/core/EmptyValues.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// The line's own fields that a copy takes from its twin.
const QStringList TwinCopiedColumns{
    u"Sikaku"_s, u"BCode"_s, u"Code"_s,    u"Kubun"_s,  u"Hosyuu"_s,    u"Zei"_s,     u"Tatekae"_s,
    u"Keihi"_s,  u"KZei"_s,  u"NZKeihi"_s, u"Nebiki"_s, u"NebikiZei"_s, u"IraiGaku"_s};
// The fields a line built from its intake line takes from it.
const QStringList IntakeCopiedColumns{u"Sikaku"_s, u"BCode"_s, u"Code"_s,    u"Kubun"_s,
                                      u"Hosyuu"_s, u"Zei"_s,   u"Tatekae"_s, u"IraiGaku"_s};
// The renewal interval and validity dates a commission takes from its intake line.
const QStringList RenewalColumns{u"KosinN"_s, u"KosinT"_s, u"KosinYoteiBi"_s, u"EKosinYoteiBi"_s};
// Dno and DEda are left out because the copy supplies the new line's key. One list serves both the
// INSERT and the SELECT, so each column must exist in the advance tables of both kinds.
const QString AdvanceCopyColumns = u"BCode, Code, Kubun, Eda, TatekaeCode, Namae, Gaku, ZeiFlag"_s;
const QString ExpenseCopyColumns = u"Eda, KeihiCode, Namae, Gaku, Zei, ZeiFlag"_s;

// "0, 0, …" for the zero columns, led by ", " when there are any.
QString zeroValues(const QStringList& zeros) {
    QString values;
    for (qsizetype i = 0; i < zeros.size(); ++i)
        values += u", 0"_s;
    return values;
}

// The zero columns come last, matching the SELECTs, which put zeroValues after the copied columns.
// Values are assigned by position, so both orders must change together.
QString columnList(const QStringList& columns, const QStringList& zeros) {
    return (columns + zeros).join(u", "_s);
}

} // namespace

std::vector<ChosenLine> chosenLinesFromTempDno(const db::Database& db) {
    std::vector<ChosenLine> lines;
    for (db::Recordset rs = db.query(u"SELECT Eda, Hizuke FROM TempDno ORDER BY Dno, Eda"_s);
         !rs.eof(); rs.moveNext())
        lines.push_back(
            {static_cast<std::int16_t>(NzNum(rs.field(0)).toLong()), rs.field(1).toDate()});
    return lines;
}

LineCreator::LineCreator(Session& session, LineKind kind)
    : m_session(session), m_traits(traitsOf(kind)), m_twin(traitsOf(traitsOf(kind).twinKind())) {}

std::vector<LineCreation> LineCreator::create(std::int32_t torCode, std::int32_t udno,
                                              const std::vector<ChosenLine>& chosen) {
    db::Transaction tx(m_session.db());
    std::vector<LineCreation> results;
    // A refused line only adds its result; the lines after it are still tried and the transaction
    // still commits.
    for (const ChosenLine& line : chosen)
        results.push_back(createLine(torCode, udno, line));
    tx.commit();
    return results;
}

LineCreation LineCreator::createLine(std::int32_t torCode, std::int32_t udno,
                                     const ChosenLine& chosen) {
    const db::Database& db = m_session.db();
    const std::int16_t line = chosen.line;
    // This comes before the key check because an own line usually holds the very key looked up
    // there and would otherwise be reported as held by another.
    if (const DnoDEda own = m_traits.ownLine(db, udno, line); own.dno != 0)
        return {line, LineCreation::Result::AlreadyThere, own, {}};
    // The line takes the intake's number and line; a renewal commission may
    // hold that key for another intake.
    const bool keyHeld =
        !db.query(u"SELECT Dno FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(m_traits.lineTable),
                  {udno, line})
             .isEmpty();
    if (keyHeld)
        return {line, LineCreation::Result::KeyHeld, {}, m_traits.keyHeldMessage(udno)};
    const QDate date = chosen.date.isValid() ? chosen.date : m_session.today();
    // An existing twin wins over the intake line, so amounts edited in it carry over. The client
    // then comes from the twin's row; torCode is used only when building from the intake.
    if (const DnoDEda twin = m_twin.ownLine(db, udno, line); twin.dno != 0)
        copyFromTwin(udno, line, date, twin);
    else if (!buildFromIntake(torCode, udno, line, date))
        return {line, LineCreation::Result::NoIntake, {}, {}};
    // Its totals from the rows it was made with, in the same transaction:
    // only the line the window shows first would be recomputed otherwise,
    // and a line left with totals off its rows misstates what is billed.
    recomputeLine(m_session, m_traits.kind, udno, line);
    return {line, LineCreation::Result::Created, {udno, line}, {}};
}

void LineCreator::copyFromTwin(std::int32_t udno, std::int16_t line, QDate date, DnoDEda twin) {
    db::Database& db = m_session.db();
    const QStringList written = QStringList{u"Dno"_s,
                                            u"DEda"_s,
                                            u"UDno"_s,
                                            u"UEda"_s,
                                            m_traits.twinDnoColumn,
                                            m_traits.twinEdaColumn,
                                            u"TorCode"_s,
                                            u"Hizuke"_s} +
                                TwinCopiedColumns;
    // Numeric columns that the copy does not fill are set to 0 explicitly instead of being left
    // out of the INSERT.
    const QStringList zeros = schema::numericFieldsExcept(m_traits.lineTable, written);
    // The SELECT follows the order of `written`: four bound values for the line's key and its
    // intake link, the twin's Dno and DEda for the twin columns, the twin's TorCode, then the
    // bound date. Moving an entry in one list without the other would put values into the wrong
    // columns.
    db.execute(u"INSERT INTO %1 (%2) SELECT ?, ?, ?, ?, Dno, DEda, TorCode, ?, %3%4 "
               u"FROM %5 WHERE Dno = ? AND DEda = ?"_s.arg(
                   m_traits.lineTable, columnList(written, zeros), TwinCopiedColumns.join(u", "_s),
                   zeroValues(zeros), m_twin.lineTable),
               {udno, line, udno, line, date, twin.dno, twin.deda});
    // The link is written back as well, so the twin names the new line just as the new line names
    // the twin.
    db.execute(u"UPDATE %1 SET %2 = ?, %3 = ? WHERE Dno = ? AND DEda = ?"_s.arg(
                   m_twin.lineTable, m_twin.twinDnoColumn, m_twin.twinEdaColumn),
               {udno, line, twin.dno, twin.deda});
    // Must come before the two inserts, as it would otherwise delete the rows just copied.
    clearRows(udno, line);
    db.execute(u"INSERT INTO %1 (Dno, DEda, %2) SELECT ?, ?, %2 FROM %3 "
               u"WHERE Dno = ? AND DEda = ?"_s.arg(m_traits.advanceTable, AdvanceCopyColumns,
                                                   m_twin.advanceTable),
               {udno, line, twin.dno, twin.deda});
    db.execute(u"INSERT INTO %1 (Dno, DEda, %2) SELECT ?, ?, %2 FROM %3 "
               u"WHERE Dno = ? AND DEda = ?"_s.arg(m_traits.expenseTable, ExpenseCopyColumns,
                                                   m_twin.expenseTable),
               {udno, line, twin.dno, twin.deda});
    // TwinCopiedColumns holds no renewal fields, so a kind that saves them takes them from the
    // intake line in a separate step.
    if (m_traits.savesRenewal)
        copyIntakeRenewal(udno, line);
}

bool LineCreator::buildFromIntake(std::int32_t torCode, std::int32_t udno, std::int16_t line,
                                  QDate date) {
    db::Database& db = m_session.db();
    const QStringList fromIntake =
        m_traits.savesRenewal ? IntakeCopiedColumns + RenewalColumns : IntakeCopiedColumns;
    const QStringList written =
        QStringList{u"Dno"_s, u"DEda"_s, u"UDno"_s, u"UEda"_s, u"TorCode"_s, u"Hizuke"_s} +
        fromIntake;
    const QStringList zeros = schema::numericFieldsExcept(m_traits.lineTable, written);
    const int added = db.execute(
        u"INSERT INTO %1 (%2) SELECT ?, ?, ?, ?, ?, ?, %3%4 FROM Uketuke "
        u"WHERE Dno = ? AND Eda = ?"_s.arg(m_traits.lineTable, columnList(written, zeros),
                                           fromIntake.join(u", "_s), zeroValues(zeros)),
        {udno, line, udno, line, torCode, date, udno, line});
    // No intake line under this number means that nothing was inserted. Returning here keeps the
    // row tables untouched, and createLine reports NoIntake.
    if (added == 0)
        return false;
    clearRows(udno, line);
    // Works only after the INSERT above, since the standard advances are looked up by the content
    // now stored in the line. No expense rows are added, so a line built this way starts without
    // them.
    addStandardAdvances(m_session.db(), m_traits.kind, udno, line);
    return true;
}

void LineCreator::copyIntakeRenewal(std::int32_t udno, std::int16_t line) {
    // The commission's own intake line, by the commission's own number and line.
    const QString columns = RenewalColumns.join(u", "_s);
    // Without the EXISTS test a missing intake line would make the subquery yield nulls and wipe
    // the four fields. The same pair is bound three times because the new line bears its intake
    // line's number and line.
    m_session.db().execute(
        u"UPDATE %1 SET (%2) = (SELECT %2 FROM Uketuke WHERE Dno = ? AND Eda = ?) "
        u"WHERE Dno = ? AND DEda = ? "
        u"AND EXISTS (SELECT 1 FROM Uketuke WHERE Dno = ? AND Eda = ?)"_s.arg(m_traits.lineTable,
                                                                              columns),
        {udno, line, udno, line, udno, line});
}

void LineCreator::clearRows(std::int32_t dno, std::int16_t line) {
    // A new line starts with exactly the rows it is made with, whatever
    // rows an earlier line under the same key left behind.
    for (const QString& table : {m_traits.advanceTable, m_traits.expenseTable})
        m_session.db().execute(u"DELETE FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(table),
                               {dno, line});
}

} // namespace kadrelo::commission
