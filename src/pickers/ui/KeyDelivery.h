// Where the keystrokes of the on-screen kana pad and keyboard go. The
// program delivers them to the box as an input method would have read
// them (QtKeyDelivery); tests record them (RecordingKeyDelivery).
#pragma once

#include "pickers/core/KanaStrokeGenerator.h"
#include "pickers/core/KeyStrokes.h"

class QWidget;

namespace kadrelo::pickers {

class KeyDelivery {
public:
    virtual ~KeyDelivery() = default;

    // One batch of presses and releases for the box, in their order;
    // `input` says how the input method reads the letters and kana keys.
    virtual void deliver(QWidget& box, const KeyStrokes& strokes, KanaInput input) = 0;
};

} // namespace kadrelo::pickers
