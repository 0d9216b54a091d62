/*
 * Compares the office before and after one action of a sequence and names the first rule the
 * action broke. The caller takes a BeforeAction just before the action and hands it to
 * checkAfterAction once the action has settled, with the same call log. Stored lines and slips are
 * read as text, so finding a written or lost one is a comparison of string lists. The recompute
 * writes to the database, but inside a transaction that is dropped.
 */
#include "SequenceChecks.h"

#include "ShownLineCheck.h"

#include "commission/core/LineRecompute.h"
#include "platform/ui/Grid.h"
#include "startup/core/Conversions.h"
#include "support/StoredDataRules.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

using CallKind = ui::ScriptedUiServices::CallKind;

// Every stored slip's number. A line may go without a question (an amount
// of 0 drops it, the lines below move up), a whole slip only after one.
QStringList slipNumbers(Session& session) {
    return fixtures::queryRows(session.db(), u"SELECT DISTINCT Dno FROM Dny ORDER BY Dno"_s);
}

QStringList slipsLost(const QStringList& before, const QStringList& after) {
    QStringList lost;
    for (const QString& line : before) {
        if (!after.contains(line))
            lost << line;
    }
    return lost;
}

// The questions of the action that were answered with their first choice.
bool aQuestionGuarded(const ui::ScriptedUiServices& answers, std::size_t from) {
    const auto& calls = answers.calls();
    // `from` is the length of the call log before the action, so a question of an earlier action
    // cannot excuse a slip lost in this one.
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind == CallKind::AskYesNo || calls[i].kind == CallKind::ConfirmBox)
            return true;
    }
    return false;
}

// The first failure text that comes twice within the action, compared whole. The same text told
// again by a later action is no fault, since the scan starts at `from`.
QString alertToldTwice(const ui::ScriptedUiServices& answers, std::size_t from) {
    QStringList told;
    for (const QString& text : failuresToldSince(answers, from)) {
        if (told.contains(text))
            return text;
        told << text;
    }
    return {};
}

struct LineTable {
    QString table;
    commission::LineKind kind;
};

const LineTable LineTables[] = {{u"Mitumori"_s, commission::LineKind::Estimate},
                                {u"Jutaku"_s, commission::LineKind::Commission}};

// Each row is put behind its table's name, so both tables can share one list and the name can be
// split off again as field 0.
QStringList storedLines(db::Database& db) {
    QStringList lines;
    for (const LineTable& line : LineTables) {
        for (const QString& row : fixtures::tableRows(db, line.table))
            lines << line.table + u'|' + row;
    }
    return lines;
}

// The lines the action wrote whose totals a recompute would change, as
// "row -> recomputed"; nothing is kept of the recompute.
QStringList writtenLinesOffTotals(Session& session, const QStringList& before) {
    db::Database& db = session.db();
    const QStringList after = storedLines(db);
    // A line counts as written when its text is not among the earlier ones: a new line, or one
    // with a changed column. A line saved again with equal values does not count, and a deleted
    // one leaves nothing to recompute.
    QStringList written;
    for (const QString& line : after) {
        if (!before.contains(line))
            written << line;
    }
    if (written.isEmpty())
        return {};
    QStringList recomputed;
    {
        db::Transaction undone(db); // never committed
        for (const QString& line : written) {
            const QStringList fields = line.split(u'|');
            const QString table = fields.value(0);
            for (const LineTable& kind : LineTables) {
                if (kind.table == table)
                    commission::recomputeLine(session, kind.kind,
                                              static_cast<std::int32_t>(fields.value(1).toLong()),
                                              static_cast<std::int16_t>(fields.value(2).toInt()));
            }
        }
        // Read while the transaction is open: when the block ends, the recomputed totals are
        // rolled back.
        recomputed = storedLines(db);
    }
    QStringList problems;
    for (const QString& line : written) {
        if (!recomputed.contains(line))
            problems << line;
    }
    return problems;
}

// The grid's column of that heading, or -1.
int columnOf(const ui::Grid& grid, const QString& heading) {
    for (int col = 0; col < grid.cols(); ++col) {
        if (grid.textMatrix(0, col) == heading)
            return col;
    }
    return -1;
}

// The rows table a line window's grid shows, or empty.
QString rowsTableOf(const QWidget& window, const ui::Grid& grid) {
    // The window gives the first letter and the grid the rest: TList in newJutaku_frm reads
    // JTatekae, EList in newMitumori_frm reads MKeihi.
    const QString prefix = window.objectName() == u"newJutaku_frm"_s     ? u"J"_s
                           : window.objectName() == u"newMitumori_frm"_s ? u"M"_s
                                                                         : QString();
    if (prefix.isEmpty())
        return {};
    if (grid.objectName() == u"TList"_s)
        return prefix + u"Tatekae"_s;
    if (grid.objectName() == u"EList"_s)
        return prefix + u"Keihi"_s;
    return {};
}

// Compares both ways: first the numbered grid rows against the store, collecting the keys shown,
// then the stored rows of each line met against those keys. A grid lacking one of the four
// headings is left out.
QString gridRowsFault(Session& session, const ui::Grid& grid, const QString& table) {
    const int mark = 0;
    const int amount = columnOf(grid, u"金額"_s);
    const int dno = columnOf(grid, u"dno"_s);
    const int deda = columnOf(grid, u"deda"_s);
    const int eda = columnOf(grid, u"eda"_s);
    if (amount < 0 || dno < 0 || deda < 0 || eda < 0)
        return {};
    QStringList shownKeys;
    QStringList lines;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString key = grid.textMatrix(row, dno) + u'|' + grid.textMatrix(row, deda);
        const auto number = static_cast<std::int32_t>(ValNum(grid.textMatrix(row, eda)));
        // A row without a number or a line has no stored row to be compared with. A line that has
        // only such rows is not looked up below either.
        if (number == 0 || ValNum(grid.textMatrix(row, dno)) == 0)
            continue;
        if (!lines.contains(key))
            lines << key;
        // Gaku is divided by 10000 to reach the unit the grid shows: a stored 15000000 is compared
        // as 1500.
        const QStringList stored = fixtures::queryRows(
            session.db(), u"SELECT Gaku / 10000 FROM %1 WHERE Dno = %2 AND DEda = %3 AND Eda = %4"_s
                              .arg(table, grid.textMatrix(row, dno), grid.textMatrix(row, deda))
                              .arg(number));
        const bool marked = !grid.textMatrix(row, mark).trimmed().isEmpty();
        if (marked && !stored.isEmpty())
            return u"%1 row %2 is marked \"×\" yet stored"_s.arg(grid.objectName()).arg(row);
        if (!marked && stored.isEmpty())
            return u"%1 row %2 is shown but not stored"_s.arg(grid.objectName()).arg(row);
        // An unmarked row gets here only when a stored row was found, so front() has something to
        // read.
        if (!marked && ValNum(stored.front()) != ValNum(grid.textMatrix(row, amount)))
            return u"%1 row %2 shows %3, %4 is stored"_s.arg(grid.objectName())
                .arg(row)
                .arg(grid.textMatrix(row, amount), stored.front());
        if (!marked)
            shownKeys << key + u'|' + QString::number(number);
    }
    for (const QString& line : lines) {
        const QStringList parts = line.split(u'|');
        for (const QString& stored : fixtures::queryRows(
                 session.db(),
                 u"SELECT Dno || '|' || DEda || '|' || Eda FROM %1 "
                 u"WHERE Dno = %2 AND DEda = %3"_s.arg(table, parts.value(0), parts.value(1)))) {
            if (!shownKeys.contains(stored))
                return u"%1: stored row %2 is not shown"_s.arg(grid.objectName(), stored);
        }
    }
    return {};
}

// What the windows show is what is stored: every row of an advances or
// expenses grid that carries a stored row's number is that row, with its
// amount, unless marked "×", when no such row is stored; and every stored
// row of a line a grid shows is in the grid.
CheckFault checkShownRows(Session& session, const std::vector<QWidget*>& windows) {
    for (QWidget* window : windows) {
        if (!window)
            continue;
        for (const ui::Grid* grid : window->findChildren<ui::Grid*>()) {
            const QString table = rowsTableOf(*window, *grid);
            if (table.isEmpty())
                continue;
            if (const QString fault = gridRowsFault(session, *grid, table); !fault.isEmpty())
                return {u"screen and store differ"_s, fault};
        }
    }
    return {};
}

} // namespace

QStringList failuresToldSince(const ui::ScriptedUiServices& answers, std::size_t from) {
    QStringList told;
    const auto& calls = answers.calls();
    for (std::size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind == CallKind::ShowAlert || calls[i].kind == CallKind::MessageBox)
            told << calls[i].texts.value(0);
    }
    return told;
}

// Filled by position, so the values must follow the order of BeforeAction's fields.
BeforeAction beforeAction(Session& session, const ui::ScriptedUiServices& answers,
                          const std::vector<QWidget*>& windows) {
    return {slipNumbers(session), answers.calls().size(), storedLines(session.db()),
            snapshotTables(session.db()), shownNumbers(windows)};
}

// Returns at the first check that fails, so the order decides which fault is named when several
// apply, and shrink later holds on to that name.
CheckFault checkAfterAction(Session& session, const ui::ScriptedUiServices& answers,
                            const BeforeAction& before, const std::vector<QWidget*>& windows) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return {u"modal left open"_s, modal->objectName()};
    if (const QString twice = alertToldTwice(answers, before.calls); !twice.isEmpty())
        return {u"failure told twice"_s, twice};
    if (const QStringList lost = slipsLost(before.slips, slipNumbers(session));
        !lost.isEmpty() && !aQuestionGuarded(answers, before.calls))
        return {u"slip gone unasked"_s, u"slips "_s + lost.mid(0, 3).join(u", "_s)};
    // Unlike the checks around it, this one goes through all the rules before it returns, so the
    // fault lists each broken rule with its row count.
    QStringList broken;
    for (const fixtures::StoredDataRule& rule : fixtures::consistencyRules()) {
        if (const std::int64_t rows = session.db().scalar(rule.violations).toLong(); rows != 0)
            broken << u"%1: %2 rows"_s.arg(QString::fromUtf8(rule.name)).arg(rows);
    }
    if (!broken.isEmpty())
        return {u"stored data"_s, broken.join(u"; "_s)};
    if (const QStringList off = writtenLinesOffTotals(session, before.lines); !off.isEmpty())
        return {u"line off its totals"_s, off.mid(0, 3).join(u"; "_s)};
    // Numbers shown before or after the action both count: an action may leave the record it
    // changed, or bring up another one.
    const QSet<qint64> shown = before.shown + shownNumbers(windows);
    if (const QString unshown = unshownChange(before.tables, snapshotTables(session.db()), shown);
        !unshown.isEmpty())
        return {u"changed what no window showed"_s, unshown};
    // This check and the next report under one name, so a shrink takes a fault of either as the
    // same failure.
    if (CheckFault rows = checkShownRows(session, windows); !rows.check.isEmpty())
        return rows;
    if (const QString line = shownLineFault(session, windows); !line.isEmpty())
        return {u"screen and store differ"_s, line};
    return {};
}

} // namespace kadrelo::sequences
