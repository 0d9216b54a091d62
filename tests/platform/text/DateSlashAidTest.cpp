// The "/" aid of the date texts: digits typed one after the other, a "/"
// after the aid's, and Backspace over a trailing "/".
#include "platform/text/DateSlashAid.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

// The box's text after each character is typed at its end.
QString typed(const QString& keys) {
    QString text;
    for (QChar key : keys) {
        if (!doublesSlash(text, QStringView(&key, 1)))
            text = withDateSlashes(text + key);
    }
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
        // A "/" typed after the aid's is not doubled.
        {u"2027/01/1"_s, u"2027/01/1"_s},
        {u"2027/01"_s, u"2027/01/"_s},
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
