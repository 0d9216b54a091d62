/*
 * Holds the table of kana pad keys, built at the first lookup and read by index. The kana come
 * from KanaRows, whose position is their index; the marks, digits and editing keys are placed at
 * the indexes named in kanakey. A kana key carries its romaji and its place on the kana keyboard,
 * while most other keys carry one key code for each input mode. The voicing tests at the end look
 * at the index alone, so reordering the rows would break them.
 */
#include "pickers/core/KanaKeys.h"

#include "pickers/core/KeyStrokes.h"
#include "platform/text/Kana.h"

#include <array>
#include <string_view>

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

// romaji is the spelling in capital letters; keyVk and shifted together name one place on the kana
// keyboard. Neither is enough alone: '0' is わ without Shift and を with it.
struct KanaRow {
    char16_t kana;
    const char16_t* romaji;
    int keyVk;
    bool shifted;
};

// あ to ょ in index order.
constexpr std::array<KanaRow, 55> KanaRows{{
    {u'あ', u"A", '3', false},
    {u'い', u"I", 'E', false},
    {u'う', u"U", '4', false},
    {u'え', u"E", '5', false},
    {u'お', u"O", '6', false},
    {u'か', u"KA", 'T', false},
    {u'き', u"KI", 'G', false},
    {u'く', u"KU", 'H', false},
    {u'け', u"KE", vk::Oem1, false},
    {u'こ', u"KO", 'B', false},
    {u'さ', u"SA", 'X', false},
    {u'し', u"SI", 'D', false},
    {u'す', u"SU", 'R', false},
    {u'せ', u"SE", 'P', false},
    {u'そ', u"SO", 'C', false},
    {u'た', u"TA", 'Q', false},
    {u'ち', u"TI", 'A', false},
    {u'つ', u"TU", 'Z', false},
    {u'て', u"TE", 'W', false},
    {u'と', u"TO", 'S', false},
    {u'な', u"NA", 'U', false},
    {u'に', u"NI", 'I', false},
    {u'ぬ', u"NU", '1', false},
    {u'ね', u"NE", vk::OemComma, false},
    {u'の', u"NO", 'K', false},
    {u'は', u"HA", 'F', false},
    {u'ひ', u"HI", 'V', false},
    {u'ふ', u"HU", '2', false},
    {u'へ', u"HE", vk::Oem7, false},
    {u'ほ', u"HO", vk::OemMinus, false},
    {u'ま', u"MA", 'J', false},
    {u'み', u"MI", 'N', false},
    {u'む', u"MU", vk::Oem6, false},
    {u'め', u"ME", vk::Oem2, false},
    {u'も', u"MO", 'M', false},
    {u'や', u"YA", '7', false},
    {u'ゆ', u"YU", '8', false},
    {u'よ', u"YO", '9', false},
    {u'ら', u"RA", 'O', false},
    {u'り', u"RI", 'L', false},
    {u'る', u"RU", vk::OemPeriod, false},
    {u'れ', u"RE", vk::OemPlus, false},
    {u'ろ', u"RO", vk::Oem102, false},
    {u'わ', u"WA", '0', false},
    {u'を', u"WO", '0', true},
    {u'ん', u"NN", 'Y', false},
    {u'ぁ', u"LA", '3', true},
    {u'ぃ', u"LI", 'E', true},
    {u'ぅ', u"LU", '4', true},
    {u'ぇ', u"LE", '5', true},
    {u'ぉ', u"LO", '6', true},
    {u'っ', u"LTU", 'Z', true},
    {u'ゃ', u"LYA", '7', true},
    {u'ゅ', u"LYU", '8', true},
    {u'ょ', u"LYO", '9', true},
}};

// The small kana that the kana keyboard types into a half-width box as
// their full-size letters.
constexpr std::u16string_view KeyboardFullSizeKana = u"ぁぃぅぇゃ";

KanaKey keyOf(const QString& caption, KanaKeyKind kind, const QString& halfWidth = {}) {
    KanaKey key;
    key.caption = caption;
    key.kind = kind;
    key.halfWidth = halfWidth;
    // Both half-width forms start out the same; kanaOf replaces the keyboard's form for a few
    // small kana.
    key.keyboardHalfWidth = halfWidth;
    return key;
}

QString halfWidthKatakana(char16_t hiragana) {
    return toHalfWidth(toKatakana(QString(QChar(hiragana))));
}

KanaKey kanaOf(const KanaRow& row) {
    const QString caption(QChar(row.kana));
    // For ぁ the half-width form is "ｧ" but the keyboard's is "ｱ"; っ, which is not in the list of
    // exceptions, keeps "ｯ" for both.
    KanaKey key = keyOf(caption, KanaKeyKind::Kana, halfWidthKatakana(row.kana));
    // Each of these small kana comes just before its full-size one.
    if (KeyboardFullSizeKana.find(row.kana) != std::u16string_view::npos)
        key.keyboardHalfWidth = halfWidthKatakana(row.kana + 1);
    key.romaji = QString::fromUtf16(row.romaji);
    key.kanaKeyVk = row.keyVk;
    key.kanaKeyShifted = row.shifted;
    return key;
}

// A key that sends a key code of its own, which may differ between romaji and kana input.
KanaKey sending(const QString& caption, KanaKeyKind kind, int romajiVk, int kanaVk,
                const QString& halfWidth = {}) {
    KanaKey key = keyOf(caption, kind, halfWidth);
    key.romajiVk = romajiVk;
    key.kanaVk = kanaVk;
    return key;
}

std::array<KanaKey, KanaKeyCount> makeKeys() {
    std::array<KanaKey, KanaKeyCount> keys;
    // The kana fill indexes 0 to 54. The kanakey entries are written afterwards, so one of them
    // with an index in that range would overwrite a kana.
    for (std::size_t i = 0; i < KanaRows.size(); ++i)
        keys[i] = kanaOf(KanaRows[i]);
    keys[kanakey::VoicedMark] = keyOf(u"゛"_s, KanaKeyKind::Voicing, u"ﾞ"_s);
    keys[kanakey::SemiVoicedMark] = keyOf(u"゜"_s, KanaKeyKind::Voicing, u"ﾟ"_s);
    keys[kanakey::Enter] = sending(u"Enter"_s, KanaKeyKind::Editing, vk::Return, vk::Return);
    keys[kanakey::Convert] = sending(u"変換"_s, KanaKeyKind::Convert, vk::Convert, vk::Convert);
    keys[kanakey::Space] = sending(u"ｽﾍﾟｰｽ"_s, KanaKeyKind::Space, vk::Space, vk::Space, u" "_s);
    for (int digit = 0; digit <= 9; ++digit) {
        // 0 has an index of its own, while 1 to 9 run on from Digit1: digit 3 lands on Digit1 + 2.
        const int index = digit == 0 ? kanakey::Digit0 : kanakey::Digit1 + digit - 1;
        const QString text = QString::number(digit);
        // Kana input sends the number pad's code, because there the main row's digit keys type
        // kana: '3' would give あ.
        keys[index] = sending(text, KanaKeyKind::Digit, '0' + digit, vk::Numpad0 + digit, text);
    }
    keys[kanakey::BackSpace] = sending(u"BS"_s, KanaKeyKind::Editing, vk::Back, vk::Back);
    keys[kanakey::Delete] = sending(u"Del"_s, KanaKeyKind::Editing, vk::Delete, vk::Delete);
    keys[kanakey::Left] = sending(u"←"_s, KanaKeyKind::Editing, vk::Left, vk::Left);
    keys[kanakey::Right] = sending(u"→"_s, KanaKeyKind::Editing, vk::Right, vk::Right);
    // The minus key types ほ on the kana keyboard, so kana input sends Oem5 for ー instead.
    keys[kanakey::LongVowel] = sending(u"ー"_s, KanaKeyKind::LongVowel, vk::OemMinus, vk::Oem5);
    return keys;
}

} // namespace

const KanaKey& kanaKey(int index) {
    static const std::array<KanaKey, KanaKeyCount> keys = makeKeys();
    // An index out of range throws std::out_of_range; a negative one turns into a huge unsigned
    // number and throws too. The array is static, so the returned reference stays valid.
    return keys.at(static_cast<std::size_t>(index));
}

bool takesVoicedMark(int index) {
    // 5 to 19 are the rows か, さ and た; the は row, 25 to 29, takes both marks and comes in through
    // the second test.
    return (index >= 5 && index <= 19) || takesSemiVoicedMark(index);
}

bool takesSemiVoicedMark(int index) {
    return index >= 25 && index <= 29;
}

// Expects an index that takesVoicedMark accepts and does not check it: あ at 0 would also get G. く
// at 7 gives G, す at 12 Z, つ at 17 D and ふ at 27 B.
QChar voicedConsonant(int index) {
    if (index < 10)
        return u'G';
    if (index < 15)
        return u'Z';
    if (index < 20)
        return u'D';
    return u'B';
}

} // namespace kadrelo::pickers
