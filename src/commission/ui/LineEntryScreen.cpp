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

constexpr ui::TwipsSize DesignSize{15450, 8490};
// The line fields stand on the first page of the line tabs.
constexpr double PageLeft = 225;
constexpr double PageTop = 1365;
constexpr double TotalsLeft = 12375;
constexpr double TotalsTop = 3885;

enum class BoxKind {
    Entry,    // typed into, tab stop
    Shown,    // grey, not locked, no tab stop (set by the grids)
    Locked,   // grey, read only, no tab stop
    Disabled, // takes no focus
};

struct LineBoxDesign {
    int index;
    ui::TwipsRect place; // on the page
    int maxBytes;
    BoxKind kind;
};

const QColor DisplayGrey{0xE0, 0xE0, 0xE0};

ui::TwipsRect onPage(const ui::TwipsRect& r) {
    return {PageLeft + r.left, PageTop + r.top, r.width, r.height};
}

void setKind(ui::ShiftJisLineEdit& box, BoxKind kind) {
    if (kind == BoxKind::Entry)
        return;
    box.setFocusPolicy(kind == BoxKind::Disabled ? Qt::NoFocus : Qt::ClickFocus);
    box.setReadOnly(kind != BoxKind::Shown);
    if (kind == BoxKind::Disabled)
        return;
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, DisplayGrey);
    box.setPalette(palette);
}

QLineEdit* headerNumber(ui::FormBuilder& b, const ui::TwipsRect& place) {
    QLineEdit* box = b.box({place, 0, ui::ImeMode::Off, {}, true});
    box->setEnabled(false);
    return box;
}

} // namespace

LineEntryScreen buildLineEntryScreen(QWidget& window, const LineEntryDesign& design) {
    ui::FormBuilder b(window, DesignSize);
    LineEntryScreen s;

    b.label(u"受付No"_s, {300, 165, 700, 300});
    s.uketukeDno = headerNumber(b, {975, 105, 930, 345});
    s.uketukeDno->setObjectName(u"UketukeDno"_s);
    s.twinDno = headerNumber(b, {3150, 120, 930, 345});
    if (design.twinCaption.isEmpty())
        s.twinDno->hide();
    else
        b.labels({{u"→"_s, {2085, 180, 300, 300}}, {design.twinCaption, {2460, 180, 700, 300}}});
    s.title = b.label(design.title, {5430, 75, 5025, 390}, 14.25);
    s.title->setObjectName(u"Title"_s);
    const ui::TwipsRect datePlaces[3] = {
        {11400, 135, 780, 330}, {12510, 135, 450, 330}, {13305, 135, 450, 330}};
    for (int i = 0; i < 3; ++i) {
        s.workDate[i] = b.box({datePlaces[i], 0, ui::ImeMode::Off, {}, true});
        s.workDate[i]->setReadOnly(true);
        s.workDate[i]->setFocusPolicy(Qt::NoFocus);
    }
    b.labels({{u"年"_s, {12195, 165, 300, 300}},
              {u"月"_s, {12975, 165, 300, 300}},
              {u"日"_s, {13770, 165, 300, 300}}});
    s.helpImage =
        b.image(ui::ClickableImage::Picture::Help, design.helpToolTip, {14670, 150, 330, 330});
    s.helpImage->setObjectName(u"Image1"_s);

    // The client frame.
    constexpr double ClientLeft = 255;
    constexpr double ClientTop = 525;
    b.labels({{u"得意先"_s, {ClientLeft, ClientTop - 30, 900, 240}},
              {u"コード"_s, {ClientLeft + 180, ClientTop + 255, 900, 300}},
              {u"得意先"_s, {ClientLeft + 4500, ClientTop + 285, 900, 300}}});
    s.ebox[0] =
        b.box({{ClientLeft + 1260, ClientTop + 225, 1200, 330}, 0, ui::ImeMode::Off, {}, true, 9});
    s.ebox[1] = b.box({{ClientLeft + 5550, ClientTop + 255, 6150, 330}, 100});
    s.ebox[1]->setReadOnly(true);
    s.ebox[1]->setFocusPolicy(Qt::ClickFocus);
    ui::setControlArray(u"ebox"_s, {s.ebox[0], s.ebox[1]});
    s.clientPicker = b.image(ui::ClickableImage::Picture::Picker, u"得意先を検索します　(F6)"_s,
                             {ClientLeft + 2610, ClientTop + 285, 210, 210});
    s.torLeft = b.button(u"←"_s, {ClientLeft + 2910, ClientTop + 240, 585, 300}, ui::TabStop::No);
    s.torRight = b.button(u"→"_s, {ClientLeft + 3585, ClientTop + 240, 585, 300}, ui::TabStop::No);

    // The line fields.
    b.labels({{design.numberCaption, onPage({150, 495, 850, 300})},
              {u"-"_s, onPage({2430, 495, 200, 300})},
              {design.dateCaption, onPage({4500, 495, 900, 300})},
              {u"年"_s, onPage({6165, 495, 300, 300})},
              {u"月"_s, onPage({6960, 495, 300, 300})},
              {u"日"_s, onPage({7650, 495, 300, 300})},
              {u"取扱"_s, onPage({9300, 495, 600, 300})},
              {u"業務"_s, onPage({150, 870, 850, 300})},
              {u"内容"_s, onPage({4500, 870, 900, 300})},
              {u"報酬額"_s, onPage({4500, 1260, 900, 300})},
              {u"消費税"_s, onPage({6900, 1260, 800, 300})},
              {u"立替額"_s, onPage({9150, 1260, 800, 300})},
              {u"合計額"_s, onPage({11400, 1260, 800, 300})},
              {u"経費"_s, onPage({4500, 1650, 900, 300})},
              {u"消費税"_s, onPage({6900, 1650, 800, 300})},
              {u"非税経費"_s, onPage({9150, 1650, 850, 300})},
              {u"請負額"_s, onPage({11400, 1650, 800, 300})}});
    const LineBoxDesign lineBoxes[] = {
        {NumberBox, {1050, 465, 1335, 330}, 8, BoxKind::Disabled},
        {YearBox, {5535, 465, 600, 330}, 4, BoxKind::Entry},
        {MonthBox, {6555, 480, 380, 330}, 2, BoxKind::Entry},
        {DayBox, {7245, 465, 380, 330}, 2, BoxKind::Entry},
        {RenewalYearsBox, {1050, 1230, 375, 330}, 1, BoxKind::Locked},
        {RenewalMonthsBox, {1740, 1230, 375, 330}, 2, BoxKind::Locked},
        {FeeBox, {5535, 1230, 1300, 330}, 0, BoxKind::Entry},
        {FeeTaxBox, {7770, 1230, 1300, 330}, 0, BoxKind::Entry},
        {AdvancesBox, {10020, 1230, 1300, 330}, 0, BoxKind::Shown},
        {LineTotalBox, {12255, 1230, 1300, 330}, 0, BoxKind::Shown},
        {ValidFromBox, {1050, 1620, 1185, 330}, 10, BoxKind::Locked},
        {ValidToBox, {2655, 1620, 1185, 330}, 10, BoxKind::Locked},
        {ExpensesBox, {5535, 1620, 1300, 330}, 0, BoxKind::Shown},
        {ExpenseTaxBox, {7770, 1620, 1300, 330}, 0, BoxKind::Shown},
        {NonTaxableBox, {10020, 1620, 1300, 330}, 0, BoxKind::Shown},
        {ContractBox, {12255, 1620, 1300, 330}, 0, BoxKind::Locked},
    };
    for (const LineBoxDesign& d : lineBoxes) {
        ui::ShiftJisLineEdit* box =
            b.box({onPage(d.place), d.maxBytes, ui::ImeMode::Off, {}, true});
        setKind(*box, d.kind);
        s.uebox[d.index] = box;
    }
    if (design.renewalFields) {
        b.labels({{u"更新"_s, onPage({150, 1260, 850, 300})},
                  {u"年"_s, onPage({1440, 1260, 300, 300})},
                  {u"ヶ月"_s, onPage({2130, 1260, 500, 300})},
                  {u"有効期間"_s, onPage({150, 1650, 850, 300})},
                  {u"～"_s, onPage({2400, 1650, 250, 300})}});
    } else {
        for (int i = RenewalYearsBox; i <= ValidToBox; ++i)
            s.uebox[i]->hide();
    }
    s.ucbox[StaffCombo] = b.list(onPage({10020, 465, 3225, 315}), ui::ListEntry::ListOnly);
    s.ucbox[CategoryCombo] = b.list(onPage({1050, 840, 1980, 315}), ui::ListEntry::ListOnly);
    s.ucbox[ContentCombo] = b.list(onPage({5535, 840, 3195, 315}), ui::ListEntry::ListOnly);
    for (QComboBox* combo : s.ucbox) {
        // Display fields: they show the line's own item and take no choice.
        combo->setEnabled(false);
    }
    ui::setControlArray(u"ucbox"_s, {s.ucbox.begin(), s.ucbox.end()});
    s.cmdLeft = b.button(u"←"_s, onPage({1110, 105, 495, 240}), ui::TabStop::No);
    s.cmdRight = b.button(u"→"_s, onPage({1695, 105, 495, 240}), ui::TabStop::No);
    s.status = b.label({}, onPage({2925, 150, 1860, 210}));
    s.cmdUTuika = b.button(u"変更"_s, onPage({13785, 1140, 735, 585}), ui::TabStop::Yes);
    s.cmdUTuika->setObjectName(u"cmdUTuika"_s);
    s.lineList = b.add(new ui::Grid(&window), onPage({180, 2010, 14475, 75}));
    s.lineList->hide();

    // Advances and expenses.
    b.labels({{u"立替金"_s, {135, 4155, 1000, 240}},
              {u"経費"_s, {6345, 4155, 1000, 240}},
              {u"税区分　( 1=消費税　　2=非課税)"_s, {6615, 3855, 5055, 240}}});
    s.advances = b.add(new ui::EntryGrid(&window), {135, 4425, 5940, 2220});
    s.expenses = b.add(new ui::EntryGrid(&window), {6345, 4425, 5790, 2220});
    s.expenses->setFocusPolicy(Qt::ClickFocus);
    for (ui::EntryGrid* grid : {s.advances, s.expenses})
        grid->setToolTip(u"コードでF6を押すと検索窓が開きます"_s);
    s.advances->setObjectName(u"TList"_s);
    s.expenses->setObjectName(u"EList"_s);
    s.advances->editor().setObjectName(u"utbox"_s);
    s.expenses->editor().setObjectName(u"etbox"_s);

    // The totals frame.
    b.label(u"合計"_s, {TotalsLeft, TotalsTop - 30, 1000, 240});
    const QString totalCaptions[] = {u"報酬額計"_s, u"消費税計"_s, u"源泉徴収"_s,     u"立替金計"_s,
                                     u"経費計"_s,   u"消費税計"_s, u"非課税経費計"_s, u"値引"_s,
                                     u"消費税"_s,   u"総合計"_s};
    for (int i = 0; i <= GrandTotalBox - TotalFeeBox; ++i) {
        const double top = TotalsTop + 225 + 365 * i;
        b.label(totalCaptions[i], {TotalsLeft + 105, top, 1245, 330});
        ui::ShiftJisLineEdit* box =
            b.box({{TotalsLeft + 1350, top, 1440, 330}, 0, ui::ImeMode::Off, {}, true});
        setKind(*box, BoxKind::Locked);
        s.uebox[TotalFeeBox + i] = box;
    }
    ui::setControlArray(u"uebox"_s, {s.uebox.begin(), s.uebox.end()});

    constexpr double ButtonTop = 7365;
    s.closeButton = b.button(design.closeCaption, {1065, ButtonTop, 2200, 340}, ui::TabStop::Yes);
    s.clearButton = b.button(u"画面ｸﾘｱ(F1)"_s, {3450, ButtonTop, 2200, 340}, ui::TabStop::Yes);
    s.deleteButton = b.button(u"削除(F2)"_s, {5760, ButtonTop, 2200, 340}, ui::TabStop::No);
    s.printButton = b.button(design.printCaption, {8130, ButtonTop, 2200, 340}, ui::TabStop::Yes);
    ui::setControlArray(u"Command"_s, {s.closeButton, s.clearButton, s.deleteButton});

    const auto& u = s.uebox;
    ui::setTabIndexes({s.ebox[0], u[YearBox], u[MonthBox], u[DayBox], u[FeeBox], u[FeeTaxBox],
                       s.cmdUTuika, s.printButton, s.clearButton, s.closeButton, s.advances});
    return s;
}

} // namespace kadrelo::commission
