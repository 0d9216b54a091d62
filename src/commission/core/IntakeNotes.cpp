/*
 * Saves and deletes single note and document rows of one intake line, fixed when the store is
 * built. Both saves take the same path: rowNumber settles the MEda, then stored decides between
 * updating that row and inserting it, all in one transaction. The caller must keep the returned
 * MEda, since it can differ from the one passed in and later saves and deletes go by it.
 */
#include "commission/core/IntakeNotes.h"

#include "platform/text/Blanks.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/FieldValue.h"
#include "startup/core/Numbering.h"

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// The name is also the selector in rowNumber: whatever is not NoteTable is numbered as a document.
const QString NoteTable = u"UketukeBiko"_s;
const QString DocumentTable = u"UketukeSiryo"_s;

} // namespace

IntakeNotesStore::IntakeNotesStore(db::Database& db, const IntakeLine& line)
    : m_db(db), m_line(line) {}

std::int16_t IntakeNotesStore::saveNote(const IntakeNote& note, RowWrite mode) {
    if (m_line.dno <= 0)
        return 0;
    db::Transaction tx(m_db);
    const std::int16_t meda = rowNumber(NoteTable, note.meda, mode);
    // An erased text is stored as one blank, so erasing a note is saved.
    const db::Value text = FieldVal(NoteTable, u"Biko", NzSpace(note.text));
    // A row being put back reaches the update only if its number is in use, and rowNumber has just
    // ruled that out by choosing another. In practice the update serves RowWrite::Save.
    if (stored(NoteTable, meda)) {
        // A text that is no date leaves the stored date as it is.
        if (note.date)
            m_db.execute(u"UPDATE UketukeBiko SET TorCode = ?, Hizuke = ?, Biko = ? "
                         u"WHERE Dno = ? AND Eda = ? AND MEda = ?"_s,
                         {m_line.torCode, *note.date, text, m_line.dno, m_line.eda, meda});
        else
            m_db.execute(u"UPDATE UketukeBiko SET TorCode = ?, Biko = ? "
                         u"WHERE Dno = ? AND Eda = ? AND MEda = ?"_s,
                         {m_line.torCode, text, m_line.dno, m_line.eda, meda});
    } else {
        m_db.execute(u"INSERT INTO UketukeBiko (Dno, Eda, MEda, TorCode, Hizuke, Biko) "
                     u"VALUES (?, ?, ?, ?, ?, ?)"_s,
                     {m_line.dno, m_line.eda, meda, m_line.torCode,
                      note.date ? db::Value(*note.date) : db::Value(), text});
    }
    tx.commit();
    return meda;
}

std::int16_t IntakeNotesStore::saveDocument(const IntakeDocument& document, RowWrite mode) {
    if (m_line.dno <= 0 || trimBlanks(document.path).isEmpty())
        return 0;
    db::Transaction tx(m_db);
    const std::int16_t meda = rowNumber(DocumentTable, document.meda, mode);
    const db::Value path = FieldVal(DocumentTable, u"Siryo", document.path);
    if (stored(DocumentTable, meda))
        m_db.execute(u"UPDATE UketukeSiryo SET TorCode = ?, Siryo = ? "
                     u"WHERE Dno = ? AND Eda = ? AND MEda = ?"_s,
                     {m_line.torCode, path, m_line.dno, m_line.eda, meda});
    else
        m_db.execute(u"INSERT INTO UketukeSiryo (Dno, Eda, MEda, TorCode, Siryo) "
                     u"VALUES (?, ?, ?, ?, ?)"_s,
                     {m_line.dno, m_line.eda, meda, m_line.torCode, path});
    tx.commit();
    return meda;
}

void IntakeNotesStore::deleteNote(std::int16_t meda) {
    deleteRow(NoteTable, meda);
}

void IntakeNotesStore::deleteDocument(std::int16_t meda) {
    deleteRow(DocumentTable, meda);
}

std::int16_t IntakeNotesStore::rowNumber(const QString& table, std::int16_t meda,
                                         RowWrite mode) const {
    // Example: note 3 is deleted and another note then takes 3. PutBack finds 3 stored and asks
    // for the next number, whereas Save with 3 would update that row. A Save whose row is missing
    // keeps its number and is inserted under it.
    const bool fresh = meda == 0 || (mode == RowWrite::PutBack && stored(table, meda));
    if (!fresh)
        return meda;
    return table == NoteTable ? NextBikoEda(m_db, m_line.dno, m_line.eda)
                              : NextSiryoEda(m_db, m_line.dno, m_line.eda);
}

bool IntakeNotesStore::stored(const QString& table, std::int16_t meda) const {
    // Table names cannot be bound as parameters, so the name is put into the text; callers pass
    // only the two constants above.
    return !m_db.query(u"SELECT MEda FROM %1 WHERE Dno = ? AND Eda = ? AND MEda = ?"_s.arg(table),
                       {m_line.dno, m_line.eda, meda})
                .isEmpty();
}

void IntakeNotesStore::deleteRow(const QString& table, std::int16_t meda) {
    if (meda == 0)
        return;
    m_db.execute(u"DELETE FROM %1 WHERE Dno = ? AND Eda = ? AND MEda = ?"_s.arg(table),
                 {m_line.dno, m_line.eda, meda});
}

} // namespace kadrelo::commission
