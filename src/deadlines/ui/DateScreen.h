// The controls of a date window, placed from its design size: title and
// help, the date boxes at the top right (windows that set a date), the
// condition frame "検索条件" with the client code (where the window has
// one), the business combos and up to four date ranges two to a row, the
// row of mark commands, check boxes and 表示 under the frame, the list,
// the status line and the buttons along the bottom.
#pragma once

#include "platform/ui/TwipsGeometry.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::deadlines {

struct DateScreenDesign {
    QString caption;
    ui::TwipsSize size;
    bool clientBox = false;
    // The date boxes at the top right, the mark commands and the save.
    bool setsDates = false;
    QString xLabel;            // 認可日: the set button's and the note's date
    QStringList checkCaptions; // Check(0), Check(1)
    QStringList ranges;        // the ranges' captions in box order
    // The date boxes at the top right and their note; without them the set
    // button takes each row's own date.
    bool topDate = true;
};

// The six boxes of one range: from year, month, day, to year, month, day.
using RangeBoxes = std::array<ui::ShiftJisLineEdit*, 6>;

struct DateScreen {
    QLabel* title = nullptr;
    ui::ClickableImage* helpImage = nullptr;
    std::array<ui::ShiftJisLineEdit*, 3> today{}; // eNen, eTuki, eHi
    ui::ShiftJisLineEdit* code = nullptr;         // ebox(0), when the window has one
    ui::ClickableImage* pickClient = nullptr;
    QLabel* sNamae = nullptr;
    std::array<QComboBox*, 2> cbox{};
    std::vector<RangeBoxes> ranges;
    QPushButton* clearMarks = nullptr; // Command(1)
    QPushButton* markAll = nullptr;    // Command(2)
    std::array<QCheckBox*, 2> check{};
    QPushButton* setDate = nullptr; // Command(3)
    QPushButton* show = nullptr;    // Command(0)
    ui::Grid* list = nullptr;
    QLabel* message = nullptr;
    QPushButton* close = nullptr; // cmd(0)
    QPushButton* clear = nullptr; // cmd(1)
    QPushButton* excel = nullptr; // cmd(8)
    QPushButton* print = nullptr; // cmd(9)
    QPushButton* save = nullptr;  // cmd(10)
};

DateScreen buildDateScreen(QWidget& window, const DateScreenDesign& design);

} // namespace kadrelo::deadlines
