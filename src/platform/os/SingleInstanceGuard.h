// Tells whether another copy of the program already runs on the same data
// folder, through a lock file in that folder that this copy holds for as
// long as the guard lives.
#pragma once

#include <QLockFile>
#include <QString>

namespace kadrelo::os {

inline constexpr char16_t InstanceLockFileName[] = u"Kadrelo.lock";

class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& dataFolder);

    // True when this copy now holds the lock (a lock left by a copy that
    // is no longer running is taken over); false when a running copy holds
    // it. A folder where no lock can be written does not count as another
    // copy: opening the database then reports that folder's trouble.
    bool acquire();

private:
    QLockFile m_lock;
};

} // namespace kadrelo::os
