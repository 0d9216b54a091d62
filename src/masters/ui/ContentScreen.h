// The controls of the business contents window and their design layout in
// twips: the category and content boxes with their pickers and walks, the
// kind check boxes, the kind grid, the advance tabs, the advance-item
// search and the commands. The window gives them their behaviour.
#pragma once

#include "masters/core/ContentKinds.h"
#include "masters/ui/AdvanceTabs.h"
#include "platform/db/Currency.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::masters {

class ContentKindGrid;

struct ContentScreen {
    // The entry boxes ebox(0) to ebox(2).
    enum Box { CategoryBox = 0, ContentBox = 1, NameBox = 2 };

    std::array<ui::ShiftJisLineEdit*, 3> ebox{};
    QLabel* categoryName = nullptr;                 // sBNamae
    std::array<QCheckBox*, KindCount> kindChecks{}; // Chk(1) to Chk(4); [0] is none
    ContentKindGrid* kindGrid = nullptr;
    AdvanceTabs* tabs = nullptr;
    ui::ShiftJisLineEdit* itemSearch = nullptr;   // eTatekae
    QPushButton* itemSearchButton = nullptr;      // cmdTSearch
    ui::Grid* itemList = nullptr;                 // TList
    std::array<ui::ClickableImage*, 2> pickers{}; // F6(0) category, F6(1) content
    std::array<QPushButton*, 2> previous{};       // cmdLeft(0), cmdLeft(1)
    std::array<QPushButton*, 2> next{};           // cmdRight(0), cmdRight(1)
    std::array<QPushButton*, 4> commands{};       // Command(0), (1), (2), (10)
    ui::ClickableImage* help = nullptr;           // Image1
};

// Makes the controls in the window and lays them out; the advance tabs
// look item names up through `itemName`.
ContentScreen buildContentScreen(QWidget& window, Currency scale, AdvanceTabs::ItemName itemName);

} // namespace kadrelo::masters
