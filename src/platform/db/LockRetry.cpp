/*
 * Writes one warning per repeated attempt, with the error's description unquoted; counting and
 * repeating stay with retryWhileLocked.
 */
#include "platform/db/LockRetry.h"

#include <QLoggingCategory>

namespace kadrelo::db {

namespace {

Q_LOGGING_CATEGORY(lockRetryLog, "kadrelo.db.lock")

} // namespace

void noteLockedAttempt(int attempt, const DbError& error) {
    qCWarning(lockRetryLog).noquote()
        << "attempt" << attempt << "met a lock, running again:" << error.description();
}

} // namespace kadrelo::db
