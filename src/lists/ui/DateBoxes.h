// The number boxes of the list screens' conditions, and their dates typed
// as year, month and day boxes with "年", "月", "日" after them.
#pragma once

#include <QDate>

#include <array>

namespace kadrelo::ui {
class FormBuilder;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::lists {

// One row high, IME off, holding at most `length` characters.
ui::ShiftJisLineEdit* numberBox(ui::FormBuilder& b, double left, double top, double width,
                                int length);

// The year, month and day boxes from `left`; the day box holds at most
// `dayLength` characters.
std::array<ui::ShiftJisLineEdit*, 3> dateBoxes(ui::FormBuilder& b, double left, double top,
                                               int dayLength = 2);

// The date's year, month and day as numbers in the boxes; a box the
// screen lacks (null) is passed over.
void showDate(const std::array<ui::ShiftJisLineEdit*, 3>& boxes, QDate date);

} // namespace kadrelo::lists
