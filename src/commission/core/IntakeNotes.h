// The dated notes (UketukeBiko) and attached documents (UketukeSiryo) of
// an intake line, written one row at a time the moment a panel row is
// confirmed, marked or unmarked. The client chart, the commission window
// and the estimate window all keep these same rows through this store.
//
// A row never stored takes the line's next MEda, read inside the writing
// transaction. A row put back after its deletion keeps its own MEda only
// while that is still free: when another row has taken it meanwhile, the
// row goes in under a fresh MEda instead of overwriting the other one.
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace kadrelo::commission {

// The intake line the rows belong to, and the client written with them.
struct IntakeLine {
    std::int32_t dno = 0;
    std::int16_t eda = 0;
    std::int32_t torCode = 0;
    bool operator==(const IntakeLine&) const = default;
};

struct IntakeNote {
    std::int16_t meda = 0;     // 0: never stored
    std::optional<QDate> date; // none: a new row has no date, a stored row keeps its own
    QString text;
};

struct IntakeDocument {
    std::int16_t meda = 0; // 0: never stored
    QString path;
};

enum class RowWrite {
    Save,    // the row of its MEda changed (added when missing)
    PutBack, // a deleted row written again
};

class IntakeNotesStore {
public:
    IntakeNotesStore(db::Database& db, const IntakeLine& line);

    // Returns the MEda written; 0, and nothing written, for no intake
    // (number 0) and for a blank path. A blank note text is stored as one
    // blank " ", so a note's text erased is saved erased.
    std::int16_t saveNote(const IntakeNote& note, RowWrite mode);
    std::int16_t saveDocument(const IntakeDocument& document, RowWrite mode);
    // Nothing happens for MEda 0 (a row never stored).
    void deleteNote(std::int16_t meda);
    void deleteDocument(std::int16_t meda);

private:
    std::int16_t rowNumber(const QString& table, std::int16_t meda, RowWrite mode) const;
    bool stored(const QString& table, std::int16_t meda) const;
    void deleteRow(const QString& table, std::int16_t meda);

    db::Database& m_db;
    IntakeLine m_line;
};

} // namespace kadrelo::commission
