// The client list: clients by reading, name, phone, mobile number, closing
// day and rank, in reading order, each with its address and phone, read in
// one statement. Typed texts are bound patterns: "*" and "?" keep their
// wildcard meaning, every other character matches itself.
#pragma once

#include "lists/core/ListRows.h"
#include "lists/core/ListSource.h"

#include "platform/db/Database.h"

#include <QString>

#include <array>

namespace kadrelo::lists {

// The boxes as typed; the reading already folded as Tor keeps readings.
struct ClientListTexts {
    QString kana;
    QString name;
    std::array<QString, 3> tel;
    QString keitai;
    QString sime;
    QString rank;
};

enum ClientColumn {
    ClientMark,
    ClientCode,
    ClientName,
    ClientKana,
    ClientTel,
    ClientKeitai,
    ClientYubin,
    ClientAddress,
    ClientSime,
    ClientRank,
    ClientColumnCount
};

// The label mark every listed client starts with.
inline constexpr char16_t ClientMarked[] = u"○";

ListSource clientList(const db::Database& db, const ClientListTexts& texts);
ListRows clientListRows(const db::Database& db, const ClientListTexts& texts);

} // namespace kadrelo::lists
