/*
 * Reads the lines a user can pick for printing and passes the picked ones on through TempDno. The
 * kind selects the table and the date and printed fields, while the row mapping is shared.
 * writePrintChoices replaces the whole scratch table, and readPrintChoices returns what was stored
 * there, so a later write discards an earlier choice.
 */
#include "output/core/SeiMitChoice.h"

#include "commission/core/LineKind.h"
#include "masters/core/ContentKinds.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// Both kinds return the same seven columns in the same order, which lets readPickLines map them by
// position. The inner joins drop a line whose category or content has no master row.
QString pickLinesQuery(SeiMitKind kind) {
    const QString table = commission::traitsOf(lineKindOf(kind)).lineTable;
    const QString dateField = kind == SeiMitKind::Invoice ? u"SeikyuHizuke"_s : u"MitumoriHizuke"_s;
    const QString printedField = kind == SeiMitKind::Invoice ? u"SeiPrt"_s : u"MitPrt"_s;
    return u"SELECT j.Dno, j.DEda, j.Kubun, b.Namae, n.Namae, j.%2, j.%3 "
           u"FROM %1 AS j INNER JOIN Bunrui AS b ON j.BCode = b.Code "
           u"INNER JOIN BNaiyo AS n ON j.Kubun = n.Kubun AND j.Code = n.Code "
           u"AND j.BCode = n.BCode WHERE j.Dno = ? AND j.TorCode = ? ORDER BY j.DEda"_s.arg(
               table, dateField, printedField);
}

} // namespace

std::vector<PickLine> readPickLines(const db::Database& db, SeiMitKind kind, std::int32_t torCode,
                                    std::int32_t dno) {
    std::vector<PickLine> lines;
    // The values follow the question marks in the query, document first and client second, which
    // is the reverse of this function's parameters.
    for (db::Recordset rs = db.query(pickLinesQuery(kind), {dno, torCode}); !rs.eof();
         rs.moveNext()) {
        PickLine line;
        line.dno = static_cast<std::int32_t>(rs.field(0).toLong());
        line.deda = static_cast<std::int16_t>(rs.field(1).toLong());
        line.category = NzStr(rs.field(3));
        const QString word = masters::kindName(static_cast<int>(NzNum(rs.field(2)).toLong()));
        // An empty kind word blanks the whole content, even when the content name was found.
        line.content = word.isEmpty() ? QString() : NzStr(rs.field(4)) + word;
        line.date = rs.field(5).toDate();
        // Only the value 1 counts as printed; a null or another number does not.
        line.printed = NzNum(rs.field(6)).toLong() == 1;
        lines.push_back(line);
    }
    return lines;
}

bool isLineStored(const db::Database& db, SeiMitKind kind, std::int32_t dno, std::int16_t deda) {
    const QString table = commission::traitsOf(lineKindOf(kind)).lineTable;
    return !db.query(u"SELECT 1 FROM %1 WHERE Dno = ? AND DEda = ?"_s.arg(table), {dno, deda})
                .eof();
}

void clearPrintChoices(db::Database& db) {
    db.execute(u"DELETE FROM TempDno"_s);
}

void writePrintChoices(db::Database& db, const std::vector<PrintChoice>& choices) {
    // The clearing and the inserts belong to one transaction, so the commit must stay after the
    // last insert.
    db::Transaction tx(db);
    clearPrintChoices(db);
    for (const PrintChoice& choice : choices) {
        // These numbers must agree with layoutOfPatarn, which turns them back into a layout when
        // the rows are read.
        const qint64 patarn = choice.layout == SeiMitLayout::Separate ? 1 : 2;
        db.execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke, Patarn) VALUES (?, ?, ?, ?)"_s,
                   {choice.dno, choice.deda, choice.date, patarn});
    }
    tx.commit();
}

std::vector<PrintChoice> readPrintChoices(const db::Database& db) {
    std::vector<PrintChoice> choices;
    for (db::Recordset rs =
             db.query(u"SELECT Dno, Eda, Hizuke, Patarn FROM TempDno ORDER BY Dno, Eda"_s);
         !rs.eof(); rs.moveNext()) {
        const auto layout = layoutOfPatarn(static_cast<std::int16_t>(NzNum(rs.field(3)).toLong()));
        const QDate date = rs.field(2).toDate();
        // Such a row is skipped by itself; the rows after it are still read.
        if (!layout || !date.isValid())
            continue;
        choices.push_back({static_cast<std::int32_t>(NzNum(rs.field(0)).toLong()),
                           static_cast<std::int16_t>(NzNum(rs.field(1)).toLong()), date, *layout});
    }
    return choices;
}

} // namespace kadrelo::output
