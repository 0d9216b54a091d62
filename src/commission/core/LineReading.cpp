/*
 * Loads the lines of one number into plain StoredLine values, one per database row. The kind's
 * traits choose the table and the back-link column, and a branch on the kind fills the fields that
 * differ. Display names are then looked up from the codes just read, so the result can be shown
 * without the recordset.
 */
#include "commission/core/LineReading.h"

#include "startup/core/MasterLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

std::vector<StoredLine> readLines(const db::Database& db, LineKind kind, std::int32_t dno,
                                  std::int32_t torCode) {
    const LineTraits& traits = traitsOf(kind);
    const bool commission = kind == LineKind::Commission;
    db::Recordset rs = db.query(
        u"SELECT * FROM %1 WHERE Dno = ? AND TorCode = ? ORDER BY DEda"_s.arg(traits.lineTable),
        {dno, torCode});
    std::vector<StoredLine> lines;
    for (; !rs.eof(); rs.moveNext()) {
        // Both helpers read the row the recordset stands on at the time of the call. `small`
        // narrows to 16 bits without a range check.
        const auto amount = [&](QStringView field) { return rs.field(field).toCurrency(); };
        const auto small = [&](QStringView field) {
            return static_cast<std::int16_t>(rs.field(field).toLong());
        };
        StoredLine line;
        line.dno = dno;
        line.deda = small(u"DEda");
        line.torCode = torCode;
        line.udno = static_cast<std::int32_t>(rs.field(u"UDno").toLong());
        line.twinDno = static_cast<std::int32_t>(rs.field(traits.twinDnoColumn).toLong());
        line.bcode = static_cast<std::int32_t>(rs.field(u"BCode").toLong());
        line.code = static_cast<std::int32_t>(rs.field(u"Code").toLong());
        line.kubun = small(u"Kubun");
        line.sikaku = small(u"Sikaku");
        line.hizuke = rs.field(u"Hizuke").toDate();
        // Filled by position, in the same order as recomputeLine uses; a change to the order of
        // LineAmounts has to be made in both places.
        line.amounts = {amount(u"Hosyuu"), amount(u"Zei"),     amount(u"Tatekae"), amount(u"Keihi"),
                        amount(u"KZei"),   amount(u"NZKeihi"), amount(u"IraiGaku")};
        // For an estimate the renewal fields and billingYear keep their defaults: 0 and dates that
        // are not valid. In both branches only a flag of exactly 1 counts as billed.
        if (commission) {
            line.kosinN = small(u"KosinN");
            line.kosinT = small(u"KosinT");
            line.validFrom = rs.field(u"KosinYoteiBi").toDate();
            line.validTo = rs.field(u"EKosinYoteiBi").toDate();
            line.billed = rs.field(u"SeiPrt").toLong() == 1;
            line.billingYear = static_cast<std::int32_t>(rs.field(u"Nen").toLong());
        } else {
            line.billed = rs.field(u"MitPrt").toLong() == 1;
        }
        line.categoryName = GetNamae(db, u"Bunrui", line.bcode);
        line.contentName = BNaiyoFullName(db, line.bcode, line.code, line.kubun);
        line.staffName = TantouFullName(db, line.sikaku);
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace kadrelo::commission
