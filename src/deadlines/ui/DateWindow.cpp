/*
 * Runs the behaviour the date windows share: it builds the screen from a design, fills the list
 * from a query, and handles marks, sorting, printing, export and the function keys. ShowList hands
 * the query's source to m_fill, which adds rows while the window stays in use, so work that needs
 * the whole list calls completeGrids first. The design's columns, the grid's columns and
 * m_sortAscending share one index. Optional controls are null in windows without them and are
 * tested before use.
 */
#include "deadlines/ui/DateWindow.h"

#include "deadlines/core/DateMarks.h"
#include "deadlines/core/DateRows.h"
#include "lists/core/KeyNumber.h"
#include "lists/ui/DateBoxes.h"
#include "lists/ui/ListPrint.h"
#include "pickers/ui/PickClient.h"
#include "platform/text/Blanks.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/UiServices.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

using lists::keyNumber;

namespace {

// Marks the headings that sort when clicked; SetListHeader gives the others the button colour.
const QColor SortHeaderColor(0, 255, 255);

// Takes three boxes from index first on: 0 for the start of the range, 3 for its end. Empty boxes
// give "//", which is left to the reader of the range.
QString joinedDate(const RangeBoxes& boxes, int first) {
    return boxes[first]->text() + u'/' + boxes[first + 1]->text() + u'/' + boxes[first + 2]->text();
}

} // namespace

// The base class is initialised before m_design, so the help id is read before the design is moved
// away.
DateWindow::DateWindow(AppContext& app, DateWindowDesign design, QWidget* parent)
    : AppWindow(app, design.helpContextId, parent), m_design(std::move(design)) {
    setWindowTitle(m_design.screen.caption);
    m_screen = buildDateScreen(*this, m_design.screen);
    // The combos and the fill work on controls from m_screen, so the screen has to be built before
    // them.
    m_combos = new lists::BusinessCombos(db(), *m_screen.cbox[0], *m_screen.cbox[1],
                                         m_design.combos, this);
    for (QComboBox* box : m_screen.cbox)
        setEnterNavigation(*box, true);
    m_screen.check[0]->setChecked(true);
    m_sortAscending.assign(m_design.columns.size(), true);
    m_fill = new lists::ListFill(
        *m_screen.list, [this](const std::function<void()>& step) { return runStep(step); }, this);

    connect(m_screen.show, &QPushButton::clicked, this, [this] { ShowList(); });
    connect(m_screen.clear, &QPushButton::clicked, this, [this] { ClearScreen(); });
    connect(m_screen.close, &QPushButton::clicked, this, &DateWindow::closeWindow);
    connect(m_screen.excel, &QPushButton::clicked, this, &DateWindow::onF8);
    connect(m_screen.print, &QPushButton::clicked, this, &DateWindow::onF9);
    connect(m_screen.helpImage, &ui::ClickableImage::clicked, this, &DateWindow::onF12);
    connect(m_screen.list, &ui::Grid::cellClicked, this, &DateWindow::gridClicked);
    if (m_screen.pickClient)
        connect(m_screen.pickClient, &ui::ClickableImage::clicked, this, &DateWindow::pickClient);
    // The save button stands for the whole setsDates group: where it exists, markAll, clearMarks
    // and setDate were placed too.
    if (m_screen.save) {
        connect(m_screen.save, &QPushButton::clicked, this, [this] {
            completeGrids();
            Save();
        });
        connect(m_screen.markAll, &QPushButton::clicked, this, [this] { MarkAll(); });
        connect(m_screen.clearMarks, &QPushButton::clicked, this, [this] { ClearMarks(); });
        connect(m_screen.setDate, &QPushButton::clicked, this, [this] { SetMarkedDate(); });
    }
    SetListHeader();
}

void DateWindow::init() {
    runStep([this] { m_combos->fillCategories(); });
    // Set before ClearScreen, which shows this date in the top boxes; PrintList passes it on as
    // well.
    m_baseDate = app().session.today();
    ClearScreen();
}

void DateWindow::init(const TaskArgument&) {
    init();
}

void DateWindow::ClearScreen() {
    // A fill still running would go on adding rows to the list emptied below.
    m_fill->stop();
    ui::FormClear(*this);
    // Has to follow FormClear, which would wipe the date again.
    lists::showDate(m_screen.today, m_baseDate);
    m_screen.message->clear();
    if (m_screen.sNamae)
        m_screen.sNamae->clear();
    // Row 0 holds the headings, so one row means an empty list.
    list().setRows(1);
    SetListHeader();
    m_combos->clear();
    m_sortAscending.assign(m_design.columns.size(), true);
    screenCleared();
    // The first field is the client code, or the category combo in windows without a code box.
    ui::FocusSelect(m_screen.code ? static_cast<QWidget&>(*m_screen.code)
                                  : static_cast<QWidget&>(*m_screen.cbox[0]));
}

void DateWindow::SetListHeader() {
    std::vector<ui::GridColumn> plan;
    plan.reserve(m_design.columns.size());
    for (const lists::ListColumn& column : m_design.columns)
        plan.push_back(column.column);
    list().setColumns(plan, app().session.gScale);
    const QColor buttonFace = palette().color(QPalette::Button);
    for (std::size_t col = 0; col < m_design.columns.size(); ++col) {
        const bool sorts = m_design.columns[col].sort != lists::ListSort::None;
        list().setCellBackColor(0, static_cast<int>(col), sorts ? SortHeaderColor : buttonFace);
    }
}

void DateWindow::ShowList() {
    // A refused query returns before anything is touched, so the list on screen stays as it was.
    if (const QString refusal = queryRefusal(); !refusal.isEmpty()) {
        ShowAlert(app().ui, refusal);
        return;
    }
    m_fill->stop();
    list().setRows(1);
    SetListHeader();
    ui().showWait(u"検索中です。"_s);
    lists::ListSource source;
    // Building the source may fail; then no fill starts and the list keeps just its headings. The
    // wait notice is taken down in both cases.
    if (runStep([&] { source = query(); }))
        m_fill->start(std::move(source));
    ui().hideWait();
}

bool DateWindow::filling() const {
    return m_fill->running();
}

// Brings in the rows the fill still owes. Marking, sorting, saving, printing and exporting call
// this first, since they would otherwise work on part of the list.
void DateWindow::completeGrids() {
    m_fill->completeWaiting(ui());
}

void DateWindow::closeEvent(QCloseEvent* event) {
    AppWindow::closeEvent(event);
    // If the close is refused the window stays open, and its list goes on filling.
    if (event->isAccepted())
        m_fill->stop();
}

// Leaves out the heading row, rows outside the grid and the totals row, which is known by its
// mark.
bool DateWindow::isDataRow(int row) const {
    return row >= 1 && row < list().rows() && list().textMatrix(row, MarkColumn) != TotalsMark;
}

void DateWindow::MarkAll() {
    completeGrids();
    for (int row = 1; row < list().rows(); ++row) {
        // markCommandsChange decides from the present mark whether the row may be changed;
        // ClearMarks asks the same question, so both commands reach the same rows.
        if (markCommandsChange(list().textMatrix(row, MarkColumn)))
            list().setTextMatrix(row, MarkColumn, ChosenMark);
    }
}

void DateWindow::ClearMarks() {
    completeGrids();
    for (int row = 1; row < list().rows(); ++row) {
        if (!markCommandsChange(list().textMatrix(row, MarkColumn)))
            continue;
        list().setTextMatrix(row, MarkColumn, QString());
        // A design that asks for this must also name an xColumn, as the column is used here
        // without a test.
        if (m_design.clearMarksEmptiesX)
            list().setTextMatrix(row, m_design.xColumn, QString());
    }
}

void DateWindow::SetMarkedDate() {
    completeGrids();
    const std::optional<QDate> top = topDate();
    // A top date is required only when the design has no markedDateColumn; otherwise each row
    // supplies its own.
    if (m_design.xColumn < 0 || (m_design.markedDateColumn < 0 && !top))
        return;
    for (int row = 1; row < list().rows(); ++row) {
        if (list().textMatrix(row, MarkColumn) != ChosenMark)
            continue;
        const std::optional<QDate> date =
            m_design.markedDateColumn < 0 ? top : cellDate(row, m_design.markedDateColumn);
        // A marked row whose own date is missing or unreadable keeps what its target cell holds.
        if (date)
            list().setDateCell(row, m_design.xColumn, formatDisplay(*date, u"yyyy/mm/dd"), *date);
    }
}

// The index follows the order of the design's range captions and is not checked against their
// number.
lists::DateRange DateWindow::rangeOnScreen(int range) const {
    const RangeBoxes& boxes = m_screen.ranges[static_cast<std::size_t>(range)];
    return lists::readDateRange(joinedDate(boxes, 0), joinedDate(boxes, 3));
}

lists::LabelledRange DateWindow::labelledRange(int range, const QString& label) const {
    const RangeBoxes& boxes = m_screen.ranges[static_cast<std::size_t>(range)];
    return {label, joinedDate(boxes, 0), joinedDate(boxes, 3)};
}

lists::CaseFilter DateWindow::businessOnScreen() const {
    lists::CaseFilter filter;
    // Without a code box the filter keeps its default client.
    if (m_screen.code)
        filter.torCode = keyNumber(m_screen.code->text());
    filter.category = ui::CboData(*m_screen.cbox[0]);
    filter.content = ui::CboData(*m_screen.cbox[1]);
    return filter;
}

QString DateWindow::categoryOnScreen() const {
    return lists::categoryText(m_screen.cbox[0]->currentText(), m_screen.cbox[1]->currentText());
}

QString DateWindow::conditionText() const {
    std::vector<lists::LabelledRange> ranges;
    // buildDateScreen makes one range for each caption, so the same index fits both lists.
    for (int range = 0; range < static_cast<int>(m_screen.ranges.size()); ++range)
        ranges.push_back(labelledRange(range, u' ' + m_design.screen.ranges[range] + u": "_s));
    return lists::dateListSegments(ranges);
}

void DateWindow::ExportList() {
    lists::exportList(app(), list(), m_design.listTitle, categoryOnScreen(), conditionText());
}

void DateWindow::PrintList() {
    // The layout pointer is dereferenced, so a design has to supply one before its window can
    // print.
    lists::printList(app(), *this, list(), *m_screen.message, *m_design.printLayout,
                     {m_baseDate, categoryOnScreen(), conditionText()});
}

bool DateWindow::checked(int box) const {
    return m_screen.check[static_cast<std::size_t>(box)]->isChecked();
}

std::optional<QDate> DateWindow::topDate() const {
    // The three boxes are placed together, so the first one answers for all of them.
    if (!m_screen.today[0])
        return std::nullopt;
    return parseTypedDate(m_screen.today[0]->text() + u'/' + m_screen.today[1]->text() + u'/' +
                          m_screen.today[2]->text());
}

std::int32_t DateWindow::cellNumber(int row, int col) const {
    return keyNumber(list().textMatrix(row, col));
}

std::optional<QDate> DateWindow::cellDate(int row, int col) const {
    // The date kept with the cell comes first, because the text may show it in a short form; text
    // is parsed only when no valid date is kept.
    if (const QDate kept = list().cellDate(row, col); kept.isValid())
        return kept;
    return parseTypedDate(list().textMatrix(row, col));
}

// Finds the first "○" row whose cell holds text that is no date. A blank cell does not count as
// bad, so a caller that requires a date must test for that itself.
std::optional<int> DateWindow::chosenRowWithBadDate(int col) const {
    for (int row = list().fixedRows(); row < list().rows(); ++row) {
        if (list().textMatrix(row, MarkColumn) == ChosenMark &&
            !trimBlanks(list().textMatrix(row, col)).isEmpty() && !cellDate(row, col))
            return row;
    }
    return std::nullopt;
}

void DateWindow::gridClicked(int row, int col) {
    if (!list().hasDataRows())
        return;
    if (row == 0) {
        // Rows arriving after the sort would land outside the new order.
        completeGrids();
        sortBy(col);
        return;
    }
    // The totals row has no client or commission to open, so its clicks go straight to the
    // window's own handler.
    if (!isDataRow(row)) {
        ownCellClicked(row, col);
        return;
    }
    const std::int32_t torCode = cellNumber(row, TorCodeColumn);
    if (col == TorCodeColumn && torCode != 0)
        app().windowOpener().open(u"Tor_frm"_s, entries::ExecClient{torCode});
    else if (col == DnoColumn && torCode != 0 && cellNumber(row, DnoColumn) != 0)
        app().windowOpener().open(u"newJutaku_frm"_s,
                                  entries::EtcExec{torCode, cellNumber(row, DnoColumn)});
    else if (col != TorCodeColumn && col != DnoColumn)
        ownCellClicked(row, col);
}

void DateWindow::ownCellClicked(int, int) {}

void DateWindow::sortBy(int col) {
    if (col < 0 || col >= static_cast<int>(m_design.columns.size()))
        return;
    const lists::ListSort sort = m_design.columns[static_cast<std::size_t>(col)].sort;
    if (sort == lists::ListSort::None)
        return;
    const auto index = static_cast<std::size_t>(col);
    // The renewal list has no totals row: its last row is data and sorts.
    const int last = list().rows() - 1;
    // Testing last >= 1 keeps the heading row from being taken for totals: an empty list has
    // rows() = 1, so last is 0.
    const bool endsInTotals = last >= 1 && list().textMatrix(last, MarkColumn) == TotalsMark;
    list().sortRows(
        col, sort == lists::ListSort::Date ? ui::GridSortKind::Date : ui::GridSortKind::Numeric,
        m_sortAscending[index] ? Qt::AscendingOrder : Qt::DescendingOrder,
        endsInTotals ? ui::GridTotalsRow::KeptLast : ui::GridTotalsRow::SortedWithData);
    // Turns the direction for the next click on this heading: the first click sorts ascending, the
    // second descending. ClearScreen sets all columns back to ascending.
    m_sortAscending[index] = !m_sortAscending[index];
}

void DateWindow::onF1() {
    ClearScreen();
}

void DateWindow::onF6() {
    // The key works only while the cursor is in the code box, unlike a click on the picker image.
    if (m_screen.code && focusWidget() == m_screen.code)
        pickClient();
}

void DateWindow::onF8() {
    completeGrids();
    ExportList();
}

void DateWindow::onF9() {
    completeGrids();
    PrintList();
}

void DateWindow::onF10() {
    // The key can be pressed in windows that have no save button, and there it does nothing.
    if (!m_screen.save)
        return;
    completeGrids();
    Save();
}

// Uses the code box without a test: onF6 checks for it, and the picker image is placed only along
// with it. A picked code then takes the same path as a typed one.
void DateWindow::pickClient() {
    pickers::pickOrRegisterClient(app(), *this, [this](const QString& code) {
        m_screen.code->setText(code);
        clientEntered();
    });
}

void DateWindow::clientEntered() {
    const std::int32_t code = keyNumber(m_screen.code->text());
    // For code 0 no name is looked up and the label keeps its text; the cursor moves on to the
    // category either way.
    if (code != 0)
        runStep([&] { m_screen.sNamae->setText(GetNamae(db(), u"Tor", code)); });
    m_screen.cbox[0]->setFocus(Qt::OtherFocusReason);
}

// Enter leads from the code to the category, and from the last box of the last range to the show
// button. The combos handle their own fields and get the first range's box as the next stop, or
// null without ranges; what they do not take goes to the base window.
void DateWindow::onEnter(QWidget& field) {
    const RangeBoxes* lastRange = m_screen.ranges.empty() ? nullptr : &m_screen.ranges.back();
    if (m_screen.code && &field == m_screen.code) {
        clientEntered();
    } else if (lastRange && &field == (*lastRange)[5]) {
        m_screen.show->setFocus(Qt::OtherFocusReason);
    } else if (!m_combos->enterFrom(field, lastRange ? m_screen.ranges.front()[0] : nullptr)) {
        AppWindow::onEnter(field);
    }
}

void DateWindow::onUp(QWidget& field) {
    // An open popup is closed before the base class handles the key.
    if (auto* box = qobject_cast<QComboBox*>(&field))
        box->hidePopup();
    AppWindow::onUp(field);
}

} // namespace kadrelo::deadlines
