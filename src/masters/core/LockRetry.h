// The bounded repetition of a master save that met a record locked or
// changed by another user. The engine has already waited its busy timeout
// before it reports a lock, so the step is simply run again; when the
// attempts are used up the error rises to the caller.
#pragma once

#include "platform/db/DbError.h"

namespace kadrelo::masters {

inline constexpr int LockedAttempts = 3;

template <typename Step>
auto retryWhileLocked(Step&& step, int attempts = LockedAttempts) -> decltype(step()) {
    for (int attempt = 1;; ++attempt) {
        try {
            return step();
        } catch (const db::DbError& error) {
            if (!error.isLocked() || attempt >= attempts)
                throw;
        }
    }
}

} // namespace kadrelo::masters
