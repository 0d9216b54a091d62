// The caller's side of the phone-number client list, as the phone search
// asks for it: the list loaded, its heading set, filled from the search's
// query and shown modally; the picked client's code when one was picked.
#pragma once

#include "startup/core/MasterSearches.h"

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::pickers {

// The picker step FindTorByTel takes. Throws db::DbError when the list
// cannot be read.
TorListPicker phoneListPicker(AppContext& app);

} // namespace kadrelo::pickers
