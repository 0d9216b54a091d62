/*
 * Reads the choices of the intake combos from the master tables and resolves what is typed against
 * them. The year text goes through intakeYear, its result through staffListForYear, and the list
 * chosen there tells staffItems which part of Tantou to read. The functions keep no state between
 * calls.
 */
#include "chart/core/IntakeLists.h"

#include "platform/text/TypedDate.h"
#include "startup/core/Conversions.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

constexpr int FirstYearOfNewStaff = 2013;
constexpr std::int32_t FirstNewStaffCode = 5;
constexpr double LastYear = 9999;

} // namespace

StaffList staffListForYear(int year) {
    // The 0 that intakeYear gives for an unusable text lands in Old too; 2012 is Old and 2013 is
    // New.
    return year < FirstYearOfNewStaff ? StaffList::Old : StaffList::New;
}

int intakeYear(QStringView yearText) {
    const double value = ValNum(yearText);
    // The range is tested before the cast because a double beyond int cannot be converted; the
    // negated form turns away a NaN as well.
    if (!(value >= 1 && value <= LastYear))
        return 0;
    return fullYear(static_cast<int>(value));
}

std::vector<ComboItem> staffItems(const db::Database& db, StaffList list) {
    // Either condition has one placeholder, so the same parameter 5 serves both: code 4 falls to
    // Old, code 5 to New.
    const QString condition = list == StaffList::Old ? u"Tantou.Code < ?"_s : u"Tantou.Code >= ?"_s;
    return comboItems(db,
                      u"SELECT Tantou.Code, Tantou.Namae || ' ' || GensenKubun.Namae AS Namae "
                      u"FROM Tantou INNER JOIN GensenKubun ON Tantou.Kubun = GensenKubun.Code "
                      u"WHERE %1 ORDER BY Tantou.Code"_s.arg(condition),
                      {FirstNewStaffCode});
}

std::vector<ComboItem> categoryItems(const db::Database& db) {
    return comboItems(db, u"SELECT Code, Namae FROM Bunrui WHERE Disp = 1 ORDER BY Code"_s);
}

std::vector<ComboItem> contentItems(const db::Database& db, std::int32_t bcode,
                                    ContentOrder order) {
    const QString byUse = u"BNaiyo.Hindo DESC, BNaiyo.Code, BNaiyo.Kubun"_s;
    // The use order follows the name, so contents of the same name are still ranked by use.
    const QString orderBy = order == ContentOrder::ByUse ? byUse : u"BNaiyo.Namae, "_s + byUse;
    // A missing name joins as an empty text, as the content's full name does.
    return kubunComboItems(
        db,
        u"SELECT BNaiyo.Code, BNaiyo.Kubun, "
        u"IFNULL(BNaiyo.Namae, '') || ' ' || IFNULL(BNaiyoKubun.Namae, '') AS Namae "
        u"FROM BNaiyo INNER JOIN BNaiyoKubun ON BNaiyo.Kubun = BNaiyoKubun.Code "
        u"WHERE BNaiyo.BCode = ? AND BNaiyo.Disp = 1 ORDER BY %1"_s.arg(orderBy),
        {bcode});
}

int firstContaining(const QStringList& itemTexts, QStringView typed) {
    for (qsizetype i = 0; i < itemTexts.size(); ++i) {
        if (itemTexts[i].contains(typed, Qt::CaseSensitive))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace kadrelo::chart
