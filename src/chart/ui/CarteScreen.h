// The controls of the client chart, made and laid out once: the work date
// and help image at the top, the client section "得意先" (code box, picker
// image, client stepping, name), the three tabs 受付, 備考 and 資料 (the
// intake fields with the intake stepping, the write button and the
// window's command buttons on the first), and the history grid "履歴".
// The intake fields are numbered in their tab order, after the code box;
// the work-date boxes, the name, the intake number and the two locked
// amounts are no tab stops.
#pragma once

#include <array>

class QComboBox;

class QLabel;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class CaptionFrame;
class ClickableImage;
class Grid;
class HeadedTabs;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::chart {

// The intake boxes by their index in the window's box array (uebox).
enum IntakeBox {
    NumberBox = 0,
    YearBox = 1,
    MonthBox = 2,
    DayBox = 3,
    YearsBox = 4,
    MonthsBox = 5,
    ValidFromBox = 6,
    ValidToBox = 7,
    FeeBox = 8,
    TaxBox = 9,
    AdvancesBox = 10,
    TotalBox = 11,
    RetainerBox = 12,
    ContractBox = 13,
    IntakeBoxCount = 14
};

// The intake combos (ucbox).
enum IntakeCombo { StaffCombo = 0, CategoryCombo = 1, ContentCombo = 2, IntakeComboCount = 3 };

enum CarteTab { IntakeTab = 0, NotesTab = 1, DocumentsTab = 2 };

struct CarteScreen {
    QLabel* title = nullptr;
    ui::ClickableImage* helpImage = nullptr; // Image1
    // The work date: year, month, day.
    ui::ShiftJisLineEdit* eNen = nullptr;
    ui::ShiftJisLineEdit* eTuki = nullptr;
    ui::ShiftJisLineEdit* eHi = nullptr;

    ui::CaptionFrame* clientFrame = nullptr;    // Frame2 "得意先"
    ui::ShiftJisLineEdit* code = nullptr;       // ebox(0)
    ui::ShiftJisLineEdit* name = nullptr;       // ebox(1), locked
    ui::ClickableImage* clientPicker = nullptr; // F6(0)
    QPushButton* torLeft = nullptr;
    QPushButton* torRight = nullptr;

    ui::HeadedTabs* tabs = nullptr; // SSTab1
    std::array<QWidget*, 3> pages{};
    std::array<ui::ShiftJisLineEdit*, IntakeBoxCount> uebox{};
    std::array<QComboBox*, IntakeComboCount> ucbox{};
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdUTuika = nullptr;        // 書込 変更
    QPushButton* closeButton = nullptr;      // Command(0)
    QPushButton* clearButton = nullptr;      // Command(1)
    QPushButton* deleteButton = nullptr;     // Command(2)
    QPushButton* estimateButton = nullptr;   // Command(8)
    QPushButton* commissionButton = nullptr; // Command(9)

    ui::CaptionFrame* historyFrame = nullptr; // Frame3 "履歴"
    ui::Grid* history = nullptr;              // RirekiList
};

// Makes the controls on the window, lays them out in its twips design and
// numbers them in the tab order.
CarteScreen buildCarteScreen(QWidget& window);

} // namespace kadrelo::chart
