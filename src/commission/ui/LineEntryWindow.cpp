/*
 * Runs the commission or estimate line on screen: it finds number and client, reads the stored
 * lines, shows one in the boxes and writes edits back. The boxes are the working copy, so number,
 * client, date and amounts must stand in them before anything is read or saved. Row sums go into
 * the boxes first; CalcTotals then derives the totals, stores them and takes the shown texts as
 * the baseline for later edits. Steps, picks, printing and closing first try to apply a pending
 * edit. Focus and key events come in through the event filter and feed that tracking.
 */
#include "commission/ui/LineEntryWindow.h"

#include "commission/core/LineCreation.h"
#include "commission/core/LineRate.h"
#include "commission/core/LineRows.h"
#include "commission/core/ValidityEnd.h"
#include "commission/ui/IntakeDocumentsPanel.h"
#include "commission/ui/LineGridPlans.h"
#include "commission/ui/LineTabs.h"
#include "output/ui/SeiMitPrintRoute.h"
#include "pickers/ui/HelpKanji_frm.h"
#include "pickers/ui/HelpTorList_frm.h"
#include "pickers/ui/HelpYubin_frm.h"
#include "pickers/ui/PickClient.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/ClickCancel.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/FocusGuard.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/Numbering.h"
#include "startup/core/TaxRates.h"
#include "startup/core/Withholding.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/WindowOpener.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// The two formats differ only at zero: the first shows 0, the second leaves the box blank.
constexpr QStringView Amount = u"#,###,##0";
constexpr QStringView AmountOrBlank = u"#,###,###";

QString yearText(QDate date) {
    return date.isValid() ? QString::number(date.year()) : QString();
}

bool isEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QString dateBoxText(QDate date) {
    return date.isValid() ? formatDisplay(date, u"yyyy/mm/dd") : QString();
}

// The clamp has to come before the cast, since converting a double outside the range of the target
// type is undefined. A typed 40000 becomes 32767, and a fraction is cut off.
std::int16_t smallNumber(const QLineEdit& box) {
    return static_cast<std::int16_t>(std::clamp(ValNum(box.text()), -32768.0, 32767.0));
}

Currency amountOf(const QLineEdit& box) {
    return TypedAmount(box.text());
}

// The eight amount cells fill columns 3 to 10 of the line list, so its plan needs at least that
// many columns.
constexpr int FirstAmountCol = 3;
// 値引額 and 値引税額 of the commission's line list.
constexpr int ListDiscountCol = 21;

// The line list's amount cells: fee to non-taxable expenses, the line total
// and the contract amount.
std::array<QString, 8> amountCells(const LineAmounts& a) {
    // This order serves two readers: list columns from FirstAmountCol and the boxes FeeBox (4) to
    // ContractBox (11). Changing it, or those enum values, puts amounts under the wrong caption.
    const Currency amounts[] = {
        a.fee,        a.feeTax,  a.advances, a.taxableExpenses, a.expenseTax, a.nonTaxableExpenses,
        lineTotal(a), a.contract};
    std::array<QString, 8> cells;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = formatDisplay(amounts[i], Amount);
    return cells;
}

void resetGrid(ui::Grid& grid, const std::vector<ui::GridColumn>& plan, Currency scale) {
    grid.setRows(1);
    grid.setColumns(plan, scale);
}

// An item for the display combo: its own line's only, and none for code 0.
void setOnlyItem(QComboBox& combo, const QString& text, std::int32_t data) {
    // Qt selects the first item added to an empty combo by itself, so the index is set back to -1.
    // The item counts as chosen only once CboSetData selects it.
    combo.clear();
    if (data != 0)
        combo.addItem(text, data);
    combo.setCurrentIndex(-1);
}

// The typed amount boxes of a line, with their captions.
const std::pair<LineBox, const char16_t*> TypedAmountBoxes[] = {
    {FeeBox, u"報酬額"}, {FeeTaxBox, u"消費税"}, {ContractBox, u"請負額"}};

} // namespace

// The controls must be built before anything else here, as the filters, connections, row grids and
// tabs all take pointers or references into m_screen.
LineEntryWindow::LineEntryWindow(AppContext& app, LineKind kind, const LineEntryDesign& design,
                                 int helpContextId, QWidget* parent)
    : AppWindow(app, helpContextId, parent), m_kind(kind), m_clearedStaff(design.clearedStaff),
      m_dateHold(new ui::FocusGuard(*this)) {
    setWindowTitle(design.title);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::colorFromOle(app.session.*design.backColour));
    setPalette(palette);
    m_screen = buildLineEntryScreen(*this, design);
    const LineEntryScreen& s = m_screen;
    for (std::size_t i = 0; i < s.frames.size(); ++i) {
        QPalette ground = s.frames[i]->palette();
        ground.setColor(QPalette::Window, ui::colorFromOle(app.session.*design.frameColours[i]));
        s.frames[i]->setPalette(ground);
    }
    // The filter goes on every slot of the array without a null test, which relies on the screen
    // builder having filled all of them.
    for (ui::ShiftJisLineEdit* box : s.uebox)
        box->installEventFilter(this);
    s.ebox[0]->installEventFilter(this);
    s.ebox[1]->installEventFilter(this);
    connect(s.cmdUTuika, &QPushButton::clicked, this,
            [this] { runStep([this] { cmdUTuika_Click(); }); });
    connect(s.cmdLeft, &QPushButton::clicked, this,
            [this] { runStep([this] { stepNumber(StepDirection::Previous); }); });
    connect(s.cmdRight, &QPushButton::clicked, this,
            [this] { runStep([this] { stepNumber(StepDirection::Next); }); });
    connect(s.torLeft, &QPushButton::clicked, this,
            [this] { runStep([this] { stepClient(StepDirection::Previous); }); });
    connect(s.torRight, &QPushButton::clicked, this,
            [this] { runStep([this] { stepClient(StepDirection::Next); }); });
    connect(s.clientPicker, &ui::ClickableImage::clicked, this,
            [this] { runStep([this] { pickClient(); }); });
    connect(s.helpImage, &ui::ClickableImage::clicked, this, [this] { onF12(); });
    connect(s.closeButton, &QPushButton::clicked, this, &LineEntryWindow::closeWindow);
    connect(s.clearButton, &QPushButton::clicked, this, [this] { onF1(); });
    connect(s.deleteButton, &QPushButton::clicked, this, [this] { onF2(); });
    connect(s.printButton, &QPushButton::clicked, this, [this] { onF9(); });
    // The row grids know the shown line only through these callbacks, so they ask for number and
    // line at the moment of use and keep no copy that could go stale.
    m_rowGrids = std::make_unique<LineRowGrids>(
        app, kind, design.rowGrids, *s.advances, *s.expenses,
        LineRowGrids::Host{.shownLine =
                               [this] {
                                   // A line that takes no edit lends
                                   // its rows to no click.
                                   return rowLine(number(), lineTakesEdits() ? m_shownDEda : 0);
                               },
                           .applyPending = [this] { return applyPending(); },
                           .rowsChanged =
                               [this](const RowSums& sums) {
                                   // The sums must be in the boxes before CalcTotals runs, because
                                   // it reads the advances and expenses from there and stores what
                                   // it finds.
                                   showRowSums(sums, SumsFrom::GridChange);
                                   CalcTotals();
                               }});
    // wrongDateBox is asked through a callback, so the answer fits the texts of that moment. It
    // gives null while no line is shown, and a cleared window holds nobody on the date.
    m_dateHold->holdGroup({s.uebox[YearBox], s.uebox[MonthBox], s.uebox[DayBox]}, {s.closeButton},
                          [this] { return wrongDateBox(); });
    // The intake's notes and documents follow the shown line; none while no
    // line is shown.
    m_lineTabs = new LineTabs(app, *this,
                              {.lineCaption = design.lineCaption,
                               .intake = [this]() -> std::optional<IntakeLine> {
                                   // The intake number is read from its box on each call. Without
                                   // a shown line or with number 0 the answer is none, and the
                                   // notes and documents pages then show empty grids that take no
                                   // entry.
                                   const auto udno = static_cast<std::int32_t>(
                                       ValNum(m_screen.uketukeDno->text()));
                                   if (m_shownDEda == 0 || udno == 0)
                                       return std::nullopt;
                                   return IntakeLine{udno, m_shownDEda, client()};
                               },
                               .firstNoteDate = [this] { return typedDateText(); },
                               .beforePageChange = [this] { return applyPendingEdit(); },
                               .lineFocus = s.uebox[YearBox],
                               .notesTabStop = design.notesTabStop});
    // The tabs lie under the page, so the control is that much higher than
    // its design to keep the page's rows clear of them.
    ui::TwipsRect tabs = design.places->tabs;
    tabs.height += LineTabs::TabRowTwips;
    ui::FormLayout::of(*this)->add(*m_lineTabs, tabs);
    const QColor heading = ui::colorFromOle(design.headingColour);
    m_lineTabs->setLook({ui::colorFromOle(app.session.*design.pageColour), heading, Qt::black});
    // The in-cell editors of both row grids and of the notes grid get the heading colour as their
    // base, so that a cell being edited stands out in the same way on each page.
    for (QWidget* editor : std::initializer_list<QWidget*>{
             &s.advances->editor(), &s.expenses->editor(), &m_lineTabs->notes().editor()}) {
        QPalette editing = editor->palette();
        editing.setColor(QPalette::Base, heading);
        editor->setPalette(editing);
    }
}

// Flag 1 opens the window on a new number; any other value shows the newest stored one. The
// pending edit is settled first, because ClearScreen overwrites the boxes that hold it.
void LineEntryWindow::init(int flag) {
    // A drill-down into the open window leaves the line shown so far.
    if (!pendingEditSettled())
        return;
    m_workDate = app().session.today();
    fillComboLists();
    ClearScreen();
    if (flag == 1) {
        // ClearScreen has just read the highest stored number, so with 120 stored the box shows
        // 121. The raised m_maxDno also lets stepping forward reach that new number.
        setNumber(++m_maxDno);
        return;
    }
    const std::int32_t dno = number();
    if (dno == 0)
        return;
    // ClearScreen left the highest number in the box; its client has to be looked up, as
    // ShowRecord reads lines by number and client together. With no client found the window stays
    // cleared.
    const std::int32_t torCode =
        m_kind == LineKind::Commission ? JutTorCode(db(), dno) : MitTorCode(db(), dno);
    if (torCode == 0)
        return;
    showNumber(torCode, dno);
}

// An argument of another type than the 16-bit flag counts as 0, so the window opens on the newest
// number.
void LineEntryWindow::init(const TaskArgument& argument) {
    const auto* flag = std::get_if<std::int16_t>(&argument);
    init(flag ? *flag : 0);
}

// Both codes go into their boxes first, because ShowTorName and ShowRecord take no arguments and
// read them from there.
void LineEntryWindow::showNumber(std::int32_t torCode, std::int32_t dno) {
    setClient(torCode);
    setNumber(dno);
    ShowTorName();
    ShowRecord();
}

void LineEntryWindow::setClient(std::int32_t torCode) {
    m_screen.ebox[0]->setText(QString::number(torCode));
}

void LineEntryWindow::setNumber(std::int32_t dno) {
    m_screen.uebox[NumberBox]->setText(QString::number(dno));
}

std::int32_t LineEntryWindow::number() const {
    return static_cast<std::int32_t>(ValNum(m_screen.uebox[NumberBox]->text()));
}

std::int32_t LineEntryWindow::client() const {
    return static_cast<std::int32_t>(ValNum(m_screen.ebox[0]->text()));
}

// The parts are joined unchecked, so three empty boxes give "//". Callers parse the result and
// have to handle the case that it is no date.
QString LineEntryWindow::typedDateText() const {
    const auto& u = m_screen.uebox;
    return u[YearBox]->text() + u"/"_s + u[MonthBox]->text() + u"/"_s + u[DayBox]->text();
}

// Brings the window back to its opening state: no line, the work date in the date boxes and the
// highest stored number in the number box. A pending edit is not applied here; callers that want
// to keep it settle it before the call.
void LineEntryWindow::ClearScreen() {
    LineEntryScreen& s = m_screen;
    ui::FormClear(*this);
    m_noRecord = true;
    ClearRecord();
    ui::CboSetData(*s.ucbox[StaffCombo], 1);
    const QString date[3] = {QString::number(m_workDate.year()),
                             QString::number(m_workDate.month()),
                             QString::number(m_workDate.day())};
    // The date goes in after ClearRecord has settled the texts, so these boxes differ from the
    // baseline. That is no edit, because m_noRecord keeps shownEditsDiffer from comparing.
    for (int i = 0; i < 3; ++i) {
        s.workDate[i]->setText(date[i]);
        s.uebox[YearBox + i]->setText(date[i]);
    }
    s.status->clear();
    m_shownDEda = 0;
    m_lineTabs->setCurrentIndex(LineTabs::LinePage);
    // Read again on each clear: it is the upper limit for stepping forward and the number shown
    // for a client without lines.
    m_maxDno = MaxDno(db(), traitsOf(m_kind).lineTable);
    setNumber(m_maxDno);
}

// Empties the grids and the totals frame but leaves the line fields alone; the callers either fill
// those from a stored line or clear them with ClearLineFields.
void LineEntryWindow::ClearRecord() {
    const Currency scale = app().session.gScale;
    resetGrid(*m_screen.lineList, lineListPlan(), scale);
    m_rowGrids->clear();
    m_screen.advances->setPlan(advanceColumns(), scale);
    m_screen.expenses->setPlan(expenseColumns(), scale);
    ui::CboSetData(*m_screen.ucbox[StaffCombo], m_clearedStaff);
    for (int i = TotalFeeBox; i <= GrandTotalBox; ++i)
        m_screen.uebox[i]->clear();
    // This has to be 0 before the two reloads below. The pages ask for the intake during the
    // reload and would otherwise read the rows of the old line again.
    m_shownDEda = 0;
    // No line is shown, so the notes and documents pages hold no rows.
    m_lineTabs->notes().reload();
    m_lineTabs->documents().reload();
    settleFocusText();
}

// The loop starts at YearBox, so the number stays in its box; client code and name are not touched
// either.
void LineEntryWindow::ClearLineFields() {
    for (QComboBox* combo : m_screen.ucbox)
        ui::CboSetData(*combo, -1);
    for (int i = YearBox; i < LineBoxCount; ++i)
        m_screen.uebox[i]->clear();
    m_shownDEda = 0;
    m_noRecord = true;
    settleFocusText();
}

// Nothing is pending: what the boxes show now, the focused one included,
// is the line as loaded or stored.
void LineEntryWindow::settleFocusText() {
    // Two baselines are kept: m_focusText for the box that has the focus, compared when it is
    // left, and m_settledTexts for all boxes, compared whenever an edit is looked for. Code that
    // fills boxes calls this afterwards, or its own texts would count as typed.
    m_changed = false;
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        m_focusText = box->text();
    for (std::size_t i = 0; i < m_screen.uebox.size(); ++i)
        m_settledTexts[i] = m_screen.uebox[i]->text();
}

// The name is replaced only when the client code exists.
void LineEntryWindow::ShowTorName() {
    pickers::unloadPicker(app(), HelpTorList_frm::windowClassName());
    if (clientExists(db(), client()))
        m_screen.ebox[1]->setText(TorDispName(db(), client()));
}

QList<ui::Grid*> LineEntryWindow::gridsToCopy() const {
    return {m_screen.lineList, m_screen.advances, m_screen.expenses};
}

// Reads the lines of the number and client in the boxes. All of them go into the hidden list, but
// the fields are filled only when there is exactly one; with none or several they are cleared and
// m_noRecord stays set, so nothing can become a pending edit.
void LineEntryWindow::ShowRecord() {
    ClearRecord();
    m_lineTabs->setCurrentIndex(LineTabs::LinePage);
    const std::vector<StoredLine> lines = readLines(db(), m_kind, number(), client());
    m_noRecord = true;
    ui::Grid& list = *m_screen.lineList;
    for (const StoredLine& line : lines) {
        QStringList cells(list.cols());
        cells[1] = line.categoryName;
        cells[2] = line.contentName;
        const std::array<QString, 8> amounts = amountCells(line.amounts);
        std::copy(amounts.begin(), amounts.end(), cells.begin() + FirstAmountCol);
        cells[LineDEdaCol] = QString::number(line.deda);
        list.addRow(cells);
        // Each call replaces the single item of the combos, so after the loop they hold the items
        // of the last line. With one line those are the items ShowLineFields needs to select.
        fillCombos(line);
    }
    // Intake and twin number are taken from the last line read and show 0 when there is none.
    const std::int32_t udno = lines.empty() ? 0 : lines.back().udno;
    const std::int32_t twin = lines.empty() ? 0 : lines.back().twinDno;
    m_screen.uketukeDno->setText(QString::number(udno));
    m_screen.twinDno->setText(QString::number(twin));
    if (lines.empty())
        m_screen.uebox[NumberBox]->clear();
    if (lines.size() == 1) {
        m_noRecord = false;
        ShowLineFields(lines.front());
    } else {
        ClearLineFields();
    }
    // The focus event runs lineBoxFocused, which does nothing more while m_noRecord is set; the
    // flag must have its final value by now.
    m_screen.uebox[YearBox]->setFocus();
}

// All three colour groups get the same base, so the mark does not change when the window loses
// activation or the box is disabled.
void LineEntryWindow::markNumberBox(bool marked) {
    QLineEdit& box = *m_screen.uebox[NumberBox];
    QPalette palette = box.palette();
    const QColor colour = marked ? QColor(0xFF, 0xC0, 0xC0) : QColor(Qt::white);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, colour);
    box.setPalette(palette);
}

std::vector<ui::GridColumn> LineEntryWindow::lineListPlan() const {
    return lineListColumns();
}

void LineEntryWindow::fillCombos(const StoredLine& line) {
    setOnlyItem(*m_screen.ucbox[CategoryCombo], line.categoryName, line.bcode);
    // Content code and division share one number: code 12 with kubun 3 becomes 1203, and rowLine
    // splits it again. This works only while kubun stays between 0 and 99.
    setOnlyItem(*m_screen.ucbox[ContentCombo], line.contentName, line.code * 100 + line.kubun);
    setOnlyItem(*m_screen.ucbox[StaffCombo], line.staffName, line.sikaku);
}

// Fills the boxes from a stored line whose items fillCombos has already put into the combos. The
// order matters: combos, date and rate first, then the rows, whose sums replace the stored ones,
// then the line number, and last CalcTotals, which saves under that number. Showing a line
// therefore also writes its totals.
void LineEntryWindow::ShowLineFields(const StoredLine& line) {
    LineEntryScreen& s = m_screen;
    auto& u = s.uebox;
    showLineStatus(line);
    ui::CboSetData(*s.ucbox[CategoryCombo], line.bcode);
    ui::CboSetData(*s.ucbox[ContentCombo], line.code * 100 + line.kubun);
    ui::CboSetData(*s.ucbox[StaffCombo], line.sikaku);
    const std::array<QString, 8> amounts = amountCells(line.amounts);
    for (std::size_t i = 0; i < amounts.size(); ++i)
        u[FeeBox + static_cast<int>(i)]->setText(amounts[i]);
    u[YearBox]->setText(yearText(line.hizuke));
    u[MonthBox]->setText(line.hizuke.isValid() ? QString::number(line.hizuke.month()) : QString());
    u[DayBox]->setText(line.hizuke.isValid() ? QString::number(line.hizuke.day()) : QString());
    u[RenewalYearsBox]->setText(formatDisplay(qint64{line.kosinN}, u"##"));
    u[RenewalMonthsBox]->setText(formatDisplay(qint64{line.kosinT}, u"##"));
    u[ValidFromBox]->setText(dateBoxText(line.validFrom));
    u[ValidToBox]->setText(dateBoxText(line.validTo));
    // Must be set before CalcTotals, which works out the line's totals with it.
    m_zeiritu = rateForLineDate(app().session, line.hizuke);
    loadRows(line.dno, line.deda);
    m_shownDEda = line.deda;
    CalcTotals();
}

void LineEntryWindow::loadRows(std::int32_t dno, std::int16_t deda) {
    showRowSums(m_rowGrids->load(rowLine(dno, deda)), SumsFrom::ShownLine);
}

// The category and content come from the combos, not from the store, so they must show the line's
// choice before its rows are loaded. Line number 0 stands for no line that takes rows.
RowLine LineEntryWindow::rowLine(std::int32_t dno, std::int16_t deda) const {
    const std::int32_t content = ui::CboData(*m_screen.ucbox[ContentCombo]);
    return {dno, deda, ui::CboData(*m_screen.ucbox[CategoryCombo]), content / 100,
            static_cast<std::int16_t>(content % 100)};
}

// A sum left out keeps the line's stored total in its box. The commission
// window shows a zero advances sum as 0 and zero expenses blank when a line
// is shown, and the other way round after a grid change; the estimate
// window always shows 0.
void LineEntryWindow::showRowSums(const RowSums& sums, SumsFrom from) {
    auto& u = m_screen.uebox;
    const bool commission = m_kind == LineKind::Commission;
    const QStringView advances =
        commission && from == SumsFrom::GridChange ? AmountOrBlank : Amount;
    const QStringView expenses = commission && from == SumsFrom::ShownLine ? AmountOrBlank : Amount;
    // Advances and expenses are tested apart. The three expense figures come together, so taxable
    // amount, tax and non-taxable amount are replaced as one set or not at all.
    if (sums.advances)
        u[AdvancesBox]->setText(formatDisplay(*sums.advances, advances));
    if (sums.expenses) {
        u[ExpensesBox]->setText(formatDisplay(sums.expenses->taxable, expenses));
        u[ExpenseTaxBox]->setText(formatDisplay(sums.expenses->tax, expenses));
        u[NonTaxableBox]->setText(formatDisplay(sums.expenses->nonTaxable, expenses));
    }
}

// Collects the line from the texts as they stand, without checking them; callers that save typed
// amounts run amountsAreNumbers first. The line total box is not read, since that total is derived
// from the other amounts.
ShownLine LineEntryWindow::lineOnScreen() const {
    const auto& u = m_screen.uebox;
    ShownLine line;
    line.dateText = typedDateText();
    line.amounts = {amountOf(*u[FeeBox]),        amountOf(*u[FeeTaxBox]),
                    amountOf(*u[AdvancesBox]),   amountOf(*u[ExpensesBox]),
                    amountOf(*u[ExpenseTaxBox]), amountOf(*u[NonTaxableBox]),
                    amountOf(*u[ContractBox])};
    // The withholding follows the staff the stored line holds: a staff
    // chosen and not yet applied by 変更 is no part of the stored totals.
    const std::int16_t category =
        LineStore(db(), m_kind)
            .withholdingCategory(number(), m_shownDEda)
            .value_or(GensenCode(db(), m_screen.ucbox[StaffCombo]->currentText()));
    // The qualifier picks the free function, as the member of the same name would hide it.
    // m_zeiritu must already hold the rate for the line's date.
    line.totals = commission::CalcTotals(line.amounts, category, m_zeiritu);
    line.kosinN = smallNumber(*u[RenewalYearsBox]);
    line.kosinT = smallNumber(*u[RenewalMonthsBox]);
    line.validFromText = u[ValidFromBox]->text();
    line.validToText = u[ValidToBox]->text();
    return line;
}

// Derives the totals from the boxes, shows them, stores them and settles the texts. It runs after
// a line is loaded, after a row changes and after the line is applied, in each case with the row
// sums already in their boxes.
void LineEntryWindow::CalcTotals() {
    auto& u = m_screen.uebox;
    const ShownLine line = lineOnScreen();
    const LineAmounts& a = line.amounts;
    const LineTotals& t = line.totals;
    // The order is that of the boxes from TotalFeeBox (12) to TotalNonTaxableBox (18). Discount
    // and grand total follow separately, as they have rules of their own.
    const Currency frame[] = {a.fee,
                              a.feeTax,
                              t.withholding,
                              a.advances,
                              a.taxableExpenses,
                              a.expenseTax,
                              a.nonTaxableExpenses};
    for (int i = 0; i < 7; ++i)
        u[TotalFeeBox + i]->setText(formatDisplay(frame[i], AmountOrBlank));
    // A discount exists only against a contract amount; with a contract of 0 both discount boxes
    // are blank.
    const bool hasContract = a.contract != Currency();
    const QString discount =
        hasContract ? formatDisplay(t.discount.discount, AmountOrBlank) : QString();
    const QString discountTax =
        hasContract ? formatDisplay(t.discount.tax, AmountOrBlank) : QString();
    u[DiscountBox]->setText(discount);
    u[DiscountTaxBox]->setText(discountTax);
    u[GrandTotalBox]->setText(formatDisplay(t.grandTotal, AmountOrBlank));
    // The line's total and, in the commission's list, its discount follow
    // every change of the rows and every 変更.
    u[LineTotalBox]->setText(formatDisplay(lineTotal(a), Amount));
    // Columns 21 and 22 hold the discount only in the commission's list, hence the test of the
    // kind. Row -1 means that the shown line is not in the list or is marked.
    if (const int row = shownListRow(); row >= 0 && m_kind == LineKind::Commission) {
        m_screen.lineList->setTextMatrix(row, ListDiscountCol, discount);
        m_screen.lineList->setTextMatrix(row, ListDiscountCol + 1, discountTax);
    }
    LineStore(db(), m_kind).saveTotals(number(), m_shownDEda, line);
    // This comes after the last setText and the save, so what was just stored is the new baseline
    // and m_changed is false. Callers tell by that flag whether applying worked.
    settleFocusText();
}

// Applies the typed line. It can return without storing anything, when a combo has no choice, no
// line is shown, the line takes no edit or an amount is no number; m_changed then stays as it was.
void LineEntryWindow::cmdUTuika_Click() {
    for (QComboBox* combo : m_screen.ucbox) {
        if (combo->currentIndex() < 0) {
            combo->setFocus();
            return;
        }
    }
    if (m_shownDEda == 0 || !lineTakesEdits() || !amountsAreNumbers())
        return;
    // The rate of the date being applied, as the stored line will carry it;
    // its expense rows take their tax at that rate in the line's save.
    const std::optional<QDate> date = parseTypedDate(typedDateText());
    // A text that is no date leaves the rate of the line as it was, and the expense rows are not
    // taxed anew below.
    if (date)
        m_zeiritu = rateForLineDate(app().session, *date);
    // New expense tax, line choice, reloaded rows and totals belong to one transaction, committed
    // only after the last of them. The tax has to be stored before loadRows, whose sums CalcTotals
    // then reads from the boxes.
    runStep([&] {
        db::Transaction tx(db());
        if (date)
            LineRows(app().session, m_kind).retaxExpenses(number(), m_shownDEda, m_zeiritu);
        // The choice first: a new content brings its rows along.
        applyLineChoice(m_shownDEda);
        loadRows(number(), m_shownDEda);
        CalcTotals();
        tx.commit();
    });
    showListAmounts(lineOnScreen().amounts);
}

// The unmarked list row of the shown line; -1 for none.
int LineEntryWindow::shownListRow() const {
    // A text in column 0 is the row's mark, and marked rows are passed over. The search starts
    // below the fixed heading rows and ends at the first match.
    const ui::Grid& list = *m_screen.lineList;
    for (int row = list.fixedRows(); row < list.rows(); ++row) {
        if (list.textMatrix(row, 0).isEmpty() &&
            ValNum(list.textMatrix(row, LineDEdaCol)) == m_shownDEda)
            return row;
    }
    return -1;
}

// The unmarked list row of the shown line shows the amounts just stored.
void LineEntryWindow::showListAmounts(const LineAmounts& amounts) {
    const int row = shownListRow();
    if (row < 0)
        return;
    const std::array<QString, 8> cells = amountCells(amounts);
    for (std::size_t i = 0; i < cells.size(); ++i)
        m_screen.lineList->setTextMatrix(row, FirstAmountCol + static_cast<int>(i), cells[i]);
}

// Reads the lines from the store again and shows the one asked for, dropping whatever was typed in
// the boxes. False means that the line is no longer stored under this number and client; the
// screen is then unchanged.
bool LineEntryWindow::showLine(std::int16_t deda) {
    for (const StoredLine& line : readLines(db(), m_kind, number(), client())) {
        if (line.deda != deda)
            continue;
        // The items must be in the combos before ShowLineFields selects them by their codes.
        fillCombos(line);
        m_noRecord = false;
        ShowLineFields(line);
        return true;
    }
    return false;
}

// Creates lines for an intake from the lines chosen beforehand and shows the result. With nothing
// chosen the window closes again.
void LineEntryWindow::Exec(std::int32_t aTorCode, std::int32_t aUDno) {
    init(1);
    setClient(aTorCode);
    m_screen.uketukeDno->setText(QString::number(aUDno));
    setNumber(aUDno);
    const std::vector<ChosenLine> chosen = chosenLinesFromTempDno(db());
    if (chosen.empty()) {
        closeWindow();
        return;
    }
    const std::vector<LineCreation> made =
        LineCreator(app().session, m_kind).create(aTorCode, aUDno, chosen);
    // made[i] answers chosen[i], so both lists must run in step. Each result is handled by itself:
    // a held key is reported and the loop goes on with the next line.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const LineCreation& creation = made[i];
        switch (creation.result) {
        case LineCreation::Result::Created:
            // With several lines created the date of the last one remains as the work date; a
            // choice without a valid date gives today's. ClearScreen puts it into the date boxes
            // the next time it runs.
            m_workDate = chosen[i].date.isValid() ? chosen[i].date : app().session.today();
            break;
        case LineCreation::Result::AlreadyThere:
            // The intake line's own line, under its own number.
            setNumber(creation.number.dno);
            break;
        case LineCreation::Result::KeyHeld:
            ShowAlert(app().ui, creation.message);
            break;
        case LineCreation::Result::NoIntake:
            break;
        }
    }
    // The record is read only after the loop, because a line that was already there may have
    // changed the number to show.
    ShowTorName();
    ShowRecord();
}

// The last resort for an edit that passed the checks but was not stored by cmdUTuika_Click. Yes
// saves the totals from the boxes, no reads the stored line again, and both end with nothing
// pending.
void LineEntryWindow::AskSave() {
    if (AskYesNo(app().ui, u"データが更新されていません。更新しますか"_s, u"はい"_s, u"いいえ"_s)) {
        // Letters in an amount: nothing is saved, and the change stays.
        if (!amountsAreNumbers())
            return;
        LineStore(db(), m_kind).saveTotals(number(), m_shownDEda, lineOnScreen());
    } else if (m_shownDEda != 0) {
        // The edit is dropped: the boxes show the line as stored again.
        showLine(m_shownDEda);
    }
    m_changed = false;
}

// Every box showing another text than the line as loaded or stored holds
// a pending edit, the one being typed in too, whatever focus changes the
// window saw: F9, a step or the close box never passes over it.
void LineEntryWindow::noteShownEdits() {
    // The flag is only ever raised here, never lowered, so an edit noticed earlier when a box was
    // left is kept.
    if (shownEditsDiffer())
        m_changed = true;
}

bool LineEntryWindow::shownEditsDiffer() const {
    if (m_noRecord || !lineTakesEdits())
        return false;
    for (std::size_t i = 0; i < m_screen.uebox.size(); ++i) {
        const ui::ShiftJisLineEdit& box = *m_screen.uebox[i];
        // Texts are compared, not values: 1000 typed over 1,000 is an edit. Read-only boxes are
        // skipped, so sums and totals written by the window itself never count.
        if (!box.isReadOnly() && box.text() != m_settledTexts[i])
            return true;
    }
    return false;
}

bool LineEntryWindow::hasPendingEdit() const {
    return m_changed || shownEditsDiffer();
}

// A pending edit that cannot be applied is told with its own text, the
// focus on the box to mend; nothing is saved and the edit stays pending.
bool LineEntryWindow::pendingEditApplies() {
    // The date is checked before the amounts, so with both wrong the user is told about the date
    // first and only one message appears.
    if (QWidget* wrong = wrongDateBox()) {
        ShowAlert(app().ui, m_kind == LineKind::Commission ? u"受託日を正しく入れて下さい。"_s
                                                           : u"見積日を正しく入れて下さい。"_s);
        refocusRefused(*wrong);
        return false;
    }
    return amountsAreNumbers();
}

// The result of applyPending only says that there was an edit, so the flag is read afterwards: it
// is false when nothing was pending, or when the edit was stored or dropped. Callers must stop on
// false, or they would replace boxes the user still has to mend.
bool LineEntryWindow::pendingEditSettled() {
    applyPending();
    return !m_changed;
}

// False means refused, with the focus on the wrong box. True means nothing was pending or the
// apply step ran; whether it stored the line shows only in m_changed.
bool LineEntryWindow::applyPendingEdit() {
    noteShownEdits();
    if (!m_changed)
        return true;
    if (!pendingEditApplies())
        return false;
    cmdUTuika_Click();
    return true;
}

// Returns true whenever an edit was pending, even if it was refused or dropped. The question in
// AskSave comes up only when the checks passed and the edit is still there afterwards.
bool LineEntryWindow::applyPending() {
    noteShownEdits();
    if (!m_changed)
        return false;
    if (applyPendingEdit() && m_changed)
        AskSave();
    return true;
}

// The store is asked whether deletion is possible before the user is. A refusal is shown with its
// message; any other status than Ready ends without one. True is returned only when the store
// reports the deletion.
bool LineEntryWindow::DeleteRecord() {
    LineStore store(db(), m_kind);
    const DeleteCheck check = store.checkDeleteRecord(number(), client());
    if (check.status == DeleteCheck::Status::Refused)
        ShowAlert(app().ui, check.message);
    if (check.status != DeleteCheck::Status::Ready)
        return false;
    if (!AskYesNo(app().ui, u"削除してもいいですか。"_s, u"はい"_s, u"いいえ"_s))
        return false;
    return store.deleteRecord(number(), client());
}

void LineEntryWindow::onF1() {
    runStep([this] { ClearScreen(); });
}

void LineEntryWindow::onF2() {
    // The screen is cleared only after a real deletion; refused or declined, the line stays as
    // shown.
    runStep([this] {
        if (DeleteRecord())
            ClearScreen();
    });
}

void LineEntryWindow::onF6() {
    runStep([this] {
        // The grids get the first try with the focused widget. Only when they do not take it does
        // the key open the client picker, and then only from the client code box.
        if (m_rowGrids->pickItem(focusWidget()))
            return;
        if (focusWidget() == m_screen.ebox[0])
            pickClient();
    });
}

void LineEntryWindow::onF9() {
    runStep([this] { printLines(); });
}

// A pending edit is settled first so that the stored line agrees with the screen. If it cannot be,
// nothing is printed.
void LineEntryWindow::printLines() {
    if (!pendingEditSettled())
        return;
    output::SeiMitPrintRequest request;
    request.kind =
        m_kind == LineKind::Commission ? output::SeiMitKind::Invoice : output::SeiMitKind::Estimate;
    request.dno = number();
    request.torCode = client();
    const ui::Grid& list = *m_screen.lineList;
    // The list offers all lines of the number, also when several are there and none is shown in
    // the boxes.
    for (int row = list.fixedRows(); row < list.rows(); ++row)
        request.listedLines.push_back(
            static_cast<std::int16_t>(ValNum(list.textMatrix(row, LineDEdaCol))));
    // The print side can switch the window to the line it works on. The callback holds this, so it
    // must not be called after the window is gone.
    request.showLine = [this](std::int16_t deda) { showLine(deda); };
    output::printSeiMit(app(), request, this);
}

// Moves to the neighbouring number and shows it. The client is remembered first, because the
// number found may belong to another one, whose code and name are then put in.
void LineEntryWindow::stepNumber(StepDirection direction) {
    if (!pendingEditSettled())
        return;
    const std::int32_t torCode = client();
    std::int32_t n = number() + (direction == StepDirection::Next ? 1 : -1);
    if (n <= 0)
        return;
    // Stepping forward stops at the highest known number: from 120 with m_maxDno 120 the search
    // starts at 120 again. Stepping back from 1 gives 0 and has already returned.
    if (direction == StepDirection::Next)
        n = std::min(n, m_maxDno);
    setNumber(n);
    const std::optional<SteppedNumber> found =
        commission::stepNumber(db(), m_kind, n, torCode, direction);
    if (!found) {
        ClearScreen();
        return;
    }
    setNumber(found->dno);
    if (found->torCode != torCode) {
        setClient(found->torCode);
        ShowTorName();
    }
    ShowRecord();
}

// The search starts at the code next to the present one and takes the first client found in that
// direction, so gaps between codes are passed over. At the end of the clients nothing changes.
void LineEntryWindow::stepClient(StepDirection direction) {
    if (!pendingEditSettled())
        return;
    pickers::unloadPicker(app(), HelpTorList_frm::windowClassName());
    const std::int32_t code = client();
    if (direction == StepDirection::Previous && code <= 1)
        return;
    const std::optional<std::int32_t> found = commission::stepClient(
        db(), direction == StepDirection::Next ? code + 1 : code - 1, direction);
    if (!found)
        return;
    setClient(*found);
    ShowTorName();
    const std::int32_t latest =
        m_kind == LineKind::Commission ? MaxJutDno(db(), *found) : MaxMitDno(db(), *found);
    if (latest != 0) {
        setNumber(latest);
        ShowRecord();
        return;
    }
    // A client without any number gets the highest known number in the box and an empty record, so
    // no line of the previous client stays on show.
    setNumber(m_maxDno);
    ClearRecord();
    ClearLineFields();
}

// Runs for Enter, Down and Tab in the client code and after a pick. It goes to the client's newest
// number, or to the highest known number when the client has none; code 0 does nothing.
void LineEntryWindow::clientEntered() {
    if (client() == 0 || !pendingEditSettled())
        return;
    ShowTorName();
    const std::int32_t latest =
        m_kind == LineKind::Commission ? MaxJutDno(db(), client()) : MaxMitDno(db(), client());
    setNumber(latest != 0 ? latest : m_maxDno);
    ShowRecord();
}

void LineEntryWindow::pickClient() {
    // Settled before the picker opens, as the chosen code overwrites the client box. The second
    // check in clientEntered then finds nothing pending.
    if (!pendingEditSettled())
        return;
    if (const std::optional<QString> code = pickers::pickClient(app())) {
        m_screen.ebox[0]->setText(*code);
        clientEntered();
    }
}

void LineEntryWindow::openClientRegister() {
    if (client() != 0)
        app().windowOpener().open(u"Tor_frm"_s, entries::ExecClient{client()});
}

// Enter in the client code and in the line boxes has its own rules; any other field is left to the
// base class.
void LineEntryWindow::onEnter(QWidget& field) {
    if (&field == m_screen.ebox[0]) {
        runStep([this] { clientEntered(); });
        return;
    }
    const auto& u = m_screen.uebox;
    const auto found = std::find(u.begin(), u.end(), &field);
    if (found == u.end()) {
        AppWindow::onEnter(field);
        return;
    }
    lineBoxEntered(static_cast<int>(found - u.begin()));
}

// A case that returns has placed the focus itself; one that breaks lets the base class handle
// Enter as in other fields. A refused value keeps the focus on its box with the text selected.
void LineEntryWindow::lineBoxEntered(int index) {
    auto& u = m_screen.uebox;
    switch (index) {
    case YearBox:
        if (ValNum(u[YearBox]->text()) < 1) {
            ui::FocusSelect(*u[YearBox]);
            return;
        }
        break;
    case MonthBox: {
        const double month = ValNum(u[MonthBox]->text());
        if (month < 1 || month > 12) {
            ui::FocusSelect(*u[MonthBox]);
            return;
        }
        break;
    }
    case DayBox:
        // Only here is the date tested as a whole: 2015/2/30 passes the year and month cases and
        // is sent back to the year box.
        if (parseTypedDate(typedDateText()))
            u[FeeBox]->setFocus();
        else
            ui::FocusSelect(*u[YearBox]);
        return;
    case FeeBox:
        // An empty fee is accepted; only a negative one is held back.
        if (!u[FeeBox]->text().isEmpty() && ValNum(u[FeeBox]->text()) < 0) {
            ui::FocusSelect(*u[FeeBox]);
            return;
        }
        // Shown before the focus moves on. Entering the tax box may propose a new tax through
        // lineBoxFocused, so the total is worked out once more when that box is confirmed.
        showRunningTotal();
        ui::FocusSelect(*u[FeeTaxBox]);
        return;
    case FeeTaxBox:
        showRunningTotal();
        m_screen.cmdUTuika->setFocus();
        return;
    case RenewalYearsBox:
        if (ValNum(u[RenewalYearsBox]->text()) > 0) {
            u[RenewalMonthsBox]->clear();
            ui::FocusSelect(*u[RenewalMonthsBox]);
            return;
        }
        break;
    case RenewalMonthsBox:
        if (ValNum(u[RenewalMonthsBox]->text()) < 1) {
            ui::FocusSelect(*u[RenewalMonthsBox]);
            return;
        }
        break;
    case ValidFromBox:
        if (!validFromEntered())
            return;
        break;
    case ValidToBox:
        // The end of the validity may stay empty; a text in it must be a date.
        if (!u[ValidToBox]->text().isEmpty() && !IsDate(u[ValidToBox]->text())) {
            ui::FocusSelect(*u[ValidToBox]);
            return;
        }
        break;
    default:
        break;
    }
    AppWindow::onEnter(*u[index]);
}

// A validity start proposes the end unless an end is already there; a
// start that is no date keeps the focus.
bool LineEntryWindow::validFromEntered() {
    // The result tells the caller whether Enter may go on. An empty start is allowed and proposes
    // nothing, and an end that is already a date is never replaced.
    auto& u = m_screen.uebox;
    const std::optional<QDate> start = parseTypedDate(u[ValidFromBox]->text());
    if (!start) {
        if (u[ValidFromBox]->text().isEmpty())
            return true;
        ui::FocusSelect(*u[ValidFromBox]);
        return false;
    }
    if (IsDate(u[ValidToBox]->text()))
        return true;
    const std::optional<QDate> end = proposedValidityEnd(*start, ValNum(u[RenewalYearsBox]->text()),
                                                         ValNum(u[RenewalMonthsBox]->text()));
    if (end)
        u[ValidToBox]->setText(dateBoxText(*end));
    return true;
}

// A preview while typing: it adds the six boxes from FeeBox to NonTaxableBox, so 10000, 800 and
// 500 with the rest empty show 11300. Nothing is stored, and CalcTotals later writes the box again
// with separators.
void LineEntryWindow::showRunningTotal() {
    auto& u = m_screen.uebox;
    Currency sum;
    for (int i = FeeBox; i <= NonTaxableBox; ++i)
        sum = sum + amountOf(*u[i]);
    u[LineTotalBox]->setText(formatDisplay(sum, u"0"));
}

void LineEntryWindow::lineBoxFocused(int index) {
    ui::ShiftJisLineEdit& box = *m_screen.uebox[index];
    // Strong focus marks the boxes meant for typing. Boxes reached only by a click or not at all
    // get no date check, no proposal and no new baseline.
    if (m_noRecord || box.isReadOnly() || box.focusPolicy() != Qt::StrongFocus)
        return;
    if (QWidget* datePart = firstWrongDatePart(index)) {
        ui::FocusSelect(*datePart);
        return;
    }
    // Back into a box refused for its letters: its text stands as typed.
    if (m_refocusingRefused)
        return;
    // The proposal has to come before the text is remembered, or leaving the tax box untouched
    // would look like typing. A proposed tax that differs from the settled text is still found by
    // shownEditsDiffer.
    if (index == FeeTaxBox)
        proposeFeeTax();
    m_focusText = box.text();
}

// The flag is up only while FocusSelect runs, as its focus events arrive during that call. It
// keeps lineBoxFocused from replacing the refused text with a proposal and lineBoxLeft from
// refusing a second box.
void LineEntryWindow::refocusRefused(QWidget& box) {
    m_refocusingRefused = true;
    ui::FocusSelect(box);
    m_refocusingRefused = false;
}

// The date is typed first: a box after a missing year or a wrong month,
// or after a complete date that is no date, sends the focus back there.
QWidget* LineEntryWindow::firstWrongDatePart(int index) const {
    // The comparisons rely on the enum order year, month, day, then the rest. With month 13 the
    // day box sends the focus back to the month, while the month box itself can be entered to mend
    // it. A date with an empty part passes here and is caught by wrongDateBox.
    const auto& u = m_screen.uebox;
    const double year = ValNum(u[YearBox]->text());
    const double month = ValNum(u[MonthBox]->text());
    if (index > YearBox && year == 0)
        return u[YearBox];
    if (index > MonthBox && (month < 1 || month > 12))
        return u[MonthBox];
    const bool complete = !u[YearBox]->text().isEmpty() && !u[MonthBox]->text().isEmpty() &&
                          !u[DayBox]->text().isEmpty();
    if (index > DayBox && complete && !parseTypedDate(typedDateText()))
        return u[DayBox];
    return nullptr;
}

// The tax of a positive fee at the rate of the typed date, cut toward zero.
void LineEntryWindow::proposeFeeTax() {
    const Currency fee = amountOf(*m_screen.uebox[FeeBox]);
    const std::optional<QDate> date = parseTypedDate(typedDateText());
    if (fee <= Currency() || !date)
        return;
    // A fee of 12345 at a rate of 0.08 gives 987.6 and is shown as 987. Any tax already in the box
    // is replaced; without a positive fee or a valid date it stays.
    const Currency tax = (fee * taxRateFor(app().session, *date)).truncate();
    m_screen.uebox[FeeTaxBox]->setText(formatDisplay(tax, u"0"));
}

// The first typed amount box holding a text that is not a number: its
// caption's message is shown and it takes the focus. Letters are refused,
// never read as 0.
bool LineEntryWindow::amountsAreNumbers() {
    // The boxes are tested in the order of the table and the search stops at the first refusal, so
    // one message is shown at a time.
    for (const auto& [index, caption] : TypedAmountBoxes) {
        ui::ShiftJisLineEdit& box = *m_screen.uebox[index];
        if (!TypedNumber(box.text())) {
            ShowAlert(app().ui, amountRefusal(caption));
            refocusRefused(box);
            return false;
        }
    }
    return true;
}

// Notes an edit when a box is left with another text than it had on entry. The table is searched
// only for the caption of the box being left, so boxes not listed there go straight to the
// comparison.
void LineEntryWindow::lineBoxLeft(int index) {
    if (client() == 0 || m_noRecord || !lineTakesEdits())
        return;
    for (const auto& [amountBox, caption] : TypedAmountBoxes) {
        ui::ShiftJisLineEdit& box = *m_screen.uebox[amountBox];
        // A box left for the way back into a refused one waits for the
        // line to be applied; refused here, the two would take turns.
        if (index == amountBox && !TypedNumber(box.text()) && !m_refocusingRefused) {
            // Told once the focus event is over; the text stays to be mended,
            // and a click that took the focus does not act.
            ui::cancelClickUnderWay();
            // The call is queued, so the message opens after the focus change has finished. The
            // text is copied into the lambda because the local caption is gone by then, and Qt
            // drops the call if the window has been destroyed.
            QMetaObject::invokeMethod(
                this,
                [this, &box, message = amountRefusal(caption)] {
                    // A wrong date holding the focus is mended first; the
                    // amount is refused again when the line is applied.
                    if (QWidget* date = wrongDateBox(); date && date->hasFocus())
                        return;
                    ShowAlert(app().ui, message);
                    refocusRefused(box);
                },
                Qt::QueuedConnection);
            // m_changed is not raised on this way out; the odd text still counts as pending,
            // because shownEditsDiffer compares it with the settled one.
            return;
        }
    }
    if (m_screen.uebox[index]->text() != m_focusText)
        m_changed = true;
}

// The line date is wrong while a shown line's date boxes do not form a
// date; an empty box is wrong too.
QWidget* LineEntryWindow::wrongDateBox() const {
    // Year and month are tested first, so the day box is named only when those two are in range:
    // 2015/2/30 gives the day, 2015/13/1 the month. Null means that the date is right or no line
    // is shown.
    const auto& u = m_screen.uebox;
    if (m_noRecord)
        return nullptr;
    const double month = ValNum(u[MonthBox]->text());
    if (ValNum(u[YearBox]->text()) < 1)
        return u[YearBox];
    if (month < 1 || month > 12)
        return u[MonthBox];
    if (!parseTypedDate(typedDateText()))
        return u[DayBox];
    return nullptr;
}

bool LineEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The date hold sees each event first; one it takes must not reach the box rules below.
    if (m_dateHold->holds(watched, event))
        return true;
    const auto& u = m_screen.uebox;
    const auto found = std::find(u.begin(), u.end(), watched);
    if (found != u.end()) {
        const int index = static_cast<int>(found - u.begin());
        // Another window or a message giving the focus back enters no box.
        const auto returning = [&] {
            // The cast is valid only for focus events, so this may be called only in the FocusIn
            // and FocusOut branches.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        };
        if (event->type() == QEvent::FocusIn) {
            if (!returning())
                runStep([&] { lineBoxFocused(index); });
        } else if (event->type() == QEvent::KeyPress && index >= RenewalYearsBox &&
                   isEnterKey(*static_cast<QKeyEvent*>(event))) {
            // The renewal boxes take no Tab stop, yet a box clicked into
            // keeps its Enter rules.
            runStep([&] { lineBoxEntered(index); });
            // The Enter is used up here; passed on, it would be handled a second time.
            return true;
        } else if (event->type() == QEvent::FocusOut) {
            // Nor does another window or a message taking it.
            if (!returning())
                lineBoxLeft(index);
        }
    } else if (watched == m_screen.ebox[0] && event->type() == QEvent::KeyPress) {
        // Down and Tab in the client code act as Enter; Shift+Tab, read as
        // Up there, does nothing.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Tab) {
            runStep([this] { clientEntered(); });
            return true;
        }
        if (key == Qt::Key_Backtab)
            return true;
    } else if (m_kind == LineKind::Commission && event->type() == QEvent::MouseButtonDblClick &&
               (watched == m_screen.ebox[0] || watched == m_screen.ebox[1])) {
        // Only the commission window opens the client's register from its code or name box.
        runStep([this] { openClientRegister(); });
        return true;
    }
    // Focus events end up here even after the rules above have run, since the box itself still has
    // to receive them.
    return AppWindow::eventFilter(watched, event);
}

// Tries to apply the edit first. applyPending has then looked through the boxes too, so m_changed
// alone tells whether something would be lost.
void LineEntryWindow::closeEvent(QCloseEvent* event) {
    runStep([this] { applyPending(); });
    // An edit that could not be applied is dropped only when the user says so.
    if (m_changed &&
        !AskYesNo(app().ui, u"変更を保存せずに閉じますか。"_s, u"はい"_s, u"いいえ"_s)) {
        // Keeps the window open with the edit in its boxes; the pickers are unloaded only once
        // closing is certain.
        event->ignore();
        return;
    }
    pickers::unloadPicker(app(), HelpKanji_frm::windowClassName());
    pickers::unloadPicker(app(), HelpYubin_frm::windowClassName());
    AppWindow::closeEvent(event);
}

} // namespace kadrelo::commission
