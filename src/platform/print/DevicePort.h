// The port a printer is shown with: its device address (the CUPS device
// URI) without the user name and password that an address such as
// "smb://user:password@server/printer" carries, so the printer choice never
// shows them.
#pragma once

#include <QString>

namespace kadrelo::print {

QString portWithoutCredentials(const QString& deviceUri);

} // namespace kadrelo::print
