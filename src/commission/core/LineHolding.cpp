/*
 * Deletes one estimate line together with its advance and expense rows, and puts it back from the
 * copy handed to the caller. checkDeleteLine only reads and supplies the question to ask;
 * deleteLine reads the images and then removes the rows; restoreLine writes those images back.
 * Nothing is kept here between the calls, so the caller's HeldLine is what a later restore depends
 * on. The two writing calls each run in a transaction of their own.
 */
#include "commission/core/LineHolding.h"

#include "commission/core/LineRows.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

const QString KeyCondition = u"Dno = ? AND DEda = ?"_s;

} // namespace

LineHolding::LineHolding(db::Database& db) : m_db(db), m_traits(traitsOf(LineKind::Estimate)) {}

LineDeleteCheck LineHolding::checkDeleteLine(std::int32_t dno, std::int16_t deda) const {
    const db::Recordset rs = m_db.query(
        u"SELECT MitPrt FROM %1 WHERE %2"_s.arg(m_traits.lineTable, KeyCondition), {dno, deda});
    if (rs.eof())
        return {LineDeleteCheck::Status::Missing, u"指定された見積データがありません。"_s};
    // Any nonzero MitPrt counts as printed and only changes the wording of the question. The
    // answer holds no lock: deleteLine looks the line up again and returns nothing if it has gone
    // since.
    const bool printed = NzNum(rs.field(0)).toLong() != 0;
    return {LineDeleteCheck::Status::Ask,
            printed ? u"見積書が印刷されていますが削除しますか。"_s : u"削除しますか。"_s};
}

std::optional<HeldLine> LineHolding::deleteLine(std::int32_t dno, std::int16_t deda) {
    db::Transaction tx(m_db);
    const db::Params key{dno, deda};
    std::vector<RowImage> lines = readRowImages(m_db, m_traits.lineTable, KeyCondition, key);
    if (lines.empty())
        return std::nullopt;
    // All three images must be read before the deletes below, because afterwards there is nothing
    // left to hold.
    HeldLine held{dno, deda, std::move(lines.front()),
                  readRowImages(m_db, m_traits.advanceTable, KeyCondition, key, u"Eda"_s),
                  readRowImages(m_db, m_traits.expenseTable, KeyCondition, key, u"Eda"_s)};
    for (const QString& table : {m_traits.lineTable, m_traits.advanceTable, m_traits.expenseTable})
        m_db.execute(u"DELETE FROM %1 WHERE %2"_s.arg(table, KeyCondition), key);
    tx.commit();
    return held;
}

RestoreOutcome LineHolding::restoreLine(const HeldLine& held) {
    db::Transaction tx(m_db);
    if (lineExists(held.dno, held.deda))
        return {};
    insertRowImage(m_db, m_traits.lineTable, held.line);
    RestoreOutcome outcome{true, restoreRows(m_traits.advanceTable, held, held.advances),
                           restoreRows(m_traits.expenseTable, held, held.expenses)};
    tx.commit();
    return outcome;
}

std::vector<EdaMove> LineHolding::restoreRows(const QString& table, const HeldLine& held,
                                              const std::vector<RowImage>& rows) {
    const std::size_t edaAt = imageIndex(table, u"Eda");
    std::vector<EdaMove> moves;
    for (RowImage row : rows) {
        const auto eda = static_cast<std::int16_t>(row[edaAt].toLong());
        // Checked row by row, so rows put back earlier in this loop count as taken too. With held
        // Edas 1 and 2 and a new row already at 1, the first moves to 2 if that is the next free
        // one; the held 2 then finds its place taken and moves on as well.
        if (rowExists(m_db, table, held.dno, held.deda, eda)) {
            const std::int16_t fresh = m_traits.nextRowEda(m_db, table, held.dno, held.deda);
            row[edaAt] = fresh;
            moves.push_back({eda, fresh});
        }
        insertRowImage(m_db, table, row);
    }
    return moves;
}

bool LineHolding::lineExists(std::int32_t dno, std::int16_t deda) const {
    return !m_db.query(u"SELECT Dno FROM %1 WHERE %2"_s.arg(m_traits.lineTable, KeyCondition),
                       {dno, deda})
                .isEmpty();
}

} // namespace kadrelo::commission
