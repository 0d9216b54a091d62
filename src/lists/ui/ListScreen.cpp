/*
 * Builds the controls of a list window from top to bottom and returns pointers to them. The
 * condition area comes either from the window's own builder or from the standard frame, and both
 * answer with the same OwnConditions, from which the list's top, the focus targets and the start
 * of the tab order are taken. The buttons are then placed from the right edge leftwards, and the
 * tab order is set last, when every control exists. Controls that an option leaves out stay null
 * in the result.
 */
#include "lists/ui/ListScreen.h"

#include "lists/ui/DateBoxes.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

constexpr double RowHeight = 300;
constexpr double CodeRowTop = 960;
constexpr double RangeRowTop = 1410;
constexpr double GridTop = 1980;
// Kept free under the list for the status line and the buttons, which start 120 twips below the
// list's lower edge.
constexpr double BottomRoom = 1200;

// The condition frame "検索条件": client code, business combos, date range
// and the query button.
OwnConditions frameConditions(QWidget& window, ui::FormBuilder& b, ListScreen& s, double width,
                              const QString& rangeLabel, const QString& showCaption) {
    auto* frame =
        b.add(new ui::CaptionFrame(u"検索条件"_s, &window), {120, 660, width - 360, 1200});
    // The frame is a sibling of the boxes, not their parent, so it must lie beneath them in the
    // stacking order.
    frame->lower();

    b.label(u"ｺｰﾄﾞ"_s, {300, CodeRowTop, 500, RowHeight});
    s.ebox[CodeBox] = numberBox(b, 800, CodeRowTop, 900, 8);
    s.pickClient = b.image(ui::ClickableImage::Picture::Picker, u"得意先を検索します　(F6)"_s,
                           {1740, CodeRowTop, 300, RowHeight});
    s.pickClient->setObjectName(u"F6"_s);
    s.sNamae = b.valueLabel({2100, CodeRowTop, 3000, RowHeight}, Qt::AlignLeft | Qt::AlignVCenter);
    s.sNamae->setObjectName(u"sNamae"_s);
    b.label(u"業務"_s, {5300, CodeRowTop, 500, RowHeight});
    s.cbox[0] = b.list({5800, CodeRowTop, 2000, RowHeight}, ui::ListEntry::TypedToo);
    b.label(u"業務内容"_s, {8000, CodeRowTop, 900, RowHeight});
    s.cbox[1] = b.list({8900, CodeRowTop, 3400, RowHeight}, ui::ListEntry::TypedToo);

    s.rangeLabel = b.label(rangeLabel, {300, RangeRowTop, 900, RowHeight});
    const auto from = dateBoxes(b, 1200, RangeRowTop, 3);
    b.label(u"～"_s, {3500, RangeRowTop, 300, RowHeight});
    const auto to = dateBoxes(b, 3850, RangeRowTop, 2);
    // The copies rely on the order of RangeBox: year, month and day from position 1 for the start
    // and from position 4 for the end.
    std::copy(from.begin(), from.end(), s.ebox.begin() + FromYear);
    std::copy(to.begin(), to.end(), s.ebox.begin() + ToYear);
    auto* show = b.button(showCaption, {6300, RangeRowTop - 50, 1200, 400}, ui::TabStop::Yes);
    ui::setControlArray(u"ebox"_s, {s.ebox.begin(), s.ebox.end()});
    ui::setControlArray(u"cbox"_s, {s.cbox.begin(), s.cbox.end()});
    ui::setControlArray(u"Command"_s, {show});

    const auto& e = s.ebox;
    // The values fill OwnConditions by position. The start year comes before the code box because
    // afterContent is declared before focusAfterClear; both are plain widget pointers, so swapping
    // the members would still compile.
    return {{e[CodeBox], s.cbox[0], s.cbox[1], e[FromYear], e[FromMonth], e[FromDay], e[ToYear],
             e[ToMonth], e[ToDay], show},
            show,
            s.cbox,
            e[FromYear],
            e[CodeBox],
            GridTop};
}

} // namespace

ListScreen buildListScreen(QWidget& window, const QString& caption, ui::TwipsSize design,
                           const QString& rangeLabel, const ListScreenOptions& options) {
    ui::FormBuilder b(window, design);
    const double width = design.width;
    const double height = design.height;
    ListScreen s;

    s.title = b.title(caption, {240, 120, 4000, 420}, 14.25);
    if (options.helpImage) {
        s.helpImage =
            b.image(ui::ClickableImage::Picture::Help, caption + u"のヘルプを表示します　(F12)"_s,
                    {width - 840, 120, 480, 480});
        s.helpImage->setObjectName(u"Image1"_s);
    }
    // With conditions of its own the window gets no date here, and the three entries stay null.
    if (!options.ownConditions) {
        s.today = dateBoxes(b, width - 3360, 180, 2);
        const QStringList todayNames{u"eNen"_s, u"eTuki"_s, u"eHi"_s};
        for (int i = 0; i < 3; ++i)
            s.today[static_cast<std::size_t>(i)]->setObjectName(todayNames[i]);
    }

    // A window's own builder receives no ListScreen, so the code box, date boxes, picker image,
    // name label and range label stay null. Code that uses them must test for that first.
    const OwnConditions conditions =
        options.ownConditions
            ? options.ownConditions(window, b)
            : frameConditions(window, b, s, width, rangeLabel, options.showCaption);
    s.show = conditions.show;
    s.focusAfterClear = conditions.focusAfterClear;
    s.cbox = conditions.cbox;
    s.afterContent = conditions.afterContent;

    // The list takes the height left over: with a design height of 9000 and a top of 1980 it is
    // 9000 - 1980 - 1200 = 5820.
    s.list = b.add(new ui::Grid(&window), {120, conditions.gridTop, width - 360,
                                           height - conditions.gridTop - BottomRoom});
    s.list->setObjectName(u"List"_s);

    // The buttons stand at the right of the bottom line, cmd(0) last.
    const double buttonTop = height - BottomRoom + 120;
    s.message = b.label({}, {240, buttonTop, 4500, RowHeight});
    s.message->setObjectName(u"message"_s);
    s.close =
        b.button(caption + u"を閉じる"_s, {width - 2760, buttonTop, 2400, 450}, ui::TabStop::Yes);
    // Starts at the left edge of the close button; each further button moves it left by its own
    // width and a gap of 60.
    double left = width - 2760;
    const auto nextButton = [&](const QString& text, double buttonWidth) {
        // For a width of 15000 the close button stands at 12240, clear at 12240 - 1560 = 10680 and
        // Excel at 9120. A button left out takes no room, so F7 moves right when there is no print
        // button.
        left -= buttonWidth + 60;
        return b.button(text, {left, buttonTop, buttonWidth, 450}, ui::TabStop::Yes);
    };
    s.clear = nextButton(u"画面ｸﾘｱ(F1)"_s, 1500);
    s.excel = nextButton(options.excelCaption, 1500);
    if (options.printButton)
        s.print = nextButton(u"印刷(F9)"_s, 1500);
    if (!options.f7Caption.isEmpty())
        s.f7 = nextButton(options.f7Caption, 1100);

    QList<QWidget*> tabOrder = conditions.tabOrder;
    // The reverse of the order they were placed in, so Tab runs through the buttons from left to
    // right. The optional ones may be null.
    for (QWidget* button : {static_cast<QWidget*>(s.f7), static_cast<QWidget*>(s.print),
                            static_cast<QWidget*>(s.excel), static_cast<QWidget*>(s.clear),
                            static_cast<QWidget*>(s.close)}) {
        if (button)
            tabOrder << button;
    }
    // The date at the top right comes last in the tab order, so Tab reaches the conditions first.
    for (QWidget* box : s.today) {
        if (box)
            tabOrder << box;
    }
    ui::setTabIndexes(tabOrder);
    return s;
}

} // namespace kadrelo::lists
