// The kana and width conversions that give a client's kana its stored form:
// voiced kana must split into base and mark and join again, and characters
// without a counterpart must come through untouched.
#include "platform/text/Kana.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

TEST(KanaTest, HiraganaBecomeKatakana) {
    const std::pair<QString, QString> rows[] = {
        {u""_s, u""_s},
        {u"やまだ たろう"_s, u"ヤマダ タロウ"_s},
        {u"ぁゖゝゞ"_s, u"ァヶヽヾ"_s},
        {u"がぱっ"_s, u"ガパッ"_s},
        // Katakana, the prolonged mark, kanji and Latin stay as they are.
        {u"カナー山田abcｱ"_s, u"カナー山田abcｱ"_s},
    };
    for (const auto& [text, expected] : rows) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(toKatakana(text), expected);
    }
}

// Each row: full-width text, its half-width form. The same rows read
// backwards check toFullWidth.
struct WidthRow {
    QString full;
    QString half;
};

const WidthRow RoundTrips[] = {
    {u""_s, u""_s},
    {u"ヤマダ　タロウ"_s, u"ﾔﾏﾀﾞ ﾀﾛｳ"_s},
    {u"ガギグゲゴザジズゼゾダヂヅデド"_s, u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ"_s},
    {u"バビブベボパピプペポ"_s, u"ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"_s},
    {u"ヴヷヺ"_s, u"ｳﾞﾜﾞｦﾞ"_s},
    {u"ァィゥェォャュョッヲンー"_s, u"ｧｨｩｪｫｬｭｮｯｦﾝｰ"_s},
    {u"。「」、・゛゜"_s, u"｡｢｣､･ﾞﾟ"_s},
    {u"ＡＢＣｘｙｚ０１２！＃（）～"_s, u"ABCxyz012!#()~"_s},
    {u"カブシキガイシャ　ＡＢＣ"_s, u"ｶﾌﾞｼｷｶﾞｲｼｬ ABC"_s},
};

TEST(KanaTest, FullWidthToHalfWidth) {
    for (const WidthRow& row : RoundTrips) {
        SCOPED_TRACE(row.full.toStdString());
        EXPECT_EQ(toHalfWidth(row.full), row.half);
    }
    // No half-width form: hiragana, kanji, ヰ ヱ ヵ ヶ ヮ; half-width text
    // is already what it should be.
    for (const QString& kept : {u"やまだ山田"_s, u"ヰヱヵヶヮ"_s, u"ｱｲｳabc"_s}) {
        SCOPED_TRACE(kept.toStdString());
        EXPECT_EQ(toHalfWidth(kept), kept);
    }
}

TEST(KanaTest, HalfWidthToFullWidth) {
    for (const WidthRow& row : RoundTrips) {
        SCOPED_TRACE(row.half.toStdString());
        EXPECT_EQ(toFullWidth(row.half), row.full);
    }
    const std::pair<QString, QString> rows[] = {
        // A mark after a kana that cannot take it stays a mark of its own.
        {u"ｱﾞﾏﾟ"_s, u"ア゛マ゜"_s},
        {u"ﾞｶ"_s, u"゛カ"_s},
        // ﾊ takes both marks; ｶ only the voiced one.
        {u"ﾊﾟｶﾟ"_s, u"パカ゜"_s},
        {u"山田やまだ"_s, u"山田やまだ"_s},
    };
    for (const auto& [half, full] : rows) {
        SCOPED_TRACE(half.toStdString());
        EXPECT_EQ(toFullWidth(half), full);
    }
}

// Each row: a kana, its voiced form, its semi-voiced form; "" for none.
TEST(KanaTest, VoicedAndSemiVoicedForms) {
    const std::tuple<QChar, QString, QString> rows[] = {
        {u'か', u"が"_s, u""_s},
        {u'ち', u"ぢ"_s, u""_s},
        {u'つ', u"づ"_s, u""_s},
        {u'と', u"ど"_s, u""_s},
        {u'は', u"ば"_s, u"ぱ"_s},
        {u'ほ', u"ぼ"_s, u"ぽ"_s},
        {u'う', u"ゔ"_s, u""_s},
        {u'カ', u"ガ"_s, u""_s},
        {u'ヘ', u"ベ"_s, u"ペ"_s},
        {u'ウ', u"ヴ"_s, u""_s},
        {u'ワ', u"ヷ"_s, u""_s},
        // No hiragana twin of ヷ; voiced kana and others take no mark.
        {u'わ', u""_s, u""_s},
        {u'が', u""_s, u""_s},
        {u'っ', u""_s, u""_s},
        {u'あ', u""_s, u""_s},
        {u'な', u""_s, u""_s},
        {u'ｶ', u""_s, u""_s},
        {u'A', u""_s, u""_s},
    };
    const auto text = [](std::optional<QChar> c) { return c ? QString(*c) : QString(); };
    for (const auto& [kana, voiced, semiVoiced] : rows) {
        SCOPED_TRACE(QString(kana).toStdString());
        EXPECT_EQ(text(voicedKana(kana)), voiced);
        EXPECT_EQ(text(semiVoicedKana(kana)), semiVoiced);
    }
}

} // namespace
