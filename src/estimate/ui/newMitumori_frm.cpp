/*
 * Sets up the shared line-entry window for estimates and adds choosing from combos and deleting
 * lines by mark. A choice in a combo only changes the screen and marks the line changed;
 * applyLineChoice() later stores the three choices and updates the names in the line list. A click
 * in the line list shows a line, and in the mark column also deletes it or puts it back. A deleted
 * line is gone from the database and exists only in m_held, so the mark in the list and the entry
 * in m_held must be changed together.
 */
#include "estimate/ui/newMitumori_frm.h"

#include "chart/core/IntakeLists.h"
#include "commission/core/LineRate.h"
#include "commission/ui/LineGridPlans.h"
#include "estimate/core/EstimateLineChoice.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Combos.h"
#include "startup/ui/Dialogs.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace commission;

namespace {

// EstimateDesign keeps the address of this object, so it must live as long as the design does. The
// three combo places stand beside the captions 取扱, 業務 and 内容, in the order staff, category,
// content.
const LineEntryPlaces EstimatePlaces{
    .window = {15525, 8100},
    .intakeCaption = {630, 195, 700, 300},
    .intakeBox = {1410, 135, 1290, 345},
    .title = {5115, 105, 5025, 390},
    .workDate = {{{11685, 165, 780, 330}, {12795, 165, 450, 330}, {13590, 165, 450, 330}}},
    .helpImage = {14880, 105, 330, 330},
    .clientFrame = {300, 555, 14775, 690},
    .codeCaption = {180, 195, 900, 300},
    .code = {1260, 195, 1200, 330},
    .clientPicker = {2610, 255, 210, 210},
    .torLeft = {2910, 210, 585, 300},
    .torRight = {3585, 210, 585, 300},
    .nameCaption = {4410, 225, 900, 300},
    .name = {5490, 225, 6150, 330},
    .tabs = {300, 1335, 14850, 1830},
    .lineCaptions = {{u"見積No"_s, {150, 465, 1000, 300}},
                     {u"-"_s, {2580, 525, 200, 300}},
                     {u"見積日"_s, {4890, 465, 1000, 300}},
                     {u"年"_s, {6720, 495, 300, 300}},
                     {u"月"_s, {7500, 495, 300, 300}},
                     {u"日"_s, {8295, 495, 300, 300}},
                     {u"取扱"_s, {9225, 465, 900, 300}},
                     {u"業務"_s, {150, 855, 650, 300}},
                     {u"報酬額"_s, {3900, 855, 850, 300}},
                     {u"消費税"_s, {6315, 855, 850, 300}},
                     {u"立替額"_s, {8745, 855, 850, 300}},
                     {u"合計額"_s, {11175, 870, 850, 300}},
                     {u"内容"_s, {150, 1215, 650, 300}},
                     {u"経費"_s, {3900, 1245, 850, 300}},
                     {u"消費税"_s, {6315, 1230, 850, 300}},
                     {u"非税経費"_s, {8745, 1230, 850, 300}},
                     {u"請負額"_s, {11175, 1215, 850, 300}}},
    .lineBoxes = {{NumberBox, {1215, 465, 1335, 330}},
                  {YearBox, {5925, 465, 780, 330}},
                  {MonthBox, {7035, 465, 450, 330}},
                  {DayBox, {7830, 465, 450, 330}},
                  {FeeBox, {4785, 855, 1440, 330}},
                  {FeeTaxBox, {7200, 840, 1440, 330}},
                  {AdvancesBox, {9645, 855, 1440, 330}},
                  {LineTotalBox, {12045, 840, 1440, 330}},
                  {ExpensesBox, {4785, 1230, 1440, 330}},
                  {ExpenseTaxBox, {7200, 1215, 1440, 330}},
                  {NonTaxableBox, {9645, 1245, 1440, 330}},
                  {ContractBox, {12060, 1215, 1440, 330}}},
    .combos = {{{10335, 465, 3960, 315}, {840, 855, 1980, 315}, {840, 1215, 2685, 315}}},
    .cmdLeft = {3375, 465, 495, 300},
    .cmdRight = {4065, 465, 495, 300},
    .status = {2925, 855, 870, 255},
    .cmdUTuika = {13680, 960, 660, 570},
    .lineList = {180, 1605, 14475, 75},
    .advancesFrame = {30, 3840, 6195, 2670},
    .expensesFrame = {6255, 3840, 6045, 2655},
    .taxClassLegend = {6645, 3570, 5055, 240},
    .totalsFrame = {12405, 3450, 2895, 3960},
    .buttons = {{{1440, 6975, 2200, 340},
                 {3840, 6975, 2200, 340},
                 {6210, 6960, 2200, 340},
                 {8550, 6975, 2200, 340}}}};

// Apart from headingColour, the colours name Session members instead of values, so a colour is
// changed in the session and not here.
const LineEntryDesign EstimateDesign{
    .title = u"見積入力"_s,
    .lineCaption = u"見積"_s,
    .numberCaption = u"見積No"_s,
    .twinCaption = {},
    .dateCaption = u"見積日"_s,
    .closeCaption = u"見積を閉じる"_s,
    .printCaption = u"見積書印刷(F9)"_s,
    .helpToolTip = u"見積入力のヘルプを表示します　(F12)"_s,
    .backColour = &Session::gColorMitumori,
    .frameColours = {&Session::gColorMitumoriTor, &Session::gColorMitumoriTatekae,
                     &Session::gColorMitumoriKeihi},
    .pageColour = &Session::gColorMitumoriUketuke,
    .headingColour = 0x00C0FFC0,
    .expensesTabStop = true,
    .notesTabStop = true,
    .renewalFields = false,
    .taxClassLegend = u"税区分　(1=消費税　　2=非課税)"_s,
    .clearedStaff = 1,
    // The rows of the shown line; the expense editor stops at the class,
    // and leaving it writes nothing.
    .rowGrids = {RowGridPolicy::RowsLine::ShownLine, ExpenseClassCol, false},
    .places = &EstimatePlaces};

constexpr QStringView Amount = u"#,###,##0";
const QString Mark = u"×"_s;
constexpr int MarkCol = 0;
constexpr int CategoryNameCol = 1;
constexpr int ContentNameCol = 2;

// The line's own item, added when the list leaves it out (hidden from the
// lists since the line was made).
void ensureItem(QComboBox& combo, const QString& text, std::int32_t number) {
    // Number 0 stands for no item and adds nothing. The search by number keeps a line shown twice
    // from adding its item twice.
    if (number != 0 && combo.findData(number) < 0)
        combo.addItem(text, number);
}

} // namespace

newMitumori_frm::newMitumori_frm(AppContext& app, QWidget* parent)
    : LineEntryWindow(app, LineKind::Estimate, EstimateDesign, HelpContextId, parent) {
    const LineEntryScreen& s = screen();
    // Lists chosen from with the mouse; no tab stops.
    for (QComboBox* combo : s.ucbox) {
        combo->setEnabled(true);
        combo->setFocusPolicy(Qt::ClickFocus);
    }
    // The activated signal comes from a user's choice only, so filling the combos from code while
    // a line is shown does not run these handlers or mark the line changed.
    connect(s.ucbox[StaffCombo], &QComboBox::activated, this,
            [this] { runStep([this] { staffChosen(); }); });
    connect(s.ucbox[CategoryCombo], &QComboBox::activated, this,
            [this] { runStep([this] { categoryChosen(); }); });
    connect(s.ucbox[ContentCombo], &QComboBox::activated, this,
            [this] { runStep([this] { contentChosen(); }); });
    connect(s.lineList, &ui::Grid::cellClicked, this,
            [this](int row, int col) { runStep([=, this] { MList_Click(row, col); }); });
}

// Opens the window on estimate aMDno. The client and the intake number are put in after init(1),
// and ShowRecord() comes last, when the number it is to show is set. A client code of 0 or less
// has no name looked up.
void newMitumori_frm::MExec(std::int32_t aTorCode, std::int32_t aUDno, std::int32_t aMDno) {
    init(1);
    setClient(aTorCode);
    screen().uketukeDno->setText(QString::number(aUDno));
    if (aTorCode > 0)
        ShowTorName();
    setNumber(aMDno);
    ShowRecord();
}

// The two entries handled here run inside runStep, as the clicks do; other kinds of entry are
// passed on to TaskWindow.
void newMitumori_frm::enter(const TaskEntry& entry) {
    if (const auto* m = std::get_if<entries::MExec>(&entry)) {
        runStep([&] { MExec(m->aTorCode, m->aUDno, m->aMDno); });
    } else if (const auto* x = std::get_if<entries::ExecIntake>(&entry)) {
        runStep([&] { Exec(x->aTorCode, x->aDno); });
    } else {
        TaskWindow::enter(entry);
    }
}

void newMitumori_frm::showLineStatus(const StoredLine& line) {
    markNumberBox(line.billed);
    screen().status->setText(line.billed ? u"(見積済)"_s : QString());
}

std::vector<ui::GridColumn> newMitumori_frm::lineListPlan() const {
    // The commission's columns up to "sikaku", then the intake link and the
    // printed flag.
    std::vector<ui::GridColumn> plan = lineListColumns();
    // Keeps columns 0 to 16 and drops the rest, so udno, ueda and mitprt become columns 17, 18 and
    // 19. The shared plan must have at least 17 columns, and a column inserted among them would
    // shift what is kept here.
    plan.erase(plan.begin() + 17, plan.end());
    for (const QString& header : {u"udno"_s, u"ueda"_s, u"mitprt"_s})
        plan.push_back({1, ui::GridAlignment::Left, header});
    return plan;
}

void newMitumori_frm::fillComboLists() {
    ComboFillItems(*screen().ucbox[StaffCombo], estimate::staffItems(db()));
    ComboFillItems(*screen().ucbox[CategoryCombo], chart::categoryItems(db()));
}

// Selects nothing itself; it makes sure that the line's own staff, category and content can be
// found in the lists. The content list depends on the category and is filled anew for each line,
// while the other two keep the items added to them.
void newMitumori_frm::fillCombos(const StoredLine& line) {
    const LineEntryScreen& s = screen();
    ensureItem(*s.ucbox[StaffCombo], line.staffName, line.sikaku);
    ensureItem(*s.ucbox[CategoryCombo], line.categoryName, line.bcode);
    QComboBox& content = *s.ucbox[ContentCombo];
    ComboFillItems(content, chart::contentItems(db(), line.bcode, chart::ContentOrder::ByUse));
    // The number packs code and kubun into one: code 12 with kubun 3 gives 1203. It only works
    // while kubun stays between 0 and 99.
    ensureItem(content, line.contentName, line.code * 100 + line.kubun);
    m_contentListCategory = line.bcode;
}

// A line marked deleted in the list takes no edit until its mark is taken
// off.
bool newMitumori_frm::lineTakesEdits() const {
    const int row = listRowOf(shownLine());
    return row != 0 && !isMarked(row);
}

void newMitumori_frm::applyLineChoice(std::int16_t deda) {
    const LineEntryScreen& s = screen();
    const std::int32_t content = ui::CboData(*s.ucbox[ContentCombo]);
    // Undoes the packing of the content number: 1203 gives code 12 by the division and kubun 3 by
    // the remainder.
    const estimate::LineChoice choice{ui::CboData(*s.ucbox[CategoryCombo]), content / 100,
                                      static_cast<std::int16_t>(content % 100),
                                      static_cast<std::int16_t>(ui::CboData(*s.ucbox[StaffCombo]))};
    estimate::storeLineChoice(db(), number(), deda, choice);
    // The list is changed only after the store has returned, so a store that throws leaves the old
    // names showing.
    const int row = listRowOf(deda);
    s.lineList->setTextMatrix(row, CategoryNameCol, s.ucbox[CategoryCombo]->currentText());
    s.lineList->setTextMatrix(row, ContentNameCol, s.ucbox[ContentCombo]->currentText());
}

// The order matters. An edit still open is settled first, and if it is not, the click does
// nothing. Headings and rows without a category name are ignored. Stale holds are then dropped,
// before a mark is acted on. An unmarked line is shown first and, if its mark column was clicked,
// deleted after that.
void newMitumori_frm::MList_Click(int row, int col) {
    if (!pendingEditSettled())
        return;
    const ui::Grid& list = *screen().lineList;
    if (row < 1 || row >= list.rows() || list.textMatrix(row, CategoryNameCol).isEmpty())
        return;
    dropUnmarkedHolds();
    const bool marked = isMarked(row);
    // A marked line is not stored: it is shown again once put back.
    if (!marked)
        showLine(dedaOf(row));
    if (col != MarkCol)
        return;
    if (marked)
        RestoreLine(row);
    else
        DeleteLine(row);
}

// The mark is set before the question, so the user sees which line is meant, and each way out
// without a deletion takes it off again. The line leaves the database in deleteLine(), whose
// result is the only copy left and has to go into m_held for RestoreLine() to find.
void newMitumori_frm::DeleteLine(int row) {
    const std::int16_t deda = dedaOf(row);
    setMark(row, true);
    LineHolding holding(db());
    const LineDeleteCheck check = holding.checkDeleteLine(number(), deda);
    if (check.status == LineDeleteCheck::Status::Missing) {
        setMark(row, false);
        ShowAlert(app().ui, check.text);
        return;
    }
    if (!AskYesNo(app().ui, check.text, u"はい"_s, u"いいえ"_s)) {
        setMark(row, false);
        return;
    }
    std::optional<HeldLine> held = holding.deleteLine(number(), deda);
    if (!held) {
        setMark(row, false);
        return;
    }
    m_held.insert_or_assign({number(), deda}, std::move(*held));
}

// The hold is erased only after restoreLine() has returned: if that throws, both hold and mark
// remain and the line can still be put back. The line is shown last, when it is stored again and
// no longer marked. With no hold, only the mark is taken off and the line shown.
void newMitumori_frm::RestoreLine(int row) {
    const std::int16_t deda = dedaOf(row);
    const auto held = m_held.find({number(), deda});
    if (held != m_held.end()) {
        LineHolding(db()).restoreLine(held->second);
        m_held.erase(held);
    }
    setMark(row, false);
    showLine(deda);
}

int newMitumori_frm::listRowOf(std::int16_t deda) const {
    const ui::Grid& list = *screen().lineList;
    for (int row = 1; row < list.rows(); ++row) {
        if (dedaOf(row) == deda)
            return row;
    }
    return 0;
}

// Any text in this column counts as a mark, so nothing else may be written there.
bool newMitumori_frm::isMarked(int row) const {
    return !screen().lineList->textMatrix(row, MarkCol).isEmpty();
}

void newMitumori_frm::setMark(int row, bool marked) {
    screen().lineList->setTextMatrix(row, MarkCol, marked ? Mark : QString());
}

std::int16_t newMitumori_frm::dedaOf(int row) const {
    return static_cast<std::int16_t>(ValNum(screen().lineList->textMatrix(row, LineDEdaCol)));
}

// A hold lasts while its mark stands: a new display of the estimate lists
// only stored lines, without marks.
void newMitumori_frm::dropUnmarkedHolds() {
    std::erase_if(m_held, [this](const auto& entry) {
        const auto& key = entry.first;
        if (key.first != number())
            return true;
        const int row = listRowOf(key.second);
        return row == 0 || !isMarked(row);
    });
}

bool newMitumori_frm::lineOpen() const {
    return shownLine() != 0 && lineTakesEdits();
}

void newMitumori_frm::staffChosen() {
    if (!lineOpen())
        return;
    markChanged();
    screen().ucbox[CategoryCombo]->setFocus();
}

void newMitumori_frm::categoryChosen() {
    if (!lineOpen())
        return;
    markChanged();
    const std::int32_t category = ui::CboData(*screen().ucbox[CategoryCombo]);
    QComboBox& content = *screen().ucbox[ContentCombo];
    // The signal also comes when the current entry is picked again. Comparing with the category
    // the list was filled for avoids a refill then, whether that fill came from here or from
    // fillCombos().
    if (category != m_contentListCategory) {
        ComboFillItems(content, chart::contentItems(db(), category, chart::ContentOrder::ByUse));
        m_contentListCategory = category;
    }
    content.setFocus();
}

// The content's standard fee, its tax at the rate of the typed date, the
// default advances and their total.
void newMitumori_frm::contentChosen() {
    if (!lineOpen())
        return;
    const LineEntryScreen& s = screen();
    // The amounts need a category, and the line needs a staff entry too. The focus goes to the
    // first combo without a choice, staff before category, and the amounts stay as they are.
    for (QComboBox* combo : {s.ucbox[StaffCombo], s.ucbox[CategoryCombo]}) {
        if (combo->currentIndex() < 0) {
            combo->setFocus();
            return;
        }
    }
    const std::int32_t bcode = ui::CboData(*s.ucbox[CategoryCombo]);
    const std::int32_t content = ui::CboData(*s.ucbox[ContentCombo]);
    const std::int32_t code = content / 100;
    const auto kubun = static_cast<std::int16_t>(content % 100);
    const Currency fee = BNaiyoGaku(db(), bcode, code, kubun);
    // A typed date that cannot be read goes in as a null QDate, and rateForLineDate() settles
    // which rate applies then.
    const Rate rate =
        rateForLineDate(app().session, parseTypedDate(typedDateText()).value_or(QDate()));
    // The tax is rounded to a whole amount before it is added, so the total equals the sum of the
    // boxes shown. At a rate of 10 percent a fee of 10,005 gives 1,000.5, rounded to 1,001; with
    // advances of 2,000 the total is 13,006.
    const Currency tax = (fee * rate).roundHalfAway();
    const Currency advances = BTatekaeGaku(db(), bcode, code, kubun);
    s.uebox[FeeBox]->setText(formatDisplay(fee, Amount));
    s.uebox[FeeTaxBox]->setText(formatDisplay(tax, Amount));
    s.uebox[AdvancesBox]->setText(formatDisplay(advances, Amount));
    s.uebox[LineTotalBox]->setText(formatDisplay(fee + tax + advances, Amount));
    // Reached only when the amounts have been filled in; the early returns above leave the line
    // unmarked. Nothing is stored here.
    markChanged();
}

} // namespace kadrelo
