// The input-method mode of a box. On Linux no program can switch the input
// method (ibus, fcitx) of a box into a mode, so the mode is a mark the box
// carries: the on-screen kana keyboard reads it to choose how it types into
// the box, and a box marked off has its input method disabled.
#pragma once

#include "platform/grid/ImeMode.h"

class QWidget;

namespace kadrelo::ui {

void setImeMode(QWidget& box, ImeMode mode);
// The box's mark; a box without one is off when its input method is
// disabled, and without control otherwise.
ImeMode imeModeOf(const QWidget& box);

} // namespace kadrelo::ui
