// What a click on a key of the kana pad or keyboard types into a box that
// takes Japanese text (input-method mode hiragana): the keystrokes an input
// method turns into kana. Romaji input spells each kana in letters (か K A,
// っ L T U); kana-keyboard input presses the key that bears the kana (か T,
// a small kana Shift with the key of its large kana). The kana lock of the
// keyboard chooses between the two.
//
// The voiced and semi-voiced marks act on the last kana typed of the か,
// さ, た and は rows (the only ones with voiced forms): BS removes the
// character before the caret, then the voiced kana is typed. That kana is
// remembered by the generator, from one click to the next, whatever was
// typed after it.
//
// Every key is pressed and released; a kana typed with Shift is sent as a
// chord, so no modifier is ever left held.
#pragma once

#include "pickers/core/KeyStrokes.h"

#include <QString>

#include <optional>

namespace kadrelo::pickers {

enum class KanaInput { Romaji, KanaKeys };

// The keyboard's kana lock on gives kana-keyboard input, off romaji.
inline KanaInput kanaInputOf(bool kanaLockOn) {
    return kanaLockOn ? KanaInput::KanaKeys : KanaInput::Romaji;
}

class KanaStrokeGenerator {
public:
    // The keystrokes of a click on the key (0 to 74); none for a voicing
    // mark without a kana it acts on. A kana of the か, さ, た or は rows
    // becomes the one the marks act on.
    KeyStrokes strokes(int keyIndex, KanaInput input);

    // The kana the voicing marks act on, "" before the first.
    QString lastKana() const;

private:
    KeyStrokes kanaStrokes(int keyIndex, KanaInput input) const;
    KeyStrokes voicingStrokes(bool semiVoiced, KanaInput input) const;

    std::optional<int> m_lastKana;
};

} // namespace kadrelo::pickers
