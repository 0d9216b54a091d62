/*
 * Loads and saves the note lines of one client. A save replaces the whole set, so lines that are
 * struck out or blank vanish from the table simply by not being written again.
 */
#include "masters/core/ClientNotes.h"

#include "platform/text/Blanks.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

bool isKeptNote(const NoteLine& line) {
    // The mark decides first: a struck-out line is dropped even when it has text.
    if (line.mark == QString(StruckOutMark))
        return false;
    return !trimBlanks(line.komoku).isEmpty() || !trimBlanks(line.namae).isEmpty();
}

std::vector<NoteLine> loadNotes(const db::Database& db, std::int32_t torCode) {
    std::vector<NoteLine> lines;
    db::Recordset rs = db.query(
        u"SELECT Komoku, Namae, Eda FROM TorBikou WHERE TorCode = ? ORDER BY Eda"_s, {torCode});
    for (; !rs.eof(); rs.moveNext())
        lines.push_back(
            {QString(), NzStr(rs.field(0)), NzStr(rs.field(1)), NzNum(rs.field(2)).toText()});
    return lines;
}

void replaceNotes(db::Database& db, std::int32_t torCode, const std::vector<NoteLine>& lines) {
    // Joins the client's save when called from it; alone, still one unit.
    db::Transaction tx(db);
    // An empty list therefore leaves the client without notes.
    db.execute(u"DELETE FROM TorBikou WHERE TorCode = ?"_s, {torCode});
    int eda = 0;
    for (const NoteLine& line : lines) {
        if (!isKeptNote(line))
            continue;
        // Only kept lines are counted, so numbers run from 1 without gaps: with the second of
        // three lines struck out, the third is saved as 2.
        ++eda;
        db.execute(u"INSERT INTO TorBikou (TorCode, Eda, Komoku, Namae) VALUES (?, ?, ?, ?)"_s,
                   {torCode, eda, FieldVal(u"TorBikou", u"Komoku", line.komoku),
                    FieldVal(u"TorBikou", u"Namae", line.namae)});
    }
    tx.commit();
}

} // namespace kadrelo::masters
