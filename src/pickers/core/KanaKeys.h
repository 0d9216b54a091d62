// The 75 keys of the on-screen kana pad of the client picker and of the
// stand-alone kana keyboard, by index (0 あ … 54 ょ, 55 ゛, 56 ゜, 57 Enter,
// 58 変換, 59 ｽﾍﾟｰｽ, 60 to 68 the digits 1 to 9, 69 the digit 0, 70 BS,
// 71 Del, 72 ←, 73 →, 74 ー), with what each one types: its romaji letters
// and its key on the Japanese kana keyboard (the JIS X 6002 layout of the
// 106/109-key keyboard), its half-width text, or the key it sends.
#pragma once

#include <QString>

namespace kadrelo::pickers {

inline constexpr int KanaKeyCount = 75;

namespace kanakey {
inline constexpr int VoicedMark = 55;
inline constexpr int SemiVoicedMark = 56;
inline constexpr int Enter = 57;
inline constexpr int Convert = 58;
inline constexpr int Space = 59;
inline constexpr int Digit1 = 60; // 1 to 9 at 60 to 68
inline constexpr int Digit0 = 69;
inline constexpr int BackSpace = 70;
inline constexpr int Delete = 71;
inline constexpr int Left = 72;
inline constexpr int Right = 73;
inline constexpr int LongVowel = 74;
} // namespace kanakey

enum class KanaKeyKind {
    Kana,      // あ to ん and the small kana
    Voicing,   // ゛ and ゜
    LongVowel, // ー
    Digit,
    Space,
    Convert, // 変換
    Editing, // Enter, BS, Del, ←, →
};

struct KanaKey {
    QString caption;
    KanaKeyKind kind = KanaKeyKind::Kana;
    // Kana: the letters of romaji input ("KA", "LTU"); the key that bears
    // it on the kana keyboard (a small kana: the key of its large kana,
    // typed with Shift); its half-width text ("ｶ", "ｯ").
    QString romaji;
    int kanaKeyVk = 0;
    bool kanaKeyShifted = false;
    // Kana, voicing marks, digits and the space: the text appended to a
    // box that takes half-width text.
    QString halfWidth;
    // The same text as the stand-alone kana keyboard types it: ぁ ぃ ぅ ぇ
    // and ゃ come as their full-size letters ("ｱ", "ﾔ"), the other small
    // kana in their small forms, every other key as halfWidth.
    QString keyboardHalfWidth;
    // Digits, ー and the keys without text: the key sent by romaji input
    // and by kana-keyboard input.
    int romajiVk = 0;
    int kanaVk = 0;
};

// `index` is 0 to KanaKeyCount - 1.
const KanaKey& kanaKey(int index);

// The kana of the か, さ, た and は rows (indexes 5 to 19 and 25 to 29):
// the ones the voiced mark acts on.
bool takesVoicedMark(int index);
// The kana of the は row, which also take the semi-voiced mark.
bool takesSemiVoicedMark(int index);
// The romaji consonant of the voiced forms of a kana that takes the voiced
// mark: G for the か row, Z for さ, D for た, B for は.
QChar voicedConsonant(int index);

} // namespace kadrelo::pickers
