/*
 * Brings the stored totals of one line up to date with its rows, its qualification and its date.
 * It starts from the stored amounts, replaces the advance and expense parts with sums over the
 * rows where there are some, calculates the totals, and passes everything to LineStore::saveTotals
 * in the form a window would show. LineRows calls it after each row it writes or deletes, inside
 * its own transaction, so the row and the totals are stored together.
 */
#include "commission/core/LineRecompute.h"

#include "commission/core/LineRate.h"
#include "commission/core/LineRows.h"
#include "commission/core/LineStore.h"
#include "startup/core/DateText.h"
#include "startup/core/Withholding.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

bool recomputeLine(Session& session, LineKind kind, std::int32_t dno, std::int16_t deda) {
    const LineTraits& traits = traitsOf(kind);
    db::Database& db = session.db();
    // From here on `line` is used in place of `deda`: for a commission it is 1 whatever line the
    // caller names.
    const std::int16_t line = traits.addressedLine(deda);
    db::Transaction tx(db);
    const db::Recordset stored = db.query(
        u"SELECT * FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(traits.lineTable), {dno, line});
    if (stored.eof()) {
        tx.commit(); // nothing written; a caller's transaction goes on
        return false;
    }
    const auto amount = [&](const char16_t* field) {
        return stored.field(QStringView(field)).toCurrency();
    };
    LineAmounts amounts{amount(u"Hosyuu"), amount(u"Zei"),     amount(u"Tatekae"), amount(u"Keihi"),
                        amount(u"KZei"),   amount(u"NZKeihi"), amount(u"IraiGaku")};
    const LineRows rows(session, kind);
    // Without rows the stored total stands. A stored Tatekae of 5000 stays 5000 when there are no
    // advance rows, while rows of 3000 and 1000 replace it with 4000. Advances and expenses are
    // decided separately.
    if (const auto advances = rows.advances(dno, line); !advances.empty())
        amounts.advances = SumTatekae(advanceAmounts(advances));
    if (const auto expenses = rows.expenses(dno, line); !expenses.empty()) {
        const ExpenseSums sums = SumKeihi(expenseValues(expenses));
        amounts.taxableExpenses = sums.taxable;
        amounts.expenseTax = sums.tax;
        amounts.nonTaxableExpenses = sums.nonTaxable;
    }
    const auto sikaku = static_cast<std::int16_t>(stored.field(u"Sikaku").toLong());
    const std::int16_t category = StaffGensenCode(db, sikaku);
    const Rate rate = rateForLineDate(session, stored.field(u"Hizuke").toDate());
    ShownLine shown;
    shown.dateText = dateText(stored.field(u"Hizuke"));
    shown.amounts = amounts;
    shown.totals = CalcTotals(amounts, category, rate);
    // For an estimate these fields keep the defaults of ShownLine, since its row is not read for
    // them.
    if (traits.savesRenewal) {
        shown.kosinN = static_cast<std::int16_t>(stored.field(u"KosinN").toLong());
        shown.kosinT = static_cast<std::int16_t>(stored.field(u"KosinT").toLong());
        shown.validFromText = dateText(stored.field(u"KosinYoteiBi"));
        shown.validToText = dateText(stored.field(u"EKosinYoteiBi"));
    }
    LineStore(db, kind).saveTotals(dno, line, shown);
    tx.commit();
    return true;
}

} // namespace kadrelo::commission
