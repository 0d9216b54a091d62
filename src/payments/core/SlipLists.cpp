/*
 * Reads the billing side and the payment side of one client into rows with a running total, and
 * turns rows into grid cells. Both lists build their WHERE clause with Filter, which keeps
 * conditions and parameters in the same order. The billing list opens with the balance brought
 * forward from Zan, when there is one, followed by the billed commission lines, so its total
 * covers both.
 */
#include "payments/core/SlipLists.h"

#include "payments/core/LineAmounts.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/DateText.h"
#include "startup/core/DisplayFormat.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr char16_t AmountPattern[] = u"#,###,##0";

// The client condition and the range's conditions on a date field and on
// the number, with their parameters in order.
struct Filter {
    QString where;
    db::Params params;

    // The client condition is added on construction, so no query built with a Filter can run over
    // all clients.
    Filter(std::int32_t torCode, const QString& clientField) {
        add(clientField + u" = ?"_s, torCode);
    }
    void add(const QString& condition) {
        where += (where.isEmpty() ? u" WHERE "_s : u" AND "_s) + condition;
    }
    // Text and value are appended together because the placeholders are matched by position;
    // adding a value apart from its condition would shift every later one.
    void add(const QString& condition, const db::Value& value) {
        add(condition);
        params.push_back(value);
    }
    // Both dates are included, and a missing side adds no condition. Once either side is set,
    // records with an empty date drop out, since a comparison with NULL is never true.
    void addRange(const ListRange& range, const QString& dateField, const QString& numberField) {
        if (range.from)
            add(dateField + u" >= ?"_s, *range.from);
        if (range.to)
            add(dateField + u" <= ?"_s, *range.to);
        if (range.numberedOnly)
            add(numberField + u" > ?"_s, 0);
    }
};

// Does not use addRange, because Zan holds a year and a month instead of a date.
std::optional<BillingRow> carryOver(const db::Database& db, std::int32_t torCode,
                                    const ListRange& range) {
    Filter filter(torCode, u"Code"_s);
    // Year and month become one number that sorts by time: March 2015 is 201503 and January 2016
    // is 201601.
    if (range.fromYearMonth)
        filter.add(u"Nen * 100 + Getudo >= ?"_s, *range.fromYearMonth);
    if (range.toYearMonth)
        filter.add(u"Nen * 100 + Getudo <= ?"_s, *range.toYearMonth);
    // Only the latest month within the range is wanted, as a stored balance already stands for
    // what came before it.
    const db::Recordset rs = db.query(u"SELECT Nen, Getudo, Sime, Gaku FROM Zan"_s + filter.where +
                                          u" ORDER BY Nen * 100 + Getudo DESC LIMIT 1"_s,
                                      filter.params);
    // A latest balance of 0 gives no row, and no older month is looked up in its place.
    if (rs.eof() || rs.field(3).toCurrency().isZero())
        return std::nullopt;
    return BillingRow{true, 0,
                      carryOverDateText(static_cast<int>(rs.field(0).toLong()),
                                        static_cast<int>(rs.field(1).toLong()),
                                        static_cast<int>(rs.field(2).toLong())),
                      rs.field(3).toCurrency()};
}

} // namespace

BillingList billingList(const db::Database& db, std::int32_t torCode, const ListRange& range) {
    BillingList list;
    if (auto row = carryOver(db, torCode, range)) {
        // The amount is read before the row is moved into the list.
        list.total = row->amount;
        list.rows.push_back(std::move(*row));
    }
    Filter filter(torCode, u"j.TorCode"_s);
    // Without this, an open range would also list lines that have not been billed yet.
    filter.add(u"j.SeikyuHizuke IS NOT NULL"_s);
    filter.addRange(range, u"j.SeikyuHizuke"_s, u"j.Dno"_s);
    // The amount is computed by the shared expression, so each row agrees with the billed amount
    // of the other payment lists.
    for (db::Recordset rs =
             db.query(u"SELECT j.Dno, j.SeikyuHizuke, %1 FROM Jutaku AS j"_s.arg(
                          billedAmountExpression(u"j")) +
                          filter.where + u" ORDER BY j.SeikyuHizuke, j.DEda, j.Dno"_s,
                      filter.params);
         !rs.eof(); rs.moveNext()) {
        BillingRow row{false, static_cast<std::int32_t>(rs.field(0).toLong()),
                       dateText(rs.field(1)), rs.field(2).toCurrency()};
        list.total += row.amount;
        list.rows.push_back(std::move(row));
    }
    return list;
}

// Has no opening row: the total is just the sum of the slip lines listed.
PaymentList paymentList(const db::Database& db, std::int32_t torCode, const ListRange& range) {
    PaymentList list;
    Filter filter(torCode, u"TorCode"_s);
    filter.addRange(range, u"Hizuke"_s, u"Dno"_s);
    for (db::Recordset rs = db.query(u"SELECT Dno, Eda, Hizuke, Gaku, UDno FROM Dny"_s +
                                         filter.where + u" ORDER BY Hizuke, Eda, Dno"_s,
                                     filter.params);
         !rs.eof(); rs.moveNext()) {
        PaymentRow row{static_cast<std::int32_t>(rs.field(0).toLong()),
                       static_cast<std::int16_t>(rs.field(1).toLong()), dateText(rs.field(2)),
                       rs.field(3).toCurrency(), static_cast<std::int32_t>(rs.field(4).toLong())};
        list.total += row.amount;
        list.rows.push_back(std::move(row));
    }
    return list;
}

// For closing day 20 in March 2015 the text is "2015/3/21", the day after closing and without
// leading zeros. Day 31 takes the date from MonthEnd instead, since adding one would give day 32.
QString carryOverDateText(int year, int month, int closingDay) {
    if (closingDay == 31)
        return formatDisplay(MonthEnd(year, month), u"yyyy/mm/dd");
    return u"%1/%2/%3"_s.arg(year).arg(month).arg(closingDay + 1);
}

// The row brought forward has number 0, so the word takes its place in the number column.
QStringList billingCells(const BillingRow& row) {
    return {row.carryOver ? u"繰越"_s : formatDisplay(row.dno, AmountPattern), row.dateText,
            formatDisplay(row.amount, AmountPattern)};
}

QStringList paymentCells(const PaymentRow& row) {
    return {QString::number(row.dno), row.dateText, formatDisplay(row.amount, AmountPattern),
            QString::number(row.udno)};
}

// The slip being edited is already part of `paid`, so its stored amount is taken out before the
// shown one counts. With 10,000 billed, 6,000 paid, 2,000 of it from this slip, and 3,000 now
// shown, the balance is 10,000 - 4,000 - 3,000 = 3,000. For a slip not yet stored, `storedSlip`
// has to be 0.
Currency slipBalance(Currency billed, Currency paid, Currency storedSlip, Currency shownSlip) {
    return billed - (paid - storedSlip) - shownSlip;
}

} // namespace kadrelo::payments
