// "YYYY-MM-DD" read digit by digit, from the engine's UTF-8 or from a
// text: lists read a date a column for every row, and Qt's parser costs
// more than the row's query step.
#pragma once

#include <QDate>

#include <optional>

namespace kadrelo::db {

// The date the first ten characters spell when they are exactly four
// digits, '-', two digits, '-', two digits; nullopt otherwise (the caller
// then asks Qt's ISO parser). `text` holds at least ten characters.
template <class Char>
std::optional<QDate> plainIsoDate(const Char* text) {
    int fields[3] = {0, 0, 0};
    int field = 0;
    for (int i = 0; i < 10; ++i) {
        const auto c = static_cast<char32_t>(text[i]);
        if (i == 4 || i == 7) {
            if (c != U'-')
                return std::nullopt;
            ++field;
        } else if (c >= U'0' && c <= U'9') {
            fields[field] = fields[field] * 10 + static_cast<int>(c - U'0');
        } else {
            return std::nullopt;
        }
    }
    return QDate(fields[0], fields[1], fields[2]);
}

// The same, of the engine's UTF-8 text of `bytes` bytes: ten ASCII
// characters are ten in UTF-16 too, so the date is the one the text read
// as a value gives; nullopt for a shorter text.
inline std::optional<QDate> plainIsoDate(const char* text, int bytes) {
    return bytes >= 10 ? plainIsoDate(text) : std::nullopt;
}

} // namespace kadrelo::db
