/*
 * Builds the controls of the office window in one pass and hands them back as a struct of
 * pointers. Small tables give each box its row, place and limit, and loops turn them into widgets
 * stored under their OfficeBox number. The three accounts take their limits from the database
 * schema instead of a table. Control arrays and tab order are set last, because both need finished
 * widgets. Nothing here reads or stores data: the window fills the type lists and boxes afterwards
 * and finds a box again by the number given here.
 */
#include "setup/ui/KaisyaScreen.h"

#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/Catalog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::setup {

namespace {

constexpr ui::TwipsSize DesignSize{8055, 9300};
constexpr ui::FormRows Rows{780, 450, 330};
constexpr double LabelLeft = 240;
constexpr double LabelWidth = 1200;
constexpr double FieldLeft = 1560;
constexpr double NumberWidth = 400;

// One entry box of the array: its row and place, and its limit in typed
// characters and in Shift-JIS bytes (0: none).
struct BoxRow {
    // The value doubles as the index into KaisyaScreen::ebox, so the order of entries in a table
    // of these does not matter.
    OfficeBox box;
    // A row number counted from 0, which FormBuilder::at turns into a height; left and width are
    // in twips.
    int row;
    double left;
    double width;
    int limit;
    bool rightAligned;
};

// The three account rows: bank, branch, type list and account number.
struct AccountDesign {
    OfficeBox bank;
    OfficeBox branch;
    OfficeBox number;
};

constexpr double BankLeft = LabelLeft;
constexpr double BranchLeft = 2520;
constexpr double TypeLeft = 4800;
constexpr double NumberLeft = 6080;
// The headings take row 11 and the accounts rows 12 to 14, which leaves row 15 for the footer and
// row 16 for the buttons. Another account would need those two moved down.
constexpr int AccountHeadRow = 11;

// The bank, branch and account-number boxes hold what their fields hold.
int comFieldSize(const QString& field) {
    return schema::findField(u"Com", field)->size;
}

// The same limit goes in twice, first as Shift-JIS bytes and last as typed characters, and the
// stricter one decides. With 50, fifty half-width characters fit, but only 25 full-width ones, as
// each of those takes two bytes.
ui::ShiftJisLineEdit* box(ui::FormBuilder& b, const BoxRow& d) {
    return b.box({b.at(d.row, d.left, d.width),
                  d.limit,
                  ui::ImeMode::NoControl,
                  {},
                  d.rightAligned,
                  d.limit});
}

// The change date and the previous rate limit typed characters only.
ui::ShiftJisLineEdit* sideBox(ui::FormBuilder& b, const QString& name, double left, double width,
                              int limit, const QString& toolTip) {
    // Row 8 is the row of the current tax rate, so both side boxes stand to its right. The 0
    // switches the byte limit off, and true aligns the text right.
    ui::ShiftJisLineEdit* box =
        b.box({b.at(8, left, width), 0, ui::ImeMode::NoControl, toolTip, true, limit});
    box->setObjectName(name);
    return box;
}

} // namespace

KaisyaScreen buildKaisyaScreen(QWidget& window) {
    ui::FormBuilder b(window, DesignSize, Rows);
    KaisyaScreen s;

    s.title = b.label(u"事務所情報"_s, {LabelLeft, 120, 3000, 420}, 14.25);
    s.title->setObjectName(u"Title"_s);
    s.helpImage = b.image(ui::ClickableImage::Picture::Help,
                          u"事務所情報のヘルプを表示します　(F12)"_s, {7320, 120, 480, 480});
    s.helpImage->setObjectName(u"Image1"_s);

    // Labels and boxes of one row are fitted to each other by hand. In row 7 the first month box
    // runs from 1560 to 1960 and its label starts at 2000, so widening a box means shifting what
    // follows it.
    b.labels({
        {u"事務所名"_s, b.at(0, LabelLeft, LabelWidth)},
        {u"代表者名"_s, b.at(1, LabelLeft, LabelWidth)},
        {u"郵便番号"_s, b.at(2, LabelLeft, LabelWidth)},
        {u"住所1"_s, b.at(3, LabelLeft, LabelWidth)},
        {u"住所2"_s, b.at(4, LabelLeft, LabelWidth)},
        {u"所属会"_s, b.at(5, LabelLeft, LabelWidth)},
        {u"電話番号"_s, b.at(6, LabelLeft, LabelWidth)},
        {u"FAX番号"_s, b.at(6, 3720, 1000)},
        {u"会計期間"_s, b.at(7, LabelLeft, LabelWidth)},
        {u"月"_s, b.at(7, 2000, 300)},
        {u"日～"_s, b.at(7, 2780, 500)},
        {u"月"_s, b.at(7, 3760, 300)},
        {u"日"_s, b.at(7, 4540, 300)},
        {u"消費税率"_s, b.at(8, LabelLeft, LabelWidth)},
        {u"％"_s, b.at(8, 2000, 300)},
        {u"旧消費税日付"_s, b.at(8, 2640, 1300)},
        {u"旧税率"_s, b.at(8, 5520, 800)},
        {u"％"_s, b.at(8, 6800, 300)},
        {u"税区分"_s, b.at(9, LabelLeft, LabelWidth)},
        {u"0 : 印刷時の消費税を印刷する  1 : 印刷時内税とする"_s, b.at(9, 2100, 5700)},
        {u"名義人"_s, b.at(10, LabelLeft, LabelWidth)},
        {u"振込先銀行"_s, b.at(AccountHeadRow, BankLeft, 2200)},
        {u"振込先銀行支店"_s, b.at(AccountHeadRow, BranchLeft, 2200)},
        {u"預金種類"_s, b.at(AccountHeadRow, TypeLeft, 1200)},
        {u"口座番号"_s, b.at(AccountHeadRow, NumberLeft, 1700)},
    });

    // Together with the nine account boxes below, this table has to cover every element of ebox. A
    // box left out would stay null, and the window reads and writes the whole array.
    const BoxRow boxes[] = {
        {KaisyaBox, 0, FieldLeft, 5400, 50, false},
        {DaihyoBox, 1, FieldLeft, 3300, 30, false},
        {YubinBox, 2, FieldLeft, 1200, 8, false},
        {Addr1Box, 3, FieldLeft, 6000, 50, false},
        {Addr2Box, 4, FieldLeft, 6000, 50, false},
        {SyozokuBox, 5, FieldLeft, 5400, 50, false},
        {TelBox, 6, FieldLeft, 1800, 12, false},
        {FaxBox, 6, 4800, 1800, 12, false},
        {StTukiBox, 7, FieldLeft, NumberWidth, 2, true},
        {StHiBox, 7, 2340, NumberWidth, 2, true},
        {EdTukiBox, 7, 3320, NumberWidth, 2, true},
        {EdHiBox, 7, 4100, NumberWidth, 2, true},
        {ZeirituBox, 8, FieldLeft, NumberWidth, 2, true},
        {ZeiKubunBox, 9, FieldLeft, NumberWidth, 1, true},
        {MeigiBox, 10, FieldLeft, 5400, 50, false},
    };
    for (const BoxRow& design : boxes)
        s.ebox[design.box] = box(b, design);
    s.ebox[ZeirituBox]->setToolTip(u"現在の消費税率"_s);

    const AccountDesign accounts[AccountCount] = {
        {Bk1Box, Stn1Box, Koza1Box}, {Bk2Box, Stn2Box, Koza2Box}, {Bk3Box, Stn3Box, Koza3Box}};
    for (int i = 0; i < AccountCount; ++i) {
        // For i = 0 the row is 12 and n is "1", so the limits come from Bk1, Stn1 and Koza1. The
        // index counts from 0 and the field names from 1.
        const int row = AccountHeadRow + 1 + i;
        const AccountDesign& a = accounts[i];
        const QString n = QString::number(i + 1);
        s.ebox[a.bank] = box(b, {a.bank, row, BankLeft, 2200, comFieldSize(u"Bk"_s + n), false});
        s.ebox[a.branch] =
            box(b, {a.branch, row, BranchLeft, 2200, comFieldSize(u"Stn"_s + n), false});
        // The list is still empty here; Kaisya_frm::init fills it with the account types before a
        // record is shown.
        s.cbox[i] = b.list(b.at(row, TypeLeft, 1200), ui::ListEntry::ListOnly);
        s.ebox[a.number] =
            box(b, {a.number, row, NumberLeft, 1700, comFieldSize(u"Koza"_s + n), false});
    }
    // The position in the array becomes the number of the control. Kaisya_frm::onEnter reads it
    // back to learn which box was left, so the array has to be complete at this point.
    ui::setControlArray(u"ebox"_s, {s.ebox.begin(), s.ebox.end()});
    ui::setControlArray(u"cbox"_s, {s.cbox.begin(), s.cbox.end()});

    // These two are made outside the numbered array and are known by object name, so code that
    // walks ebox has to handle them separately.
    s.zeiHizuke = sideBox(b, u"ZeiHizuke"_s, 3960, 1300, 10, u"消費税率が変更になった日付"_s);
    s.zenZei = sideBox(b, u"ZenZei"_s, 6360, NumberWidth, 2, u"変更前の消費税率"_s);

    s.message = b.label(u"Enterキーで次の項目に進む"_s, b.at(15, LabelLeft, 5000));
    s.message->setObjectName(u"message"_s);

    // Sixteen steps below the first row: 780 + 16 * 450 = 7980, which with the button height of
    // 450 ends at 8430, inside the design height of 9300.
    const double buttonTop = Rows.top + Rows.step * 16;
    s.closeButton = b.button(u"閉じる"_s, {LabelLeft, buttonTop, 1500, 450}, ui::TabStop::Yes);
    s.saveButton = b.button(u"保存(F10)"_s, {6300, buttonTop, 1500, 450}, ui::TabStop::Yes);
    ui::setControlArray(u"Command"_s, {s.closeButton, s.saveButton});

    const auto& e = s.ebox;
    const auto& c = s.cbox;
    // Enter follows this list, not the order of creation: the save button comes before the close
    // button although it was made after it. A new box has to be entered here as well as in the
    // table above.
    ui::setTabIndexes({e[KaisyaBox],  e[DaihyoBox], e[YubinBox],   e[Addr1Box],    e[Addr2Box],
                       e[SyozokuBox], e[TelBox],    e[FaxBox],     e[StTukiBox],   e[StHiBox],
                       e[EdTukiBox],  e[EdHiBox],   e[ZeirituBox], e[ZeiKubunBox], e[MeigiBox],
                       e[Bk1Box],     e[Stn1Box],   c[0],          e[Koza1Box],    e[Bk2Box],
                       e[Stn2Box],    c[1],         e[Koza2Box],   e[Bk3Box],      e[Stn3Box],
                       c[2],          e[Koza3Box],  s.saveButton,  s.closeButton,  s.zeiHizuke,
                       s.zenZei});
    return s;
}

} // namespace kadrelo::setup
