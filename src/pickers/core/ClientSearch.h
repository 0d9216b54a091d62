// The client picker's search and list over table Tor: the clients whose
// reading, name, phone parts and mobile number match what the six search
// boxes hold, codes above 0 only, in reading order and then by code.
//
// Each box's text is matched with Jet's Like comparison, bound as a value,
// never written into the SQL. The reading and the name match at their
// start; a reading beginning with "*" or "%", or a name beginning with "*",
// "%", "＊" or "％", matches anywhere. A "*" or "?" typed in a text keeps
// its wildcard meaning; every other character, "%", "_", "#" and "["
// included, matches only itself. The phone parts and the mobile number
// match anywhere in their fields. The reading is matched in the form Tor
// keeps readings: half-width katakana, whatever kana or width was typed.
#pragma once

#include "pickers/core/KanjiList.h"
#include "platform/db/Database.h"
#include "platform/grid/GridColumn.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

namespace kadrelo::pickers {

struct ClientSearchTexts {
    QString kana;
    QString name;
    std::array<QString, 3> tel;
    QString keitai;
};

// A reading as typed into the reading box, in the form Tor keeps it:
// hiragana and full-width characters become half-width ("やま" → "ﾔﾏ").
QString foldReading(QStringView typed);

ListQuery clientSearchQuery(const ClientSearchTexts& texts);

// Code, reading, name as listed, phone "Tel0-Tel1-Tel2" ("--" without
// one), mobile number, second and third address parts joined.
std::vector<QStringList> clientRows(const db::Database& db, const ListQuery& query);

// The list's six columns.
std::vector<ui::GridColumn> clientListColumns();

// The name the list shows: an organisation (category 2) with its
// organisation word before its name and a blank between (KabuFlag 1),
// after it with no blank (KabuFlag 2), without it (KabuFlag 0), or ""
// (any other KabuFlag); other clients their name alone.
QString clientListName(std::int64_t kubunCode, std::int64_t kabuFlag, const QString& namae,
                       const QString& kaisya);

} // namespace kadrelo::pickers
