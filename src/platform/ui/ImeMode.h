// The input-method mode of an entry box, numbered as the windows were
// designed with it: off for codes, numbers, dates and phone numbers,
// hiragana for names and free text, half-width katakana for readings.
// On Linux no program can switch the input method (ibus, fcitx) of a box
// into a mode, so the mode is a mark the box carries: the on-screen kana
// keyboard reads it to choose how it types into the box, and a box marked
// off has its input method disabled.
#pragma once

class QWidget;

namespace kadrelo::ui {

enum class ImeMode {
    NoControl = 0,
    Off = 2,
    Hiragana = 4,
    HalfKatakana = 6,
};

void setImeMode(QWidget& box, ImeMode mode);
// The box's mark; a box without one is off when its input method is
// disabled, and without control otherwise.
ImeMode imeModeOf(const QWidget& box);

} // namespace kadrelo::ui
