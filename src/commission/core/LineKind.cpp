/*
 * Holds the one description of each line kind and the few choices that depend on it. traitsOf
 * hands out a reference to one of two constant tables, and callers build their SQL from its table
 * and column names. The methods then pick the commission or estimate variant of a lookup by
 * `kind`, so callers need no branch of their own for these.
 */
#include "commission/core/LineKind.h"

#include "startup/core/Numbering.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// The values are matched to LineTraits by position. The three flags are addressesLineOne,
// savesRenewal and guardedByPayments, and swapping them would still compile. With the first one
// true, addressedLine(3) gives 1 here, while for an estimate it gives 3.
const LineTraits CommissionTraits{LineKind::Commission,
                                  u"Jutaku"_s,
                                  u"JTatekae"_s,
                                  u"JKeihi"_s,
                                  u"MDno"_s,
                                  u"MEda"_s,
                                  true,
                                  true,
                                  true,
                                  u"受託No"_s};

const LineTraits EstimateTraits{
    LineKind::Estimate, u"Mitumori"_s, u"MTatekae"_s, u"MKeihi"_s, u"JDno"_s,
    u"JEda"_s,          false,         false,         false,       u"見積No"_s};

} // namespace

LineKind LineTraits::twinKind() const {
    return kind == LineKind::Commission ? LineKind::Estimate : LineKind::Commission;
}

DnoDEda LineTraits::ownLine(const db::Database& db, std::int32_t udno, std::int16_t line) const {
    return kind == LineKind::Commission ? GetJutDnoEda(db, udno, line)
                                        : GetMitDnoEda(db, udno, line);
}

DnoDEda LineTraits::ownLine(const db::Database& db, std::int32_t udno, std::int16_t line,
                            std::int32_t torCode) const {
    return kind == LineKind::Commission ? GetJutDnoEda(db, udno, line, torCode)
                                        : GetMitDnoEda(db, udno, line, torCode);
}

std::int16_t LineTraits::nextRowEda(const db::Database& db, const QString& rowTable,
                                    std::int32_t dno, std::int16_t deda) const {
    // Any table name other than this kind's advance table is taken as the expense table, so
    // passing the other kind's table would number the row from the wrong rows.
    const bool advances = rowTable == advanceTable;
    if (kind == LineKind::Commission)
        return advances ? NextJTatekaeEda(db, dno, deda) : NextJKeihiEda(db, dno, deda);
    return advances ? NextMTatekaeEda(db, dno, deda) : NextMKeihiEda(db, dno, deda);
}

QString LineTraits::keyHeldMessage(std::int32_t dno) const {
    return u"%1 %2 は既に使われています。"_s.arg(numberWord).arg(dno);
}

// The tables live as long as the program, so classes may keep the returned reference as a member.
const LineTraits& traitsOf(LineKind kind) {
    return kind == LineKind::Commission ? CommissionTraits : EstimateTraits;
}

} // namespace kadrelo::commission
