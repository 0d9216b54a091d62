// The caller's side of the postal-code picker: opened empty by the client
// register's F6, or with a code already searched by the postal lookup.
#pragma once

#include "pickers/core/ZipSearch.h"
#include "startup/core/MasterSearches.h"

#include <optional>

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::pickers {

// The picker opened with empty boxes; the picked row (postal code with its
// hyphen, prefecture, city, town) when one was picked.
std::optional<ZipRow> pickZip(AppContext& app);

// The picker step FindYubin takes: the code searched before the window
// opens. Throws db::DbError when the dictionary cannot be read.
YubinPicker townPicker(AppContext& app);

} // namespace kadrelo::pickers
