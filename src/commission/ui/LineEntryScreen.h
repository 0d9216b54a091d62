// The controls of the line-entry windows (commission and estimate), made
// and laid out once in the twips design: the header with the intake and
// twin numbers and the work date, the client frame, the line fields of the
// shown line (the number box array `uebox`, the display combos `ucbox`),
// the advance and expense grids, the totals frame and the buttons. What
// differs between the two windows comes in with the design.
#pragma once

#include "commission/ui/LineRowGrids.h"
#include "platform/ui/FormBuilder.h"
#include "startup/core/Session.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class EntryGrid;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::commission {

// Indexes of the line-field box array.
enum LineBox {
    NumberBox = 0,
    YearBox = 1,
    MonthBox = 2,
    DayBox = 3,
    FeeBox = 4,
    FeeTaxBox = 5,
    AdvancesBox = 6,
    ExpensesBox = 7,
    ExpenseTaxBox = 8,
    NonTaxableBox = 9,
    LineTotalBox = 10,
    ContractBox = 11,
    TotalFeeBox = 12, // the totals frame runs from here to GrandTotalBox
    TotalFeeTaxBox = 13,
    WithholdingBox = 14,
    TotalAdvancesBox = 15,
    TotalExpensesBox = 16,
    TotalExpenseTaxBox = 17,
    TotalNonTaxableBox = 18,
    DiscountBox = 19,
    DiscountTaxBox = 20,
    GrandTotalBox = 21,
    RenewalYearsBox = 22,
    RenewalMonthsBox = 23,
    ValidFromBox = 24,
    ValidToBox = 25,
    LineBoxCount = 26,
};

// The display combos.
enum LineCombo { StaffCombo = 0, CategoryCombo = 1, ContentCombo = 2, LineComboCount = 3 };

// Where a window of one kind places its controls, in twips on the window;
// the line fields are placed on the first page of the tabs, and the grids in
// their frames.
struct LineEntryPlaces {
    ui::TwipsSize window;
    ui::TwipsRect intakeCaption; // "受付No"
    ui::TwipsRect intakeBox;     // UketukeDno
    ui::TwipsRect title;
    std::array<ui::TwipsRect, 3> workDate; // eNen, eTuki, eHi
    ui::TwipsRect helpImage;

    ui::TwipsRect clientFrame; // Frame2; the client's controls inside it
    ui::TwipsRect codeCaption;
    ui::TwipsRect code;
    ui::TwipsRect clientPicker;
    ui::TwipsRect torLeft;
    ui::TwipsRect torRight;
    ui::TwipsRect nameCaption;
    ui::TwipsRect name;

    ui::TwipsRect tabs; // SSTab1
    std::vector<ui::LabelDesign> lineCaptions;
    std::vector<std::pair<LineBox, ui::TwipsRect>> lineBoxes;
    std::array<ui::TwipsRect, LineComboCount> combos;
    ui::TwipsRect cmdLeft;
    ui::TwipsRect cmdRight;
    ui::TwipsRect status;
    ui::TwipsRect cmdUTuika;
    ui::TwipsRect lineList;

    ui::TwipsRect advancesFrame; // Frame1
    ui::TwipsRect expensesFrame; // Frame4
    ui::TwipsRect taxClassLegend;
    ui::TwipsRect totalsFrame; // Frame3
    // Command(0), Command(1), Command(2), Command(9).
    std::array<ui::TwipsRect, 4> buttons;
};

extern const LineEntryPlaces CommissionPlaces;

struct LineEntryDesign {
    QString title;         // "受託入力"
    QString lineCaption;   // "受託": page 0's tab and heading
    QString numberCaption; // "受託No"
    QString twinCaption;   // "見積No"; empty: no twin number box
    QString dateCaption;   // "受託日"
    QString closeCaption;  // "受託を閉じる"
    QString printCaption;  // "個別請求書印刷(F9)"
    QString helpToolTip;
    OleColor Session::*backColour; // gColorJutaku / gColorMitumori
    // The client, advances and expenses frames.
    std::array<OleColor Session::*, 3> frameColours = {
        &Session::gColorJutakuTor, &Session::gColorJutakuTatekae, &Session::gColorJutakuKeihi};
    // The tab pages and the chosen tab's heading (ul1..3, uh1..3).
    OleColor Session::*pageColour = &Session::gColorJutakuUketuke;
    // The in-cell editors and the page headings' boxes.
    OleColor headingColour = 0x00C0FFFF;
    // The expenses grid takes the focus with Tab after the advances grid
    // (the estimate's); otherwise only a click reaches it.
    bool expensesTabStop = false;
    // Likewise the notes grid on its page (the estimate's).
    bool notesTabStop = false;
    // The renewal interval and validity boxes (a commission's only).
    bool renewalFields = true;
    // The legend over the expenses' tax-class column.
    QString taxClassLegend = QStringLiteral("税区分　( 1=消費税　　2=非課税)");
    // The qualification a cleared number selects; -1: none.
    std::int32_t clearedStaff = -1;
    RowGridPolicy rowGrids = {};
    const LineEntryPlaces* places = &CommissionPlaces;
};

struct LineEntryScreen {
    QLabel* title = nullptr;
    ui::ClickableImage* helpImage = nullptr; // Image1
    QLineEdit* uketukeDno = nullptr;         // UketukeDno
    QLineEdit* twinDno = nullptr;            // MitumoriDno / JutakuDno
    std::array<QLineEdit*, 3> workDate{};    // eNen, eTuki, eHi

    std::array<ui::ShiftJisLineEdit*, 2> ebox{}; // client code, client name
    ui::ClickableImage* clientPicker = nullptr;  // F6(0)
    // Frame2, Frame1 and Frame4: the coloured grounds of the client and the
    // grids.
    std::array<QWidget*, 3> frames{};
    QPushButton* torLeft = nullptr;
    QPushButton* torRight = nullptr;

    std::array<ui::ShiftJisLineEdit*, LineBoxCount> uebox{};
    std::array<QComboBox*, LineComboCount> ucbox{};
    QLabel* status = nullptr; // sSeikyu / sMitumori
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdUTuika = nullptr; // "変更"

    ui::Grid* lineList = nullptr;      // MList, not shown
    ui::EntryGrid* advances = nullptr; // TList
    ui::EntryGrid* expenses = nullptr; // EList

    QPushButton* closeButton = nullptr;  // Command(0)
    QPushButton* clearButton = nullptr;  // Command(1)
    QPushButton* deleteButton = nullptr; // Command(2)
    QPushButton* printButton = nullptr;  // Command(9)
};

// Makes the controls on the window, lays them out and numbers them in the
// tab order.
LineEntryScreen buildLineEntryScreen(QWidget& window, const LineEntryDesign& design);

} // namespace kadrelo::commission
