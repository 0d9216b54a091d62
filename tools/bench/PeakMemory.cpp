/*
 * Reads the process's resident memory from Linux's /proc, both getters through one lookup by line
 * name, and has the kernel restart the peak.
 */
#include "bench/PeakMemory.h"

#include <QByteArray>
#include <QFile>

namespace kadrelo::bench {

namespace {

// A "Vm…:  1234 kB" line of /proc/self/status, in MiB.
double statusMiB(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   20480 kB" leaves "20480 kB" after the trim, and 20480 / 1024 gives 20 MiB.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

double residentMiB() {
    return statusMiB("VmRSS:");
}

double peakResidentMiB() {
    return statusMiB("VmHWM:");
}

void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace kadrelo::bench
