// The input-method mode of an entry box, numbered as the windows were
// designed with it: off for codes, numbers, dates and phone numbers,
// hiragana for names and free text, half-width katakana for readings.
#pragma once

namespace kadrelo::ui {

enum class ImeMode {
    NoControl = 0,
    Off = 2,
    Hiragana = 4,
    HalfKatakana = 6,
};

} // namespace kadrelo::ui
