/*
 * Narrows two indexes from both ends and copies what lies between; blanks alone give the empty
 * text.
 */
#include "platform/text/Blanks.h"

namespace kadrelo {

QString trimBlanks(QStringView text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.sliced(first, end - first).toString();
}

} // namespace kadrelo
