// The rows the payment windows lay out alike: the payment date as year,
// month and day boxes with its weekday, and the client as a code box with
// its picker, name and closing day; also the number box both rows use and
// the frame behind them in the client-chart colour.
#pragma once

#include "platform/ui/TwipsGeometry.h"

class QColor;
class QFrame;
class QLabel;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class FormBuilder;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::payments {

// The client code boxes take five digits, as the client register numbers
// clients: a narrower box would cut a code such as 12858 into another
// client's 1285.
inline constexpr int ClientCodeBytes = 5;

// A box for digits only, centred unless right-aligned, that takes no more
// than its bytes while typing.
ui::ShiftJisLineEdit* numberBox(ui::FormBuilder& b, const ui::TwipsRect& place, int maxBytes,
                                bool rightAligned);

QFrame* colouredFrame(ui::FormBuilder& b, QWidget& window, const ui::TwipsRect& place,
                      const QColor& colour);

// What a screen keeps of the two rows besides their boxes.
struct DateClientLabels {
    QLabel* sWeekDay = nullptr;
    ui::ClickableImage* clientPicker = nullptr;
    QLabel* sTorNamae = nullptr;
    QLabel* sSime = nullptr;
};

struct DateClientBoxes {
    ui::ShiftJisLineEdit* year = nullptr;
    ui::ShiftJisLineEdit* month = nullptr;
    ui::ShiftJisLineEdit* day = nullptr;
    ui::ShiftJisLineEdit* client = nullptr;
};

// Makes the two rows with their captions; the labels and the picker go to
// `labels`.
DateClientBoxes addDateClientRows(ui::FormBuilder& b, double dateTop, double clientTop,
                                  DateClientLabels& labels);

} // namespace kadrelo::payments
