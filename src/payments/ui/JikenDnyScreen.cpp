#include "payments/ui/JikenDnyScreen.h"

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
constexpr double CaptionLeft = 360;
constexpr double FieldLeft = 1400;
constexpr double DateTop = 720;
constexpr double ClientTop = 1140;
constexpr double ButtonTop = 7560;
constexpr double ButtonHeight = 420;

ui::ShiftJisLineEdit* numberBox(ui::FormBuilder& b, double left, double top, double width,
                                int maxBytes, bool rightAligned) {
    ui::ShiftJisLineEdit* box = b.box(
        {{left, top, width, RowHeight}, maxBytes, ui::ImeMode::Off, {}, rightAligned, maxBytes});
    if (!rightAligned)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

JikenDnyScreen buildJikenDnyScreen(QWidget& window, const QColor& frameColour) {
    ui::FormBuilder b(window, DesignSize);
    JikenDnyScreen s;

    b.label(u"Kadrelo入金"_s, {240, 120, 3000, 420}, 14.25)->setObjectName(u"Title"_s);
    s.helpImage = b.image(ui::ClickableImage::Picture::Help,
                          u"Kadrelo入金のヘルプを表示します　(F12)"_s, {13320, 150, 330, 330});
    s.helpImage->setObjectName(u"HelpImage"_s);

    auto* frame = b.add(new QFrame(&window), {240, 600, 6840, 960});
    frame->setObjectName(u"Frame1"_s);
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, frameColour);
    frame->setPalette(palette);

    b.labels({
        {u"入金年月日"_s, {CaptionLeft, DateTop, 1000, RowHeight}},
        {u"年"_s, {2120, DateTop, 250, RowHeight}},
        {u"月"_s, {2900, DateTop, 250, RowHeight}},
        {u"日"_s, {3680, DateTop, 250, RowHeight}},
        {u"得意先"_s, {CaptionLeft, ClientTop, 1000, RowHeight}},
        {u"締日"_s, {5640, ClientTop, 500, RowHeight}},
    });

    s.eBox[PaymentYearBox] = numberBox(b, FieldLeft, DateTop, 700, 4, false);
    s.eBox[PaymentMonthBox] = numberBox(b, 2400, DateTop, 480, 2, false);
    s.eBox[PaymentDayBox] = numberBox(b, 3180, DateTop, 480, 2, false);
    s.sWeekDay = b.valueLabel({4080, DateTop, 900, RowHeight}, Qt::AlignCenter);
    s.sWeekDay->setObjectName(u"sWeekDay"_s);
    s.eBox[PaymentClientBox] = numberBox(b, FieldLeft, ClientTop, 700, 4, true);
    s.clientPicker = b.image(ui::ClickableImage::Picture::Picker, u"得意先を選択します　(F6)"_s,
                             {2140, ClientTop, 330, RowHeight});
    s.clientPicker->setObjectName(u"F6"_s);
    s.sTorNamae =
        b.valueLabel({2520, ClientTop, 3060, RowHeight}, Qt::AlignLeft | Qt::AlignVCenter);
    s.sTorNamae->setObjectName(u"sTorNamae"_s);
    s.sSime = b.valueLabel({6180, ClientTop, 700, RowHeight}, Qt::AlignCenter);
    s.sSime->setObjectName(u"sSime"_s);
    ui::setControlArray(u"eBox"_s, {s.eBox.begin(), s.eBox.end()});

    s.showButton = b.button(u"表示"_s, {7320, 660, 1200, ButtonHeight}, ui::TabStop::Yes);
    s.showButton->setObjectName(u"Command"_s);
    s.Check1 = b.check(u"未入金のKadreloのみ表示"_s, {7320, 1180, 3600, RowHeight}, 0);
    s.Check1->setObjectName(u"Check1"_s);
    s.Check1->setChecked(true);

    s.List = b.add(new ui::Grid(&window), {240, 1740, 13455, 5640});
    s.List->setObjectName(u"List"_s);
    s.List->setFixedRows(1);
    s.List->setRows(1);

    // Placed over the grid's header when a hint is asked for.
    s.lHelp = new QLineEdit(&window);
    s.lHelp->setObjectName(u"lHelp"_s);
    s.lHelp->setReadOnly(true);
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

    QList<QWidget*> order{s.eBox.begin(), s.eBox.end()};
    order << s.showButton << s.saveButton << s.receiptButton << s.clearButton << s.closeButton;
    ui::setTabIndexes(order);
    return s;
}

} // namespace kadrelo::payments
