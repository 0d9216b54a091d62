// What a key does to a box that takes no Japanese input: the reading box
// gets half-width kana, marks, digits and blanks; the phone boxes digits
// only; other boxes digits and blanks; the editing keys are sent; anything
// else only puts the caret at the end.
#include "pickers/core/KanaTextAction.h"
#include "pickers/core/KanaKeys.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::pickers;

namespace {

// "+ｶ" appends, "key 13" sends, "caret" only moves the caret.
QString describe(const TextAction& action) {
    switch (action.kind) {
    case TextAction::Kind::Append:
        return u'+' + action.text;
    case TextAction::Kind::SendKey:
        return u"key "_s + QString::number(action.vk);
    case TextAction::Kind::CaretToEnd:
        return u"caret"_s;
    }
    return {};
}

TEST(KanaTextActionTest, ActionPerKeyAndBox) {
    struct Case {
        int key;
        QString reading;
        QString phone;
        QString plain;
    };
    const Case cases[] = {
        {0, u"+ｱ"_s, u"caret"_s, u"caret"_s},  // あ
        {5, u"+ｶ"_s, u"caret"_s, u"caret"_s},  // か
        {44, u"+ｦ"_s, u"caret"_s, u"caret"_s}, // を
        {45, u"+ﾝ"_s, u"caret"_s, u"caret"_s}, // ん
        {46, u"+ｧ"_s, u"caret"_s, u"caret"_s}, // ぁ
        {50, u"+ｫ"_s, u"caret"_s, u"caret"_s}, // ぉ
        {51, u"+ｯ"_s, u"caret"_s, u"caret"_s}, // っ
        {52, u"+ｬ"_s, u"caret"_s, u"caret"_s}, // ゃ
        {53, u"+ｭ"_s, u"caret"_s, u"caret"_s}, // ゅ
        {kanakey::VoicedMark, u"+ﾞ"_s, u"caret"_s, u"caret"_s},
        {kanakey::SemiVoicedMark, u"+ﾟ"_s, u"caret"_s, u"caret"_s},
        {kanakey::LongVowel, u"caret"_s, u"caret"_s, u"caret"_s},
        {kanakey::Convert, u"caret"_s, u"caret"_s, u"caret"_s},
        {kanakey::Space, u"+ "_s, u"caret"_s, u"+ "_s},
        {kanakey::Digit1, u"+1"_s, u"+1"_s, u"+1"_s},
        {kanakey::Digit1 + 8, u"+9"_s, u"+9"_s, u"+9"_s},
        {kanakey::Digit0, u"+0"_s, u"+0"_s, u"+0"_s},
        {kanakey::Enter, u"key 13"_s, u"key 13"_s, u"key 13"_s},
        {kanakey::BackSpace, u"key 8"_s, u"key 8"_s, u"key 8"_s},
        {kanakey::Delete, u"key 46"_s, u"key 46"_s, u"key 46"_s},
        {kanakey::Left, u"key 37"_s, u"key 37"_s, u"key 37"_s},
        {kanakey::Right, u"key 39"_s, u"key 39"_s, u"key 39"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kanaKey(c.key).caption.toStdString());
        EXPECT_EQ(describe(textActionOf(c.key, TextTarget::Reading)), c.reading);
        EXPECT_EQ(describe(textActionOf(c.key, TextTarget::PhoneDigits)), c.phone);
        EXPECT_EQ(describe(textActionOf(c.key, TextTarget::Plain)), c.plain);
    }
}

// The reading box gets the half-width form of every kana key's caption.
TEST(KanaTextActionTest, EveryKanaHasItsHalfWidthText) {
    const QString expected = u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｯｬｭｮ"_s;
    QString typed;
    for (int key = 0; key < kanakey::VoicedMark; ++key)
        typed += textActionOf(key, TextTarget::Reading).text;
    EXPECT_EQ(typed, expected);
}

} // namespace
