// The controls every list window shows, placed from the window's design
// size: title and help, the date at the top right, the condition frame
// "検索条件" with the client code, the business combos and the date range,
// the list, the status line and the buttons that mirror the function keys.
// A window with conditions of its own builds them in place of the frame
// and of the date at the top right.
#pragma once

#include "platform/ui/TwipsGeometry.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class FormBuilder;
class Grid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::lists {

// What a window's own condition area gives the frame.
struct OwnConditions {
    // Its fields and query button in tab order; the buttons follow them.
    QList<QWidget*> tabOrder;
    QPushButton* show = nullptr;
    // The business combos, when the area has them, and the field Enter in
    // the content box moves to.
    std::array<QComboBox*, 2> cbox{};
    QWidget* afterContent = nullptr;
    // The field the clear selects; none: the focus stays.
    QWidget* focusAfterClear = nullptr;
    // The top of the list below the area, in twips.
    double gridTop = 0;
};

struct ListScreenOptions {
    QString showCaption = QStringLiteral("表示");
    bool helpImage = true;
    // cmd(7), for a window with F7.
    QString f7Caption;
    bool printButton = true;
    QString excelCaption = QStringLiteral("Excel出力(F8)");
    // Builds the window's own condition boxes in place of the frame's.
    std::function<OwnConditions(QWidget& window, ui::FormBuilder&)> ownConditions;
};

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
    QPushButton* f7 = nullptr;    // cmd(7)
    QWidget* focusAfterClear = nullptr;
    QWidget* afterContent = nullptr;
    QPushButton* excel = nullptr; // cmd(8)
    QPushButton* print = nullptr; // cmd(9)
};

ListScreen buildListScreen(QWidget& window, const QString& caption, ui::TwipsSize design,
                           const QString& rangeLabel, const ListScreenOptions& options);

} // namespace kadrelo::lists
