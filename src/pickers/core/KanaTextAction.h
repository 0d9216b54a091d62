// What a click on a key of the kana pad or keyboard does to a box that
// takes no Japanese input: a text appended at the end of the box (the caret
// then put at the end), a key sent to it (the editing keys), or only the
// caret put at the end (a key that means nothing for the box).
#pragma once

#include <QString>

namespace kadrelo::pickers {

enum class TextTarget {
    // The client picker's reading box: the half-width kana (small kana in
    // their small forms), marks, digits and the space.
    Reading,
    // A half-width box (input-method mode half-width katakana) of the kana
    // keyboard's target window: as Reading, but in the keyboard's own
    // forms (KanaKey::keyboardHalfWidth).
    KeyboardHalfWidth,
    // The phone-number boxes of the client picker: digits only.
    PhoneDigits,
    // Any other box of the kana keyboard's target window: digits and the
    // space.
    Plain,
};

struct TextAction {
    enum class Kind { Append, SendKey, CaretToEnd };

    Kind kind;
    QString text; // Append
    int vk = 0;   // SendKey: pressed and released

    friend bool operator==(const TextAction&, const TextAction&) = default;
};

// `keyIndex` is 0 to 74.
TextAction textActionOf(int keyIndex, TextTarget target);

} // namespace kadrelo::pickers
