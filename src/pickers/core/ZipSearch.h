// The searches of the postal-code picker over the dictionary table Zip:
// by the beginning of a postal code, or by text contained in the city and
// town names. Typed texts are bound as parameters; the code search is a
// range on Yubin, so it runs on the table's index. No order is asked for:
// rows come as the database returns them.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace kadrelo::pickers {

// One dictionary row as the picker lists it.
struct ZipRow {
    QString yubin; // "123-4567": first three characters, "-", last four
    QString ken;
    QString kuSiGun;
    QString machi;
    friend bool operator==(const ZipRow&, const ZipRow&) = default;
};

// The found rows; nothing when there was nothing to search, and the list
// then keeps what it showed.
using ZipSearchResult = std::optional<std::vector<ZipRow>>;

// The rows whose code begins with the typed text, its "-" removed (blanks
// and every other character stay); nothing when no character is left.
ZipSearchResult zipRowsByCode(const db::Database& db, QStringView typed);

// The rows with a code whose city contains the city text as typed (when it
// is not empty) and whose town contains the trimmed town text (when that
// is not empty); nothing when both are empty.
ZipSearchResult zipRowsByPlace(const db::Database& db, QStringView city, QStringView town);

// The picker's search button: the code search when the postal-code box is
// not blank, else the place search.
ZipSearchResult searchZip(const db::Database& db, QStringView yubin, QStringView city,
                          QStringView town);

} // namespace kadrelo::pickers
