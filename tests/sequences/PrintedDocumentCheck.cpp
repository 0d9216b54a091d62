/*
 * Holds printed sheets against the database: a title tells the kind and so the table and mark
 * column, the No. cell gives the number, and one of that number's marked lines must have its total
 * in a cell. The first fault ends the check, and a sheet with neither title passes.
 */
#include "PrintedDocumentCheck.h"

#include "output/core/SeiMitKind.h"
#include "support/TableRows.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

struct PrintedKind {
    QString title; // as the sheet's title cell holds it
    QString table;
    QString mark;
};

const PrintedKind PrintedKinds[] = {
    {output::documentTitle(output::SeiMitKind::Estimate), u"Mitumori"_s, u"MitPrt"_s},
    {output::documentTitle(output::SeiMitKind::Invoice), u"Jutaku"_s, u"SeiPrt"_s}};

// The totals of the marked lines of the number, in yen.
QStringList markedTotals(const db::Database& db, const PrintedKind& kind, const QString& number) {
    // Sums are stored at 10000 to the yen: 400000000 + 40000000 gives 44000. A nonzero IraiGaku
    // replaces the sum.
    return fixtures::queryRows(
        db, u"SELECT CASE WHEN IraiGaku <> 0 THEN IraiGaku ELSE Hosyuu + Zei + Tatekae + Keihi + "
            u"KZei + NZKeihi - Gensen END / 10000 FROM %1 WHERE Dno = %2 AND %3 = 1"_s.arg(
                kind.table, number, kind.mark));
}

} // namespace

QString printedDocumentFault(const db::Database& db, const QStringList& documents) {
    // Each cell is a line, so ^ and $ have to match at line breaks: N4 "No.12" gives 12.
    static const QRegularExpression numberCell(u"^[A-Z]+[0-9]+ \"No\\.([0-9]+)\"$"_s,
                                               QRegularExpression::MultilineOption);
    for (const QString& document : documents) {
        for (const PrintedKind& kind : PrintedKinds) {
            if (!document.contains(kind.title))
                continue;
            const QString number = numberCell.match(document).captured(1);
            if (number.isEmpty())
                return u"a printed %1 names no number"_s.arg(kind.title);
            const QStringList totals = markedTotals(db, kind, number);
            if (totals.isEmpty())
                return u"%1 No.%2 was printed, no line of it is marked"_s.arg(kind.title, number);
            // One line's total is enough, as a number may have several marked lines. The pattern
            // takes the whole cell, so 44000 is not found in 440000.
            const bool carried = std::any_of(totals.begin(), totals.end(), [&](const QString& t) {
                return QRegularExpression(u"^[A-Z]+[0-9]+ %1$"_s.arg(t),
                                          QRegularExpression::MultilineOption)
                    .match(document)
                    .hasMatch();
            });
            if (!carried)
                return u"%1 No.%2 carries none of the stored totals %3"_s.arg(kind.title, number,
                                                                              totals.join(u", "_s));
        }
    }
    return {};
}

} // namespace kadrelo::sequences
