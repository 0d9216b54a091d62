// A prepared statement with its parameters bound; finalised on destruction.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/RowReader.h"

struct sqlite3_stmt;

namespace kadrelo::db {

class Statement : public RowReader {
public:
    // Prepared with no values bound yet; bind() gives them.
    Statement(sqlite3* handle, const QString& sql);
    Statement(sqlite3* handle, const QString& sql, const Params& params);
    ~Statement() override;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Starts the statement over with new values, one for every parameter.
    void bind(const Params& params);
    // Advances to the next row; false when the statement is done.
    bool step();
    int columnCount() const;
    QString columnName(int index) const;
    Value column(int index) const override;
    QDate columnDate(int index) const override;

private:
    friend class RowBatch;

    sqlite3* m_handle;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace kadrelo::db
