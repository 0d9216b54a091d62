#include "shell/core/VersionText.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

enum VersionPart { Major = 0, Minor = 1, Revision = 3 };

int partOf(const QList<QStringView>& parts, VersionPart part) {
    return part < parts.size() ? parts[part].toInt() : 0;
}

} // namespace

QString versionBoxText(QStringView programVersion) {
    const QList<QStringView> parts = programVersion.split(u'.');
    return u"ﾊﾞｰｼﾞｮﾝ %1.%2.%3"_s.arg(partOf(parts, Major))
        .arg(partOf(parts, Minor))
        .arg(partOf(parts, Revision));
}

} // namespace kadrelo::shell
