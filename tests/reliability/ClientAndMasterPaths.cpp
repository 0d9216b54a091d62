// The masters' save paths: a client with its note lines (a new client, then
// the same client changed, its notes replaced), an advance item of a code
// master, and a business content with its kinds' fees and default advance
// lines. Each goes through the store the master window calls.
#include "RoundData.h"
#include "SavePath.h"

#include "masters/core/ClientStore.h"
#include "masters/core/ContentStore.h"
#include "masters/core/MasterStore.h"
#include "support/TableRows.h"

#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::reliability {

namespace {

// ---- client with notes ----

// An odd round adds a client, the even round after it changes that client
// and replaces its notes.
bool addsClient(int round) {
    return round % 2 != 0;
}

// The name depends on the round alone, not on the code. That lets saveClient look up the previous
// round's client with code 0, and checkClients rebuild the expected name from a receipt.
masters::ClientEntry clientOf(int round, std::int32_t code) {
    masters::ClientEntry entry;
    entry.code = QString::number(code);
    entry.namae = RoundData(u"client"_s, round).text(0);
    entry.kana = u"シンライセイ"_s;
    entry.tel0 = u"03"_s;
    entry.tel1 = u"1234"_s;
    // The remainder keeps this at four digits, 1000 to 9999; round 3 gives 1003.
    entry.tel2 = QString::number(1000 + round % 9000);
    // Stays within 1 to 31: round 30 gives 31 and round 31 starts again at 1.
    entry.sime = QString::number(1 + round % 31);
    return entry;
}

std::vector<masters::NoteLine> notesOf(int round) {
    RoundData data(u"client"_s, round);
    std::vector<masters::NoteLine> notes;
    // At least one note, so a saved client without any note rows is always a mismatch. Text
    // indexes start at 1 because clientOf uses text(0) for the name.
    const int count = data.number(1, 6);
    for (int i = 1; i <= count; ++i)
        notes.push_back({{}, data.text(i), u"備考"_s + data.text(i), {}});
    return notes;
}

// The note rows as stored after a save of `round`: numbered 1 to n.
QStringList storedNotesOf(int round) {
    // Built in the column order of the query in checkClients, Eda, Komoku and Namae, so that the
    // two lists can be compared directly.
    QStringList rows;
    int eda = 0;
    for (const masters::NoteLine& note : notesOf(round))
        rows << u"%1|%2|%3"_s.arg(++eda).arg(note.komoku, note.namae);
    return rows;
}

QString saveClient(Session& session, int round) {
    db::Database& db = session.db();
    masters::ClientStore store(db);
    // The client the round before added, found by the name it gave it.
    const db::Value added =
        db.scalar(u"SELECT Code FROM Tor WHERE Namae = ?"_s, {clientOf(round - 1, 0).namae});
    masters::ClientSaveResult result;
    // An even round also adds a client when the one before it left none to change, for example
    // when the run starts at an even round.
    if (addsClient(round) || added.isNull()) {
        result =
            store.save(clientOf(round, store.nextFreeCode()), masters::NewRecord, notesOf(round));
    } else {
        // The code goes in twice: as the entry's own code and as the record to change, where a new
        // client passes NewRecord.
        const auto code = static_cast<std::int32_t>(added.toLong());
        result = store.save(clientOf(round, code), code, notesOf(round));
    }
    // Throwing here means no receipt is returned for a round that was not saved.
    if (result.refusal || result.outcome.status != masters::SaveStatus::Saved)
        throw std::runtime_error("client save refused");
    // The check reads the receipt by position: word 0 is the round, word 1 the client's code. If
    // round 1 adds client 57, the receipts of the pair are "1 57" and "2 57".
    return u"%1 %2"_s.arg(round).arg(result.outcome.code);
}

QStringList checkClients(db::Database& db, const QStringList& receipts) {
    // The last receipted round of each client decides what it holds; the
    // round after the last receipt may have been committed unreported.
    std::map<std::int32_t, int> lastRound;
    // A later receipt overwrites an earlier one, so the receipts must be in the order saved. After
    // "1 57" and "2 57", client 57 is expected to hold round 2.
    for (const QString& receipt : receipts)
        lastRound[receiptNumber(receipt, 1)] = receiptNumber(receipt, 0);
    const int unreported = receipts.isEmpty() ? 0 : receiptNumber(receipts.last(), 0) + 1;
    QStringList problems;
    for (const auto& [code, round] : lastRound) {
        const QString name = db.scalar(u"SELECT Namae FROM Tor WHERE Code = ?"_s, {code}).toText();
        const QStringList notes = fixtures::queryRows(
            db,
            u"SELECT Eda, Komoku, Namae FROM TorBikou WHERE TorCode = %1 ORDER BY Eda"_s.arg(code));
        bool whole = false;
        // If the last receipt is "1 57", the child may have been killed after committing round 2
        // but before reporting it, so client 57 may hold either round. Name and notes must both
        // match the same candidate; a new name with old notes is a half-saved round and is
        // reported.
        for (const int candidate : {round, unreported}) {
            whole = whole ||
                    (name == clientOf(candidate, code).namae && notes == storedNotesOf(candidate));
        }
        if (!whole)
            problems << u"client %1 of round %2: %3 with notes %4"_s.arg(code).arg(round).arg(
                name, notes.join(u"; "_s));
    }
    return problems;
}

// ---- code master ----

QString saveAdvanceItem(Session& session, int round) {
    // Each round adds a new item and none is changed later, so every receipt can be checked on its
    // own.
    masters::MasterStore store(session.db(), u"Tatekae"_s);
    const QString name = RoundData(u"code-master"_s, round).text(0);
    const masters::SaveOutcome outcome =
        store.save(QString::number(store.nextFreeCode()), masters::NewRecord,
                   masters::nameFields(u"Tatekae", name));
    if (outcome.status != masters::SaveStatus::Saved)
        throw std::runtime_error("advance item save refused");
    return u"%1 %2"_s.arg(round).arg(outcome.code);
}

QStringList checkAdvanceItems(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    for (const QString& receipt : receipts) {
        const std::int32_t code = receiptNumber(receipt, 1);
        const QString stored =
            db.scalar(u"SELECT Namae FROM Tatekae WHERE Code = ?"_s, {code}).toText();
        // The seed name must be the one saveAdvanceItem uses, or the rebuilt name would differ
        // from the stored one.
        const QString expected = RoundData(u"code-master"_s, receiptNumber(receipt, 0)).text(0);
        if (stored != expected)
            problems << u"advance item %1: '%2', not '%3'"_s.arg(code).arg(stored, expected);
    }
    return problems;
}

// ---- business content ----

struct ContentRound {
    masters::ContentEntry entry;
    // Count and sum over all kinds together, gathered while the entry is built; checkContents
    // compares them with the stored rows.
    int advanceLines = 0;
    Currency advanceTotal;
};

// Called once to save and again to check, with the codes from the receipt. The check relies on
// both calls making the same content, so a change to what is drawn here applies to both sides at
// once.
ContentRound contentOf(int round, std::int32_t bcode, std::int32_t code) {
    RoundData data(u"content"_s, round);
    ContentRound made;
    masters::ContentEntry& entry = made.entry;
    entry.categoryText = QString::number(bcode);
    entry.codeText = QString::number(code);
    entry.name = data.text(0);
    for (int kubun = 0; kubun < masters::KindCount; ++kubun) {
        // Kind 0 is ticked in every round, without a draw, so a content has at least one ticked
        // kind.
        const bool ticked = kubun == 0 || data.number(0, 1) == 1;
        entry.ticked[static_cast<std::size_t>(kubun)] = ticked;
        // Unticked kinds are added too, with a fee, and the check expects a BNaiyo row for each of
        // them; only the advance lines are left out.
        entry.kinds.push_back(
            {kubun, QString::number(data.yen(1000, 200000).toYenExact()), ticked});
        if (!ticked)
            continue;
        const int lines = data.number(0, 4);
        for (int i = 1; i <= lines; ++i) {
            const Currency amount = data.yen(100, 50000);
            entry.advances[static_cast<std::size_t>(kubun)].push_back(
                {{},
                 QString::number(i),
                 data.text(10 * kubun + i),
                 QString::number(amount.toYenExact())});
            made.advanceTotal += amount;
            ++made.advanceLines;
        }
    }
    return made;
}

QString saveContent(Session& session, int round) {
    db::Database& db = session.db();
    masters::ContentStore store(db);
    // Contents are filed under an existing category, here the one with the lowest code.
    const auto bcode =
        static_cast<std::int32_t>(db.scalar(u"SELECT MIN(Code) FROM Bunrui"_s).toLong());
    const masters::ContentSaveOutcome outcome =
        store.save(contentOf(round, bcode, store.nextFreeCode()).entry);
    if (outcome.status != masters::ContentSaveStatus::Saved)
        throw std::runtime_error("content save refused");
    // The category is part of the receipt because checkContents finds the rows by both BCode and
    // Code.
    return u"%1 %2 %3"_s.arg(round).arg(bcode).arg(outcome.code);
}

QStringList checkContents(db::Database& db, const QStringList& receipts) {
    QStringList problems;
    for (const QString& receipt : receipts) {
        const std::int32_t bcode = receiptNumber(receipt, 1);
        const std::int32_t code = receiptNumber(receipt, 2);
        const ContentRound made = contentOf(receiptNumber(receipt, 0), bcode, code);
        const db::Params key{bcode, code};
        const std::int64_t kinds =
            db.scalar(u"SELECT COUNT(*) FROM BNaiyo WHERE BCode = ? AND Code = ?"_s, key).toLong();
        const std::int64_t lines =
            db.scalar(u"SELECT COUNT(*) FROM BTatekae WHERE BCode = ? AND Code = ?"_s, key)
                .toLong();
        // SUM over no rows is null. A round whose ticked kinds all drew zero lines has no rows,
        // and COALESCE makes its total 0.
        const Currency total =
            db.scalar(u"SELECT COALESCE(SUM(Gaku), 0) FROM BTatekae WHERE BCode = ? AND Code = ?"_s,
                      key)
                .toCurrency();
        // Rows are not compared one by one: a lost line shows in the count, a changed amount in
        // the total. Two lines of 300 and 500 must give 2 and 800.
        if (kinds != static_cast<std::int64_t>(made.entry.kinds.size()) ||
            lines != made.advanceLines || total != made.advanceTotal)
            problems << u"content %1/%2: %3 kinds, %4 advance lines of %5"_s.arg(bcode)
                            .arg(code)
                            .arg(kinds)
                            .arg(lines)
                            .arg(total.toString());
    }
    return problems;
}

} // namespace

// The empty second member is the preparation step: the tests skip their preparation run for these
// paths and save straight into the copied office. The name is also what the child receives as
// --path.
std::vector<SavePath> clientAndMasterPaths() {
    return {
        {u"client"_s, {}, saveClient, checkClients},
        {u"code-master"_s, {}, saveAdvanceItem, checkAdvanceItems},
        {u"content"_s, {}, saveContent, checkContents},
    };
}

} // namespace kadrelo::reliability
