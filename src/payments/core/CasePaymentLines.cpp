/*
 * Builds one SELECT from the amount expressions of LineAmounts and the name columns and joins of
 * the business lookups, and reads each record into a CasePaymentLine. casePaymentCells then turns
 * such a line into the text row that the rules of CasePaymentGrid work on. The alias "j" ties the
 * SQL pieces together, so it has to be the same in every expression and in the FROM clause.
 */
#include "payments/core/CasePaymentLines.h"

#include "payments/core/CasePaymentGrid.h"
#include "payments/core/LineAmounts.h"
#include "startup/core/DateText.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr QStringView AmountPattern = u"##,###,##0";

} // namespace

std::vector<CasePaymentLine> casePaymentLines(const db::Database& db, std::int32_t torCode,
                                              bool unpaidOnly) {
    const QString billed = billedAmountExpression(u"j");
    const QString paid = paidToDateExpression(u"j");
    QString conditions = u"j.SeikyuHizuke IS NOT NULL AND j.TorCode = ?"_s;
    // Inequality rather than "less than" keeps overpaid lines and lines with a negative billed
    // amount. The expressions are repeated in full because they are compared per row inside the
    // WHERE clause.
    if (unpaidOnly)
        conditions += u" AND %1 <> %2"_s.arg(billed, paid);

    std::vector<CasePaymentLine> lines;
    // All five pieces go into one arg call, which replaces the markers in a single pass, so a
    // percent sign inside a piece is not taken for a marker.
    for (db::Recordset rs =
             db.query(u"SELECT j.SeikyuHizuke, j.Dno, j.DEda, %1 AS Billed, %2 AS Paid, %3 "
                      u"FROM Jutaku AS j%4 WHERE %5 ORDER BY j.SeikyuHizuke, j.Dno, j.DEda"_s.arg(
                          billed, paid, BusinessNameColumns(), BusinessNameJoins(u"j"), conditions),
                      {torCode});
         !rs.eof(); rs.moveNext()) {
        const BusinessNames names = BusinessNamesOf(rs);
        lines.push_back({.billedOn = rs.field(0).toDate(),
                         .dno = static_cast<std::int32_t>(rs.field(1).toLong()),
                         .deda = static_cast<std::int16_t>(rs.field(2).toLong()),
                         .category = names.category,
                         .content = names.content,
                         .billed = rs.field(u"Billed").toCurrency(),
                         .paid = rs.field(u"Paid").toCurrency()});
    }
    return lines;
}

QStringList casePaymentCells(const CasePaymentLine& line) {
    // Sized to the full column count first, since the assignments below need existing entries;
    // Mark through Receipt stay empty.
    QStringList cells(case_column::Count);
    cells[case_column::BilledOn] = gridDateText(line.billedOn);
    cells[case_column::Dno] = QString::number(line.dno);
    cells[case_column::DEda] = QString::number(line.deda);
    cells[case_column::Category] = line.category;
    cells[case_column::Content] = line.content;
    cells[case_column::BilledAmount] = formatDisplay(line.billed, AmountPattern);
    cells[case_column::Paid] = formatDisplay(line.paid, AmountPattern);
    // Negative for an overpaid line: 10,000 billed and 12,000 paid gives -2,000.
    cells[case_column::Balance] = formatDisplay(line.billed - line.paid, AmountPattern);
    return cells;
}

} // namespace kadrelo::payments
