// The most memory the process has held resident so far.
#pragma once

namespace kadrelo::bench {

// In MiB; 0 when the system does not say.
double peakResidentMiB();

} // namespace kadrelo::bench
