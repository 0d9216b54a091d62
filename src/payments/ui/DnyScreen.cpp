/*
 * Lays out the payment slip form in one pass and returns pointers to the controls its window works
 * with. The date and client rows come from addDateClientRows, and their boxes are then filed in
 * the eBox array beside the slip number. Each control array is registered only after its slots are
 * filled, and the tab order comes last because every control in it must exist by then.
 */
#include "payments/ui/DnyScreen.h"

#include "payments/ui/DateClientRows.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr ui::TwipsSize DesignSize{14655, 7125};
constexpr double RowHeight = 330;
constexpr double CaptionLeft = 360;
constexpr double FieldLeft = 1400;
constexpr double AmountLeft = 900;
constexpr double AmountWidth = 1500;
constexpr double TextLeft = 2460;
constexpr double TextWidth = 4500;
constexpr double LineTop = 2640;
constexpr double ListTop = 720;
constexpr double ListHeight = 5280;
constexpr double TotalsTop = 6120;

// Starts a list with its header row alone; the window sets columns and data later.
ui::Grid* list(ui::FormBuilder& b, QWidget& window, const QString& name, double left,
               double width) {
    auto* grid = b.add(new ui::Grid(&window), {left, ListTop, width, ListHeight});
    grid->setObjectName(name);
    grid->setFixedRows(1);
    grid->setRows(1);
    return grid;
}

} // namespace

DnyScreen buildDnyScreen(QWidget& window, const QColor& frameColour) {
    ui::FormBuilder b(window, DesignSize);
    DnyScreen s;

    b.label(u"入金入力"_s, {240, 120, 3000, 420}, 14.25)->setObjectName(u"Title"_s);

    // The frame is made before the rows on it, since later siblings are stacked above earlier
    // ones. It spans 600 to 1980, and the lowest row on it ends at 1560 + 330 = 1890.
    colouredFrame(b, window, {240, 600, 6840, 1380}, frameColour);

    b.labels({
        {u"入金No"_s, {CaptionLeft, 720, 1000, RowHeight}},
        {u"No."_s, {CaptionLeft, 2280, 500, RowHeight}},
        {u"金額"_s, {AmountLeft, 2280, AmountWidth, RowHeight}},
        {u"内容"_s, {TextLeft, 2280, TextWidth, RowHeight}},
        {u"合計"_s, {CaptionLeft, 3120, 500, RowHeight}},
        {u"残高"_s, {TextLeft, 3120, 600, RowHeight}},
        {u"売上合計"_s, {7100, TotalsTop, 1000, RowHeight}},
        {u"入金合計"_s, {10500, TotalsTop, 1000, RowHeight}},
    });

    s.eBox[SlipNoBox] = numberBox(b, {FieldLeft, 720, 1000, RowHeight}, 8, true);
    // The number is set by code, such as a step or a list click, and not typed; disabled, the box
    // cannot take the focus.
    s.eBox[SlipNoBox]->setEnabled(false);
    s.cmdLeft = b.button(u"←"_s, {2480, 720, 420, RowHeight}, ui::TabStop::Yes);
    s.cmdLeft->setObjectName(u"cmdLeft"_s);
    s.cmdRight = b.button(u"→"_s, {2920, 720, 420, RowHeight}, ui::TabStop::Yes);
    s.cmdRight->setObjectName(u"cmdRight"_s);
    // DnyScreen derives from DateClientLabels, so passing s fills its own weekday, picker, name
    // and closing-day members.
    const DateClientBoxes boxes = addDateClientRows(b, 1140, 1560, s);
    s.eBox[YearBox] = boxes.year;
    s.eBox[MonthBox] = boxes.month;
    s.eBox[DayBox] = boxes.day;
    s.eBox[ClientBox] = boxes.client;
    // The slots must stay in SlipBox order, because the window casts a box's array index straight
    // to SlipBox: the client box has to be index 4.
    ui::setControlArray(u"eBox"_s, {s.eBox.begin(), s.eBox.end()});

    b.label(u"1"_s, {CaptionLeft, LineTop, 500, RowHeight})->setObjectName(u"cCnt"_s);
    for (int i = 0; i < SlipLineCount; ++i) {
        s.eGaku[i] =
            b.box({{AmountLeft, LineTop, AmountWidth, RowHeight}, 0, ui::ImeMode::Off, {}, true});
        s.eNaiyo[i] = b.box({{TextLeft, LineTop, TextWidth, RowHeight}, 50, ui::ImeMode::Hiragana});
        if (i > 0) {
            for (ui::ShiftJisLineEdit* box : {s.eGaku[i], s.eNaiyo[i]}) {
                box->setEnabled(false);
                box->hide();
            }
        }
    }
    ui::setControlArray(u"eGaku"_s, {s.eGaku.begin(), s.eGaku.end()});
    ui::setControlArray(u"eNaiyo"_s, {s.eNaiyo.begin(), s.eNaiyo.end()});

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Slots go by the enum and not by the order of making: the balance is made second but belongs
    // in slot 3.
    s.sTotal[SlipTotalLabel] = b.valueLabel({AmountLeft, 3120, AmountWidth, RowHeight}, right);
    s.sTotal[BalanceLabel] = b.valueLabel({3120, 3120, AmountWidth, RowHeight}, right);
    s.sTotal[SalesTotalLabel] = b.valueLabel({8160, TotalsTop, 1500, RowHeight}, right);
    s.sTotal[PaidTotalLabel] = b.valueLabel({11560, TotalsTop, 1500, RowHeight}, right);
    ui::setControlArray(u"sTotal"_s, {s.sTotal.begin(), s.sTotal.end()});

    s.saveButton = b.button(u"保存(F10)"_s, {AmountLeft, 3720, 1400, 420}, ui::TabStop::Yes);
    s.deleteButton = b.button(u"削除(F2)"_s, {2420, 3720, 1400, 420}, ui::TabStop::Yes);
    s.receiptButton = b.button(u"領収書(F9)"_s, {3940, 3720, 1400, 420}, ui::TabStop::Yes);
    s.closeButton = b.button(u"閉じる"_s, {5460, 3720, 1400, 420}, ui::TabStop::Yes);
    s.exportButton = b.button(u"Excel出力(F8)"_s, {12760, 220, 1600, 420}, ui::TabStop::Yes);

    // The lists stand side by side: the first ends at 7100 + 3300 = 10400, the second at 10500 +
    // 3900 = 14400, inside the design width of 14655.
    s.List = list(b, window, u"List"_s, 7100, 3300);
    s.NList = list(b, window, u"NList"_s, 10500, 3900);

    b.label(u"Enterキーで次に進む"_s, {CaptionLeft, 6600, 6000, RowHeight})
        ->setObjectName(u"message"_s);

    // The order holds 24 controls: five boxes, ten line boxes and nine others. Disabled boxes are
    // numbered too, though Tab passes them over.
    QList<QWidget*> order{s.eBox.begin(), s.eBox.end()};
    order << s.eGaku[0] << s.eNaiyo[0];
    for (int i = 1; i < SlipLineCount; ++i)
        order << s.eGaku[i] << s.eNaiyo[i];
    order << s.saveButton << s.deleteButton << s.closeButton << s.List << s.cmdLeft << s.cmdRight
          << s.NList << s.exportButton << s.receiptButton;
    ui::setTabIndexes(order);
    return s;
}

} // namespace kadrelo::payments
