// The mailto address the client register opens for a client's mail
// address. The address is checked first, so a typed text can never add
// headers, further recipients or another scheme to what the mail program
// is handed, and it is percent-encoded as an address should be.
#pragma once

#include <QStringView>
#include <QUrl>

#include <optional>

namespace kadrelo::masters {

// "mailto:" and the trimmed address; nothing when the text is not one
// address of the form local@domain.
std::optional<QUrl> mailtoUrl(QStringView typed);

// What the register says about an address it will not open.
QString invalidMailMessage();

} // namespace kadrelo::masters
