/*
 * Rewrites or deletes the Dny rows of one slip for one client and carries changes of its retainer
 * lines into the advance fees. A save checks the date and number, reads the stored rows, pairs
 * them with the edited lines by storedEda, then deletes all rows and inserts the kept ones
 * renumbered. Stored rows that no kept line claims count as dropped. They must be read before the
 * delete, since payment kind, case and deleted mark are not part of the edit.
 */
#include "payments/core/SlipSave.h"

#include "commission/core/CaseRecordWrites.h"
#include "payments/core/SlipRecord.h"
#include "platform/text/TypedDate.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

// The stored lines of the slip of one client, by Eda, with what a kept line
// carries along and what the retainer rule compares. Left unset, the fields
// a kept line carries are the table's defaults.
struct StoredLine {
    db::Value kubun = {};
    db::Value udno = {};
    db::Value deda = {};
    db::Value delF = 0;
    Currency gaku = {};
    QString naiyo = {};
};

std::map<std::int16_t, StoredLine> storedLines(const db::Database& db, std::int32_t dno,
                                               std::int32_t torCode) {
    std::map<std::int16_t, StoredLine> lines;
    for (db::Recordset rs = db.query(u"SELECT Eda, Kubun, UDno, DEda, DelF, Gaku, Naiyo FROM Dny "
                                     u"WHERE Dno = ? AND TorCode = ?"_s,
                                     {dno, torCode});
         !rs.eof(); rs.moveNext()) {
        lines[static_cast<std::int16_t>(rs.field(0).toLong())] = {
            .kubun = rs.field(1),
            .udno = rs.field(2),
            .deda = rs.field(3),
            .delF = rs.field(4),
            .gaku = rs.field(5).toCurrency(),
            .naiyo = NzStr(rs.field(6)),
        };
    }
    return lines;
}

// The empty amount passed on sets the advance fee to 0 for the line's case and client. The stored
// text decides, so a line that is not a retainer's leaves the intake alone.
void clearAdvanceFee(db::Database& db, const StoredLine& line, std::int32_t torCode) {
    if (isRetainerText(line.naiyo))
        commission::PutUkeNyukin(db, static_cast<std::int32_t>(line.udno.toLong()), torCode, {});
}

} // namespace

// Amounts of 500, 0 and 300 give 1, 0, 2: the counter advances only on a kept line, so the stored
// numbers have no gaps.
std::vector<std::int16_t> edasAfterSave(const SlipEdit& edit) {
    std::vector<std::int16_t> edas;
    std::int16_t kept = 0;
    for (const SlipEditLine& line : edit.lines)
        edas.push_back(line.amount.isZero() ? std::int16_t{0} : ++kept);
    return edas;
}

SlipSaveResult saveSlip(db::Database& db, const SlipEdit& edit) {
    const std::optional<QDate> date = parseTypedDate(edit.dateText);
    if (!date)
        return SlipSaveResult::BadDate;
    // Both refusals so far come before the transaction opens, so they neither read nor write a
    // row.
    if (edit.dno == 0 || edit.dno != edit.loadedDno)
        return SlipSaveResult::NotStored;

    db::Transaction tx(db);
    std::map<std::int16_t, StoredLine> stored = storedLines(db, edit.dno, edit.torCode);
    if (stored.empty()) {
        tx.commit(); // nothing written; a caller's transaction stays usable
        return SlipSaveResult::NotStored;
    }
    const std::vector<std::int16_t> edas = edasAfterSave(edit);
    // all_of is also true for an empty list, so an edit without any lines ends here too, before
    // anything is deleted.
    if (std::all_of(edas.begin(), edas.end(), [](std::int16_t eda) { return eda == 0; })) {
        tx.commit();
        return SlipSaveResult::EmptiesSlip;
    }
    struct KeptLine {
        const SlipEditLine& line;
        std::int16_t eda;
        StoredLine own;
    };
    std::vector<KeptLine> kept;
    for (std::size_t i = 0; i < edit.lines.size(); ++i) {
        const SlipEditLine& line = edit.lines[i];
        if (edas[i] == 0)
            continue;
        // A line not stored (any more) is new, its amount unchanged.
        auto own = stored.extract(line.storedEda);
        // extract takes the matched row out of the map, so a row is claimed once at most and the
        // remainder is the dropped set. A new line gets its own amount as the stored one, so the
        // comparison below sees no change and writes no advance fee.
        kept.push_back({line, edas[i], own ? own.mapped() : StoredLine{.gaku = line.amount}});
    }
    // What is left of the stored lines is dropped.
    for (const auto& [eda, dropped] : stored)
        clearAdvanceFee(db, dropped, edit.torCode);

    db.execute(u"DELETE FROM Dny WHERE Dno = ? AND TorCode = ?"_s, {edit.dno, edit.torCode});
    for (const KeptLine& k : kept) {
        const db::Value naiyo = FieldVal(u"Dny", u"Naiyo", k.line.text);
        db.execute(u"INSERT INTO Dny (TorCode, Dno, Eda, Hizuke, Gaku, Naiyo, Sime, Kubun, UDno, "
                   u"DEda, DelF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   {edit.torCode, edit.dno, k.eda, *date, k.line.amount, naiyo, edit.sime,
                    k.own.kubun, k.own.udno, k.own.deda, k.own.delF});
        // An unchanged amount leaves the intake untouched. The text tested is the one now being
        // stored, whereas a dropped line is judged by its old text.
        if (k.line.amount != k.own.gaku && isRetainerText(naiyo.toText()))
            commission::PutUkeNyukin(db, static_cast<std::int32_t>(k.own.udno.toLong()),
                                     edit.torCode, k.line.amount);
    }
    tx.commit();
    return SlipSaveResult::Saved;
}

// EmptiesSlip gives an empty text as well, because the caller answers it with a question instead
// of a refusal.
QString refusalMessage(SlipSaveResult result) {
    switch (result) {
    case SlipSaveResult::Saved:
    case SlipSaveResult::EmptiesSlip:
        break;
    case SlipSaveResult::BadDate:
        return u"入金日付を正しく入れて下さい。"_s;
    case SlipSaveResult::NotStored:
        return u"新規の入金はここでは入力出来ません。"_s;
    }
    return {};
}

bool deleteSlip(db::Database& db, std::int32_t dno, std::int32_t torCode) {
    db::Transaction tx(db);
    // Read before the delete, as these rows hold the texts and cases that tell which advance fees
    // to clear.
    const std::map<std::int16_t, StoredLine> stored = storedLines(db, dno, torCode);
    if (stored.empty()) {
        tx.commit();
        return false;
    }
    for (const auto& [eda, line] : stored)
        clearAdvanceFee(db, line, torCode);
    db.execute(u"DELETE FROM Dny WHERE Dno = ? AND TorCode = ?"_s, {dno, torCode});
    tx.commit();
    return true;
}

} // namespace kadrelo::payments
