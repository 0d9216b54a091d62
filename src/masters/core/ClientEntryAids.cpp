/*
 * Reworks typed client texts and fills the address boxes from a postal-code lookup, returning new
 * values and leaving its arguments unchanged.
 */
#include "masters/core/ClientEntryAids.h"

#include "platform/text/Blanks.h"
#include "platform/text/Kana.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

bool isWordBreak(QChar c) {
    return c == QChar(u' ') || c == QChar(u'\u3000') || c == QChar(u'\t');
}

} // namespace

QString formatYubin(QStringView typed) {
    // Converting first lets seven full-width digits become "123-4567"; a code already hyphenated
    // has eight characters and stays.
    const QString halfWidth = toHalfWidth(typed);
    if (halfWidth.size() != 7)
        return halfWidth;
    return halfWidth.left(3) + u'-' + halfWidth.mid(3);
}

QString typedKana(QStringView typed) {
    // Hiragana has no half-width forms, so it must become katakana first.
    return toHalfWidth(toKatakana(typed));
}

QString properCase(QStringView typed) {
    QString text = typed.toString();
    bool wordStart = true;
    for (QChar& c : text) {
        // A digit also uses up the word start: "1a" stays "1a".
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = isWordBreak(c);
    }
    return text;
}

AddressBoxes fillAddress(const AddressBoxes& boxes, const ZipAddress& found) {
    if (!trimBlanks(boxes.addr1).isEmpty())
        return boxes;
    const QString city = trimBlanks(found.kuSiGun);
    const QString town = trimBlanks(found.machi);
    AddressBoxes filled = boxes;
    filled.addr1 = found.ken;
    // Characters, not bytes, and a character outside the basic plane once.
    if ((city + town).toUcs4().size() <= CityAndTownWidth) {
        // Exactly 25 characters still share the box, and addr3 keeps its text.
        filled.addr2 = city + town;
    } else {
        filled.addr2 = city;
        filled.addr3 = town;
    }
    return filled;
}

} // namespace kadrelo::masters
