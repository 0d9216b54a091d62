// The bounded repetition of a unit of work that met the database locked or
// a row changed by another copy of the program. The engine has already
// waited its busy timeout before it reports a lock, so the unit is simply
// run again; when the attempts are used up the error rises to the caller.
//
// Only the outermost unit repeats. A step that fails inside an open
// transaction cannot be run again on its own: the transaction around it has
// to be rolled back and begun anew, so the error rises to whoever opened it.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace kadrelo::db {

inline constexpr int LockedAttempts = 3;

// Logs that an attempt met a lock and the unit runs again.
void noteLockedAttempt(int attempt, const DbError& error);

// Runs `step`, which opens its own transaction. When `db` is outside any
// transaction at the call, a lock makes it run again, `attempts` times in
// all; inside a transaction it runs once.
template <typename Step>
auto retryWhileLocked(const Database& db, Step&& step, int attempts = LockedAttempts)
    -> decltype(step()) {
    if (db.inTransaction())
        return step();
    for (int attempt = 1;; ++attempt) {
        try {
            return step();
        } catch (const DbError& error) {
            if (!error.isLocked() || attempt >= attempts)
                throw;
            noteLockedAttempt(attempt, error);
        }
    }
}

} // namespace kadrelo::db
