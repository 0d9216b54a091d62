// Delivers the pad's and keyboard's keystrokes to a box of this program as
// the input method would have turned them into input: the kana they spell
// reach the box as text committed by an input method, the keys without
// text (BS, Del, ←, →, Enter, the space, 変換) as presses and releases of
// those keys, in their order, straight to the box, so its own key handling
// sees them as typed keys.
#pragma once

#include "pickers/ui/KeyDelivery.h"

namespace kadrelo::pickers {

class QtKeyDelivery : public KeyDelivery {
public:
    void deliver(QWidget& box, const KeyStrokes& strokes, KanaInput input) override;
};

} // namespace kadrelo::pickers
