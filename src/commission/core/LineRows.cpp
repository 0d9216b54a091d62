/*
 * Reads and writes the advance and expense rows of a line and keeps the line's totals in step with
 * them. The public save and restore calls lead to writeAdvance or writeExpense, which settle the
 * line and the Eda, write the row through writeRow and then call recomputeLine; deleteRow ends the
 * same way. Each does this in one transaction, so a row is not committed without the totals that
 * follow from it. retaxExpenses is the exception: it changes only the tax of the rows.
 */
#include "commission/core/LineRows.h"

#include "commission/core/LineRate.h"
#include "commission/core/LineRecompute.h"
#include "platform/text/Blanks.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

std::int16_t int16Of(const db::Value& value) {
    return static_cast<std::int16_t>(value.toLong());
}

std::int32_t int32Of(const db::Value& value) {
    return static_cast<std::int32_t>(value.toLong());
}

// Writes `values` into `columns` of row `dno`/`deda`/`eda`: the stored
// row changes, or the row is added.
void writeRow(db::Database& db, const QString& table, const QStringList& columns, db::Params values,
              std::int32_t dno, std::int16_t deda, std::int16_t eda) {
    const bool stored = rowExists(db, table, dno, deda, eda);
    // The key goes after the column values because both statements expect it there: the UPDATE in
    // its WHERE clause, the INSERT in its last three columns. The order Dno, DEda, Eda must
    // therefore match in both.
    values.insert(values.end(), {dno, deda, eda});
    if (stored) {
        QStringList assignments;
        for (const QString& column : columns)
            assignments << column + u" = ?"_s;
        db.execute(u"UPDATE %1 SET %2 WHERE Dno = ? AND DEda = ? AND Eda = ?"_s.arg(
                       table, assignments.join(u", "_s)),
                   values);
    } else {
        QStringList marks;
        // `values` already includes the key here, so the marks cover it: six advance columns give
        // nine marks.
        for (std::size_t i = 0; i < values.size(); ++i)
            marks << u"?"_s;
        db.execute(u"INSERT INTO %1 (%2, Dno, DEda, Eda) VALUES (%3)"_s.arg(
                       table, columns.join(u", "_s), marks.join(u", "_s)),
                   values);
    }
}

} // namespace

std::vector<Currency> advanceAmounts(const std::vector<AdvanceRow>& rows) {
    std::vector<Currency> amounts;
    for (const AdvanceRow& row : rows)
        amounts.push_back(row.amount);
    return amounts;
}

std::vector<ExpenseRowValues> expenseValues(const std::vector<ExpenseRow>& rows) {
    std::vector<ExpenseRowValues> values;
    for (const ExpenseRow& row : rows)
        values.push_back({row.amount, row.zeiFlag, row.tax});
    return values;
}

// Takes the line as given, without addressedLine; callers map it first where the kind needs that.
bool rowExists(const db::Database& db, const QString& rowTable, std::int32_t dno, std::int16_t deda,
               std::int16_t eda) {
    return !db.query(u"SELECT Eda FROM %1 WHERE Dno = ? AND DEda = ? AND Eda = ?"_s.arg(rowTable),
                     {dno, deda, eda})
                .isEmpty();
}

LineRows::LineRows(Session& session, LineKind kind)
    : m_session(session), m_traits(traitsOf(kind)) {}

std::vector<AdvanceRow> LineRows::advances(std::int32_t dno, std::int16_t deda) const {
    const std::int16_t line = m_traits.addressedLine(deda);
    std::vector<AdvanceRow> rows;
    for (db::Recordset rs = m_session.db().query(
             u"SELECT Eda, BCode, Code, Kubun, TatekaeCode, Namae, Gaku FROM %1 "
             u"WHERE Dno = ? AND DEda = ? ORDER BY Eda"_s.arg(m_traits.advanceTable),
             {dno, line});
         !rs.eof(); rs.moveNext()) {
        rows.push_back({dno, line, int16Of(rs.field(0)), int32Of(rs.field(1)), int32Of(rs.field(2)),
                        int16Of(rs.field(3)), int16Of(rs.field(4)), NzStr(rs.field(5)),
                        rs.field(6).toCurrency()});
    }
    return rows;
}

std::vector<ExpenseRow> LineRows::expenses(std::int32_t dno, std::int16_t deda) const {
    const std::int16_t line = m_traits.addressedLine(deda);
    std::vector<ExpenseRow> rows;
    for (db::Recordset rs = m_session.db().query(
             u"SELECT Eda, KeihiCode, Namae, Gaku, ZeiFlag, Zei FROM %1 "
             u"WHERE Dno = ? AND DEda = ? ORDER BY Eda"_s.arg(m_traits.expenseTable),
             {dno, line});
         !rs.eof(); rs.moveNext()) {
        rows.push_back({dno, line, int16Of(rs.field(0)), int16Of(rs.field(1)), NzStr(rs.field(2)),
                        rs.field(3).toCurrency(), int16Of(rs.field(4)), rs.field(5).toCurrency()});
    }
    return rows;
}

// Save and restore differ only when the row's Eda is already stored: a save changes that row, a
// restore leaves it alone and adds its own under a fresh Eda.
std::int16_t LineRows::saveAdvance(const AdvanceRow& row) {
    return writeAdvance(row, Write::Save);
}
std::int16_t LineRows::saveExpense(const ExpenseRow& row) {
    return writeExpense(row, Write::Save);
}
std::int16_t LineRows::restoreAdvance(const AdvanceRow& row) {
    return writeAdvance(row, Write::Restore);
}
std::int16_t LineRows::restoreExpense(const ExpenseRow& row) {
    return writeExpense(row, Write::Restore);
}

void LineRows::deleteAdvance(std::int32_t dno, std::int16_t deda, std::int16_t eda) {
    deleteRow(m_traits.advanceTable, dno, deda, eda);
}
void LineRows::deleteExpense(std::int32_t dno, std::int16_t deda, std::int16_t eda) {
    deleteRow(m_traits.expenseTable, dno, deda, eda);
}

// Returns the Eda the row was stored under, which the caller needs for a new row, or 0 when the
// text is blank and nothing was written. The row is taken by value because its deda is replaced
// below.
std::int16_t LineRows::writeAdvance(AdvanceRow row, Write mode) {
    if (trimBlanks(row.text).isEmpty())
        return 0;
    db::Database& db = m_session.db();
    const QString& table = m_traits.advanceTable;
    row.deda = m_traits.addressedLine(row.deda);
    db::Transaction tx(db);
    // Chosen inside the transaction and after deda is mapped, so that the number belongs to the
    // line really written to.
    const std::int16_t eda = needsFreshEda(table, row.dno, row.deda, row.eda, mode)
                                 ? m_traits.nextRowEda(db, table, row.dno, row.deda)
                                 : row.eda;
    writeRow(db, table,
             {u"BCode"_s, u"Code"_s, u"Kubun"_s, u"TatekaeCode"_s, u"Namae"_s, u"Gaku"_s},
             {row.bcode, row.code, row.kubun, row.itemCode, FieldVal(table, u"Namae", row.text),
              row.amount},
             row.dno, row.deda, eda);
    // Must follow the write, since the totals are read back from the stored rows.
    recomputeLine(m_session, m_traits.kind, row.dno, row.deda);
    tx.commit();
    return eda;
}

std::int16_t LineRows::writeExpense(ExpenseRow row, Write mode) {
    if (trimBlanks(row.text).isEmpty())
        return 0;
    db::Database& db = m_session.db();
    const QString& table = m_traits.expenseTable;
    row.deda = m_traits.addressedLine(row.deda);
    db::Transaction tx(db);
    const std::int16_t eda = needsFreshEda(table, row.dno, row.deda, row.eda, mode)
                                 ? m_traits.nextRowEda(db, table, row.dno, row.deda)
                                 : row.eda;
    // The tax is worked out here from the amount, the flag and the rate for the line's stored
    // date; the `tax` the caller put in the row is not used. A date changed in a window but not
    // yet saved has no effect on it.
    const Rate rate = storedLineRate(m_session, m_traits, row.dno, row.deda);
    writeRow(db, table, {u"KeihiCode"_s, u"Namae"_s, u"Gaku"_s, u"ZeiFlag"_s, u"Zei"_s},
             {row.itemCode, FieldVal(table, u"Namae", row.text), row.amount, row.zeiFlag,
              expenseRowTax(row.amount, row.zeiFlag, rate)},
             row.dno, row.deda, eda);
    recomputeLine(m_session, m_traits.kind, row.dno, row.deda);
    tx.commit();
    return eda;
}

// Applies the caller's rate to every expense row of the line, whatever date is stored. The line's
// own totals are not recomputed here.
void LineRows::retaxExpenses(std::int32_t dno, std::int16_t deda, Rate rate) {
    db::Database& db = m_session.db();
    const std::int16_t line = m_traits.addressedLine(deda);
    db::Transaction tx(db);
    // The rows are read in full before the first update. Passing the mapped line through
    // expenses() again is harmless, because addressedLine gives the same line for it.
    for (const ExpenseRow& row : expenses(dno, line)) {
        db.execute(u"UPDATE %1 SET Zei = ? WHERE Dno = ? AND DEda = ? AND Eda = ?"_s.arg(
                       m_traits.expenseTable),
                   {expenseRowTax(row.amount, row.zeiFlag, rate), dno, line, row.eda});
    }
    tx.commit();
}

bool LineRows::needsFreshEda(const QString& table, std::int32_t dno, std::int16_t deda,
                             std::int16_t eda, Write mode) const {
    // Eda 0 marks a row not stored yet. With Eda 3 already taken, a save keeps 3 and overwrites,
    // and a restore asks for the next one; with 3 free, both write under 3.
    return eda == 0 || (mode == Write::Restore && rowExists(m_session.db(), table, dno, deda, eda));
}

void LineRows::deleteRow(const QString& table, std::int32_t dno, std::int16_t deda,
                         std::int16_t eda) {
    // A row with Eda 0 was never stored, so there is nothing to delete and no total to change.
    if (eda == 0)
        return;
    const std::int16_t line = m_traits.addressedLine(deda);
    db::Transaction tx(m_session.db());
    m_session.db().execute(u"DELETE FROM %1 WHERE Dno = ? AND DEda = ? AND Eda = ?"_s.arg(table),
                           {dno, line, eda});
    recomputeLine(m_session, m_traits.kind, dno, line);
    tx.commit();
}

} // namespace kadrelo::commission
