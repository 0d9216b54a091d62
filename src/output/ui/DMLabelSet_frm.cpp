/*
 * Lets the user view, load, edit and save the measurements of a label sheet. Texts travel between
 * the window and the database as one DMLayoutBoxes: showBoxes puts it on screen and boxesOnScreen
 * collects it again. A layout arrives from init, from the picker or from a number confirmed with
 * Enter, and leaves through SaveLayout, which closes the window on success. Database steps run
 * inside runStep, whose false result makes the caller leave the screen as it is. Enter is treated
 * differently in the length boxes, through onEnter, and in the three description boxes, through
 * eventFilter.
 */
#include "output/ui/DMLabelSet_frm.h"

#include "output/core/DMLayout.h"
#include "output/ui/HelpDMlist_frm.h"
#include "output/ui/LabelSheetDiagram.h"
#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/Conversions.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

constexpr ui::TwipsSize DesignSize{9690, 8640};

// The values index m_ebox and thereby fix the order in which the boxes enter the control array.
enum LengthBox {
    AcrossBox = 0,
    DownBox = 1,
    WidthBox = 2,
    HeightBox = 3,
    TopBox = 4,
    LeftBox = 5,
    GapYBox = 6,
    GapXBox = 7,
};

// A length box with its caption, in the window's two columns.
struct LengthBoxDesign {
    LengthBox box;
    QString caption;
    double left;
    double top;
};

constexpr double BoxWidth = 900;
constexpr double BoxHeight = 360;
constexpr double CaptionWidth = 2700;

} // namespace

DMLabelSet_frm::DMLabelSet_frm(AppContext& app, QWidget* parent)
    : AppWindow(app, HelpContextId, parent) {
    setWindowTitle(u"DMシール設定"_s);
    buildScreen();
    // These three boxes are taken out of the Enter navigation; eventFilter deals with Enter in
    // them.
    for (QWidget* field : {static_cast<QWidget*>(m_eCode), static_cast<QWidget*>(m_eSize),
                           static_cast<QWidget*>(m_eBiko)})
        setEnterNavigation(*field, false);
    connect(m_close, &QPushButton::clicked, this, &DMLabelSet_frm::closeWindow);
    connect(m_clear, &QPushButton::clicked, this, &DMLabelSet_frm::ClearLayout);
    connect(m_save, &QPushButton::clicked, this, &DMLabelSet_frm::SaveLayout);
    connect(m_search, &QPushButton::clicked, this, &DMLabelSet_frm::search);
}

void DMLabelSet_frm::buildScreen() {
    ui::FormBuilder b(*this, DesignSize);
    b.label(u"ＤＭシール設定"_s, {240, 120, 4000, 420}, 14.25)->setObjectName(u"Title"_s);
    ui::ClickableImage* help =
        b.image(ui::ClickableImage::Picture::Help, u"DMシールのヘルプを表示します　(F12)"_s,
                {8940, 120, 480, 480});
    help->setObjectName(u"Image1"_s);
    connect(help, &ui::ClickableImage::clicked, this, &DMLabelSet_frm::onF12);

    b.labels({{u"No"_s, {240, 840, 500, 300}},
              {u"サイズ"_s, {3000, 840, 800, 300}},
              {u"備考"_s, {4920, 840, 600, 300}},
              {u"単位　ミリ"_s, {240, 1560, 1500, 300}},
              {u"余白"_s, {240, 4200, 1500, 300}},
              {u"ラベルの間隔"_s, {4920, 4200, 1500, 300}}});
    m_eCode = b.box({{780, 810, 800, BoxHeight}, 0, ui::ImeMode::Off, {}, true, 0});
    m_eCode->setObjectName(u"eCode"_s);
    m_search = b.button(u"検索"_s, {1680, 780, 900, 420}, ui::TabStop::Yes);
    m_search->setObjectName(u"cmdSearch"_s);
    m_eSize = b.box({{3840, 810, 800, BoxHeight}, 4, ui::ImeMode::Off, {}, false, 0});
    m_eSize->setObjectName(u"eSize"_s);
    // A starting text: init overwrites it as soon as the layout in use has been read.
    m_eSize->setText(u"A4"_s);
    m_eBiko = b.box({{5580, 810, 3840, BoxHeight}, 30, ui::ImeMode::Hiragana, {}, false, 0});
    m_eBiko->setObjectName(u"eBiko"_s);

    // Entries are matched by their LengthBox value, so their order is free, but each value has to
    // occur once, or its m_ebox entry is left without a box.
    const LengthBoxDesign designs[] = {
        {AcrossBox, u"横 ラベル個数"_s, 240, 2160},
        {DownBox, u"縦 ラベル個数"_s, 240, 2760},
        {WidthBox, u"横 ラベル寸法"_s, 4920, 2160},
        {HeightBox, u"縦 ラベル寸法"_s, 4920, 2760},
        {TopBox, u"縦方向"_s, 240, 4680},
        {LeftBox, u"横方向"_s, 240, 5280},
        {GapYBox, u"ラベルの間隔（縦方向）"_s, 4920, 4680},
        {GapXBox, u"ラベルの間隔（横方向）"_s, 4920, 5280},
    };
    for (const LengthBoxDesign& d : designs) {
        b.label(d.caption, {d.left, d.top + 30, CaptionWidth, 300});
        // The box begins 120 after the caption's end: 240 + 2700 + 120 = 3060 in the left column.
        m_ebox[d.box] = b.box({{d.left + CaptionWidth + 120, d.top, BoxWidth, BoxHeight},
                               0,
                               ui::ImeMode::Off,
                               {},
                               true,
                               0});
    }
    ui::setControlArray(u"ebox"_s, {m_ebox.begin(), m_ebox.end()});
    b.add(new LabelSheetDiagram(this), {240, 5820, 9200, 1640});

    b.label(u"新規で設定する場合は画面クリア(F1)を押し、サイズ、備考、寸法を入れ保存"_s,
            {240, 7560, 9200, 300})
        ->setObjectName(u"Info"_s);
    m_close = b.button(u"DMｼｰﾙ設定を閉じる"_s, {240, 8010, 2400, 450}, ui::TabStop::Yes);
    m_clear = b.button(u"画面ｸﾘｱ（Ｆ１）"_s, {3600, 8010, 2400, 450}, ui::TabStop::Yes);
    m_save = b.button(u"保  存（F10）"_s, {7020, 8010, 2400, 450}, ui::TabStop::Yes);

    const auto& e = m_ebox;
    // Tabbing starts with the lengths, where init and ClearLayout also put the cursor, and reaches
    // number, size and remark last. This departs from the order of creation, so a new box needs
    // its place here too.
    ui::setTabIndexes({e[AcrossBox], e[DownBox], e[TopBox], e[WidthBox], e[HeightBox], e[LeftBox],
                       e[GapYBox], e[GapXBox], m_save, m_close, m_clear, m_search, m_eCode, m_eSize,
                       m_eBiko});
}

void DMLabelSet_frm::init() {
    DMLayoutBoxes inUse;
    // When the read fails, the boxes keep what buildScreen gave them and the window stays usable
    // for typing a layout.
    if (runStep([&] { inUse = DMLayoutInUse(db()); }))
        showBoxes(inUse);
    ui::FocusSelect(*m_ebox[AcrossBox]);
}

void DMLabelSet_frm::init(const TaskArgument&) {
    init();
}

void DMLabelSet_frm::onF1() {
    ClearLayout();
}

void DMLabelSet_frm::onF10() {
    SaveLayout();
}

// Works on the window alone; the stored layout stays in use until SaveLayout succeeds.
void DMLabelSet_frm::ClearLayout() {
    ui::FormClear(*this);
    ui::FocusSelect(*m_ebox[AcrossBox]);
}

void DMLabelSet_frm::ShowLayout(const QString& number) {
    std::optional<DMLayoutBoxes> saved;
    // Two cases leave the screen unchanged: the read failed, or nothing is saved under this
    // number.
    if (runStep([&] { saved = DMSavedLayout(db(), number); }) && saved)
        showBoxes(*saved);
}

void DMLabelSet_frm::SaveLayout() {
    const DMLayoutBoxes boxes = boxesOnScreen();
    // A layout of no label never replaces the one in use.
    if (!holdsLabels(boxes.across, boxes.down, boxes.width, boxes.height)) {
        ShowAlert(app().ui, DMLayoutRefusal());
        return;
    }
    // The qualifier is needed: inside this class the plain name finds the member function, which
    // hides the one in the namespace. A failed save keeps the window open, so what was typed is
    // not lost.
    if (runStep([&] { output::SaveLayout(app().session, boxes); }, u"保存できませんでした。"_s))
        closeWindow();
}

void DMLabelSet_frm::search() {
    HelpDMlist_frm& picker = pickers::loadPicker<HelpDMlist_frm>(app());
    if (!runStep([&] { picker.init(); }))
        return;
    picker.showModal();
    // Without a choice nothing is loaded, and the picker is not unloaded here; closeEvent asks for
    // that later.
    if (!picker.receiveFlg())
        return;
    // The number is copied before the picker is unloaded, so ShowLayout no longer depends on that
    // window.
    const QString picked = picker.receiveValue();
    picker.unloadWindow();
    ShowLayout(picked);
}

void DMLabelSet_frm::onEnter(QWidget& field) {
    // A margin must be above 0 to leave its box.
    for (ui::ShiftJisLineEdit* margin : {m_ebox[TopBox], m_ebox[LeftBox]}) {
        // A 0 or a negative number empties the box and returns before the base class can move on.
        // The gaps are not in this list, so a gap of 0 passes.
        if (&field == margin && ValNum(margin->text()) <= 0) {
            margin->clear();
            return;
        }
    }
    WorkWindow::onEnter(field);
}

bool DMLabelSet_frm::eventFilter(QObject* watched, QEvent* event) {
    if (isDescriptionBox(watched)) {
        switch (event->type()) {
        // Returning false lets the box itself receive the focus event but keeps AppWindow's filter
        // from acting on it.
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            return false;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter loads a layout only from the number box and only for a number above 0. In
                // the size and remark boxes it does nothing.
                if (watched == m_eCode && ValNum(m_eCode->text()) > 0)
                    ShowLayout(m_eCode->text());
                // Enter is consumed whether or not something was loaded, so neither the box nor
                // AppWindow sees it. Other keys go on to AppWindow.
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

void DMLabelSet_frm::closeEvent(QCloseEvent* event) {
    AppWindow::closeEvent(event);
    // The base class may refuse to close; the window then stays open and its pickers must stay
    // available.
    if (!event->isAccepted())
        return;
    pickers::unloadPicker(app(), HelpDMlist_frm::windowClassName());
    pickers::unloadPicker(app(), HelpKanji_frm::windowClassName());
}

bool DMLabelSet_frm::isDescriptionBox(const QObject* field) const {
    return field == m_eCode || field == m_eSize || field == m_eBiko;
}

DMLayoutBoxes DMLabelSet_frm::boxesOnScreen() const {
    const auto text = [this](LengthBox box) { return m_ebox[box]->text(); };
    // The braces fill DMLayoutBoxes by position, and its order is not that of LengthBox: left
    // comes before top, and gapX before gapY. All entries are strings, so a swapped pair would
    // compile and be saved under the wrong measurement.
    return {text(AcrossBox), text(DownBox),   text(LeftBox),  text(TopBox),
            text(WidthBox),  text(HeightBox), text(GapXBox),  text(GapYBox),
            m_eCode->text(), m_eSize->text(), m_eBiko->text()};
}

void DMLabelSet_frm::showBoxes(const DMLayoutBoxes& boxes) {
    // Here the pairs are matched by field name, so their order does not matter. They must agree
    // with boxesOnScreen, or loading and saving a layout unchanged would alter it.
    const std::pair<LengthBox, const QString*> shown[] = {
        {AcrossBox, &boxes.across}, {DownBox, &boxes.down},   {LeftBox, &boxes.left},
        {TopBox, &boxes.top},       {WidthBox, &boxes.width}, {HeightBox, &boxes.height},
        {GapXBox, &boxes.gapX},     {GapYBox, &boxes.gapY},
    };
    for (const auto& [box, text] : shown)
        m_ebox[box]->setText(*text);
    m_eCode->setText(boxes.number);
    m_eSize->setText(boxes.size);
    m_eBiko->setText(boxes.remark);
}

} // namespace kadrelo::output
