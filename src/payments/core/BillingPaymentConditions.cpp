/*
 * Prepares the list's conditions: typed dates become a range with matching year-month numbers, and
 * a client code becomes its closing day.
 */
#include "payments/core/BillingPaymentConditions.h"

#include "platform/text/TypedDate.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

std::optional<int> yearMonthOf(const std::optional<QDate>& date) {
    if (!date)
        return std::nullopt;
    // March 2024 gives 202403, so the numbers sort in calendar order across years.
    return date->year() * 100 + date->month();
}

} // namespace

ListRange typedListRange(QStringView fromText, QStringView toText) {
    ListRange range;
    range.from = parseTypedDate(fromText);
    range.to = parseTypedDate(toText);
    // A text that yields no date leaves its year-month unset too.
    range.fromYearMonth = yearMonthOf(range.from);
    range.toYearMonth = yearMonthOf(range.to);
    range.numberedOnly = true;
    return range;
}

int shownClosingDay(const db::Database& db, std::int32_t torCode) {
    constexpr int NoSuchClient = 31;
    const db::Recordset rs = db.query(u"SELECT Sime FROM Tor WHERE Code = ?"_s, {torCode});
    // 31 is returned only when the code is not in Tor.
    if (rs.eof())
        return NoSuchClient;
    return static_cast<int>(NzNum(rs.field(0)).toLong());
}

} // namespace kadrelo::payments
