/*
 * Builds a window that searches clients by eight text boxes and lets its rows be marked for
 * address labels. The constructor makes one array of box pointers; the condition builder handed
 * over inside the design fills it, and query, onEnter and eventFilter read it afterwards. Marks
 * live in the grid cells themselves: rowClicked changes them there and MakeDM collects them from
 * there.
 */
#include "lists/ui/TorList_frm.h"

#include "lists/core/ClientList.h"
#include "lists/core/ListPrintLayout.h"
#include "lists/ui/ListPrint.h"
#include "output/ui/LabelWindowOpener.h"
#include "pickers/core/ClientSearch.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace lists;

namespace {

constexpr double BoxHeight = 330;

// The eight boxes stand on the window itself, each after its caption.
OwnConditions clientConditions(ui::FormBuilder& b, TorList_frm::Boxes& e) {
    const auto box = [&](double left, double top, double width, int maxTyped = 0,
                         bool right = false) {
        return b.box(
            {{left, top, width, BoxHeight}, 0, ui::ImeMode::NoControl, {}, right, maxTyped});
    };
    // Each caption ends 50 units before its box: 1275 + 1150 = 2425, and the box starts at 2475.
    b.label(u"フリガナ"_s, {1275, 705, 1150, BoxHeight});
    e[0] = box(2475, 705, 1830);
    b.label(u"得意先名"_s, {5670, 705, 1150, BoxHeight});
    e[1] = box(6870, 705, 4260);
    b.label(u"電話"_s, {1275, 1140, 1150, BoxHeight});
    e[2] = box(2475, 1140, 855);
    e[3] = box(3480, 1140, 855);
    e[4] = box(4500, 1140, 855);
    b.label(u"携帯"_s, {5670, 1140, 1150, BoxHeight});
    e[5] = box(6870, 1140, 2610);
    b.label(u"締日"_s, {1275, 1575, 1150, BoxHeight});
    e[6] = box(2475, 1575, 360, 2, true);
    b.label(u"ランク"_s, {5670, 1575, 1150, BoxHeight});
    e[7] = box(6870, 1575, 360, 2);
    // The box helper gives each box NoControl, so the reading and the name get their input modes
    // afterwards.
    ui::setImeMode(*e[0], ui::ImeMode::HalfKatakana);
    ui::setImeMode(*e[1], ui::ImeMode::Hiragana);
    ui::setControlArray(u"ebox"_s, {e.begin(), e.end()});
    auto* show = b.button(u"表示"_s, {10140, 1710, 1110, BoxHeight}, ui::TabStop::Yes);
    ui::setControlArray(u"Btn"_s, {show});

    QList<QWidget*> tabOrder{e.begin(), e.end()};
    tabOrder << show;
    return {tabOrder, show, {}, nullptr, e[0], 2160};
}

ListWindowDesign design(const std::shared_ptr<TorList_frm::Boxes>& boxes) {
    using ui::GridAlignment;
    ListScreenOptions screen;
    screen.f7Caption = u"DM(F7)"_s;
    screen.ownConditions = [boxes](QWidget&, ui::FormBuilder& b) {
        return clientConditions(b, *boxes);
    };
    // The column order must agree with ClientMark, ClientCode and ClientName, by which the clicks
    // and MakeDM address cells. No column is given a ListSort, so all keep None.
    return {u"得意先一覧"_s,
            {12225, 8115},
            TorList_frm::HelpContextId,
            {},
            {
                listColumn(800, GridAlignment::Centre, u"DM"_s),
                listColumn(800, GridAlignment::Right, u"ｺｰﾄﾞ"_s),
                listColumn(2000, GridAlignment::Left, u"得意先名"_s),
                listColumn(2000, GridAlignment::Left, u"ﾌﾘｶﾞﾅ"_s),
                listColumn(2000, GridAlignment::Left, u"TEL"_s),
                listColumn(2000, GridAlignment::Left, u"携帯"_s),
                listColumn(1000, GridAlignment::Centre, u"〒"_s),
                listColumn(3500, GridAlignment::Left, u"住所"_s),
                listColumn(500, GridAlignment::Right, u"締日"_s),
                listColumn(500, GridAlignment::Centre, u"ランク"_s),
            },
            {},
            false,
            screen,
            {u"DMPublish_frm"_s, u"Tor_frm"_s}};
}

} // namespace

TorList_frm::TorList_frm(AppContext& app, QWidget* parent)
    : TorList_frm(app, std::make_shared<Boxes>(), parent) {}

// The base is built before m_boxes exists, so the array is created ahead of both and the design's
// lambda holds its own share of it. Moving the pointer into m_boxes afterwards leaves both on the
// same array, whose pointers are null until clientConditions has run.
TorList_frm::TorList_frm(AppContext& app, std::shared_ptr<Boxes> boxes, QWidget* parent)
    : ListWindow(app, design(boxes), parent), m_boxes(std::move(boxes)) {}

// The frame's CaseFilter goes unused because this window has its own conditions. The indexes must
// match the order in which clientConditions fills the array.
ListSource TorList_frm::query(const CaseFilter&) {
    const Boxes& e = *m_boxes;
    ClientListTexts texts;
    texts.kana = e[0]->text();
    texts.name = e[1]->text();
    texts.tel = {e[2]->text(), e[3]->text(), e[4]->text()};
    texts.keitai = e[5]->text();
    texts.sime = e[6]->text();
    texts.rank = e[7]->text();
    return clientList(db(), texts);
}

void TorList_frm::rowClicked(int row, int col) {
    if (col == ClientMark) {
        // Any text other than the mark counts as unmarked, so a click on such a cell writes the
        // mark.
        const bool marked = list().textMatrix(row, col) == QStringView(ClientMarked);
        list().setTextMatrix(row, col, marked ? QString() : QString::fromUtf16(ClientMarked));
    } else if (col == ClientCode) {
        // cellNumber gives 0 for a cell without a number, and then no window opens.
        if (const std::int32_t code = cellNumber(row, ClientCode); code > 0)
            openWindow(u"Tor_frm"_s, entries::ExecClient{code});
    }
}

void TorList_frm::MakeDM() {
    std::vector<output::DMLabelChoice> chosen;
    // Row 0 is left out. The marks are read as they stand now, so clicks made since the list was
    // filled count.
    for (int row = 1; row < list().rows(); ++row) {
        if (list().textMatrix(row, ClientMark) == QStringView(ClientMarked))
            chosen.push_back(
                {list().textMatrix(row, ClientCode), list().textMatrix(row, ClientName)});
    }
    // With no row marked, the call is still made, with an empty list.
    output::openLabelWindow(app(), chosen);
}

void TorList_frm::F7Command() {
    MakeDM();
}

void TorList_frm::onEnter(QWidget& field) {
    // The reading is kept as Tor keeps readings, whatever was typed.
    if (&field == (*m_boxes)[0])
        (*m_boxes)[0]->setText(pickers::foldReading((*m_boxes)[0]->text()));
    ListWindow::onEnter(field);
}

bool TorList_frm::eventFilter(QObject* watched, QEvent* event) {
    // Down moves on as Enter does.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        // Calling onEnter gives Down the folding of the reading too; returning true keeps the key
        // from the box itself.
        for (ui::ShiftJisLineEdit* box : *m_boxes) {
            if (box == watched) {
                onEnter(*box);
                return true;
            }
        }
    }
    return ListWindow::eventFilter(watched, event);
}

void TorList_frm::ExportList() {
    exportList(app(), list(), u"得意先一覧表"_s, QString(), QString());
}

void TorList_frm::PrintList() {
    printList(app(), *this, list(), *screen().message, torListLayout(), {baseDate(), {}, {}});
}

} // namespace kadrelo
