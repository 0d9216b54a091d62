// The values of the row a statement, or a batch of rows copied from one,
// stands on: what a recordset reads its current row from, a column at a
// time, only as the columns are asked for.
#pragma once

#include "platform/db/Value.h"

#include <QDate>

namespace kadrelo::db {

class RowReader {
public:
    virtual ~RowReader() = default;
    virtual Value column(int index) const = 0;
    // The column's value as Value::toDate gives it, read without making a
    // text of it when it is a plain ISO date.
    virtual QDate columnDate(int index) const = 0;

protected:
    RowReader() = default;
    RowReader(const RowReader&) = default;
    RowReader& operator=(const RowReader&) = default;
};

} // namespace kadrelo::db
