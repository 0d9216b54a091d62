// The caller's side of the code and name picker, as every master window's
// F6 uses it: prepare HelpKanji_frm for the kind, show it modally, and hand
// back the picked code when a row was picked.
#pragma once

#include <QString>

#include <optional>

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::pickers {

// Throws db::DbError when the list cannot be read.
std::optional<QString> pickCode(AppContext& app, const QString& aState, const QString& aSub = {});

} // namespace kadrelo::pickers
