// The keystrokes the kana pad and keyboard send into a box for Japanese
// text: romaji letters or kana-keyboard keys per kana, the voicing marks
// acting on the last voiceable kana, and every key pressed and released.
#include "pickers/core/KanaStrokeGenerator.h"
#include "pickers/core/KanaKeys.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using namespace kadrelo::pickers;

namespace {

QString keyName(int code) {
    static const std::map<int, QString> names{
        {vk::Back, u"BS"_s},
        {vk::Return, u"Enter"_s},
        {vk::Shift, u"Shift"_s},
        {vk::Convert, u"Convert"_s},
        {vk::Space, u"Space"_s},
        {vk::Left, u"Left"_s},
        {vk::Right, u"Right"_s},
        {vk::Delete, u"Del"_s},
        {vk::Oem1, u"OEM_1"_s},
        {vk::OemPlus, u"OEM_PLUS"_s},
        {vk::OemComma, u"OEM_COMMA"_s},
        {vk::OemMinus, u"OEM_MINUS"_s},
        {vk::OemPeriod, u"OEM_PERIOD"_s},
        {vk::Oem2, u"OEM_2"_s},
        {vk::Oem3, u"OEM_3"_s},
        {vk::Oem4, u"OEM_4"_s},
        {vk::Oem5, u"OEM_5"_s},
        {vk::Oem6, u"OEM_6"_s},
        {vk::Oem7, u"OEM_7"_s},
        {vk::Oem102, u"OEM_102"_s},
    };
    if (const auto found = names.find(code); found != names.end())
        return found->second;
    if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9)
        return u"Num"_s + QString::number(code - vk::Numpad0);
    return QString(QChar(code));
}

// "T+ T- I+ I-": each event as its key and + for the press, - for the
// release.
QString notation(const KeyStrokes& strokes) {
    QStringList events;
    for (const KeyEvent& event : strokes)
        events << keyName(event.vk) + (event.up ? u'-' : u'+');
    return events.join(u' ');
}

int keyIndexOf(const QString& caption) {
    for (int index = 0; index < KanaKeyCount; ++index) {
        if (kanaKey(index).caption == caption)
            return index;
    }
    ADD_FAILURE() << "no key " << caption.toStdString();
    return 0;
}

// Clicks the keys in turn on a fresh generator and gives the strokes of
// the last click.
QString lastClick(const QStringList& captions, KanaInput input) {
    KanaStrokeGenerator generator;
    KeyStrokes strokes;
    for (const QString& caption : captions)
        strokes = generator.strokes(keyIndexOf(caption), input);
    return notation(strokes);
}

constexpr KanaInput Romaji = KanaInput::Romaji;
constexpr KanaInput Kana = KanaInput::KanaKeys;

TEST(KanaStrokeGeneratorTest, StrokesOfEachKindOfKey) {
    struct Case {
        QStringList clicks;
        KanaInput input;
        QString strokes;
    };
    const Case cases[] = {
        {{u"ち"_s}, Romaji, u"T+ T- I+ I-"_s},
        {{u"つ"_s}, Romaji, u"T+ T- U+ U-"_s},
        {{u"ん"_s}, Romaji, u"N+ N- N+ N-"_s},
        {{u"っ"_s}, Romaji, u"L+ L- T+ T- U+ U-"_s},
        {{u"ゃ"_s}, Romaji, u"L+ L- Y+ Y- A+ A-"_s},
        {{u"を"_s}, Romaji, u"W+ W- O+ O-"_s},
        {{u"あ"_s}, Kana, u"3+ 3-"_s},
        {{u"け"_s}, Kana, u"OEM_1+ OEM_1-"_s},
        {{u"ね"_s}, Kana, u"OEM_COMMA+ OEM_COMMA-"_s},
        {{u"ろ"_s}, Kana, u"OEM_102+ OEM_102-"_s},
        {{u"わ"_s}, Kana, u"0+ 0-"_s},
        // The kana lock's を: Shift held over 0, then both released.
        {{u"を"_s}, Kana, u"Shift+ 0+ Shift- 0-"_s},
        {{u"ぁ"_s}, Kana, u"Shift+ 3+ Shift- 3-"_s},
        {{u"っ"_s}, Kana, u"Shift+ Z+ Shift- Z-"_s},
        {{u"ー"_s}, Romaji, u"OEM_MINUS+ OEM_MINUS-"_s},
        {{u"ー"_s}, Kana, u"OEM_5+ OEM_5-"_s},
        {{u"5"_s}, Romaji, u"5+ 5-"_s},
        {{u"5"_s}, Kana, u"Num5+ Num5-"_s},
        {{u"1"_s}, Kana, u"Num1+ Num1-"_s},
        {{u"0"_s}, Kana, u"Num0+ Num0-"_s},
        {{u"ｽﾍﾟｰｽ"_s}, Kana, u"Space+ Space-"_s},
        {{u"変換"_s}, Romaji, u"Convert+ Convert-"_s},
        {{u"Enter"_s}, Romaji, u"Enter+ Enter-"_s},
        {{u"BS"_s}, Kana, u"BS+ BS-"_s},
        {{u"Del"_s}, Romaji, u"Del+ Del-"_s},
        {{u"←"_s}, Romaji, u"Left+ Left-"_s},
        {{u"→"_s}, Kana, u"Right+ Right-"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.join(u',').toStdString());
        EXPECT_EQ(lastClick(c.clicks, c.input), c.strokes);
    }
}

TEST(KanaStrokeGeneratorTest, VoicingMarksActOnTheLastVoiceableKana) {
    struct Case {
        QStringList clicks;
        KanaInput input;
        QString strokes;
    };
    const Case cases[] = {
        // な has no voiced form: the mark voices か, after BS removed the な.
        {{u"か"_s, u"な"_s, u"゛"_s}, Romaji, u"BS+ BS- G+ G- A+ A-"_s},
        {{u"か"_s, u"な"_s, u"゛"_s}, Kana, u"BS+ BS- T+ T- OEM_3+ OEM_3-"_s},
        {{u"か"_s, u"゛"_s, u"゛"_s}, Romaji, u"BS+ BS- G+ G- A+ A-"_s},
        {{u"さ"_s, u"゛"_s, u"゛"_s}, Romaji, u"BS+ BS- Z+ Z- A+ A-"_s},
        {{u"し"_s, u"゛"_s}, Kana, u"BS+ BS- D+ D- OEM_3+ OEM_3-"_s},
        {{u"ち"_s, u"゛"_s}, Romaji, u"BS+ BS- D+ D- I+ I-"_s},
        {{u"ふ"_s, u"゛"_s}, Kana, u"BS+ BS- 2+ 2- OEM_3+ OEM_3-"_s},
        {{u"ほ"_s, u"゜"_s}, Romaji, u"BS+ BS- P+ P- O+ O-"_s},
        {{u"へ"_s, u"゜"_s}, Kana, u"BS+ BS- OEM_7+ OEM_7- OEM_4+ OEM_4-"_s},
        {{u"は"_s, u"゛"_s, u"゜"_s}, Romaji, u"BS+ BS- P+ P- A+ A-"_s},
        // Nothing to act on.
        {{u"゛"_s}, Romaji, u""_s},
        {{u"゜"_s}, Kana, u""_s},
        {{u"あ"_s, u"な"_s, u"ゃ"_s, u"゛"_s}, Romaji, u""_s},
        {{u"か"_s, u"゜"_s}, Romaji, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.join(u',').toStdString());
        EXPECT_EQ(lastClick(c.clicks, c.input), c.strokes);
    }
}

TEST(KanaStrokeGeneratorTest, TheVoiceableKanaOutlivesASwitchOfInput) {
    KanaStrokeGenerator generator;
    EXPECT_EQ(generator.lastKana(), u""_s);
    generator.strokes(keyIndexOf(u"そ"_s), Romaji);
    generator.strokes(keyIndexOf(u"ま"_s), Kana);
    EXPECT_EQ(generator.lastKana(), u"そ"_s);
    EXPECT_EQ(notation(generator.strokes(kanakey::VoicedMark, Kana)),
              u"BS+ BS- C+ C- OEM_3+ OEM_3-"_s);
    EXPECT_EQ(generator.lastKana(), u"そ"_s);
}

// Whatever is clicked, each key is released after its press and nothing
// stays held at the end of a click.
TEST(KanaStrokeGeneratorTest, NoKeyIsLeftHeld) {
    for (const KanaInput input : {Romaji, Kana}) {
        KanaStrokeGenerator generator;
        generator.strokes(keyIndexOf(u"は"_s), input);
        for (int index = 0; index < KanaKeyCount; ++index) {
            SCOPED_TRACE(kanaKey(index).caption.toStdString());
            std::map<int, int> held;
            for (const KeyEvent& event : generator.strokes(index, input)) {
                held[event.vk] += event.up ? -1 : 1;
                EXPECT_GE(held[event.vk], 0);
            }
            for (const auto& [code, count] : held)
                EXPECT_EQ(count, 0) << keyName(code).toStdString();
        }
    }
}

} // namespace
