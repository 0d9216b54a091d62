// The controls of the client register, made and laid out once: the entry
// boxes and lists in their tab order (the phone number first, so a known
// client is found before anything else is typed), the organisation-word
// options, the walk, household and mail buttons, the picker and help
// images, the notes grid and the command buttons. Limits are Shift-JIS
// bytes, cut when a box is left; boxes of numbers, phones and addresses
// of mail take no input method, names and addresses hiragana and the
// reading half-width katakana.
#pragma once

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kadrelo::ui {
class ClickableImage;
class EntryGrid;
class ShiftJisLineEdit;
} // namespace kadrelo::ui

namespace kadrelo::masters {

// The entry boxes by their index in the window's box array.
enum TorBox {
    Tel0Box = 0,
    Tel1Box = 1,
    Tel2Box = 2,
    CodeBox = 3,
    NameBox = 4,
    KanaBox = 5,
    YagouBox = 6,
    TantoBox = 7,
    YubinBox = 8,
    Addr1Box = 9,
    Addr2Box = 10,
    Addr3Box = 11,
    FaxBox = 12,
    KeitaiBox = 13,
    MailBox = 14,
    SimeBox = 15,
    SyokaiBox = 16,
    RankBox = 17,
    TorBoxCount = 18
};

// The lists by their index in the window's list array.
enum TorList {
    KubunList = 0,
    KeisyouList = 1,
    KaisyaList = 2,
    KatagakiList = 3,
    TKeisyouList = 4,
    TorListCount = 5
};

struct TorScreen {
    QLabel* title = nullptr;
    ui::ClickableImage* helpImage = nullptr; // Image1
    std::array<ui::ShiftJisLineEdit*, TorBoxCount> ebox{};
    std::array<QComboBox*, TorListCount> cbox{};
    // 組織名不要, 前に組織名, 後に組織名: KabuFlag 0, 1, 2.
    std::array<QRadioButton*, 3> option{};
    ui::ClickableImage* clientPickerImage = nullptr; // F6(0)
    ui::ClickableImage* zipPickerImage = nullptr;    // F6(1)
    QPushButton* cmdLeft = nullptr;
    QPushButton* cmdRight = nullptr;
    QPushButton* cmdSinki = nullptr;
    QPushButton* cmdmail = nullptr;
    ui::EntryGrid* notes = nullptr; // TorList
    QLabel* message = nullptr;
    QPushButton* closeButton = nullptr;  // Command(0)
    QPushButton* clearButton = nullptr;  // Command(1)
    QPushButton* deleteButton = nullptr; // Command(2)
    QPushButton* saveButton = nullptr;   // Command(3)
    QPushButton* listButton = nullptr;   // Command(5)
};

// Makes the controls on the window, lays them out in its twips design and
// numbers them in the tab order.
TorScreen buildTorScreen(QWidget& window);

} // namespace kadrelo::masters
