#include "masters/core/MailAddress.h"

#include "platform/text/Blanks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

// Characters that would end the address or change the meaning of a mailto
// address: separators of recipients, of the query and of the fragment,
// quoting and comments, and blanks of any kind.
bool breaksAddress(QChar c) {
    static const QString forbidden = u"<>()[]\\,;:\"?&#%/'`"_s;
    return c.isSpace() || c.category() == QChar::Other_Control || forbidden.contains(c);
}

bool isDomainCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'.';
}

bool isDomain(QStringView domain) {
    return !domain.isEmpty() && !domain.startsWith(u'.') && !domain.endsWith(u'.') &&
           !domain.contains(u".."_s) &&
           std::all_of(domain.begin(), domain.end(), isDomainCharacter);
}

} // namespace

std::optional<QUrl> mailtoUrl(QStringView typed) {
    const QString address = trimBlanks(typed);
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || address.count(u'@') != 1)
        return std::nullopt;
    if (std::any_of(address.begin(), address.end(), breaksAddress))
        return std::nullopt;
    if (!isDomain(QStringView(address).mid(at + 1)))
        return std::nullopt;
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(address, QUrl::DecodedMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QString invalidMailMessage() {
    return u"メールアドレスが正しくありません。"_s;
}

} // namespace kadrelo::masters
