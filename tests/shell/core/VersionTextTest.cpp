// The text of the version box.
#include "shell/core/VersionText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {
namespace {

TEST(VersionTextTest, MajorMinorRevisionWithoutLeadingZeros) {
    EXPECT_EQ(versionBoxText(1, 30, 1), u"ﾊﾞｰｼﾞｮﾝ 1.30.1"_s);
    EXPECT_EQ(versionBoxText(0, 1, 0), u"ﾊﾞｰｼﾞｮﾝ 0.1.0"_s);
}

} // namespace
} // namespace kadrelo::shell
