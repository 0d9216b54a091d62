// The main of every test program. It fixes the time zone, the locale and
// Qt's platform before anything reads them, so results never depend on the
// machine that runs the tests (ctest hands each case to the program alone,
// and a case run by hand gets the same settings). Temporary data folders go
// to a memory file system where the machine has one: every case makes a
// database, and waiting for a disk's flushes would take most of its time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <unistd.h>

int main(int argc, char** argv) {
    setenv("TZ", "Asia/Tokyo", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    tzset();
    if (!std::getenv("TMPDIR") && access("/dev/shm", W_OK) == 0)
        setenv("TMPDIR", "/dev/shm", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
