// Whether a document row's path may be handed to the desktop to open. The
// path is whatever was picked or typed, so only an existing regular file
// that is not a program goes out: an empty path (a cancelled pick), a
// folder, a missing file, an executable or a launcher (.desktop, Windows
// programs) is refused, since opening one would run it rather than show it.
#pragma once

#include <QString>

#include <optional>

namespace kadrelo::commission {

// The file's full path when it may be opened; none otherwise. The path is
// trimmed of U+0020 blanks first, as the rows store it.
std::optional<QString> openableDocument(const QString& path);

} // namespace kadrelo::commission
