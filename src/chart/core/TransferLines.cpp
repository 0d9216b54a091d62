/*
 * Builds the picker's list of intake lines and hands the chosen ones over through TempDno.
 * transferRows marks lines without a document as chosen; the rows are plain text, so marks and
 * dates can be altered before they are given to writeChosenLines, which reads mark, number, line
 * and date back from the cells. TempDno is emptied before it is filled, so rows of an earlier
 * hand-over do not mix in.
 */
#include "chart/core/TransferLines.h"

#include "platform/text/TypedDate.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

using commission::LineKind;

const QString Chosen = u"○"_s;

QString kindWord(std::int64_t kubun) {
    // The position in the list is the Kubun value: 0 gives 新規, 4 gives 抹消, and 5 or -1 an empty
    // text.
    static const QStringList words{u"新規"_s, u"更新"_s, u"追加"_s, u"移転"_s, u"抹消"_s};
    return kubun >= 0 && kubun < words.size() ? words[static_cast<qsizetype>(kubun)] : QString();
}

QString existingDate(const db::Database& db, LineKind kind, std::int32_t dno, std::int16_t eda) {
    return kind == LineKind::Estimate ? MitHizuke(db, dno, eda) : JutHizuke(db, dno, eda);
}

} // namespace

void emptyTempDno(db::Database& db) {
    db.execute(u"DELETE FROM TempDno"_s);
}

std::vector<QStringList> transferRows(const db::Database& db, LineKind kind, std::int32_t torCode,
                                      std::int32_t dno) {
    std::vector<QStringList> rows;
    for (db::Recordset rs =
             db.query(u"SELECT u.Dno, u.Eda, u.Kubun, b.Namae AS bname, n.Namae AS naiyo "
                      u"FROM Uketuke AS u INNER JOIN Bunrui AS b ON u.BCode = b.Code "
                      u"INNER JOIN BNaiyo AS n ON u.Kubun = n.Kubun AND u.Code = n.Code "
                      u"AND u.BCode = n.BCode WHERE u.Dno = ? AND u.TorCode = ? "
                      u"ORDER BY u.Dno, u.Eda"_s,
                      {dno, torCode});
         !rs.eof(); rs.moveNext()) {
        const auto eda = static_cast<std::int16_t>(rs.field(1).toLong());
        QStringList row(TransferColumnCount);
        row[TransferMarkColumn] = Chosen;
        row[TransferDnoColumn] = rs.field(0).toText();
        row[TransferEdaColumn] = rs.field(1).toText();
        row[TransferCategoryColumn] = NzStr(rs.field(3));
        const QString word = kindWord(rs.field(2).toLong());
        // A kind outside the list blanks the whole cell, the content's name included.
        row[TransferContentColumn] = word.isEmpty() ? QString() : NzStr(rs.field(4)) + word;
        // A non-empty date is the sign that the document exists; with an empty one the line stays
        // chosen as set above.
        if (const QString date = existingDate(db, kind, dno, eda); !date.isEmpty()) {
            row[TransferMarkColumn].clear();
            row[TransferDateColumn] = date;
            row[TransferExistsColumn] = u"有"_s;
        }
        rows.push_back(row);
    }
    return rows;
}

TransferResult writeChosenLines(db::Database& db, LineKind kind,
                                const std::vector<QStringList>& rows, const QString& year,
                                const QString& month, const QString& day) {
    // Parsed before the transaction, so a bad date leaves TempDno as it was. The boxes must hold a
    // date even when each chosen row has its own.
    const std::optional<QDate> boxes = parseTypedDate(year + u'/' + month + u'/' + day);
    if (!boxes) {
        return {TransferResult::Status::BadDate, 0,
                kind == LineKind::Estimate ? u"見積日を正しく入れて下さい。"_s
                                           : u"受託日を正しく入れて下さい。"_s};
    }
    db::Transaction tx(db);
    // Inside the transaction, so a failed insert brings the earlier rows back as well.
    emptyTempDno(db);
    int written = 0;
    for (const QStringList& row : rows) {
        // value gives an empty text for a row that is too short, so such a row is passed over as
        // not chosen.
        if (row.value(TransferMarkColumn) != Chosen)
            continue;
        const QDate date = parseTypedDate(row.value(TransferDateColumn)).value_or(*boxes);
        db.execute(u"INSERT INTO TempDno (Dno, Eda, Hizuke) VALUES (?, ?, ?)"_s,
                   {static_cast<qint64>(ValNum(row.value(TransferDnoColumn))),
                    static_cast<qint64>(ValNum(row.value(TransferEdaColumn))), date});
        ++written;
    }
    tx.commit();
    return {TransferResult::Status::Written, written, {}};
}

} // namespace kadrelo::chart
