// The controls every list window shows, placed from the window's design
// size: title and help, the date at the top right, the condition frame
// "検索条件" with the client code, the business combos and the date range,
// the list, the status line and the buttons that mirror the function keys.
#pragma once

#include "platform/ui/TwipsGeometry.h"

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::lists {

// The date-range boxes' positions in ebox.
enum RangeBox { CodeBox, FromYear, FromMonth, FromDay, ToYear, ToMonth, ToDay, BoxCount };

struct ListScreen {
    QLabel* title = nullptr;
    ui::ClickableImage* helpImage = nullptr;
    std::array<ui::ShiftJisLineEdit*, 3> today{}; // eNen, eTuki, eHi
    std::array<ui::ShiftJisLineEdit*, BoxCount> ebox{};
    ui::ClickableImage* pickClient = nullptr; // F6(0)
    QLabel* sNamae = nullptr;
    std::array<QComboBox*, 2> cbox{};
    QLabel* rangeLabel = nullptr;
    QPushButton* show = nullptr; // Command(0)
    ui::Grid* list = nullptr;
    QLabel* message = nullptr;
    QPushButton* close = nullptr; // cmd(0)
    QPushButton* clear = nullptr; // cmd(1)
    QPushButton* excel = nullptr; // cmd(8)
    QPushButton* print = nullptr; // cmd(9)
};

ListScreen buildListScreen(QWidget& window, const QString& caption, ui::TwipsSize design,
                           const QString& rangeLabel);

} // namespace kadrelo::lists
