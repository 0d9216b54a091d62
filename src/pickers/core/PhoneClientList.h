// The rows of the phone-number client list: the clients a phone search
// found, each as its code, name, phone and address.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kadrelo::pickers {

// The query must yield Code, Namae, Tel0, Tel1, Tel2, Addr1, Addr2 and
// Addr3 of Tor. Each row gives the code (0 when missing), the trimmed
// name, "Tel0-Tel1-Tel2" (a client without phone parts gives "--") and
// the three address parts joined without separator.
std::vector<QStringList> phoneListRows(const db::Database& db, const QString& sql,
                                       const db::Params& params);

} // namespace kadrelo::pickers
