// How the client list, the unpaid list and the renewal window send their
// chosen clients to address-label printing: the rows (code and name as the
// grid shows them) replace TempDM and the shared label window opens, or
// comes forward when it is open. Nothing chosen, nothing happens.
#pragma once

#include "output/core/LabelOpener.h"

#include <vector>

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::output {

void openLabelWindow(AppContext& app, const std::vector<DMLabelChoice>& chosen);

} // namespace kadrelo::output
