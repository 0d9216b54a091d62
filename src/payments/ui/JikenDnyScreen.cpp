/*
 * Builds the controls of the payment window at fixed twips positions and hands back pointers to
 * them in one struct. The order of creation matters: the frame comes before the boxes that lie in
 * it, and the tab order is set last, once the buttons exist. The window code relies on the names
 * given here, as it recognises its input boxes by the name eBox.
 */
#include "payments/ui/JikenDnyScreen.h"

#include "payments/ui/DateClientRows.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr ui::TwipsSize DesignSize{13935, 8490};
constexpr double RowHeight = 330;
constexpr double ButtonTop = 7560;
constexpr double ButtonHeight = 420;

} // namespace

JikenDnyScreen buildJikenDnyScreen(QWidget& window, const QColor& frameColour) {
    ui::FormBuilder b(window, DesignSize);
    JikenDnyScreen s;

    b.label(u"Kadrelo入金"_s, {240, 120, 3000, 420}, 14.25)->setObjectName(u"Title"_s);
    s.helpImage = b.image(ui::ClickableImage::Picture::Help,
                          u"Kadrelo入金のヘルプを表示します　(F12)"_s, {13320, 150, 330, 330});
    s.helpImage->setObjectName(u"HelpImage"_s);

    colouredFrame(b, window, {240, 600, 6840, 960}, frameColour)->setObjectName(u"Frame1"_s);

    const DateClientBoxes boxes = addDateClientRows(b, 720, 1140, s);
    // The positions must match the CaseBox enum, because the window indexes this array with it.
    s.eBox = {boxes.year, boxes.month, boxes.day, boxes.client};
    // The window's Enter handling gets the box's index back through controlArrayIndex and casts it
    // to CaseBox.
    ui::setControlArray(u"eBox"_s, {s.eBox.begin(), s.eBox.end()});

    s.showButton = b.button(u"表示"_s, {7320, 660, 1200, ButtonHeight}, ui::TabStop::Yes);
    s.showButton->setObjectName(u"Command"_s);
    s.Check1 = b.check(u"未入金のKadreloのみ表示"_s, {7320, 1180, 3600, RowHeight}, 0);
    s.Check1->setObjectName(u"Check1"_s);
    s.Check1->setChecked(true);

    // The right edge, 240 + 13455 = 13695, is also where the close button ends (11295 + 2400).
    s.List = b.add(new ui::Grid(&window), {240, 1740, 13455, 5640});
    s.List->setObjectName(u"List"_s);
    s.List->setFixedRows(1);
    s.List->setRows(1);

    // Placed over the grid's header when a hint is asked for.
    s.lHelp = new QLineEdit(&window);
    s.lHelp->setObjectName(u"lHelp"_s);
    s.lHelp->setReadOnly(true);
    // Without focus the hint cannot take the cursor from the box or cell being typed in.
    s.lHelp->setFocusPolicy(Qt::NoFocus);
    s.lHelp->setStyleSheet(u"background-color: #C0FFC0;"_s);
    s.lHelp->hide();

    s.saveButton = b.button(u"保存(F10)"_s, {240, ButtonTop, 1400, ButtonHeight}, ui::TabStop::Yes);
    s.receiptButton =
        b.button(u"領収書(F9)"_s, {1760, ButtonTop, 1400, ButtonHeight}, ui::TabStop::Yes);
    s.clearButton =
        b.button(u"画面ｸﾘｱ(F1)"_s, {3280, ButtonTop, 1400, ButtonHeight}, ui::TabStop::Yes);
    s.closeButton = b.button(u"Kadrelo入金を閉じる"_s, {11295, ButtonTop, 2400, ButtonHeight},
                             ui::TabStop::Yes);
    b.label(u"Enterキーで次に進む"_s, {4920, 7620, 3000, RowHeight})->setObjectName(u"message"_s);

    // The check box and the grid are not in this list, so the client box is followed by 表示 and
    // then by the buttons along the bottom.
    QList<QWidget*> order{s.eBox.begin(), s.eBox.end()};
    order << s.showButton << s.saveButton << s.receiptButton << s.clearButton << s.closeButton;
    ui::setTabIndexes(order);
    return s;
}

} // namespace kadrelo::payments
