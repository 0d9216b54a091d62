// The "/" aid of the validity boxes: digits typed one after the other, and
// Backspace over a trailing "/".
#include "chart/core/DateSlashAid.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::chart;

namespace {

// The box's text after each character is typed at its end.
QString typed(const QString& keys) {
    QString text;
    for (QChar key : keys)
        text = withDateSlashes(text + key);
    return text;
}

} // namespace

TEST(DateSlashAidTest, SlashesFollowTheYearAndTheMonth) {
    const struct {
        QString keys;
        QString text;
    } cases[] = {
        {u"20080112"_s, u"2008/01/12"_s},
        {u"2008"_s, u"2008/"_s},
        // A one-digit month with its own "/" gets no second one.
        {u"20081/5"_s, u"2008/1/5"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed(c.keys), c.text) << c.keys.toStdString();
}

TEST(DateSlashAidTest, BackspaceTakesTheSlashWithTheCharacterBefore) {
    EXPECT_EQ(backspaceOverSlash(u"2008/01/"_s), u"2008/0"_s);
    EXPECT_EQ(backspaceOverSlash(u"2008/"_s), u"200"_s);
    EXPECT_EQ(backspaceOverSlash(u"/"_s), u""_s);
    EXPECT_EQ(backspaceOverSlash(u"2008/01/1"_s), std::nullopt);
    EXPECT_EQ(backspaceOverSlash(u""_s), std::nullopt);
}
