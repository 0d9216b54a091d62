/*
 * Reads payment slips from the Dny table and finds neighbouring slip numbers. loadSlip gathers the
 * rows of one number whatever their client, while hasSlip and adjacentSlip look only at one
 * client's rows. Nothing is kept between calls, so each call queries the table anew.
 */
#include "payments/core/SlipRecord.h"

#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

Currency Slip::total() const {
    Currency sum;
    for (const SlipLine& line : lines)
        sum += line.gaku;
    return sum;
}

std::optional<Slip> loadSlip(const db::Database& db, std::int32_t dno) {
    // Eda order matters because Slip takes its client and date from the first line; the field
    // numbers below follow this column order.
    db::Recordset rs = db.query(u"SELECT Eda, TorCode, Hizuke, Gaku, Naiyo, Kubun, UDno, DEda "
                                u"FROM Dny WHERE Dno = ? ORDER BY Eda"_s,
                                {dno});
    // Ending here on an empty result keeps the rule that a Slip has at least one line, which its
    // front() calls need.
    if (rs.isEmpty())
        return std::nullopt;
    Slip slip{dno, {}};
    for (; !rs.eof(); rs.moveNext()) {
        slip.lines.push_back({static_cast<std::int16_t>(rs.field(0).toLong()),
                              static_cast<std::int32_t>(rs.field(1).toLong()), rs.field(2).toDate(),
                              rs.field(3).toCurrency(), NzStr(rs.field(4)),
                              static_cast<std::int16_t>(rs.field(5).toLong()),
                              static_cast<std::int32_t>(rs.field(6).toLong()),
                              static_cast<std::int16_t>(rs.field(7).toLong())});
    }
    return slip;
}

bool hasSlip(const db::Database& db, std::int32_t dno, std::int32_t torCode) {
    return !db.query(u"SELECT Eda FROM Dny WHERE Dno = ? AND TorCode = ? LIMIT 1"_s, {dno, torCode})
                .isEmpty();
}

std::int32_t adjacentSlip(const db::Database& db, std::int32_t torCode, std::int32_t dno,
                          StepDirection direction) {
    // The number itself need not exist: with slips 3, 7 and 9, stepping from 8 gives 7 or 9.
    // Without a match MAX and MIN still yield one row, holding Null, which reads as 0.
    const QString sql = direction == StepDirection::Previous
                            ? u"SELECT MAX(Dno) FROM Dny WHERE TorCode = ? AND Dno < ?"_s
                            : u"SELECT MIN(Dno) FROM Dny WHERE TorCode = ? AND Dno > ?"_s;
    return static_cast<std::int32_t>(db.scalar(sql, {torCode, dno}).toLong());
}

} // namespace kadrelo::payments
