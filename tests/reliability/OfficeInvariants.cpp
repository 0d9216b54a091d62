/*
 * Examines an office database after the saves and returns its problems as text, an empty list
 * meaning none were found. The caller takes countersOf before the saves and passes the result to
 * officeProblems afterwards. That runs the engine's integrity check, the stored-data rules, the
 * totals comparison and the counter comparison, in this order. The totals are tested by really
 * recomputing the lines inside a transaction that is then rolled back.
 */
#include "OfficeInvariants.h"

#include "commission/core/LineRecompute.h"
#include "support/StoredDataRules.h"
#include "support/TableRows.h"

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

const QStringList CounterTables{u"SeiDno"_s, u"MitDno"_s};

// Runs `step` on the database and undoes whatever it wrote.
template <typename Step>
void withoutKeeping(db::Database& db, Step&& step) {
    db::Transaction tx(db); // left without commit: rolled back
    step();
}

} // namespace

// An empty table counts as 0, so a counter that lost its row shows up as having gone back.
OfficeCounters countersOf(const db::Database& db) {
    OfficeCounters counters;
    for (const QString& table : CounterTables)
        counters[table] = db.scalar(u"SELECT COALESCE(MAX(Dno), 0) FROM "_s + table).toLong();
    return counters;
}

QStringList linesOffTheirTotals(Session& session) {
    db::Database& db = session.db();
    QStringList problems;
    const struct {
        QString table;
        commission::LineKind kind;
    } kinds[] = {{u"Mitumori"_s, commission::LineKind::Estimate},
                 {u"Jutaku"_s, commission::LineKind::Commission}};
    for (const auto& entry : kinds) {
        // Named copies: a lambda cannot capture structured bindings here.
        const QString& table = entry.table;
        const commission::LineKind kind = entry.kind;
        // Taken before any recompute, as the reference the recomputed rows are compared with,
        // position by position.
        const QStringList stored = fixtures::tableRows(db, table);
        QStringList recomputed;
        withoutKeeping(db, [&] {
            for (db::Recordset rs = db.query(u"SELECT Dno, DEda FROM "_s + table); !rs.eof();
                 rs.moveNext()) {
                commission::recomputeLine(session, kind,
                                          static_cast<std::int32_t>(rs.field(0).toLong()),
                                          static_cast<std::int16_t>(rs.field(1).toLong()));
            }
            // Must be read inside the lambda: once withoutKeeping returns, the rollback has
            // restored the stored rows and no difference would show.
            recomputed = fixtures::tableRows(db, table);
        });
        for (qsizetype i = 0; i < stored.size() && i < recomputed.size(); ++i) {
            if (stored[i] != recomputed[i])
                problems << u"%1: %2 -> %3"_s.arg(table, stored[i], recomputed[i]);
        }
    }
    return problems;
}

QStringList officeProblems(Session& session, const OfficeCounters& before) {
    const db::Database& db = session.db();
    QStringList problems;
    const QString integrity = db.scalar(u"PRAGMA integrity_check"_s).toText();
    // On a damaged file the later queries could fail or mislead, so this problem is returned
    // alone.
    if (integrity != u"ok"_s)
        return {u"integrity_check: "_s + integrity};
    // Each rule brings a query that counts the rows breaking it; 0 means the rule holds.
    for (const fixtures::StoredDataRule& rule : fixtures::consistencyRules()) {
        const std::int64_t broken = db.scalar(rule.violations).toLong();
        if (broken != 0)
            problems << u"%1: %2 rows"_s.arg(QString::fromUtf8(rule.name)).arg(broken);
    }
    problems << linesOffTheirTotals(session);
    // Standing still is allowed: from 120, a value of 120 or 121 passes and 119 is reported. A
    // table absent from the earlier counters is skipped.
    for (const auto& [table, value] : countersOf(db)) {
        const auto old = before.find(table);
        if (old != before.end() && value < old->second)
            problems
                << u"counter %1 went back from %2 to %3"_s.arg(table).arg(old->second).arg(value);
    }
    return problems;
}

} // namespace kadrelo::reliability
