/*
 * Builds one sentence from the first CPU model that /proc/cpuinfo lists and from the processor
 * count, page count and page size that sysconf reports.
 */
#include "bench/Machine.h"

#include <QFile>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kadrelo::bench {

namespace {

QString cpuModel() {
    // A file of /proc has no size: read it whole, never up to its "end".
    QFile cpuinfo(u"/proc/cpuinfo"_s);
    if (cpuinfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(cpuinfo.readAll()).split(u'\n');
        // The model name is repeated for each processor, so the first match is enough. Only the
        // first colon splits the line; later ones stay in the name.
        for (const QString& line : lines)
            if (line.startsWith(u"model name"_s))
                return line.section(u':', 1).trimmed();
    }
    return u"an unknown CPU"_s;
}

// Both factors become double before they are multiplied, so the byte count can't overflow an
// integer: 4194304 pages of 4096 bytes give 16.
double ramGiB() {
    const double pages = static_cast<double>(sysconf(_SC_PHYS_PAGES));
    const double pageSize = static_cast<double>(sysconf(_SC_PAGESIZE));
    return pages * pageSize / (1024.0 * 1024.0 * 1024.0);
}

} // namespace

QString machineLine(QDate day) {
    return u"Measured on %1, %2 cores, %3 GiB RAM, %4."_s.arg(cpuModel())
        .arg(sysconf(_SC_NPROCESSORS_ONLN))
        .arg(ramGiB(), 0, 'f', 0)
        .arg(day.toString(Qt::ISODate));
}

} // namespace kadrelo::bench
