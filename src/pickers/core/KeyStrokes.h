// Keystrokes as the on-screen kana pad and keyboard send them: virtual-key
// codes of the Windows keyboard interface (the codes the key tables are
// written in), each key pressed and then released. A batch never leaves a
// key or a modifier held down.
#pragma once

#include <vector>

namespace kadrelo::pickers {

// Letters and main-row digits are their own character codes ('A' is 65,
// '0' is 48); the keys of the Japanese kana layout go by their names.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Convert = 28;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Right = 39;
inline constexpr int Delete = 46;
inline constexpr int Numpad0 = 96;    // Numpad1 to Numpad9 follow it
inline constexpr int Oem1 = 186;      // け
inline constexpr int OemPlus = 187;   // れ
inline constexpr int OemComma = 188;  // ね
inline constexpr int OemMinus = 189;  // ほ, and "-" (ー) by romaji
inline constexpr int OemPeriod = 190; // る
inline constexpr int Oem2 = 191;      // め
inline constexpr int Oem3 = 192;      // ゛
inline constexpr int Oem4 = 219;      // ゜
inline constexpr int Oem5 = 220;      // ー
inline constexpr int Oem6 = 221;      // む
inline constexpr int Oem7 = 222;      // へ
inline constexpr int Oem102 = 226;    // ろ
} // namespace vk

struct KeyEvent {
    int vk;
    bool up; // false for the press, true for the release

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

using KeyStrokes = std::vector<KeyEvent>;

// One press and one release of the key.
KeyStrokes keyStroke(int vk);
// Modifier down, key down, modifier up, key up: the modifier is released
// before the key.
KeyStrokes keyChord(int modifier, int vk);

// Appends the strokes to a batch.
void append(KeyStrokes& batch, const KeyStrokes& strokes);

} // namespace kadrelo::pickers
