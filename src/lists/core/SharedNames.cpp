/*
 * Keeps one copy of each client's and business's names, so that a list repeating them on many rows
 * builds them once. The first record with a key supplies the names for later ones.
 */
#include "lists/core/SharedNames.h"

namespace kadrelo::lists {

namespace {

// The value kept for `key`, made the first time it is asked for.
template <class Key, class Value, class Make>
const Value& sharedOf(QHash<Key, Value>& shared, const Key& key, Make make) {
    auto found = shared.constFind(key);
    if (found == shared.cend())
        found = shared.emplace(key, make());
    // Refers into the hash, where a later insertion may move entries, so use or copy it before the
    // next lookup.
    return *found;
}

} // namespace

const QString& SharedNames::client(const db::Recordset& rs, const db::Value& torCode) {
    return sharedOf(m_clients, keyOf(torCode), [&] { return TorDispNameOf(rs); });
}

const ClientNameAddrTel& SharedNames::clientContact(const db::Recordset& rs,
                                                    const db::Value& torCode) {
    return sharedOf(m_contacts, keyOf(torCode), [&] { return TorNameAddrTelOf(rs); });
}

const BusinessNames& SharedNames::business(const db::Recordset& rs, const db::Value& bcode,
                                           const db::Value& code, const db::Value& kubun) {
    // All three codes form the key; records differing in just one get separate names.
    const BusinessKey key{keyOf(bcode), {keyOf(code), keyOf(kubun)}};
    return sharedOf(m_businesses, key, [&] { return BusinessNamesOf(rs); });
}

} // namespace kadrelo::lists
