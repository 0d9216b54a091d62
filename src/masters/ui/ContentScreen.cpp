#include "masters/ui/ContentScreen.h"

#include "masters/ui/ContentKindGrid.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

QPushButton* walkButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setFocusPolicy(Qt::ClickFocus);
    button->setFont(ui::designFont(9));
    return button;
}

constexpr int CategoryBox = ContentScreen::CategoryBox;
constexpr int ContentBox = ContentScreen::ContentBox;
constexpr int NameBox = ContentScreen::NameBox;

} // namespace

ContentScreen buildContentScreen(QWidget& window, Currency scale, AdvanceTabs::ItemName itemName) {
    ContentScreen s;
    auto* layout = new ui::FormLayout(window, {13635, 8400});
    // The layout takes a control's font as designed when it is added.
    const auto label = [&](const QString& text, const ui::TwipsRect& at, qreal points = 0) {
        auto* caption = new QLabel(text, &window);
        if (points > 0)
            caption->setFont(ui::designFont(points));
        layout->add(*caption, at);
        return caption;
    };

    QLabel* title = label(u"業務内容"_s, {5400, 120, 2640, 390}, 14.25);
    title->setObjectName(u"Title"_s);
    title->setStyleSheet(u"color: blue;"_s);
    s.help = new ui::ClickableImage(ui::ClickableImage::Picture::Help,
                                    u"業務内容のヘルプを表示します　(F12)"_s, &window);
    s.help->setObjectName(u"Image1"_s);
    layout->add(*s.help, {13020, 120, 330, 330}, ui::ScaleRule::PositionOnly);

    for (std::size_t i = 0; i < s.ebox.size(); ++i)
        s.ebox[i] = new ui::ShiftJisLineEdit(&window);
    ui::setControlArray(u"ebox"_s, {s.ebox[0], s.ebox[1], s.ebox[2]});
    for (ui::ShiftJisLineEdit* code : {s.ebox[CategoryBox], s.ebox[ContentBox]}) {
        code->setAlignment(Qt::AlignRight);
        code->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    s.ebox[NameBox]->setMaxBytes(50);
    s.ebox[NameBox]->setToolTip(u"全角で２５文字まで"_s);

    s.pickers = {new ui::ClickableImage(ui::ClickableImage::Picture::Picker,
                                        u"登録されている分類を表示します。( F6 )"_s, &window),
                 new ui::ClickableImage(ui::ClickableImage::Picture::Picker,
                                        u"登録されている業務内容を表示します。( F6 )"_s, &window)};
    s.previous = {walkButton(u"←　前へ"_s, &window), walkButton(u"←　前へ"_s, &window)};
    s.next = {walkButton(u"次へ →"_s, &window), walkButton(u"次へ →"_s, &window)};
    ui::setControlArray(u"F6"_s, {s.pickers[0], s.pickers[1]});
    ui::setControlArray(u"cmdLeft"_s, {s.previous[0], s.previous[1]});
    ui::setControlArray(u"cmdRight"_s, {s.next[0], s.next[1]});
    QList<QWidget*> captions;
    captions << label(u"コード"_s, {360, 735, 900, 285});
    layout->add(*s.ebox[CategoryBox], {1300, 720, 1000, 330});
    layout->add(*s.pickers[0], {2360, 780, 210, 210}, ui::ScaleRule::PositionOnly);
    layout->add(*s.previous[0], {2700, 735, 1000, 300});
    layout->add(*s.next[0], {3760, 735, 1000, 300});
    captions << label(u"業務分類"_s, {4900, 735, 900, 285});
    s.categoryName = label({}, {5850, 720, 2700, 330});
    s.categoryName->setObjectName(u"sBNamae"_s);
    s.categoryName->setFrameShape(QFrame::Box);
    s.categoryName->setAutoFillBackground(true);
    QPalette grey = s.categoryName->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    s.categoryName->setPalette(grey);

    QList<QWidget*> checks;
    for (int k = 1; k < masters::KindCount; ++k) {
        auto* check = new QCheckBox(masters::kindName(k), &window);
        check->setFont(ui::designFont(9));
        layout->add(*check, {1300.0 + 1000 * (k - 1), 1215, 900, 300}, ui::ScaleRule::PositionOnly);
        s.kindChecks[static_cast<std::size_t>(k)] = check;
        checks << check;
    }
    ui::setControlArray(u"Chk"_s, checks);
    s.kindChecks[1]->setChecked(true);
    label(u"個別に指定する場合はチェックを変更して下さい"_s, {5300, 1215, 3400, 300})
        ->setObjectName(u"Label3"_s);

    captions << label(u"コード"_s, {360, 1815, 900, 285});
    layout->add(*s.ebox[ContentBox], {1300, 1800, 1000, 330});
    layout->add(*s.pickers[1], {2360, 1860, 210, 210}, ui::ScaleRule::PositionOnly);
    layout->add(*s.previous[1], {2700, 1815, 1000, 300});
    layout->add(*s.next[1], {3760, 1815, 1000, 300});
    captions << label(u"業務内容"_s, {360, 2415, 900, 285});
    layout->add(*s.ebox[NameBox], {1300, 2400, 5500, 330});

    s.kindGrid = new masters::ContentKindGrid(scale, &window);
    layout->add(*s.kindGrid, {8865, 1785, 3735, 2010});
    new ui::FormLayout(*s.kindGrid, {3735, 2010});
    ui::FormLayout::of(*s.kindGrid)->add(s.kindGrid->grid(), {165, 270, 3435, 1605});

    label(u"立替金　(入力時変更、追加、削除は可能です)"_s, {345, 4005, 5000, 285})
        ->setObjectName(u"Label1"_s);
    s.tabs = new masters::AdvanceTabs(scale, std::move(itemName), &window);
    layout->add(*s.tabs, {45, 4260, 7635, 3030});

    label(u"立替金内容"_s, {7980, 4005, 1500, 285})->setObjectName(u"Label4"_s);
    captions << label(u"立替内容"_s, {7980, 4395, 900, 285});
    ui::setControlArray(u"iCaption"_s, captions);
    s.itemSearch = new ui::ShiftJisLineEdit(&window);
    s.itemSearch->setObjectName(u"eTatekae"_s);
    layout->add(*s.itemSearch, {8940, 4380, 2600, 330});
    s.itemSearchButton = new QPushButton(u"検索"_s, &window);
    s.itemSearchButton->setObjectName(u"cmdTSearch"_s);
    layout->add(*s.itemSearchButton, {11640, 4365, 1000, 360});
    s.itemList = new ui::Grid(&window);
    s.itemList->setObjectName(u"TList"_s);
    s.itemList->setFocusPolicy(Qt::NoFocus);
    layout->add(*s.itemList, {7980, 4830, 5400, 2460});

    QLabel* hint = label(u"Ｅｎｔｅｒキーで次の項目に進む"_s, {360, 7440, 6000, 330}, 11.25);
    hint->setObjectName(u"message"_s);

    s.commands = {
        new QPushButton(u"業務内容を閉じる"_s, &window), new QPushButton(u"画面ｸﾘｱ(F1)"_s, &window),
        new QPushButton(u"削除(F2)"_s, &window), new QPushButton(u"保存(F10)"_s, &window)};
    ui::setControlArray(u"Command"_s, {s.commands[0], s.commands[1], s.commands[2]});
    s.commands[3]->setObjectName(u"Command"_s);
    s.commands[3]->setProperty("kadreloArrayIndex", 10);
    s.commands[2]->setFocusPolicy(Qt::ClickFocus);
    layout->add(*s.commands[0], {360, 7890, 2200, 360});
    layout->add(*s.commands[1], {2760, 7890, 1500, 360});
    layout->add(*s.commands[2], {4460, 7890, 1300, 360});
    layout->add(*s.commands[3], {5960, 7890, 1400, 360});

    ui::setTabIndexes({s.ebox[CategoryBox], s.ebox[ContentBox], s.ebox[NameBox], s.itemSearch,
                       s.itemSearchButton, s.commands[3], s.commands[1], s.commands[0],
                       &s.kindGrid->grid()});
    return s;
}

} // namespace kadrelo::masters
