// The controls of the payment slip window, made and laid out once in the
// window's twips design: the frame with the slip number, the date and the
// client, line 1 of the slip (lines 2 to 5 are hidden boxes that carry a
// loaded slip's further lines back into the save), the totals, the billing
// and payment lists and the buttons, numbered in the window's tab order.
#pragma once

#include "payments/ui/DateClientRows.h"

#include <array>

class QColor;
class QLabel;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::payments {

// The boxes of the eBox array.
enum SlipBox { SlipNoBox, YearBox, MonthBox, DayBox, ClientBox, SlipBoxCount };

inline constexpr int SlipLineCount = 5;

// The labels of the sTotal array.
enum SlipTotal { SlipTotalLabel, SalesTotalLabel, PaidTotalLabel, BalanceLabel, SlipTotalCount };

struct DnyScreen : DateClientLabels {
    std::array<ui::ShiftJisLineEdit*, SlipBoxCount> eBox{};
    std::array<ui::ShiftJisLineEdit*, SlipLineCount> eGaku{};
    std::array<ui::ShiftJisLineEdit*, SlipLineCount> eNaiyo{};
    std::array<QLabel*, SlipTotalCount> sTotal{};
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdRight = nullptr;
    ui::Grid* List = nullptr;             // billing list
    ui::Grid* NList = nullptr;            // payment list
    QPushButton* saveButton = nullptr;    // Btn(10)
    QPushButton* deleteButton = nullptr;  // Btn(2)
    QPushButton* closeButton = nullptr;   // Btn(0)
    QPushButton* exportButton = nullptr;  // Btn(8)
    QPushButton* receiptButton = nullptr; // Btn(9)
};

// Makes the controls on the window, lays them out and numbers them in the
// tab order; the frame takes the client-chart colour given.
DnyScreen buildDnyScreen(QWidget& window, const QColor& frameColour);

} // namespace kadrelo::payments
