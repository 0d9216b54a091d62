/*
 * Turns an Uketuke row into the chart's values and into what a later save compares with.
 * loadIntake reads the row, then adds the retainer slip's number and the names by lookups of their
 * own. entry and baseline are both derived from the LoadedIntake it returns and touch no database:
 * entry formats the values as text, while baseline keeps them typed, so the save compares numbers
 * and not displayed text.
 */
#include "chart/core/IntakeRecord.h"

#include "startup/core/CaseLookups.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"
#include "startup/core/Numbering.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

constexpr QStringView AmountPattern = u"#,###,##0";
constexpr QStringView IntervalPattern = u"##"; // 0 shows as an empty box
constexpr QStringView DatePattern = u"yyyy/mm/dd";

// A null QDate has 0 for year, month and day, so without the test an undated intake would show 0
// in the boxes.
QString dayPart(const QDate& date, int part) {
    return date.isValid() ? QString::number(part) : QString();
}

} // namespace

IntakeEntry LoadedIntake::entry() const {
    IntakeEntry e;
    e.year = dayPart(hizuke, hizuke.year());
    e.month = dayPart(hizuke, hizuke.month());
    e.day = dayPart(hizuke, hizuke.day());
    e.staff = sikaku;
    e.category = content.bcode;
    e.contentItem = content.item();
    e.years = formatDisplay(kosinN, IntervalPattern);
    e.months = formatDisplay(kosinT, IntervalPattern);
    e.validFrom = formatDisplay(kosinYoteiBi, DatePattern);
    e.validTo = formatDisplay(eKosinYoteiBi, DatePattern);
    e.fee = formatDisplay(hosyuu, AmountPattern);
    e.tax = formatDisplay(zei, AmountPattern);
    e.advances = formatDisplay(tatekae, AmountPattern);
    // The total is not read from the row but added up here: 10,000 fee, 1,000 tax and 500 advances
    // show 11,500. Retainer and contract amount stay out of it.
    e.total = formatDisplay(hosyuu + zei + tatekae, AmountPattern);
    e.retainer = formatDisplay(nyukin, AmountPattern);
    e.contract = formatDisplay(iraiGaku, AmountPattern);
    return e;
}

IntakeBaseline LoadedIntake::baseline() const {
    // The true makes saveIntake update the existing row instead of inserting a new one.
    return {true, sikaku, content, iraiGaku};
}

std::optional<LoadedIntake> loadIntake(const db::Database& db, std::int32_t dno) {
    const db::Recordset rs = db.query(
        u"SELECT TorCode, Hizuke, Sikaku, BCode, Code, Kubun, Hosyuu, Zei, Tatekae, IraiGaku, "
        u"Nyukin, KosinN, KosinT, KosinYoteiBi, EKosinYoteiBi FROM Uketuke "
        u"WHERE Dno = ? AND Eda = 1"_s,
        {dno});
    if (rs.eof())
        return std::nullopt;
    const auto int16 = [&](const char16_t* field) {
        return static_cast<std::int16_t>(rs.field(QStringView(field)).toLong());
    };
    const auto int32 = [&](const char16_t* field) {
        return static_cast<std::int32_t>(rs.field(QStringView(field)).toLong());
    };
    const auto amount = [&](const char16_t* field) {
        return rs.field(QStringView(field)).toCurrency();
    };
    const auto date = [&](const char16_t* field) { return rs.field(QStringView(field)).toDate(); };

    LoadedIntake intake;
    intake.dno = dno;
    intake.torCode = int32(u"TorCode");
    intake.hizuke = date(u"Hizuke");
    intake.sikaku = int16(u"Sikaku");
    intake.content = {int32(u"BCode"), int32(u"Code"), int16(u"Kubun")};
    intake.hosyuu = amount(u"Hosyuu");
    intake.zei = amount(u"Zei");
    intake.tatekae = amount(u"Tatekae");
    intake.iraiGaku = amount(u"IraiGaku");
    intake.nyukin = amount(u"Nyukin");
    intake.kosinN = int16(u"KosinN");
    intake.kosinT = int16(u"KosinT");
    intake.kosinYoteiBi = date(u"KosinYoteiBi");
    intake.eKosinYoteiBi = date(u"EKosinYoteiBi");
    intake.retainerSlip = ChakuDno(db, dno, 1);
    // Fetched apart from the row and not joined in its query, so an intake whose category or
    // content is gone still loads.
    intake.categoryName = GetNamae(db, u"Bunrui", intake.content.bcode);
    intake.contentName =
        BNaiyoFullName(db, intake.content.bcode, intake.content.code, intake.content.kubun);
    return intake;
}

std::int32_t proposedIntakeNumber(const db::Database& db) {
    return NextDno(db, u"Uketuke");
}

} // namespace kadrelo::chart
