// The controls of the case payment window, made and laid out once in the
// window's twips design: the frame with the payment date and the client,
// the display button and the unpaid-only choice, the grid of billed lines,
// the header hint box and the buttons, numbered in the window's tab order.
#pragma once

#include "payments/ui/DateClientRows.h"

#include <array>

class QCheckBox;
class QColor;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::payments {

// The boxes of the eBox array.
enum CaseBox { PaymentYearBox, PaymentMonthBox, PaymentDayBox, PaymentClientBox, CaseBoxCount };

struct JikenDnyScreen : DateClientLabels {
    std::array<ui::ShiftJisLineEdit*, CaseBoxCount> eBox{};
    ui::ClickableImage* helpImage = nullptr;
    QCheckBox* Check1 = nullptr;
    ui::Grid* List = nullptr;
    QLineEdit* lHelp = nullptr;           // the header hint
    QPushButton* showButton = nullptr;    // Command(0) "表示"
    QPushButton* saveButton = nullptr;    // Btn(10)
    QPushButton* receiptButton = nullptr; // Btn(9)
    QPushButton* clearButton = nullptr;   // Btn(1)
    QPushButton* closeButton = nullptr;   // Btn(0)
};

// Makes the controls on the window, lays them out and numbers them in the
// tab order; the frame takes the client-chart colour given.
JikenDnyScreen buildJikenDnyScreen(QWidget& window, const QColor& frameColour);

} // namespace kadrelo::payments
