// The text of the version box: major, minor and the fourth number of the
// build's version, the revision.
#include "shell/core/VersionText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {
namespace {

TEST(VersionTextTest, MajorMinorRevisionWithoutLeadingZeros) {
    const struct {
        QString version;
        QString shown;
    } rows[] = {
        {u"1.30.0.1"_s, u"ﾊﾞｰｼﾞｮﾝ 1.30.1"_s},
        {u"2.5.7.3"_s, u"ﾊﾞｰｼﾞｮﾝ 2.5.3"_s}, // the third number is not the revision
        {u"1.02.0.03"_s, u"ﾊﾞｰｼﾞｮﾝ 1.2.3"_s},
        {u"0.1"_s, u"ﾊﾞｰｼﾞｮﾝ 0.1.0"_s},
        {u"2.5.7"_s, u"ﾊﾞｰｼﾞｮﾝ 2.5.0"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(versionBoxText(row.version), row.shown) << row.version.toStdString();
}

} // namespace
} // namespace kadrelo::shell
