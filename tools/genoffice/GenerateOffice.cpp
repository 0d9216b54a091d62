/*
 * Builds the office in two transactions on a database that carries a working name. The masters are
 * committed first, because the tax settings and CaseRules are read back from them. Clients, notes,
 * case history and opening balances are then made in memory, each step using the results of those
 * before it, and written together in the second transaction.
 */
#include "genoffice/GenerateOffice.h"

#include "genoffice/Balances.h"
#include "genoffice/CaseHistory.h"
#include "genoffice/CaseRules.h"
#include "genoffice/ClientMaker.h"
#include "genoffice/MasterWriter.h"
#include "genoffice/OfficeWriter.h"
#include "genoffice/Random.h"

#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbError.h"
#include "startup/core/DataFolder.h"
#include "startup/core/Session.h"
#include "startup/core/TaxRates.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace kadrelo::genoffice {

namespace {

// Bulk loading: the journal stays in memory and nothing waits for the
// disk, as a failed run throws the file away anyway. The program puts the
// file back into WAL mode whenever it opens it.
void prepareBulkLoad(db::Database& db) {
    // Runs before a transaction is open, since SQLite does not change these journal settings
    // inside one. A negative cache size counts KiB, so 262144 means 256 MiB.
    db.executeScript(u"PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF; "
                     u"PRAGMA cache_size=-262144;"_s);
}

// Advance and expense rows are summed over estimates and commissions alike, and notes over clients
// and intakes.
OfficeSummary summarise(const OfficeModel& model, int refused) {
    OfficeSummary s;
    s.clients = std::ssize(model.clients);
    s.intakes = std::ssize(model.intakes);
    s.estimates = std::ssize(model.estimates);
    s.commissions = std::ssize(model.commissions);
    const auto countRows = [&s](const CaseLine& line) {
        s.advanceRows += std::ssize(line.advances);
        s.expenseRows += std::ssize(line.expenses);
    };
    for (const Estimate& e : model.estimates)
        countRows(e);
    for (const Commission& c : model.commissions)
        countRows(c);
    s.slips = std::ssize(model.slips);
    s.balances = std::ssize(model.balances);
    s.notes = std::ssize(model.clientNotes) + std::ssize(model.intakeNotes);
    s.refusedCommissions = refused;
    return s;
}

OfficeSummary fill(Session& session, const GenOptions& options) {
    db::Database& db = session.db();
    prepareBulkLoad(db);
    {
        // The block ends this transaction before the lookups below run and before the second one
        // starts.
        db::Transaction tx(db);
        writeMasters(db);
        tx.commit();
    }
    LoadZei(session);
    const CaseRules rules(session);

    // The extra day makes the span whole years with both ends included: 20 years run from
    // 2006-12-01 to 2026-11-30.
    const QDate first = LastOfficeDay.addYears(-options.years).addDays(1);
    // One generator serves all the steps below, so their order is part of what a seed means.
    Random random(options.seed);
    OfficeModel model;
    model.clients = makeClients(random, options.clients, first, LastOfficeDay);
    model.clientNotes = makeClientNotes(random, model.clients);
    CaseHistory history(rules, random, first, LastOfficeDay);
    history.play(model);
    model.balances = openingBalances(model, random);

    db::Transaction tx(db);
    writeOffice(db, model);
    // The use counts are complete only after history.play() has run.
    writeContentUse(db, history.contentUse());
    tx.commit();
    return summarise(model, history.refusedCommissions());
}

} // namespace

OfficeSummary generateOffice(const GenOptions& options) {
    createDataFolder(options.folder, QString::fromUtf16(DefaultLoginPassword));
    const QString path = QDir(options.folder).filePath(QString::fromUtf16(DatabaseFileName));
    OfficeSummary summary;
    // Filled under a passing name: a run that stops half-way leaves no
    // office that the program would open.
    db::buildDatabaseUnderPartialName(path, [&](const QString& working) {
        // createDataFolder has just put the new database at its final path. It is moved to the
        // working name before being opened, and a failed move is reported as a DbError.
        if (!QFile::rename(path, working))
            throw db::DbError(db::ErrorNo::Other, u"データベースを作れません: "_s + path);
        Session session;
        session.gDB = db::Database::open(working);
        summary = fill(session, options);
    });
    return summary;
}

} // namespace kadrelo::genoffice
