// The names a list shows on many of its rows — a client's, a business's —
// worked out from the first row that shows them and shared by the rest, so
// a list of a hundred thousand lines reads and joins each name once.
#pragma once

#include "platform/db/Recordset.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/MasterLookups.h"

#include <QHash>

#include <limits>
#include <utility>

namespace kadrelo::lists {

class SharedNames {
public:
    // The client's display name, from a row selecting TorDispNameColumns
    // of the client whose code is `torCode`.
    const QString& client(const db::Recordset& rs, const db::Value& torCode);
    // The client's name, address and phone, from a row selecting
    // TorNameAddrTelColumns.
    const ClientNameAddrTel& clientContact(const db::Recordset& rs, const db::Value& torCode);
    // The business's names, from a row selecting BusinessNameColumns of the
    // business of these codes.
    const BusinessNames& business(const db::Recordset& rs, const db::Value& bcode,
                                  const db::Value& code, const db::Value& kubun);

private:
    // A code as a key: Null apart from every number a code field holds.
    using Key = qint64;
    static Key keyOf(const db::Value& value) {
        return value.isNull() ? std::numeric_limits<qint64>::min() : value.toLong();
    }

    using BusinessKey = std::pair<Key, std::pair<Key, Key>>;

    QHash<Key, QString> m_clients;
    QHash<Key, ClientNameAddrTel> m_contacts;
    QHash<BusinessKey, BusinessNames> m_businesses;
};

} // namespace kadrelo::lists
