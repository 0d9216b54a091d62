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

// The small kana: the picker's reading box gets all nine in their small
// forms, while the kana keyboard types ぁ ぃ ぅ ぇ ゃ as full-size letters.
// Every other key types the same on both.
TEST(KanaTextActionTest, SmallKanaOnThePadAndOnTheKeyboard) {
    const struct {
        int key;
        QString pad;
        QString keyboard;
    } rows[] = {
        {46, u"ｧ"_s, u"ｱ"_s}, {47, u"ｨ"_s, u"ｲ"_s}, {48, u"ｩ"_s, u"ｳ"_s},
        {49, u"ｪ"_s, u"ｴ"_s}, {50, u"ｫ"_s, u"ｫ"_s}, {51, u"ｯ"_s, u"ｯ"_s},
        {52, u"ｬ"_s, u"ﾔ"_s}, {53, u"ｭ"_s, u"ｭ"_s}, {54, u"ｮ"_s, u"ｮ"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(kanaKey(row.key).caption.toStdString());
        EXPECT_EQ(textActionOf(row.key, TextTarget::Reading).text, row.pad);
        EXPECT_EQ(textActionOf(row.key, TextTarget::KeyboardHalfWidth).text, row.keyboard);
    }
    for (int key = 0; key < KanaKeyCount; ++key) {
        if (key < 46 || key > 54) {
            SCOPED_TRACE(kanaKey(key).caption.toStdString());
            EXPECT_EQ(textActionOf(key, TextTarget::KeyboardHalfWidth),
                      textActionOf(key, TextTarget::Reading));
        }
    }
}

} // namespace
