/*
 * Splits the listing into words in one pass, character by character, and stores each named word in
 * the map; a name listed twice keeps its last value.
 */
#include "platform/print/CupsOptions.h"

namespace kadrelo::print {

QMap<QString, QString> parseCupsOptions(const QString& listing) {
    QMap<QString, QString> options;
    const qsizetype size = listing.size();
    qsizetype at = 0;
    while (at < size) {
        while (at < size && listing[at].isSpace())
            ++at;
        QString name;
        QString value;
        bool inValue = false;
        QChar quote;
        for (; at < size; ++at) {
            QChar c = listing[at];
            if (quote.isNull() && c.isSpace())
                break;
            if (c == u'\\' && at + 1 < size) {
                c = listing[++at];
            } else if (!quote.isNull()) {
                if (c == quote) {
                    quote = QChar();
                    continue;
                }
            } else if (c == u'\'' || c == u'"') {
                quote = c;
                // Only the first "=" splits the word; later ones belong to the value.
                continue;
            } else if (c == u'=' && !inValue) {
                inValue = true;
                continue;
            }
            (inValue ? value : name) += c;
        }
        if (!name.isEmpty())
            options.insert(name, value);
    }
    return options;
}

} // namespace kadrelo::print
