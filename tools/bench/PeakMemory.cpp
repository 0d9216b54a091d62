#include "bench/PeakMemory.h"

#include <sys/resource.h>

namespace kadrelo::bench {

double peakResidentMiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux gives KiB
}

} // namespace kadrelo::bench
