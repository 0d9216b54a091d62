/*
 * Builds the whole business contents window from fixed coordinates and returns pointers to the
 * controls that are needed later. One FormBuilder places the controls in the window from top to
 * bottom, and a second one places the grid inside the kind frame. Controls of one sort are then
 * tied together under a shared name, and the tab order is set last, when all the controls in it
 * exist. The returned struct holds plain pointers and frees nothing, so it must not be used after
 * the window is gone.
 */
#include "masters/ui/ContentScreen.h"

#include "masters/ui/ContentKindGrid.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

constexpr int CategoryBox = ContentScreen::CategoryBox;
constexpr int ContentBox = ContentScreen::ContentBox;
constexpr int NameBox = ContentScreen::NameBox;

// The walk buttons are reached with the mouse only.
QPushButton* walkButton(ui::FormBuilder& b, const QString& caption, const ui::TwipsRect& place) {
    return b.button(caption, place, ui::TabStop::No, 9);
}

} // namespace

ContentScreen buildContentScreen(QWidget& window, Currency scale, AdvanceTabs::ItemName itemName) {
    using ui::ImeMode;
    ContentScreen s;
    // All rectangles below are left, top, width and height within this design size. The help
    // picture, for instance, ends at 13020 + 330 = 13350, inside the width of 13635.
    ui::FormBuilder b(window, {13635, 8400});

    b.title(u"業務内容"_s, {5400, 120, 2640, 390}, 14.25);
    s.help = b.image(ui::ClickableImage::Picture::Help, u"業務内容のヘルプを表示します　(F12)"_s,
                     {13020, 120, 330, 330}, ui::ScaleRule::PositionOnly);
    s.help->setObjectName(u"Image1"_s);

    // Collects the captions as they are made. Their control array is set only after the last one,
    // far below, and takes them in this order, so a caption added in between moves the later ones.
    QList<QWidget*> captions;
    captions << b.label(u"コード"_s, {360, 735, 900, 285});
    s.ebox[CategoryBox] = b.box({{1300, 720, 1000, 330}, 0, ImeMode::Off, {}, true});
    s.pickers[0] =
        b.image(ui::ClickableImage::Picture::Picker, u"登録されている分類を表示します。( F6 )"_s,
                {2360, 780, 210, 210}, ui::ScaleRule::PositionOnly);
    s.previous[0] = walkButton(b, u"←　前へ"_s, {2700, 735, 1000, 300});
    s.next[0] = walkButton(b, u"次へ →"_s, {3760, 735, 1000, 300});
    captions << b.label(u"業務分類"_s, {4900, 735, 900, 285});
    s.categoryName = b.valueLabel({5850, 720, 2700, 330}, Qt::AlignLeft | Qt::AlignVCenter);
    s.categoryName->setObjectName(u"sBNamae"_s);

    QList<QWidget*> checks;
    // Kind 0 gets no check box, so the loop starts at 1 and kindChecks[0] stays null; code that
    // walks the array must skip it. The boxes stand 1000 twips apart: kind 1 at 1300, kind 4 at
    // 1300 + 1000 * 3 = 4300.
    for (int k = 1; k < KindCount; ++k) {
        QCheckBox* check = b.check(kindName(k), {1300.0 + 1000 * (k - 1), 1215, 900, 300}, 9);
        s.kindChecks[static_cast<std::size_t>(k)] = check;
        checks << check;
    }
    ui::setControlArray(u"Chk"_s, checks);
    s.kindChecks[1]->setChecked(true);
    b.label(u"個別に指定する場合はチェックを変更して下さい"_s, {5300, 1215, 3400, 300})
        ->setObjectName(u"Label3"_s);

    captions << b.label(u"コード"_s, {360, 1815, 900, 285});
    s.ebox[ContentBox] = b.box({{1300, 1800, 1000, 330}, 0, ImeMode::Off, {}, true});
    s.pickers[1] = b.image(ui::ClickableImage::Picture::Picker,
                           u"登録されている業務内容を表示します。( F6 )"_s, {2360, 1860, 210, 210},
                           ui::ScaleRule::PositionOnly);
    s.previous[1] = walkButton(b, u"←　前へ"_s, {2700, 1815, 1000, 300});
    s.next[1] = walkButton(b, u"次へ →"_s, {3760, 1815, 1000, 300});
    captions << b.label(u"業務内容"_s, {360, 2415, 900, 285});
    // The tip promises 25 full-width characters, which at two Shift_JIS bytes each make the 50
    // given here. Change the two together.
    s.ebox[NameBox] =
        b.box({{1300, 2400, 5500, 330}, 50, ImeMode::Hiragana, u"全角で２５文字まで"_s});
    ui::setControlArray(u"ebox"_s, {s.ebox[0], s.ebox[1], s.ebox[2]});
    ui::setControlArray(u"F6"_s, {s.pickers[0], s.pickers[1]});
    ui::setControlArray(u"cmdLeft"_s, {s.previous[0], s.previous[1]});
    ui::setControlArray(u"cmdRight"_s, {s.next[0], s.next[1]});

    s.kindGrid = b.add(new ContentKindGrid(scale, &window), {8865, 1785, 3735, 2010});
    // The grid is a child of the frame, so its place counts from the frame's corner and not the
    // window's. Its right edge is at 165 + 3435 = 3600, within the frame's 3735.
    ui::FormBuilder frame(*s.kindGrid, {3735, 2010});
    frame.add(&s.kindGrid->grid(), {165, 270, 3435, 1605});

    b.label(u"立替金　(入力時変更、追加、削除は可能です)"_s, {345, 4005, 5000, 285})
        ->setObjectName(u"Label1"_s);
    // itemName is moved into the tabs here and must not be used further down.
    s.tabs = b.add(new AdvanceTabs(scale, std::move(itemName), &window), {45, 4260, 7635, 3030});

    b.label(u"立替金内容"_s, {7980, 4005, 1500, 285})->setObjectName(u"Label4"_s);
    captions << b.label(u"立替内容"_s, {7980, 4395, 900, 285});
    ui::setControlArray(u"iCaption"_s, captions);
    s.itemSearch = b.box({{8940, 4380, 2600, 330}, 0, ImeMode::Hiragana});
    s.itemSearch->setObjectName(u"eTatekae"_s);
    s.itemSearchButton = b.button(u"検索"_s, {11640, 4365, 1000, 360}, ui::TabStop::Yes);
    s.itemSearchButton->setObjectName(u"cmdTSearch"_s);
    s.itemList = b.add(new ui::Grid(&window), {7980, 4830, 5400, 2460});
    s.itemList->setObjectName(u"TList"_s);
    // A click in the list leaves the keyboard focus where it was.
    s.itemList->setFocusPolicy(Qt::NoFocus);

    b.label(u"Ｅｎｔｅｒキーで次の項目に進む"_s, {360, 7440, 6000, 330}, 11.25)
        ->setObjectName(u"message"_s);

    s.commands = {b.button(u"業務内容を閉じる"_s, {360, 7890, 2200, 360}, ui::TabStop::Yes),
                  b.button(u"画面ｸﾘｱ(F1)"_s, {2760, 7890, 1500, 360}, ui::TabStop::Yes),
                  b.button(u"削除(F2)"_s, {4460, 7890, 1300, 360}, ui::TabStop::No),
                  b.button(u"保存(F10)"_s, {5960, 7890, 1400, 360}, ui::TabStop::Yes)};
    ui::setControlArray(u"Command"_s, {s.commands[0], s.commands[1], s.commands[2]});
    // The save button shares the name but carries index 10 instead of its array position 3, so it
    // is left out of the call above and gets its index by hand.
    s.commands[3]->setObjectName(u"Command"_s);
    s.commands[3]->setProperty("kadreloArrayIndex", 10);

    // The order differs from the screen: save comes before clear and close, and the grid is last.
    // The delete and walk buttons, made without a tab stop, are not in the list.
    ui::setTabIndexes({s.ebox[CategoryBox], s.ebox[ContentBox], s.ebox[NameBox], s.itemSearch,
                       s.itemSearchButton, s.commands[3], s.commands[1], s.commands[0],
                       &s.kindGrid->grid()});
    return s;
}

} // namespace kadrelo::masters
