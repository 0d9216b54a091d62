// The caller's side of the client picker, as every client-code box's F6
// uses it: prepare HelpTor_frm, show it modally, and hand back the code of
// the picked client. The caller writes the code into its box and runs the
// box's own Enter handling, as if the code had been typed.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::pickers {

// The picked client's code, or nothing.
std::optional<QString> pickClient(AppContext& app);

// The picked client's code goes to `take` at once. When the user leaves
// the picker through "新規登録" instead, the code of the client the
// register then saves goes to `take` once it is saved, as long as
// `receiver` (the caller's window) still exists.
void pickOrRegisterClient(AppContext& app, QObject& receiver,
                          std::function<void(const QString& code)> take);

} // namespace kadrelo::pickers
