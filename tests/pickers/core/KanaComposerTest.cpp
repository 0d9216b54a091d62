// How the Linux build reads the pad's keystrokes as the input method would:
// romaji letters and kana-keyboard keys become kana, the marks voice the
// kana before them, and the keys without text stay keys, in their order.
#include "pickers/core/KanaComposer.h"
#include "pickers/core/KanaKeys.h"
#include "platform/text/Kana.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::pickers;

namespace {

// Commits as their text, keys as "<8>".
QString describe(const std::vector<EditStep>& steps) {
    QString text;
    for (const EditStep& step : steps) {
        if (step.kind == EditStep::Kind::Commit)
            text += step.text;
        else
            text += u'<' + QString::number(step.vk) + u'>';
    }
    return text;
}

KeyStrokes letters(const QString& keys) {
    KeyStrokes strokes;
    for (const QChar key : keys)
        append(strokes, keyStroke(key.unicode()));
    return strokes;
}

TEST(KanaComposerTest, RomajiLettersSpellKana) {
    const std::pair<QString, QString> rows[] = {
        {u"KA"_s, u"か"_s},
        {u"SITI"_s, u"しち"_s},
        {u"NNNA"_s, u"んな"_s},
        {u"LTULYA"_s, u"っゃ"_s},
        {u"GAZIDUBOPE"_s, u"がじづぼぺ"_s},
        {u"WOWA"_s, u"をわ"_s},
        // Letters that spell nothing go through as typed.
        {u"K"_s, u"k"_s},
        {u"QA"_s, u"qあ"_s},
        {u"12"_s, u"12"_s},
    };
    for (const auto& [keys, kana] : rows) {
        SCOPED_TRACE(keys.toStdString());
        EXPECT_EQ(describe(composeKeyStrokes(letters(keys), KanaInput::Romaji)), kana);
    }
}

TEST(KanaComposerTest, KanaKeysTypeTheirKana) {
    KeyStrokes strokes = letters(u"T3"_s);
    append(strokes, keyChord(vk::Shift, '0'));
    append(strokes, keyChord(vk::Shift, 'Z'));
    append(strokes, keyStroke(vk::Oem5));
    append(strokes, keyStroke(vk::Numpad0 + 7));
    append(strokes, keyStroke(vk::Oem3)); // after a digit: a mark of its own
    EXPECT_EQ(describe(composeKeyStrokes(strokes, KanaInput::KanaKeys)), u"かあをっー7゛"_s);
}

TEST(KanaComposerTest, KeysWithoutTextStayKeysInTheirOrder) {
    KeyStrokes strokes = keyStroke(vk::Back);
    append(strokes, letters(u"KA"_s));
    append(strokes, keyStroke(vk::Convert));
    append(strokes, letters(u"N"_s));
    append(strokes, keyStroke(vk::Return));
    EXPECT_EQ(describe(composeKeyStrokes(strokes, KanaInput::Romaji)), u"<8>か<28>n<13>"_s);

    strokes = keyStroke(vk::Back);
    append(strokes, keyStroke('F'));
    append(strokes, keyStroke(vk::Oem4));
    EXPECT_EQ(describe(composeKeyStrokes(strokes, KanaInput::KanaKeys)), u"<8>ぱ"_s);
}

// What the generator sends for a kana comes back as that kana, by either
// input, and a voicing mark after it gives its voiced form.
TEST(KanaComposerTest, GeneratedStrokesComposeToTheKeysKana) {
    for (const KanaInput input : {KanaInput::Romaji, KanaInput::KanaKeys}) {
        for (int index = 0; index < kanakey::VoicedMark; ++index) {
            const QString caption = kanaKey(index).caption;
            SCOPED_TRACE(caption.toStdString());
            KanaStrokeGenerator generator;
            EXPECT_EQ(describe(composeKeyStrokes(generator.strokes(index, input), input)), caption);
            if (takesVoicedMark(index)) {
                const QString voiced = describe(
                    composeKeyStrokes(generator.strokes(kanakey::VoicedMark, input), input));
                EXPECT_EQ(voiced, u"<8>"_s + *kadrelo::voicedKana(caption.front()));
            }
        }
    }
}

} // namespace
