// The settings every test program and fuzz target runs with, fixed before
// anything reads them, so results never depend on the machine: Japan's time
// zone, a UTF-8 locale, Qt's offscreen platform, and temporary data folders
// on a memory file system where the machine has one (every case makes a
// database, and waiting for a disk's flushes would take most of its time).
#pragma once

#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace kadrelo::testing {

inline void fixTestEnvironment() {
    setenv("TZ", "Asia/Tokyo", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tzset();
    if (!std::getenv("TMPDIR") && access("/dev/shm", W_OK) == 0)
        setenv("TMPDIR", "/dev/shm", 1);
}

} // namespace kadrelo::testing
