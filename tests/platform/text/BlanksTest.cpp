// Only the half-width blank is trimmed; a full-width blank or a tab is text.
#include "platform/text/Blanks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(BlanksTest, TrimsHalfWidthBlanksAtBothEndsOnly) {
    const struct {
        QString text;
        QString trimmed;
    } rows[] = {
        {u""_s, u""_s},
        {u"   "_s, u""_s},
        {u"  山田 太郎  "_s, u"山田 太郎"_s},
        {u"　山田　"_s, u"　山田　"_s},
        {u" \t山田\n "_s, u"\t山田\n"_s},
        {u"a"_s, u"a"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(trimBlanks(row.text), row.trimmed) << row.text.toStdString();
}

} // namespace
