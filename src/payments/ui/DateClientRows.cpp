/*
 * Builds the date and client rows from fixed twips positions across and two heights the caller
 * gives. The boxes come back in a DateClientBoxes, while the labels and the picker are written
 * into the caller's struct; nothing is kept here. The two helpers can also be called alone for a
 * window's other boxes and frames.
 */
#include "payments/ui/DateClientRows.h"

#include "platform/ui/FormBuilder.h"
#include "platform/ui/ShiftJisLineEdit.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr double RowHeight = 330;
constexpr double CaptionLeft = 360;
constexpr double FieldLeft = 1400;

} // namespace

ui::ShiftJisLineEdit* numberBox(ui::FormBuilder& b, const ui::TwipsRect& place, int maxBytes,
                                bool rightAligned) {
    ui::ShiftJisLineEdit* box =
        b.box({place, maxBytes, ui::ImeMode::Off, {}, rightAligned, maxBytes});
    // The builder is told only of right alignment, so centring is set on the finished box.
    if (!rightAligned)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QFrame* colouredFrame(ui::FormBuilder& b, QWidget& window, const ui::TwipsRect& place,
                      const QColor& colour) {
    auto* frame = b.add(new QFrame(&window), place);
    frame->setFrameShape(QFrame::Box);
    // A child widget does not paint its palette's Window colour unless it fills its own
    // background; without this the frame would show its border but no colour.
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

DateClientBoxes addDateClientRows(ui::FormBuilder& b, double dateTop, double clientTop,
                                  DateClientLabels& labels) {
    b.labels({
        {u"入金年月日"_s, {CaptionLeft, dateTop, 1000, RowHeight}},
        {u"年"_s, {2120, dateTop, 250, RowHeight}},
        {u"月"_s, {2900, dateTop, 250, RowHeight}},
        {u"日"_s, {3680, dateTop, 250, RowHeight}},
        {u"得意先"_s, {CaptionLeft, clientTop, 1000, RowHeight}},
        {u"締日"_s, {5640, clientTop, 500, RowHeight}},
    });
    // Each date box ends 20 twips short of its caption: the year box runs from 1400 to 2100 and
    // its caption starts at 2120. Widening a box means moving what stands to its right.
    DateClientBoxes boxes;
    boxes.year = numberBox(b, {FieldLeft, dateTop, 700, RowHeight}, 4, false);
    boxes.month = numberBox(b, {2400, dateTop, 480, RowHeight}, 2, false);
    boxes.day = numberBox(b, {3180, dateTop, 480, RowHeight}, 2, false);
    labels.sWeekDay = b.valueLabel({4080, dateTop, 900, RowHeight}, Qt::AlignCenter);
    labels.sWeekDay->setObjectName(u"sWeekDay"_s);
    boxes.client = numberBox(b, {FieldLeft, clientTop, 700, RowHeight}, ClientCodeBytes, true);
    labels.clientPicker = b.image(ui::ClickableImage::Picture::Picker,
                                  u"得意先を選択します　(F6)"_s, {2140, clientTop, 330, RowHeight});
    labels.clientPicker->setObjectName(u"F6"_s);
    labels.sTorNamae =
        b.valueLabel({2520, clientTop, 3060, RowHeight}, Qt::AlignLeft | Qt::AlignVCenter);
    labels.sTorNamae->setObjectName(u"sTorNamae"_s);
    labels.sSime = b.valueLabel({6180, clientTop, 700, RowHeight}, Qt::AlignCenter);
    labels.sSime->setObjectName(u"sSime"_s);
    return boxes;
}

} // namespace kadrelo::payments
