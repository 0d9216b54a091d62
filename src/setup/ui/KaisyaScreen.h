// The controls of the office-information window, made and laid out once in
// the window's twips design: the entry boxes of the office, its period and
// tax settings and its three bank accounts (numbered as the window's box
// array), the account-type lists, the change date and previous rate beside
// the rate, the title, the footer, the help picture and the two buttons.
// The tab order runs from the office name down to the last account number,
// then the save and close buttons, and only then the change date and the
// previous rate, so Enter never reaches those two.
#pragma once

#include "setup/core/OfficeEntry.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::setup {

struct KaisyaScreen {
    QLabel* title = nullptr;                 // Title
    ui::ClickableImage* helpImage = nullptr; // Image1
    std::array<ui::ShiftJisLineEdit*, OfficeBoxCount> ebox{};
    std::array<QComboBox*, AccountCount> cbox{};
    QLineEdit* zeiHizuke = nullptr; // ZeiHizuke
    QLineEdit* zenZei = nullptr;    // ZenZei
    QLabel* message = nullptr;
    QPushButton* closeButton = nullptr; // Command(0)
    QPushButton* saveButton = nullptr;  // Command(1)
};

// Makes the controls on the window, lays them out and numbers them in the
// tab order.
KaisyaScreen buildKaisyaScreen(QWidget& window);

} // namespace kadrelo::setup
