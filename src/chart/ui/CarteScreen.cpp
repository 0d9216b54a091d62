/*
 * Creates the widgets of the chart window, places them in twips and returns pointers to them.
 * buildCarteScreen lays out the frames, the heading, the client line, the tabs and the history
 * grid; once the tab pages exist it calls buildIntakeTab, which fills the intake page and the
 * uebox and ucbox arrays. The tab order is set last, because it runs through widgets from both
 * functions. No signal is connected and no data loaded in either of them.
 */
#include "chart/ui/CarteScreen.h"

#include "platform/ui/CaptionFrame.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/HeadedTabs.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "platform/ui/WorkWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

constexpr double RowHeight = 330;
constexpr double FrameLeft = 60;
constexpr double ClientTop = 660;
constexpr double StepFont = 11.25;

// The intake tab's rows, in the page's own twips.
constexpr double RowA = 60;
// Rows are 450 apart and 330 high, so 120 stays free between them: RowA ends at 390 and RowB
// starts at 510. Labels are set 60 lower than their boxes.
constexpr double RowB = 510;
constexpr double RowC = 960;
// The buttons end at 1845 + 330 = 2175, within the page height of 2400.
constexpr double ButtonRow = 1845;

ui::ShiftJisLineEdit* lockedBox(ui::FormBuilder& b, const ui::TwipsRect& place) {
    ui::ShiftJisLineEdit* box = b.box({place, 0, ui::ImeMode::Off, {}, true});
    // Read-only stops typing, and NoFocus keeps both Tab and a click from entering the box.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

ui::ShiftJisLineEdit* numberBox(ui::FormBuilder& b, const ui::TwipsRect& place, int maxBytes) {
    return b.box({place, maxBytes, ui::ImeMode::Off, {}, true, maxBytes});
}

void buildIntakeTab(QWidget& page, CarteScreen& s) {
    using ui::ImeMode;
    // A builder of its own, as these positions count from the page's corner and not from the
    // window's.
    ui::FormBuilder b(page, {14700, 2400});
    auto& u = s.uebox;
    auto& c = s.ucbox;

    s.cmdLeft = b.button(u"←"_s, {240, RowA + 45, 495, 240}, ui::TabStop::No, StepFont);
    s.cmdLeft->setToolTip(u"得意先が指定されているとき前のデータを表示します"_s);
    s.cmdRight = b.button(u"→"_s, {780, RowA + 45, 495, 240}, ui::TabStop::No, StepFont);
    s.cmdRight->setToolTip(u"得意先が指定されているとき次のデータを表示します"_s);

    b.labels({
        {u"受付No"_s, {1500, RowA + 60, 700, RowHeight}},
        {u"受付日"_s, {3300, RowA + 60, 700, RowHeight}},
        {u"年"_s, {4720, RowA + 60, 220, RowHeight}},
        {u"月"_s, {5420, RowA + 60, 220, RowHeight}},
        {u"日"_s, {6120, RowA + 60, 220, RowHeight}},
        {u"取扱"_s, {6500, RowA + 60, 500, RowHeight}},
        {u"業務"_s, {300, RowB + 60, 600, RowHeight}},
        {u"内容"_s, {3700, RowB + 60, 600, RowHeight}},
        {u"更新"_s, {8100, RowB + 60, 500, RowHeight}},
        {u"年"_s, {9020, RowB + 60, 220, RowHeight}},
        {u"ヶ月"_s, {9720, RowB + 60, 450, RowHeight}},
        {u"有効期間"_s, {10200, RowB + 60, 900, RowHeight}},
        {u"～"_s, {12420, RowB + 60, 220, RowHeight}},
        {u"報酬額"_s, {300, RowC + 60, 700, RowHeight}},
        {u"消費税"_s, {2450, RowC + 60, 700, RowHeight}},
        {u"立替額"_s, {4600, RowC + 60, 700, RowHeight}},
        {u"合計額"_s, {6750, RowC + 60, 700, RowHeight}},
        {u"着手金"_s, {8900, RowC + 60, 700, RowHeight}},
        {u"請負額"_s, {11050, RowC + 60, 700, RowHeight}},
    });

    u[NumberBox] = lockedBox(b, {2200, RowA, 900, RowHeight});
    u[NumberBox]->setEnabled(false);
    u[YearBox] = numberBox(b, {4000, RowA, 700, RowHeight}, 4);
    u[MonthBox] = numberBox(b, {4950, RowA, 450, RowHeight}, 2);
    u[DayBox] = numberBox(b, {5650, RowA, 450, RowHeight}, 2);
    c[StaffCombo] = b.list({7000, RowA, 2600, RowHeight}, ui::ListEntry::ListOnly);
    c[CategoryCombo] = b.list({900, RowB, 2600, RowHeight}, ui::ListEntry::TypedToo);
    c[ContentCombo] = b.list({4300, RowB, 3600, RowHeight}, ui::ListEntry::TypedToo);
    u[YearsBox] = numberBox(b, {8600, RowB, 400, RowHeight}, 1);
    u[MonthsBox] = numberBox(b, {9250, RowB, 450, RowHeight}, 2);
    // Ten characters fit the yyyy/mm/dd text that LoadedIntake::entry gives for the validity
    // dates.
    u[ValidFromBox] = b.box({{11100, RowB, 1300, RowHeight}, 10, ImeMode::Off, {}, false, 10});
    u[ValidToBox] = b.box({{12640, RowB, 1300, RowHeight}, 10, ImeMode::Off, {}, false, 10});
    u[FeeBox] = numberBox(b, {1000, RowC, 1300, RowHeight}, 0);
    u[TaxBox] = numberBox(b, {3150, RowC, 1300, RowHeight}, 0);
    // Advances and total are locked, so unlike fee and tax they cannot be typed and change only
    // through code.
    u[AdvancesBox] = lockedBox(b, {5300, RowC, 1300, RowHeight});
    u[TotalBox] = lockedBox(b, {7450, RowC, 1300, RowHeight});
    u[RetainerBox] = numberBox(b, {9600, RowC, 1300, RowHeight}, 0);
    u[ContractBox] = numberBox(b, {11750, RowC, 1300, RowHeight}, 0);
    // Comes after the slots above are filled, because the pointers in the arrays are copied out
    // here.
    ui::setControlArray(u"uebox"_s, {u.begin(), u.end()});
    ui::setControlArray(u"ucbox"_s, {c.begin(), c.end()});

    // The box for the end of validity reaches to 13940, past this button's left edge at 13860, but
    // its bottom is at 840, 60 above the button.
    s.cmdUTuika = b.button(u"書込\n変更"_s, {13860, 900, 735, 525}, ui::TabStop::Yes);
    s.closeButton = b.button(u"カルテを閉じる"_s, {480, ButtonRow, 2200, 330}, ui::TabStop::Yes);
    s.clearButton = b.button(u"画面ｸﾘｱ(F1)"_s, {3375, ButtonRow, 2200, 330}, ui::TabStop::Yes);
    s.deleteButton = b.button(u"削除(F2)"_s, {6232, ButtonRow, 2200, 330}, ui::TabStop::No);
    s.estimateButton = b.button(u"見積転記(F8)"_s, {9108, ButtonRow, 2200, 330}, ui::TabStop::Yes);
    s.commissionButton =
        b.button(u"受託転記(F9)"_s, {11985, ButtonRow, 2200, 330}, ui::TabStop::Yes);
}

} // namespace

CarteScreen buildCarteScreen(QWidget& window) {
    ui::FormBuilder b(window, {15060, 9810});
    CarteScreen s;

    // The frames come first because Qt stacks a later child above its earlier siblings; the
    // history grid, which lies inside its frame, would otherwise be beneath it.
    s.clientFrame = b.add(new ui::CaptionFrame(u"得意先"_s, &window), {FrameLeft, 435, 14775, 720});
    s.historyFrame = b.add(new ui::CaptionFrame(u"履歴"_s, &window), {90, 4170, 14745, 5055});

    s.title = b.title(u"カルテ入力"_s, {4575, 15, 5025, 390}, 14.25);
    s.title->setAlignment(Qt::AlignCenter);
    s.eNen = numberBox(b, {10245, 75, 780, RowHeight}, 4);
    s.eTuki = numberBox(b, {11355, 75, 450, RowHeight}, 2);
    s.eHi = numberBox(b, {12150, 75, 450, RowHeight}, 2);
    for (ui::ShiftJisLineEdit* box : {s.eNen, s.eTuki, s.eHi}) {
        // Focus comes by mouse click only, so Tab passes these date boxes by.
        box->setFocusPolicy(Qt::ClickFocus);
        ui::WorkWindow::colourFocusOutsideTabOrder(*box);
    }
    b.label(u"年"_s, {11085, 135, 195, 210}, 9);
    b.label(u"月"_s, {11865, 135, 195, 210}, 9);
    b.label(u"日"_s, {12720, 135, 195, 210}, 9);
    s.helpImage = b.image(ui::ClickableImage::Picture::Help,
                          u"カルテ入力のヘルプを表示します　(F12)"_s, {14295, 75, 330, 330});

    b.label(u"コード"_s, {240, ClientTop, 900, RowHeight});
    s.code = b.box({{1320, ClientTop, 1200, RowHeight},
                    0,
                    ui::ImeMode::Off,
                    u"ダブルクリックで得意先情報を表示します"_s,
                    true});
    s.clientPicker = b.image(ui::ClickableImage::Picture::Picker,
                             u"得意先を検索するときクリックして下さい"_s, {2640, 720, 210, 210});
    s.torLeft = b.button(u"←"_s, {2970, 675, 585, 300}, ui::TabStop::No, StepFont);
    s.torRight = b.button(u"→"_s, {3645, 675, 585, 300}, ui::TabStop::No, StepFont);
    b.label(u"得意先"_s, {4410, 690, 1000, RowHeight});
    s.name = b.box({{5490, 690, 6150, RowHeight}, 50, ui::ImeMode::Hiragana});
    s.name->setReadOnly(true);
    // Read-only yet clickable, so the name can be selected and copied without a stop in the Tab
    // order.
    s.name->setFocusPolicy(Qt::ClickFocus);
    ui::setControlArray(u"ebox"_s, {s.code, s.name});

    s.tabs = b.add(new ui::HeadedTabs(&window), {90, 1275, 14745, 2790});
    s.tabs->setObjectName(u"SSTab1"_s);
    s.tabs->setFocusPolicy(Qt::NoFocus);
    const QString captions[] = {u"受付"_s, u"備考"_s, u"資料"_s};
    for (int i = 0; i < 3; ++i) {
        s.pages[static_cast<std::size_t>(i)] = new QWidget(s.tabs);
        s.tabs->addTab(s.pages[static_cast<std::size_t>(i)], captions[i]);
    }
    // The pages must exist before this call; only the one at IntakeTab is given controls in this
    // function.
    buildIntakeTab(*s.pages[IntakeTab], s);

    // Lies inside the history frame with 90 free at either side: 180 against 90 on the left, 14745
    // against 14835 on the right.
    s.history = b.add(new ui::Grid(&window), {180, 4380, 14565, 4770});
    s.history->setObjectName(u"RirekiList"_s);

    const auto& u = s.uebox;
    const auto& c = s.ucbox;
    // The order follows the entry from client code through date, staff and business to the
    // amounts, then the buttons. Advances and total are left out of the amounts and stand near the
    // end, beside controls that Tab passes by, such as the name and the stepping buttons. The
    // pointers have to be set by now, so a new widget must be created above before it is listed.
    ui::setTabIndexes({s.code,        u[YearBox],       u[MonthBox],      u[DayBox],
                       c[StaffCombo], c[CategoryCombo], c[ContentCombo],  u[YearsBox],
                       u[MonthsBox],  u[ValidFromBox],  u[ValidToBox],    u[FeeBox],
                       u[TaxBox],     u[RetainerBox],   u[ContractBox],   s.cmdUTuika,
                       s.closeButton, s.clearButton,    s.estimateButton, s.commissionButton,
                       s.name,        s.eNen,           s.eTuki,          s.eHi,
                       u[NumberBox],  u[AdvancesBox],   u[TotalBox],      s.deleteButton,
                       s.cmdLeft,     s.cmdRight,       s.torLeft,        s.torRight,
                       s.history});
    return s;
}

} // namespace kadrelo::chart
