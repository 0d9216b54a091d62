#include "lists/core/SharedNames.h"

namespace kadrelo::lists {

const QString& SharedNames::client(const db::Recordset& rs, const db::Value& torCode) {
    const Key key = keyOf(torCode);
    auto found = m_clients.constFind(key);
    if (found == m_clients.cend())
        found = m_clients.emplace(key, TorDispNameOf(rs));
    return *found;
}

const ClientNameAddrTel& SharedNames::clientContact(const db::Recordset& rs,
                                                    const db::Value& torCode) {
    const Key key = keyOf(torCode);
    auto found = m_contacts.constFind(key);
    if (found == m_contacts.cend())
        found = m_contacts.emplace(key, TorNameAddrTelOf(rs));
    return *found;
}

const BusinessNames& SharedNames::business(const db::Recordset& rs, const db::Value& bcode,
                                           const db::Value& code, const db::Value& kubun) {
    const auto key = std::make_tuple(keyOf(bcode), keyOf(code), keyOf(kubun));
    auto found = m_businesses.find(key);
    if (found == m_businesses.end())
        found = m_businesses.emplace(key, BusinessNamesOf(rs)).first;
    return found->second;
}

} // namespace kadrelo::lists
