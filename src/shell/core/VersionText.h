// The text of the version box: "ﾊﾞｰｼﾞｮﾝ " and the program's major, minor
// and revision numbers in decimal, joined by ".".
#pragma once

#include <QString>

namespace kadrelo::shell {

QString versionBoxText(int major, int minor, int revision);

} // namespace kadrelo::shell
