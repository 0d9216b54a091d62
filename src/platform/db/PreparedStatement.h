// One action query compiled once and run many times with new values: bulk
// writes (a generated office, an import) spend their time writing rows, not
// compiling the same SQL for every row.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace kadrelo::db {

class PreparedStatement {
public:
    PreparedStatement(Database& db, const QString& sql);

    // Runs the statement once with these values; returns the rows it changed.
    int execute(const Params& params);

private:
    Database& m_db;
    Statement m_statement;
};

} // namespace kadrelo::db
