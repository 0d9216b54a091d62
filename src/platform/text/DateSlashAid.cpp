/*
 * Decides from the length and the slashes of the text alone, with no state kept between
 * keystrokes.
 */
#include "platform/text/DateSlashAid.h"

#include <algorithm>

namespace kadrelo {

QString withDateSlashes(const QString& text) {
    QString result = text;
    if (result.size() == 4)
        result += u'/';
    // A text of 4 has only grown to 5 here, so one call adds at most one slash.
    if (result.size() == 7 && result.count(u'/') < 2)
        result += u'/';
    return result;
}

bool doublesSlash(const QString& text, QStringView key) {
    return key == u"/" && text.endsWith(u'/');
}

std::optional<QString> backspaceOverSlash(const QString& text) {
    if (!text.endsWith(u'/'))
        return std::nullopt;
    return text.chopped(std::min<qsizetype>(2, text.size()));
}

} // namespace kadrelo
