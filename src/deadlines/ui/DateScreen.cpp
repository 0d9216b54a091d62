/*
 * Places the controls of a date window from top to bottom, each block's position derived from the
 * one above, so the number of date ranges decides where the commands and the list begin. Controls
 * the design does not ask for stay null in the returned DateScreen, and its users must test for
 * that. The tab order is gathered along the way and applied at the end, together with the control
 * arrays, whose order fixes each control's index.
 */
#include "deadlines/ui/DateScreen.h"

#include "lists/ui/DateBoxes.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

namespace {

// Positions and sizes are in the design's twips. FirstRowTop lies 300 below FrameTop, which leaves
// room for the frame's caption.
constexpr double RowHeight = 300;
constexpr double FrameTop = 660;
constexpr double FirstRowTop = 960;
constexpr double RowStep = 420;
// The distance between the left edges of the two range columns, not the width of a box: they start
// at 300 and 7300.
constexpr double RangeWidth = 7000;
constexpr double BottomRoom = 900;

// The order of the result is a contract: DateWindow joins boxes 0 to 2 as the first date and 3 to
// 5 as the last, and takes box 5 as the end of the range.
RangeBoxes rangeBoxes(ui::FormBuilder& b, const QString& caption, double left, double top) {
    b.label(caption, {left, top, 900, RowHeight});
    const auto from = lists::dateBoxes(b, left + 900, top);
    b.label(u"～"_s, {left + 3200, top, 300, RowHeight});
    const auto to = lists::dateBoxes(b, left + 3550, top);
    return {from[0], from[1], from[2], to[0], to[1], to[2]};
}

} // namespace

DateScreen buildDateScreen(QWidget& window, const DateScreenDesign& design) {
    ui::FormBuilder b(window, design.size);
    const double width = design.size.width;
    const double height = design.size.height;
    DateScreen s;

    s.title = b.title(design.caption, {240, 120, 4000, 420}, 14.25);
    s.helpImage =
        b.image(ui::ClickableImage::Picture::Help,
                design.caption + u"のヘルプを表示します　(F12)"_s, {width - 840, 120, 480, 480});
    s.helpImage->setObjectName(u"Image1"_s);
    // Without both flags the three pointers stay null, which DateWindow::topDate reads as a window
    // with no top date.
    if (design.setsDates && design.topDate) {
        s.today = lists::dateBoxes(b, width - 3360, 180);
        const QStringList names{u"eNen"_s, u"eTuki"_s, u"eHi"_s};
        for (std::size_t i = 0; i < s.today.size(); ++i)
            s.today[i]->setObjectName(names[static_cast<int>(i)]);
    }

    // Ranges stand two to a row, rounded up: 3 ranges give (3 + 1) / 2 = 2 rows, and with the
    // business row the frame is 420 + 420 * 3 = 1680 high.
    const int rangeRows = static_cast<int>((design.ranges.size() + 1) / 2);
    const double frameHeight = 420 + RowStep * (rangeRows + 1);
    auto* frame = b.add(new ui::CaptionFrame(u"検索条件"_s, &window),
                        {120, FrameTop, width - 360, frameHeight});
    // Puts the frame behind its siblings, so that it does not cover the fields laid on it.
    frame->lower();

    QList<QWidget*> tabOrder;
    QList<QWidget*> ebox;
    // The code box enters the ebox list before any range box, so ebox(0) is the code only in
    // windows that have one; elsewhere it is the first range's year.
    if (design.clientBox) {
        b.label(u"ｺｰﾄﾞ"_s, {300, FirstRowTop, 500, RowHeight});
        s.code = lists::numberBox(b, 800, FirstRowTop, 900, 8);
        s.pickClient = b.image(ui::ClickableImage::Picture::Picker, u"得意先を検索します　(F6)"_s,
                               {1740, FirstRowTop, 300, RowHeight});
        s.pickClient->setObjectName(u"F6"_s);
        s.sNamae =
            b.valueLabel({2100, FirstRowTop, 3000, RowHeight}, Qt::AlignLeft | Qt::AlignVCenter);
        s.sNamae->setObjectName(u"sNamae"_s);
        tabOrder << s.code;
        ebox << s.code;
    }
    b.label(u"業務"_s, {5300, FirstRowTop, 500, RowHeight});
    s.cbox[0] = b.list({5800, FirstRowTop, 2000, RowHeight}, ui::ListEntry::TypedToo);
    b.label(u"業務内容"_s, {8000, FirstRowTop, 900, RowHeight});
    s.cbox[1] = b.list({8900, FirstRowTop, 3400, RowHeight}, ui::ListEntry::TypedToo);
    tabOrder << s.cbox[0] << s.cbox[1];

    for (int i = 0; i < design.ranges.size(); ++i) {
        // Even indexes go left and odd ones right: for i = 3 the top is 960 + 420 * 2 = 1800 and
        // the left edge 300 + 7000 = 7300.
        const double top = FirstRowTop + RowStep * (1 + i / 2);
        s.ranges.push_back(rangeBoxes(b, design.ranges[i], 300 + RangeWidth * (i % 2), top));
        for (QWidget* box : s.ranges.back()) {
            tabOrder << box;
            ebox << box;
        }
    }

    // With 3 or 4 ranges this is 660 + 1680 + 60 = 2400, and the list then begins at 2900.
    const double commandTop = FrameTop + frameHeight + 60;
    if (design.setsDates) {
        s.clearMarks = b.button(u"ﾁｪｯｸ消"_s, {240, commandTop, 1000, 400}, ui::TabStop::Yes);
        s.markAll = b.button(u"全ﾁｪｯｸ"_s, {1300, commandTop, 1000, 400}, ui::TabStop::Yes);
    }
    // The check boxes move to the left edge when the two mark buttons are absent.
    const double checkLeft = design.setsDates ? 2500 : 240;
    // QStringList::value gives an empty caption when the design names fewer than two, where plain
    // indexing would go out of range.
    for (std::size_t i = 0; i < s.check.size(); ++i)
        s.check[i] =
            b.check(design.checkCaptions.value(static_cast<int>(i)),
                    {checkLeft + 2000 * static_cast<double>(i), commandTop + 50, 1900, 300}, 0);
    if (design.setsDates && design.topDate) {
        auto* note = b.label(u"チェックに○が付いている"_s + design.xLabel +
                                 u"に、最上段の日付をセットする"_s,
                             {6450, commandTop + 30, 5200, 340}, 9);
        note->setStyleSheet(u"background-color: #FFC0C0;"_s);
    }
    // Tested without topDate, because windows whose rows bring their own date need the set button
    // too.
    if (design.setsDates) {
        s.setDate =
            b.button(design.xLabel + u"セット"_s, {11750, commandTop, 1400, 400}, ui::TabStop::Yes);
    }
    s.show = b.button(u"表示"_s, {width - 1700, commandTop, 1200, 400}, ui::TabStop::Yes);
    tabOrder << s.show;
    if (s.setDate)
        tabOrder << s.setDate;

    const double gridTop = commandTop + 500;
    // The list takes the height left between the commands and BottomRoom, so another row of ranges
    // makes it shorter.
    s.list =
        b.add(new ui::Grid(&window), {120, gridTop, width - 360, height - gridTop - BottomRoom});
    s.list->setObjectName(u"List"_s);

    const double buttonTop = height - BottomRoom + 120;
    s.message = b.label({}, {240, buttonTop, 3500, RowHeight});
    s.message->setObjectName(u"message"_s);
    double left = width - 2760;
    s.close =
        b.button(design.caption + u"を閉じる"_s, {left, buttonTop, 2400, 450}, ui::TabStop::Yes);
    // Each call steps 1560 to the left before placing, so buttons line up from right to left in
    // the order of the calls. The first lands at width - 4320; without a save button the clear
    // button takes that spot.
    const auto nextButton = [&](const QString& text) {
        left -= 1560;
        return b.button(text, {left, buttonTop, 1500, 450}, ui::TabStop::Yes);
    };
    if (design.setsDates)
        s.save = nextButton(u"保存(F10)"_s);
    s.clear = nextButton(u"画面ｸﾘｱ(F1)"_s);
    s.excel = nextButton(u"Excel出力(F8)"_s);
    s.print = nextButton(u"印刷(F9)"_s);
    if (design.setsDates) {
        // The date-setting windows: the saving commands first, then the
        // check boxes, the work date backwards and the mark buttons.
        tabOrder << s.save << s.print << s.excel << s.clear << s.close << s.check[1] << s.check[0];
        // A window may set dates and still have no top date boxes, hence the test for null.
        for (auto box = s.today.rbegin(); box != s.today.rend(); ++box) {
            if (*box)
                tabOrder << *box;
        }
        tabOrder << s.markAll << s.clearMarks;
    } else {
        tabOrder << s.print << s.excel << s.clear << s.close;
        for (QWidget* box : s.today) {
            if (box)
                tabOrder << box;
        }
    }

    ui::setControlArray(u"ebox"_s, ebox);
    ui::setControlArray(u"cbox"_s, {s.cbox[0], s.cbox[1]});
    ui::setControlArray(u"Check"_s, {s.check[0], s.check[1]});
    // The order sets the indexes: show is Command(0), clearMarks 1, markAll 2 and setDate 3.
    // Moving an entry renumbers those after it.
    QList<QWidget*> commands{s.show};
    if (design.setsDates)
        commands << s.clearMarks << s.markAll << s.setDate;
    ui::setControlArray(u"Command"_s, commands);
    ui::setTabIndexes(tabOrder);
    return s;
}

} // namespace kadrelo::deadlines
