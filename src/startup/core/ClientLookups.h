// A client's closing day, display name, honorific, address, phone and
// contact person, in the form the windows show and the documents print.
// A client code with no Tor row gives empty texts and 0.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace kadrelo {

struct ClientNameAddrTel {
    QString name;    // as TorDispName
    QString address; // Addr1, Addr2 and Addr3 joined without separator
    QString phone;   // Tel0-Tel1-Tel2; "--" without phone numbers
    friend bool operator==(const ClientNameAddrTel&, const ClientNameAddrTel&) = default;
};

struct ClientAddress {
    QString yubin; // as stored, with or without its hyphen
    QString addr1;
    QString addr2;
    QString addr3;
    friend bool operator==(const ClientAddress&, const ClientAddress&) = default;
};

struct ClientContact {
    QString katagaki; // the contact's title
    QString tanto;
    QString tKeisyou; // the contact's honorific
    friend bool operator==(const ClientContact&, const ClientContact&) = default;
};

// Closing day (31 = month end); 0 when no row or no value.
int TorSime(const db::Database& db, std::int32_t torCode);
// The name as documents show it. A corporate client (KubunCode 2) shows its
// organisation word before (KabuFlag 1) or after (KabuFlag 2) the name,
// joined by one blank even when the word is empty; KabuFlag 0 or none gives
// the name alone and any other KabuFlag "". Other clients: the name alone.
QString TorDispName(const db::Database& db, std::int32_t torCode);
// For a list that names many clients in one read: the Tor columns the
// display name is made of, taken from the query's `alias` for Tor, and the
// display name (TorDispName's rule) from a row holding them. A row without
// its client (a left join) gives "".
QString TorDispNameColumns(QStringView alias);
QString TorDispNameOf(const db::Recordset& rs);
// " " + Keisyou when set, else " 御中" for a corporate client and " 様" for
// others; "" when no row.
QString TorKeisyou(const db::Database& db, std::int32_t torCode);
ClientNameAddrTel TorNameAddrTel(const db::Database& db, std::int32_t torCode);
// For a list that names many clients in one read: the Tor columns of
// `alias` TorNameAddrTel is made of, and its value from a row holding them
// (empty texts when the row has no client, as after a left join).
QString TorNameAddrTelColumns(QStringView alias);
ClientNameAddrTel TorNameAddrTelOf(const db::Recordset& rs);
ClientAddress TorAddr(const db::Database& db, std::int32_t torCode);
ClientContact TorTanto(const db::Database& db, std::int32_t torCode);

} // namespace kadrelo
