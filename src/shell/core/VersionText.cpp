#include "shell/core/VersionText.h"

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

QString versionBoxText(int major, int minor, int revision) {
    return u"ﾊﾞｰｼﾞｮﾝ %1.%2.%3"_s.arg(major).arg(minor).arg(revision);
}

} // namespace kadrelo::shell
