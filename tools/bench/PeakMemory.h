// The memory the process holds resident: now, and at most since the peak
// was last set back.
#pragma once

namespace kadrelo::bench {

// In MiB; 0 when the system does not say.
double residentMiB();
double peakResidentMiB();
// Sets the peak back to what is resident now, so a figure's peak is its
// own and not an earlier office's.
void resetPeakResident();

} // namespace kadrelo::bench
