/*
 * Runs the chosen groups of figures against one office folder and collects what they add. All
 * groups share one BenchRun, and so one session and one list of figures, which is read out after
 * the last group. Errors are caught per group; one thrown while the run is opened or the tables
 * are counted reaches the caller instead.
 */
#include "bench/Measure.h"

#include "bench/NumberText.h"

#include "platform/db/DbError.h"

#include <QDir>

#include <exception>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

// The groups in the order they run: the list windows first, so the peak
// memory is that of the largest list; LibreOffice's last.
struct Group {
    // Serves both as the name that options.groups is compared with and as the group shown on a
    // failure figure.
    const char16_t* name;
    void (*measure)(BenchRun&);
};
const Group Groups[] = {
    {u"list windows", listWindowFigures}, {u"lists", listFigures},
    {u"date lists", dateListFigures},     {u"date windows", dateWindowFigures},
    {u"payments", paymentListFigures},    {u"payment windows", paymentWindowFigures},
    {u"windows", windowFigures},          {u"postal update", postalFigures},
    {u"repair", repairFigures},           {u"documents", documentFigures},
    {u"list output", listOutputFigures},
};

QString officeSummary(const db::Database& db) {
    const auto count = [&](const QString& table) {
        return grouped(db.scalar(u"SELECT count(*) FROM "_s + table).toLong());
    };
    return u"%1 clients, %2 intake lines, %3 commission lines, %4 payment slips"_s
        .arg(count(u"Tor"_s))
        .arg(count(u"Uketuke"_s))
        .arg(count(u"Jutaku"_s))
        .arg(count(u"Dny"_s));
}

} // namespace

OfficeFigures measureOffice(const QString& folder, const MeasureOptions& options) {
    BenchRun run(folder, options.quick);
    run.keepPlansIn(options.plans);
    OfficeFigures office;
    office.label = QDir(folder).dirName();
    office.summary = officeSummary(run.session().db());
    for (const Group& group : Groups) {
        // The comparison is exact and case-sensitive, and a requested name that matches no group
        // is passed over silently. Groups run in the order of the array, not of the request.
        if (!options.groups.isEmpty() && !options.groups.contains(QString::fromUtf16(group.name)))
            continue;
        // Figures a group added before it threw stay in the run, and the failure figure follows
        // them.
        try {
            group.measure(run);
        } catch (const std::exception& error) {
            // A database error has its own description as a QString; other exceptions offer only
            // what(), read here in the local 8-bit encoding.
            const auto* dbError = dynamic_cast<const db::DbError*>(&error);
            Figure failure(QString::fromUtf16(group.name), u"failed"_s);
            failure.note = dbError ? dbError->description() : QString::fromLocal8Bit(error.what());
            run.add(std::move(failure));
            office.failed = true;
        }
    }
    office.figures = run.figures();
    return office;
}

} // namespace kadrelo::bench
