#include "platform/print/DevicePort.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

QString portWithoutCredentials(const QString& deviceUri) {
    const qsizetype schemeEnd = deviceUri.indexOf(u"://"_s);
    if (schemeEnd < 0)
        return deviceUri;
    // The authority runs to the first "/", "?" or "#"; its user part ends
    // at its last "@", as a password may hold one.
    const qsizetype authorityStart = schemeEnd + 3;
    qsizetype authorityEnd = deviceUri.size();
    for (const QChar stop : {u'/', u'?', u'#'}) {
        const qsizetype found = deviceUri.indexOf(stop, authorityStart);
        if (found >= 0)
            authorityEnd = std::min(authorityEnd, found);
    }
    const qsizetype at = deviceUri.first(authorityEnd).lastIndexOf(u'@');
    if (at < authorityStart)
        return deviceUri;
    return deviceUri.first(authorityStart) + deviceUri.sliced(at + 1);
}

} // namespace kadrelo::print
