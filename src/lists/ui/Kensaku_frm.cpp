/*
 * Builds its own condition area, turns what is typed there into search criteria and lists the
 * cases found. The input boxes are created by a callback in the window's design and shared with
 * the window through one Boxes object. Their indexes tie everything together: 0 to 6 are the
 * client conditions and 8 to 49 seven date ranges of six boxes, and layout, tab order, reading and
 * export all count by them. A query reads the screen anew, fills the search tables and then
 * selects from them.
 */
#include "lists/ui/Kensaku_frm.h"

#include "lists/core/CaseSearch.h"
#include "lists/core/ListConditionTexts.h"
#include "lists/ui/ListPrint.h"
#include "pickers/core/ClientSearch.h"
#include "pickers/ui/PickClient.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace lists;

namespace {

constexpr double BoxHeight = 300;
constexpr double LineStep = 400;
constexpr double FirstLine = 960;
constexpr double RightHalf = 7600;

double lineTop(int line) {
    return FirstLine + (line - 1) * LineStep;
}

ui::ShiftJisLineEdit* box(ui::FormBuilder& b, ui::TwipsRect place, ui::ImeMode ime, bool right) {
    return b.box({place, 0, ime, {}, right, 0});
}

// A range's six boxes from `first`, after its caption at `left`.
void rangeBoxes(ui::FormBuilder& b, Kensaku_frm::Boxes& s, int first, const QString& caption,
                double left, double top) {
    b.label(caption, {left, top, 800, BoxHeight});
    // With left at 300 the first box is at 1150. A side advances by 1030 + 700 + 700 = 2430, so
    // "～" is at 3580, the second side starts at 3860 and the range ends near 6290, short of the
    // right half at 7600.
    double x = left + 850;
    // Fills year, month and day at index, index + 1 and index + 2; the range's end follows three
    // further on. x is shared with the outer function, so the order of the calls sets the places.
    const auto side = [&](int index) {
        const std::array<std::pair<double, QString>, 3> parts{
            {{780, u"年"_s}, {450, u"月"_s}, {450, u"日"_s}}};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            s.ebox[static_cast<std::size_t>(index) + i] =
                box(b, {x, top, parts[i].first, BoxHeight}, ui::ImeMode::Off, true);
            b.label(parts[i].second, {x + parts[i].first + 20, top, 220, BoxHeight});
            x += parts[i].first + 250;
        }
    };
    side(first);
    b.label(u"～"_s, {x, top, 250, BoxHeight});
    x += 280;
    side(first + 3);
}

OwnConditions searchConditions(QWidget& window, ui::FormBuilder& b, Kensaku_frm::Boxes& s) {
    auto* frame = b.add(new ui::CaptionFrame(u"検索条件"_s, &window), {120, 660, 14595, 3150});
    // Lowered beneath its siblings, so it cannot cover the controls that stand in the same area.
    frame->lower();
    const auto off = ui::ImeMode::Off;

    double top = lineTop(1);
    b.label(u"コード"_s, {300, top, 700, BoxHeight});
    s.ebox[0] = box(b, {1000, top, 900, BoxHeight}, off, true);
    s.pickClient = b.image(ui::ClickableImage::Picture::Picker, u"得意先を検索します"_s,
                           {1950, top, 300, BoxHeight});
    s.pickClient->setObjectName(u"F6"_s);
    b.label(u"電話"_s, {2500, top, 500, BoxHeight});
    for (int i = 0; i < 3; ++i)
        s.ebox[static_cast<std::size_t>(1 + i)] =
            box(b, {3000 + i * 850.0, top, 780, BoxHeight}, off, false);
    b.label(u"携帯"_s, {5700, top, 500, BoxHeight});
    s.ebox[4] = box(b, {6200, top, 2000, BoxHeight}, off, false);

    top = lineTop(2);
    b.label(u"フリガナ"_s, {200, top, 800, BoxHeight});
    s.ebox[5] = box(b, {1000, top, 2500, BoxHeight}, ui::ImeMode::HalfKatakana, false);
    b.label(u"得意先名"_s, {3700, top, 800, BoxHeight});
    s.ebox[6] = box(b, {4500, top, 4200, BoxHeight}, ui::ImeMode::Hiragana, false);

    top = lineTop(3);
    std::array<QComboBox*, 2> cbox{};
    b.label(u"業務"_s, {300, top, 700, BoxHeight});
    cbox[0] = b.list({1000, top, 2500, BoxHeight}, ui::ListEntry::TypedToo);
    b.label(u"業務内容"_s, {3700, top, 800, BoxHeight});
    cbox[1] = b.list({4500, top, 4200, BoxHeight}, ui::ListEntry::TypedToo);
    ui::setControlArray(u"cbox"_s, {cbox.begin(), cbox.end()});

    const std::array<QString, 7> ranges{u"受付日"_s, u"受託日"_s, u"申請日"_s, u"認可日"_s,
                                        u"請求日"_s, u"入金日"_s, u"更新日"_s};
    for (int r = 0; r < 7; ++r)
        rangeBoxes(b, s, 8 + r * 6, ranges[static_cast<std::size_t>(r)],
                   r % 2 == 0 ? 300 : RightHalf, lineTop(4 + r / 2));

    top = lineTop(7);
    auto* show = b.button(u"検索"_s, {RightHalf + 850, top - 50, 1200, 400}, ui::TabStop::Yes);
    ui::setControlArray(u"Command"_s, {show});
    s.Check1 = b.check(u"追加表示"_s, {RightHalf + 2300, top, 1400, BoxHeight}, 0);
    s.Check1->setObjectName(u"Check1"_s);

    QList<QWidget*> tabOrder;
    // Index 7 is given no box here, so the order is built in two runs around it, with the combos
    // between.
    for (int i = 0; i <= 6; ++i)
        tabOrder << s.ebox[static_cast<std::size_t>(i)];
    tabOrder << cbox[0] << cbox[1];
    for (int i = 8; i <= 49; ++i)
        tabOrder << s.ebox[static_cast<std::size_t>(i)];
    tabOrder << show;
    // The last value is 3360 + 700 = 4060, below the frame's bottom edge at 660 + 3150 = 3810.
    return {tabOrder, show, cbox, s.ebox[8], nullptr, lineTop(7) + 700};
}

ListWindowDesign design(const std::shared_ptr<Kensaku_frm::Boxes>& boxes) {
    using ui::GridAlignment;
    ListScreenOptions screen;
    screen.showCaption = u"検索"_s;
    screen.printButton = false;
    screen.excelCaption = u"Excel(F8)"_s;
    // Captures the shared pointer by value, so the boxes stay alive however long the design keeps
    // the callback. It has to run during the base constructor, since the window's own constructor
    // already uses pickClient.
    screen.ownConditions = [boxes](QWidget& window, ui::FormBuilder& b) {
        return searchConditions(window, b, *boxes);
    };
    // The order of the columns is what the Result constants in rowClicked count on. The combos put
    // 全て in the category list only.
    return {u"検索"_s,
            {15075, 10050},
            Kensaku_frm::HelpContextId,
            {},
            {
                listColumn(600, GridAlignment::Right, u"受付No"_s, ListSort::Numeric),
                listColumn(1200, GridAlignment::Centre, u"受付日"_s, ListSort::Date),
                listColumn(2000, GridAlignment::Left, u"業務"_s),
                listColumn(3500, GridAlignment::Left, u"業務内容"_s),
                listColumn(700, GridAlignment::Right, u"ｺｰﾄﾞ"_s, ListSort::Numeric),
                listColumn(2000, GridAlignment::Left, u"得意先"_s),
                listColumn(600, GridAlignment::Right, u"見積No"_s, ListSort::Numeric),
                listColumn(1200, GridAlignment::Centre, u"見積日"_s, ListSort::Date),
                listColumn(600, GridAlignment::Right, u"受託No"_s, ListSort::Numeric),
                listColumn(1200, GridAlignment::Centre, u"受託日"_s, ListSort::Date),
                listColumn(1200, GridAlignment::Centre, u"申請日"_s, ListSort::Date),
                listColumn(1200, GridAlignment::Centre, u"認可日"_s, ListSort::Date),
                listColumn(1000, GridAlignment::Left, u"認可No"_s),
                listColumn(1200, GridAlignment::Centre, u"請求日"_s, ListSort::Date),
                listColumn(600, GridAlignment::Right, u"着手金"_s, ListSort::Numeric),
                listColumn(1200, GridAlignment::Centre, u"入金日"_s, ListSort::Date),
                hiddenColumn(u"eda"_s),
            },
            {.variant = ComboVariant::Search, .allItem = true, .allContents = false},
            false,
            screen};
}

// Joins the parts as typed, without checking or padding: 2024, 4 and 1 give "2024/4/1", and three
// empty boxes give "//", not an empty text.
QString joinedDate(const Kensaku_frm::Boxes& s, int first) {
    const auto text = [&](int i) { return s.ebox[static_cast<std::size_t>(i)]->text(); };
    return text(first) + u'/' + text(first + 1) + u'/' + text(first + 2);
}

} // namespace

// Creates the boxes before the base exists, so the same object can go both to the design and to
// the member.
Kensaku_frm::Kensaku_frm(AppContext& app, QWidget* parent)
    : Kensaku_frm(app, std::make_shared<Boxes>(), parent) {}

// The base is initialised before the member, so design gets its copy of the pointer before the
// move empties the parameter.
Kensaku_frm::Kensaku_frm(AppContext& app, std::shared_ptr<Boxes> boxes, QWidget* parent)
    : ListWindow(app, design(boxes), parent), m_boxes(std::move(boxes)) {
    connect(m_boxes->pickClient, &ui::ClickableImage::clicked, this, &Kensaku_frm::pickClient);
}

void Kensaku_frm::pickClient() {
    pickers::pickOrRegisterClient(app(), *this, [this](const QString& code) {
        m_boxes->ebox[0]->setText(code);
        // Runs the same step as Enter in the code box, so a picked code is treated like a typed
        // one.
        onEnter(*m_boxes->ebox[0]);
    });
}

SearchCriteria Kensaku_frm::criteriaOnScreen() const {
    const Boxes& s = *m_boxes;
    const auto range = [&](int first) {
        // A range's end begins three boxes after its start, as laid out by rangeBoxes.
        return readDateRange(joinedDate(s, first), joinedDate(s, first + 3));
    };
    SearchCriteria c;
    c.torCode = s.ebox[0]->text();
    c.tel = {s.ebox[1]->text(), s.ebox[2]->text(), s.ebox[3]->text()};
    c.keitai = s.ebox[4]->text();
    // No input method can be held to half-width katakana here: the
    // reading is folded to the form Tor keeps.
    c.kana = pickers::foldReading(s.ebox[5]->text());
    c.name = s.ebox[6]->text();
    const QComboBox& category = *screen().cbox[0];
    const QComboBox& content = *screen().cbox[1];
    // Text that matches no category sets nothing, so the criterion keeps its initial value; 全て is
    // a choice and sets 0.
    if (category.currentIndex() >= 0)
        c.category = ui::CboData(category);
    // A content counts only beside a category text. If it was typed but matches no item it becomes
    // 0, whereas an empty box leaves the criterion as it was.
    if (!category.currentText().isEmpty() && !content.currentText().isEmpty())
        c.content = content.currentIndex() >= 0 ? ui::CboData(content) : 0;
    // The first box of each range, six apart in the order of the layout; a wrong number here would
    // search one date by another's boxes.
    c.uketuke = range(8);
    c.jutaku = range(14);
    c.sinsei = range(20);
    c.ninka = range(26);
    c.seikyu = range(32);
    c.nyukin = range(38);
    c.kosin = range(44);
    return c;
}

ListSource Kensaku_frm::query(const CaseFilter&) {
    // The filter from the shared conditions is not used. The tables are filled while the argument
    // is worked out, so they are ready before searchResults selects from them.
    return searchResults(db(), fillSearchTables(db(), criteriaOnScreen()));
}

bool Kensaku_frm::keepsShownRows() const {
    // Asked of the check box at each call, so ticking it needs no other step to take effect.
    return m_boxes->Check1->isChecked();
}

void Kensaku_frm::rowClicked(int row, int col) {
    // Each document is opened with the keys that lead to it: the intake by client and number, the
    // estimate with its own number added, the commission with both. The slip needs just its own
    // number.
    const std::int32_t torCode = cellNumber(row, ResultTorCode);
    const std::int32_t dno = cellNumber(row, ResultDno);
    switch (col) {
    case ResultDno:
        openWindow(u"Carte_frm"_s, entries::ExecIntake{torCode, dno});
        break;
    case ResultTorCode:
        openWindow(u"Tor_frm"_s, entries::ExecClient{torCode});
        break;
    case ResultMitDno:
        openWindow(u"newMitumori_frm"_s,
                   entries::MExec{torCode, dno, cellNumber(row, ResultMitDno)});
        break;
    case ResultJutDno:
        openWindow(u"newJutaku_frm"_s, entries::JExec{torCode, dno, cellNumber(row, ResultMitDno),
                                                      cellNumber(row, ResultJutDno)});
        break;
    case ResultChakuDno:
        openWindow(u"Dny_frm"_s, entries::ExecSlip{cellNumber(row, ResultChakuDno)});
        break;
    default:
        break;
    }
}

void Kensaku_frm::onUp(QWidget& field) {
    // Up moves back from the combos only.
    if (!qobject_cast<QLineEdit*>(&field))
        ListWindow::onUp(field);
}

void Kensaku_frm::ExportList() {
    const auto range = [this](const QString& label, int first) {
        // Takes the boxes as they stand now, by the same start numbers as the search; a range left
        // empty is passed on as "//" on both sides.
        return LabelledRange{label, joinedDate(*m_boxes, first), joinedDate(*m_boxes, first + 3)};
    };
    // The payment-date range (ebox(38) to ebox(43)) is not shown.
    exportList(app(), list(), u"検索一覧表"_s, categoryOnScreen(),
               searchSegments({range(u" 受付日: "_s, 8), range(u" 受託日: "_s, 14),
                               range(u" 申請日: "_s, 20), range(u" 認可日: "_s, 26),
                               range(u" 請求日: "_s, 32), range(u" 更新日: "_s, 44)}));
}

} // namespace kadrelo
