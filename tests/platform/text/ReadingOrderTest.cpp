// The dictionary order of readings: the table below is the order itself, so
// a misplaced letter, a lost tie-break or a comparison that is not a strict
// order shows as the pair that comes out wrong.
#include "platform/text/ReadingOrder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

const QStringList Ordered = {
    u""_s,
    // Blanks, signs, digits (digit by digit), then Latin letters.
    u" "_s,
    u"("_s,
    u"01"_s,
    u"１２"_s,
    u"9"_s,
    u"ABC"_s,
    u"abc"_s,
    u"ＡＢＤ"_s,
    // One letter however it is written; code units break the tie.
    u"あ"_s,
    u"ア"_s,
    u"ｱ"_s,
    u"ｧ"_s,
    u"ｱｱ"_s,
    // The prolonged mark repeats the vowel before it.
    u"ｱｰ"_s,
    u"ｱｲ"_s,
    u"ｶ"_s,
    u"ｶﾞ"_s,
    u"ｶｰﾄﾞ"_s,
    u"ｶｷ"_s,
    // Letters first, then the first mark that differs.
    u"ｶｷﾞ"_s,
    u"ｶﾞｷ"_s,
    u"ｷ"_s,
    u"ｷﾔ"_s,
    u"ｷｬ"_s,
    u"ｷﾕｳ"_s,
    u"ｷｭｰ"_s,
    u"ﾁｮｳ"_s,
    u"ﾂ"_s,
    u"ｯ"_s,
    u"ﾂﾞ"_s,
    u"ﾃ"_s,
    u"ﾊ"_s,
    u"ﾊﾞ"_s,
    u"ﾊﾟ"_s,
    u"ﾋ"_s,
    u"ﾔﾏﾀﾞ"_s,
    // A blank ends a word, so one family name keeps together.
    u"ﾔﾏﾀﾞ ﾀﾛｳ"_s,
    u"ﾔﾏﾀﾞｲﾁﾛｳ"_s,
    u"ﾜ"_s,
    u"ｦ"_s,
    u"ﾝ"_s,
    u"ﾝｰ"_s,
    // Anything that is no reading comes last.
    u"山田"_s,
};

TEST(ReadingOrderTest, TableIsTheOrder) {
    for (qsizetype i = 0; i < Ordered.size(); ++i) {
        EXPECT_EQ(compareReadings(Ordered[i], Ordered[i]), 0) << Ordered[i].toStdString();
        for (qsizetype j = i + 1; j < Ordered.size(); ++j) {
            SCOPED_TRACE(Ordered[i].toStdString() + " < " + Ordered[j].toStdString());
            EXPECT_LT(compareReadings(Ordered[i], Ordered[j]), 0);
            EXPECT_GT(compareReadings(Ordered[j], Ordered[i]), 0);
        }
    }
    QStringList sorted = Ordered;
    std::reverse(sorted.begin(), sorted.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return compareReadings(a, b) < 0; });
    EXPECT_EQ(sorted, Ordered);
}

// Spellings of one reading sort next to each other: every other reading of
// the table falls on the same side of each.
TEST(ReadingOrderTest, SpellingsOfOneReadingStayTogether) {
    const QStringList spellings[] = {
        {u"ｶﾞｯｺｳ"_s, u"ガッコウ"_s, u"がっこう"_s, u"か\u3099っこう"_s, u"ｶ゛ｯｺｳ"_s},
        {u"ｷﾞｭｳﾆｭｳ"_s, u"ギュウニュウ"_s, u"ぎゅうにゅう"_s},
        {u"ｹｰｷ"_s, u"ケーキ"_s, u"けーき"_s},
        {u"ABC 123"_s, u"ａｂｃ　１２３"_s, u"Abc 123"_s},
    };
    for (const QStringList& forms : spellings) {
        for (const QString& other : Ordered) {
            SCOPED_TRACE(forms.front().toStdString() + " / " + other.toStdString());
            const bool before = compareReadings(forms.front(), other) < 0;
            for (const QString& form : forms)
                EXPECT_EQ(compareReadings(form, other) < 0, before) << form.toStdString();
        }
    }
}

} // namespace
