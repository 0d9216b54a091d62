// Repair of a database file with damaged pages: a fresh file is made from
// the program's own schema, every row that can still be read is salvaged
// into it, and it takes the original name; the damaged file is kept beside
// it under another name. A file that is not a database, or holds none of
// the program's tables, is not repaired: it is left exactly as it was. The
// caller opens the file once more and gives up if that fails; repair itself
// never loops.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kadrelo::db {

struct TableSalvage {
    QString table;
    int rowsKept = 0;
    bool found = true;    // the table's pages could be found at all
    bool complete = true; // no page or row of it was unreadable
};

struct RepairReport {
    QString damagedCopy; // where the damaged file was kept
    std::vector<TableSalvage> tables;

    int rowsKept() const;
    // The tables that lost rows or could not be found.
    std::vector<TableSalvage> tablesWithLoss() const;
};

// schema: the statements that make every table and index, in the order the
// program makes a new file. Throws DbError (Damaged) and leaves the file as
// it was when it is not a database or holds none of these tables; throws
// DbError when no fresh file can be made.
RepairReport repairDatabase(const QString& path, const QStringList& schema);

} // namespace kadrelo::db
