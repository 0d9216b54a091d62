// Deleting a master row the one way every master does it: the row must
// exist, nothing may use it (the guards, checked in their order, the first
// that finds a use names it), the user confirms, and then, in one
// transaction that checks all of that again, the row goes together with
// the rows that belong to it.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kadrelo::masters {

// A table and its columns that hold a key's values, in the key's order.
struct KeyedTable {
    QString table;
    QStringList fields;
};

// A table whose rows use the master row, and the refusal that names it.
struct InUseGuard {
    KeyedTable users;
    QString message;
};

struct DeletePlan {
    KeyedTable rows;
    std::vector<InUseGuard> guards;
    // Rows that live only with the master row and are deleted with it.
    std::vector<KeyedTable> dependents;
};

enum class DeleteStatus { Deleted, NotFound, InUse, Cancelled };

struct DeleteOutcome {
    DeleteStatus status;
    QString inUseMessage; // the guard's message when InUse
};

// True when the table has a row with the key values.
bool hasRow(const db::Database& db, const KeyedTable& keyed, const db::Params& key);

// `confirm` is asked only when the row exists and nothing uses it; the
// database is not locked while it waits for the user.
DeleteOutcome deleteGuarded(db::Database& db, const DeletePlan& plan, const db::Params& key,
                            const std::function<bool()>& confirm);

} // namespace kadrelo::masters
