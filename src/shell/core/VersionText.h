// The text of the version box: "ﾊﾞｰｼﾞｮﾝ " and the program's major, minor
// and revision numbers in decimal, joined by ".".
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo::shell {

// `programVersion` is the build's version, "major.minor.patch.revision":
// the revision is its fourth number, not the third (1.30.0.1 shows as
// 1.30.1). A number the version leaves out counts as 0.
QString versionBoxText(QStringView programVersion);

} // namespace kadrelo::shell
