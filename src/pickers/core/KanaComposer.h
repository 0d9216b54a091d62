// Reads keystrokes as a Japanese input method in hiragana mode reads them,
// for the Linux build, where the on-screen pad and keyboard cannot inject
// keys into the system's input method: letters by romaji (K A → か, N N →
// ん, L T U → っ) or keys of the kana keyboard (T → か, Shift+Z → っ, the
// ゛ and ゜ keys voicing the kana before them), digits, ー, and the editing
// keys, which stay keys. What the input method would convert further (the
// space and 変換 starting a kana-to-kanji conversion) is not done: the kana
// are committed as they are, and the keys are passed on.
#pragma once

#include "pickers/core/KanaStrokeGenerator.h"
#include "pickers/core/KeyStrokes.h"

#include <QString>

#include <vector>

namespace kadrelo::pickers {

struct EditStep {
    enum class Kind {
        Commit, // text the input method hands to the box
        Key,    // a key without text of its own (BS, Enter, 変換, …) or the space
    };

    Kind kind;
    QString text; // Commit
    int vk = 0;   // Key

    friend bool operator==(const EditStep&, const EditStep&) = default;
};

// The steps the strokes come to, in their order. Letters left over that
// spell no kana are committed as they were typed, in small letters.
std::vector<EditStep> composeKeyStrokes(const KeyStrokes& strokes, KanaInput input);

} // namespace kadrelo::pickers
