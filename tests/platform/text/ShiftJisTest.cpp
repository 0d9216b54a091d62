// Shift-JIS sizes decide whether a text fits its field, and a cut must never
// leave half a character or drop a character that code page 932 lacks.
#include "platform/text/ShiftJis.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(ShiftJisTest, LengthsAndCuts) {
    const QString loneSurrogate = QChar(0xD800) + u"a"_s;
    struct Row {
        QString text;
        qsizetype length;
        qsizetype cutAt;
        QString cut;
    };
    const Row rows[] = {
        {u""_s, 0, 5, u""_s},
        {u"abc"_s, 3, 10, u"abc"_s},
        {u"abc"_s, 3, 0, u""_s},
        {u"abc"_s, 3, -1, u""_s},
        {u"あいう"_s, 6, 4, u"あい"_s},
        {u"あいう"_s, 6, 3, u"あ"_s},
        {u"あいう"_s, 6, 1, u""_s},
        {u"ｱｲｳｴ"_s, 4, 3, u"ｱｲｳ"_s},
        {u"aあｱ"_s, 4, 2, u"a"_s},
        {u"aあｱ"_s, 4, 3, u"aあ"_s},
        // The half-width katakana block is exactly U+FF61 to U+FF9F.
        {u"｡ﾟ"_s, 2, 2, u"｡ﾟ"_s},
        {u"｠ﾠ"_s, 4, 2, u"｠"_s},
        {u"１２３　"_s, 8, 8, u"１２３　"_s},
        // Outside code page 932: two bytes each, kept as they are.
        {u"한글"_s, 4, 3, u"한"_s},
        {u"😀a"_s, 3, 1, u""_s},
        {u"😀a"_s, 3, 2, u"😀"_s},
        {u"a😀"_s, 3, 3, u"a😀"_s},
        {loneSurrogate, 3, 2, QString(QChar(0xD800))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString() + " cut at " + std::to_string(row.cutAt));
        EXPECT_EQ(shiftJisLength(row.text), row.length);
        EXPECT_EQ(leftShiftJisBytes(row.text, row.cutAt), row.cut);
    }
}

} // namespace
