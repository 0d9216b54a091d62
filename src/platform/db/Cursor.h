// The rows of one query read one at a time while its statement stays open,
// so a long list can be shown as it is read. The statement is finalised
// when the last row has been read or the cursor is destroyed, whichever
// comes first; until then the connection keeps its read of the file.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowBatch.h"
#include "platform/db/Statement.h"

#include <memory>

namespace kadrelo::db {

class Cursor {
public:
    // Throws DbError when the statement cannot be prepared.
    Cursor(const Database& db, const QString& sql, const Params& params = {});

    // Moves to the next row; false when there is none. Throws DbError when
    // the engine fails, and the cursor is then at its end.
    bool next();
    bool atEnd() const { return !m_statement; }
    // The current row, as a recordset of that one row.
    const Recordset& row() const { return m_row; }
    // Copies the current row's values after the batch's rows.
    void copyRowTo(RowBatch& batch) const { batch.add(*m_statement); }

private:
    std::unique_ptr<Statement> m_statement;
    Recordset m_row;
};

} // namespace kadrelo::db
