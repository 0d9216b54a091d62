// What the client register does to a box's text when Enter leaves it: the
// postal code written with its hyphen, the reading turned into half-width
// katakana, the rank in proper case, and the address filled from the
// postal-code dictionary.
#pragma once

#include "startup/core/MasterSearches.h"

#include <QString>
#include <QStringView>

namespace kadrelo::masters {

// Half-width, then seven characters become "123-4567"; other lengths stay.
QString formatYubin(QStringView typed);

// Hiragana and full-width katakana become half-width katakana.
QString typedKana(QStringView typed);

// The first letter of each word capital, the others small ("ab" → "Ab").
QString properCase(QStringView typed);

// The three address boxes.
struct AddressBoxes {
    QString addr1;
    QString addr2;
    QString addr3;
    friend bool operator==(const AddressBoxes&, const AddressBoxes&) = default;
};

// City and town share the second box while together they are this long.
inline constexpr int CityAndTownWidth = 25;

// The address a postal-code lookup gives, written only where the first box
// is blank: the prefecture first, then the city and town joined in the
// second box, or the city in the second and the town in the third when
// joined they would be too long. An empty lookup empties the first two.
AddressBoxes fillAddress(const AddressBoxes& boxes, const ZipAddress& found);

} // namespace kadrelo::masters
