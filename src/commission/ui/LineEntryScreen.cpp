/*
 * Turns a design and its table of twips rectangles into the controls of a line-entry window and
 * hands them back as one struct of pointers. Frame grounds and grids are children of the window
 * itself, so a rectangle given relative to a frame or tab page is first shifted by that
 * container's corner. Box behaviour comes from a small kind table, and the control arrays and the
 * tab order are set only after the controls they list exist. The boxes stand under fixed enum
 * indexes, which the window code uses to loop over neighbouring boxes. No signal is connected and
 * no data is read here.
 */
#include "commission/ui/LineEntryScreen.h"

#include "platform/ui/EntryGrid.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// setKind turns these into focus policy, read-only state and colour. Read-only also decides what
// the window takes for an edit: it compares only boxes that are not read only, so a box moved from
// Shown or Locked to Entry joins the pending-edit check.
enum class BoxKind {
    Entry, // typed into, tab stop
    // Grey, no tab stop, set by the grids. Read only, unlike the design's
    // grey box: a total typed there was stored without the rows it sums.
    Shown,
    Locked,   // grey, read only, no tab stop
    Disabled, // takes no focus
};

// The index picks both the rectangle in the places table and the slot in uebox, so the rows of the
// table may stand in any order.
struct LineBoxDesign {
    LineBox index;
    int maxBytes;
    BoxKind kind;
};

const QColor DisplayGrey{0xE0, 0xE0, 0xE0};

// A place inside a container placed on the window.
ui::TwipsRect within(const ui::TwipsRect& container, const ui::TwipsRect& r) {
    // Only the corner is shifted; the size stays. The client code box at {1260, 225} in the client
    // frame at {255, 525} lands at {1515, 750} on the window.
    return {container.left + r.left, container.top + r.top, r.width, r.height};
}

// The grids stand at the same place in their frames in both windows.
constexpr ui::TwipsRect AdvancesInFrame{135, 270, 5940, 2220};
constexpr ui::TwipsRect ExpensesInFrame{120, 270, 5790, 2220};

// The caption after a date box: "年", "月", "日".
ui::TwipsRect afterBox(const ui::TwipsRect& box) {
    // The caption must fit the gap to the next box: the work date's year box at 11400, 780 wide,
    // puts it at 12195 to 12495, just short of the month box at 12510.
    return {box.left + box.width + 15, box.top + 30, 300, 300};
}

// A linear search in which the first entry for an index wins.
ui::TwipsRect placeOf(const LineEntryPlaces& places, LineBox index) {
    for (const auto& [box, place] : places.lineBoxes) {
        if (box == index)
            return place;
    }
    // A box with no entry gets an empty rectangle and no error, so each index in the lineBoxes
    // table below needs its place in the design's places.
    return {};
}

// An Entry box is left as the form builder made it; the other kinds become read only, and code can
// still set their text.
void setKind(ui::ShiftJisLineEdit& box, BoxKind kind) {
    if (kind == BoxKind::Entry)
        return;
    // Click focus keeps a box out of the Tab chain but lets its text be selected and copied with
    // the mouse.
    box.setFocusPolicy(kind == BoxKind::Disabled ? Qt::NoFocus : Qt::ClickFocus);
    box.setReadOnly(true);
    if (kind == BoxKind::Disabled)
        return;
    // Only the grey kinds reach this point. The Disabled box keeps its own base colour, which the
    // window sets by itself when it marks the number box.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, DisplayGrey);
    box.setPalette(palette);
}

// A frame's ground, under every control that stands on it.
QWidget* frameGround(ui::FormBuilder& b, QWidget& window, const ui::TwipsRect& place) {
    // The controls of a frame are siblings of this ground, not its children, so it must go to the
    // bottom of the stacking order or it would cover them. Filling the background makes the
    // palette colour that the window sets later visible.
    QWidget* ground = b.add(new QWidget(&window), place);
    ground->setAutoFillBackground(true);
    ground->lower();
    return ground;
}

// Disabled for the user only: the window fills it with setText and reads the intake number back
// from its text.
QLineEdit* headerNumber(ui::FormBuilder& b, const ui::TwipsRect& place) {
    QLineEdit* box = b.box({place, 0, ui::ImeMode::Off, {}, true});
    box->setEnabled(false);
    return box;
}

} // namespace

// The ten boxes of the totals frame have no entry in lineBoxes, because their places are computed
// from totalsFrame. The buttons are taken by position: close, clear, delete, print.
const LineEntryPlaces CommissionPlaces{
    .window = {15450, 8490},
    .intakeCaption = {300, 165, 700, 300},
    .intakeBox = {975, 105, 930, 345},
    .title = {5430, 75, 5025, 390},
    .workDate = {{{11400, 135, 780, 330}, {12510, 135, 450, 330}, {13305, 135, 450, 330}}},
    .helpImage = {14670, 150, 330, 330},
    .clientFrame = {255, 525, 14775, 660},
    .codeCaption = {180, 255, 900, 300},
    .code = {1260, 225, 1200, 330},
    .clientPicker = {2610, 285, 210, 210},
    .torLeft = {2910, 240, 585, 300},
    .torRight = {3585, 240, 585, 300},
    .nameCaption = {4500, 285, 900, 300},
    .name = {5550, 255, 6150, 330},
    .tabs = {225, 1365, 14850, 2190},
    .lineCaptions =
        {{u"受託No"_s, {150, 495, 850, 300}},    {u"-"_s, {2430, 495, 200, 300}},
         {u"受託日"_s, {4500, 495, 900, 300}},   {u"年"_s, {6165, 495, 300, 300}},
         {u"月"_s, {6960, 495, 300, 300}},       {u"日"_s, {7650, 495, 300, 300}},
         {u"取扱"_s, {9300, 495, 600, 300}},     {u"業務"_s, {150, 870, 850, 300}},
         {u"内容"_s, {4500, 870, 900, 300}},     {u"報酬額"_s, {4500, 1260, 900, 300}},
         {u"消費税"_s, {6900, 1260, 800, 300}},  {u"立替額"_s, {9150, 1260, 800, 300}},
         {u"合計額"_s, {11400, 1260, 800, 300}}, {u"経費"_s, {4500, 1650, 900, 300}},
         {u"消費税"_s, {6900, 1650, 800, 300}},  {u"非税経費"_s, {9150, 1650, 850, 300}},
         {u"請負額"_s, {11400, 1650, 800, 300}}, {u"更新"_s, {150, 1260, 850, 300}},
         {u"年"_s, {1440, 1260, 300, 300}},      {u"ヶ月"_s, {2130, 1260, 500, 300}},
         {u"有効期間"_s, {150, 1650, 850, 300}}, {u"～"_s, {2400, 1650, 250, 300}}},
    .lineBoxes = {{NumberBox, {1050, 465, 1335, 330}},
                  {YearBox, {5535, 465, 600, 330}},
                  {MonthBox, {6555, 480, 380, 330}},
                  {DayBox, {7245, 465, 380, 330}},
                  {RenewalYearsBox, {1050, 1230, 375, 330}},
                  {RenewalMonthsBox, {1740, 1230, 375, 330}},
                  {FeeBox, {5535, 1230, 1300, 330}},
                  {FeeTaxBox, {7770, 1230, 1300, 330}},
                  {AdvancesBox, {10020, 1230, 1300, 330}},
                  {LineTotalBox, {12255, 1230, 1300, 330}},
                  {ValidFromBox, {1050, 1620, 1185, 330}},
                  {ValidToBox, {2655, 1620, 1185, 330}},
                  {ExpensesBox, {5535, 1620, 1300, 330}},
                  {ExpenseTaxBox, {7770, 1620, 1300, 330}},
                  {NonTaxableBox, {10020, 1620, 1300, 330}},
                  {ContractBox, {12255, 1620, 1300, 330}}},
    .combos = {{{10020, 465, 3225, 315}, {1050, 840, 1980, 315}, {5535, 840, 3195, 315}}},
    .cmdLeft = {1110, 105, 495, 240},
    .cmdRight = {1695, 105, 495, 240},
    .status = {2925, 150, 1860, 210},
    .cmdUTuika = {13785, 1140, 735, 585},
    .lineList = {180, 2010, 14475, 75},
    .advancesFrame = {0, 4155, 6195, 2670},
    .expensesFrame = {6225, 4155, 6045, 2655},
    .taxClassLegend = {6615, 3855, 5055, 240},
    .totalsFrame = {12375, 3885, 2895, 3960},
    .buttons = {{{1065, 7365, 2200, 340},
                 {3450, 7365, 2200, 340},
                 {5760, 7365, 2200, 340},
                 {8130, 7365, 2200, 340}}}};

// The design is only read while building, but its places pointer must not be null. Most rectangles
// are looked up there; a few captions and the twin number box have fixed places in the code.
LineEntryScreen buildLineEntryScreen(QWidget& window, const LineEntryDesign& design) {
    const LineEntryPlaces& p = *design.places;
    ui::FormBuilder b(window, p.window);
    LineEntryScreen s;

    b.label(u"受付No"_s, p.intakeCaption);
    s.uketukeDno = headerNumber(b, p.intakeBox);
    s.uketukeDno->setObjectName(u"UketukeDno"_s);
    // The twin box is made even when the design has no caption for it and is then just hidden, so
    // the window can write the twin number without testing the pointer.
    s.twinDno = headerNumber(b, {3150, 120, 930, 345});
    if (design.twinCaption.isEmpty())
        s.twinDno->hide();
    else
        b.labels({{u"→"_s, {2085, 180, 300, 300}}, {design.twinCaption, {2460, 180, 700, 300}}});
    s.title = b.label(design.title, p.title, 14.25);
    s.title->setObjectName(u"Title"_s);
    const QString dateUnits[3] = {u"年"_s, u"月"_s, u"日"_s};
    for (int i = 0; i < 3; ++i) {
        s.workDate[i] = b.box({p.workDate[i], 0, ui::ImeMode::Off, {}, true});
        s.workDate[i]->setReadOnly(true);
        s.workDate[i]->setFocusPolicy(Qt::NoFocus);
        b.label(dateUnits[i], afterBox(p.workDate[i]));
    }
    s.helpImage = b.image(ui::ClickableImage::Picture::Help, design.helpToolTip, p.helpImage);
    s.helpImage->setObjectName(u"Image1"_s);

    // The client frame.
    const ui::TwipsRect& client = p.clientFrame;
    // The order client, advances, expenses must match frameColours in the design: the window
    // colours ground i with colour i.
    s.frames = {frameGround(b, window, client), frameGround(b, window, p.advancesFrame),
                frameGround(b, window, p.expensesFrame)};
    b.labels({{u"得意先"_s, within(client, {0, -30, 900, 240})},
              {u"コード"_s, within(client, p.codeCaption)},
              {u"得意先"_s, within(client, p.nameCaption)}});
    s.ebox[0] = b.box({within(client, p.code), 0, ui::ImeMode::Off, {}, true, 9});
    s.ebox[1] = b.box({within(client, p.name), 100});
    s.ebox[1]->setReadOnly(true);
    s.ebox[1]->setFocusPolicy(Qt::ClickFocus);
    ui::setControlArray(u"ebox"_s, {s.ebox[0], s.ebox[1]});
    s.clientPicker = b.image(ui::ClickableImage::Picture::Picker, u"得意先を検索します　(F6)"_s,
                             within(client, p.clientPicker));
    s.torLeft = b.button(u"←"_s, within(client, p.torLeft), ui::TabStop::No);
    s.torRight = b.button(u"→"_s, within(client, p.torRight), ui::TabStop::No);

    // The line fields, on the first page of the tabs.
    const ui::TwipsRect& page = p.tabs;
    for (const ui::LabelDesign& caption : p.lineCaptions)
        b.label(caption.text, within(page, caption.place));
    // The byte limits follow the content: 4 for a year, 2 for a month or day, 10 for a date such
    // as 2015/03/07.
    const LineBoxDesign lineBoxes[] = {
        {NumberBox, 8, BoxKind::Disabled},     {YearBox, 4, BoxKind::Entry},
        {MonthBox, 2, BoxKind::Entry},         {DayBox, 2, BoxKind::Entry},
        {RenewalYearsBox, 1, BoxKind::Locked}, {RenewalMonthsBox, 2, BoxKind::Locked},
        {FeeBox, 0, BoxKind::Entry},           {FeeTaxBox, 0, BoxKind::Entry},
        {AdvancesBox, 0, BoxKind::Shown},      {LineTotalBox, 0, BoxKind::Shown},
        {ValidFromBox, 10, BoxKind::Locked},   {ValidToBox, 10, BoxKind::Locked},
        {ExpensesBox, 0, BoxKind::Shown},      {ExpenseTaxBox, 0, BoxKind::Shown},
        {NonTaxableBox, 0, BoxKind::Shown},    {ContractBox, 0, BoxKind::Locked},
    };
    for (const LineBoxDesign& d : lineBoxes) {
        ui::ShiftJisLineEdit* box =
            b.box({within(page, placeOf(p, d.index)), d.maxBytes, ui::ImeMode::Off, {}, true});
        setKind(*box, d.kind);
        s.uebox[d.index] = box;
    }
    // The loop relies on the renewal and validity boxes having neighbouring indexes, 22 to 25.
    // Only the boxes are hidden; their captions come from the places and are not touched here.
    if (!design.renewalFields) {
        for (int i = RenewalYearsBox; i <= ValidToBox; ++i)
            s.uebox[i]->hide();
    }
    for (int i = 0; i < LineComboCount; ++i) {
        s.ucbox[i] = b.list(within(page, p.combos[i]), ui::ListEntry::ListOnly);
        // Display fields: they show the line's own item and take no choice.
        s.ucbox[i]->setEnabled(false);
    }
    ui::setControlArray(u"ucbox"_s, {s.ucbox.begin(), s.ucbox.end()});
    s.cmdLeft = b.button(u"←"_s, within(page, p.cmdLeft), ui::TabStop::No);
    s.cmdRight = b.button(u"→"_s, within(page, p.cmdRight), ui::TabStop::No);
    s.status = b.label({}, within(page, p.status));
    s.cmdUTuika = b.button(u"変更"_s, within(page, p.cmdUTuika), ui::TabStop::Yes);
    s.cmdUTuika->setObjectName(u"cmdUTuika"_s);
    // The grid stays hidden but is still used as data: the window keeps the lines of the number in
    // it and takes the lines to print from its rows.
    s.lineList = b.add(new ui::Grid(&window), within(page, p.lineList));
    s.lineList->hide();

    // Advances and expenses.
    b.labels({{u"立替金"_s, within(p.advancesFrame, {135, 0, 1000, 240})},
              {u"経費"_s, within(p.expensesFrame, {120, 0, 1000, 240})},
              {design.taxClassLegend, p.taxClassLegend}});
    s.advances = b.add(new ui::EntryGrid(&window), within(p.advancesFrame, AdvancesInFrame));
    s.expenses = b.add(new ui::EntryGrid(&window), within(p.expensesFrame, ExpensesInFrame));
    // With click focus Tab passes the expenses grid by, although it is named in the tab order at
    // the end.
    if (!design.expensesTabStop)
        s.expenses->setFocusPolicy(Qt::ClickFocus);
    for (ui::EntryGrid* grid : {s.advances, s.expenses})
        grid->setToolTip(u"コードでF6を押すと検索窓が開きます"_s);
    s.advances->setObjectName(u"TList"_s);
    s.expenses->setObjectName(u"EList"_s);
    s.advances->editor().setObjectName(u"utbox"_s);
    s.expenses->editor().setObjectName(u"etbox"_s);

    // The totals frame.
    const ui::TwipsRect& totals = p.totalsFrame;
    b.label(u"合計"_s, within(totals, {0, -30, 1000, 240}));
    const QString totalCaptions[] = {u"報酬額計"_s, u"消費税計"_s, u"源泉徴収"_s,     u"立替金計"_s,
                                     u"経費計"_s,   u"消費税計"_s, u"非課税経費計"_s, u"値引"_s,
                                     u"消費税"_s,   u"総合計"_s};
    // The bound is 21 - 12 = 9, so ten rows are made. The captions must stand in the order of the
    // enum from TotalFeeBox to GrandTotalBox, as row i takes both caption i and box 12 + i.
    for (int i = 0; i <= GrandTotalBox - TotalFeeBox; ++i) {
        // The rows are 365 twips apart: the last one starts at 225 + 365 * 9 = 3510 and ends at
        // 3840, inside the frame's height of 3960.
        const double top = 225 + 365 * i;
        b.label(totalCaptions[i], within(totals, {105, top, 1245, 330}));
        ui::ShiftJisLineEdit* box =
            b.box({within(totals, {1350, top, 1440, 330}), 0, ui::ImeMode::Off, {}, true});
        setKind(*box, BoxKind::Locked);
        s.uebox[TotalFeeBox + i] = box;
    }
    // This has to wait until here: the table above filled 16 slots and the totals loop the other
    // 10, so none of the 26 pointers is null any more.
    ui::setControlArray(u"uebox"_s, {s.uebox.begin(), s.uebox.end()});

    s.closeButton = b.button(design.closeCaption, p.buttons[0], ui::TabStop::Yes);
    s.clearButton = b.button(u"画面ｸﾘｱ(F1)"_s, p.buttons[1], ui::TabStop::Yes);
    s.deleteButton = b.button(u"削除(F2)"_s, p.buttons[2], ui::TabStop::No);
    s.printButton = b.button(design.printCaption, p.buttons[3], ui::TabStop::Yes);
    ui::setControlArray(u"Command"_s, {s.closeButton, s.clearButton, s.deleteButton});

    const auto& u = s.uebox;
    // Only places the user works through are listed; the read-only boxes are left out. The order
    // goes from the client code through date and fee to the apply button, then the lower buttons
    // and the grids.
    ui::setTabIndexes({s.ebox[0], u[YearBox], u[MonthBox], u[DayBox], u[FeeBox], u[FeeTaxBox],
                       s.cmdUTuika, s.printButton, s.clearButton, s.closeButton, s.advances,
                       s.expenses});
    return s;
}

} // namespace kadrelo::commission
