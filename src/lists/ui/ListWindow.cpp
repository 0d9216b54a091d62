/*
 * Drives a list window from its condition boxes to its grid. The constructor builds and connects
 * the controls, and init must follow to fill the combos, take the date and clear the screen.
 * ShowList turns the boxes into a filter, has query make a source from it and gives that source to
 * ListFill, which goes on adding rows after ShowList has returned. Sorting, F7, export and print
 * therefore pass through onWholeList, which first reads the rows still left. Database work runs
 * through runStep, whose result tells whether it succeeded.
 */
#include "lists/ui/ListWindow.h"

#include "lists/core/KeyNumber.h"
#include "lists/core/ListConditionTexts.h"
#include "lists/ui/DateBoxes.h"
#include "pickers/ui/PickClient.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/core/ClientLookups.h"
#include "startup/ui/AppContext.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

namespace {

// Colour 11 of the console palette marks the headers that sort.
const QColor SortHeaderColor(0, 255, 255);

// Boxes with 7, 4 and 1 give "7/4/1", and three empty boxes give "//", not an empty text. The
// first position must be FromYear or ToYear.
QString joinedDate(const ListScreen& s, int first) {
    return s.ebox[first]->text() + u'/' + s.ebox[first + 1]->text() + u'/' +
           s.ebox[first + 2]->text();
}

void emptyDateBoxes(const ListScreen& s, int first) {
    for (int i = first; i < first + 3; ++i)
        s.ebox[i]->clear();
}

} // namespace

ListWindow::ListWindow(AppContext& app, ListWindowDesign design, QWidget* parent)
    : AppWindow(app, design.helpContextId, parent), m_design(std::move(design)) {
    setWindowTitle(m_design.caption);
    m_screen = buildListScreen(*this, m_design.caption, m_design.size, m_design.rangeLabel,
                               m_design.screen);
    // The first combo stands for both: a condition area must supply the two together or neither,
    // since the second is used untested.
    if (m_screen.cbox[0]) {
        m_combos =
            new BusinessCombos(db(), *m_screen.cbox[0], *m_screen.cbox[1], m_design.combos, this);
        for (QComboBox* box : m_screen.cbox)
            setEnterNavigation(*box, true);
    }
    // One flag for each design column, true when the next click sorts upwards; sortBy indexes it
    // by grid column.
    m_sortAscending.assign(m_design.columns.size(), true);
    m_fill = new ListFill(
        *m_screen.list, [this](const std::function<void()>& step) { return runStep(step); }, this);

    connect(m_screen.show, &QPushButton::clicked, this, [this] { ShowList(); });
    connect(m_screen.clear, &QPushButton::clicked, this, [this] { ClearScreen(); });
    connect(m_screen.close, &QPushButton::clicked, this, &ListWindow::closeWindow);
    if (m_screen.helpImage)
        connect(m_screen.helpImage, &ui::ClickableImage::clicked, this, &ListWindow::onF12);
    if (m_screen.pickClient)
        connect(m_screen.pickClient, &ui::ClickableImage::clicked, this, &ListWindow::pickClient);
    if (m_screen.f7)
        connect(m_screen.f7, &QPushButton::clicked, this, &ListWindow::onF7);
    connect(m_screen.list, &ui::Grid::cellClicked, this, &ListWindow::gridClicked);
    connect(m_screen.excel, &QPushButton::clicked, this, &ListWindow::onF8);
    if (m_screen.print)
        connect(m_screen.print, &QPushButton::clicked, this, &ListWindow::onF9);
    SetListHeader();
}

void ListWindow::init() {
    if (m_combos)
        runStep([this] { m_combos->fillCategories(); });
    // Must be set before ClearScreen, which shows it. Later clears show this same date until init
    // runs again.
    m_baseDate = app().session.today();
    ClearScreen();
}

void ListWindow::init(const TaskArgument&) {
    init();
}

void ListWindow::ClearScreen() {
    // Comes first, since a fill still running would add its next rows to the emptied grid.
    m_fill->stop();
    ui::FormClear(*this);
    showDate(m_screen.today, m_baseDate);
    m_screen.message->clear();
    if (m_screen.sNamae)
        m_screen.sNamae->clear();
    // Leaves the header row alone, which is row 0.
    list().setRows(1);
    SetListHeader();
    if (m_combos)
        m_combos->clear();
    m_sortAscending.assign(m_design.columns.size(), true);
    if (m_screen.focusAfterClear)
        ui::FocusSelect(*m_screen.focusAfterClear);
}

void ListWindow::SetListHeader() {
    std::vector<ui::GridColumn> plan;
    plan.reserve(m_design.columns.size());
    for (const ListColumn& column : m_design.columns)
        plan.push_back(column.column);
    list().setColumns(plan, app().session.gScale);
    for (std::size_t col = 0; col < m_design.columns.size(); ++col) {
        // setColumns has applied the session's scale to the widths, so the columns marked unscaled
        // get their design width back afterwards.
        if (m_design.columns[col].unscaled)
            list().setColWidthTwips(static_cast<int>(col), m_design.columns[col].column.widthTwips);
    }
    const QColor buttonFace = palette().color(QPalette::Button);
    for (std::size_t col = 0; col < m_design.columns.size(); ++col) {
        const bool sorts = m_design.columns[col].sort != ListSort::None;
        list().setCellBackColor(0, static_cast<int>(col), sorts ? SortHeaderColor : buttonFace);
    }
}

DateRange ListWindow::rangeOnScreen() {
    const DateRange range =
        readDateRange(joinedDate(m_screen, FromYear), joinedDate(m_screen, ToYear));
    // Each end is judged on its own: an unreadable start empties only the start boxes, so the
    // screen shows the range the query really uses.
    if (m_design.emptyInvalidRange) {
        if (!range.start)
            emptyDateBoxes(m_screen, FromYear);
        if (!range.end)
            emptyDateBoxes(m_screen, ToYear);
    }
    return range;
}

CaseFilter ListWindow::filterOnScreen() {
    CaseFilter filter;
    // A window with its own boxes reads them in its query.
    if (!m_screen.ebox[CodeBox])
        return filter;
    filter.torCode = keyNumber(m_screen.ebox[CodeBox]->text());
    // The standard frame builds the code box and both combos together, so they exist whenever the
    // test above passes.
    filter.category = ui::CboData(*m_screen.cbox[0]);
    filter.content = ui::CboData(*m_screen.cbox[1]);
    filter.dates = rangeOnScreen();
    return filter;
}

void ListWindow::ShowList() {
    // The conditions are read before the grid or the fill is touched.
    const CaseFilter filter = filterOnScreen();
    ui().showWait(u"検索中です。"_s);
    // Rows kept are the whole of the list before: a fill still running ends.
    if (keepsShownRows()) {
        // ListFill::start drops whatever an earlier fill has not read, so the kept rows have to be
        // completed before the new source starts.
        m_fill->complete();
    } else {
        // Needed here although start stops the fill too: if the query fails, start is not reached
        // and the old fill would go on adding rows to the emptied list.
        m_fill->stop();
        list().setRows(1);
        SetListHeader();
    }
    ListSource source;
    // A failed query starts no fill, and the wait window is still taken down. On success start
    // reads the first rows before it returns, so the wait window covers them as well.
    if (runStep([&] { source = query(filter); }))
        m_fill->start(std::move(source));
    ui().hideWait();
}

bool ListWindow::filling() const {
    return m_fill->running();
}

// The command runs once no fill is left. If reading the rest fails, the fill ends and the command
// works on the rows shown.
void ListWindow::onWholeList(const std::function<void()>& command) {
    m_fill->completeWaiting(ui());
    command();
}

// The empty command leaves just the waiting for the rest of the rows.
void ListWindow::completeGrids() {
    onWholeList([] {});
}

std::int32_t ListWindow::cellNumber(int row, int col) const {
    return keyNumber(list().textMatrix(row, col));
}

void ListWindow::openWindow(const QString& className, const TaskEntry& entry) {
    app().windowOpener().open(className, entry);
}

void ListWindow::gridClicked(int row, int col) {
    if (!list().hasDataRows())
        return;
    // Rows added after a sort would stand unsorted below the others, so a header click reads the
    // whole list first. A click on a data row needs only that row and does not wait.
    if (row == 0)
        onWholeList([this, col] { sortBy(col); });
    else
        rowClicked(row, col);
}

void ListWindow::sortBy(int col) {
    if (col < 0 || col >= static_cast<int>(m_design.columns.size()))
        return;
    const ListSort sort = m_design.columns[static_cast<std::size_t>(col)].sort;
    if (sort == ListSort::None)
        return;
    const auto index = static_cast<std::size_t>(col);
    // A sort kind other than None and Date compares as numbers.
    list().sortRows(col,
                    sort == ListSort::Date ? ui::GridSortKind::Date : ui::GridSortKind::Numeric,
                    m_sortAscending[index] ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Turned round after the sort: the first click on a column sorts upwards, the second
    // downwards, whatever other columns were clicked between.
    m_sortAscending[index] = !m_sortAscending[index];
}

void ListWindow::onF1() {
    ClearScreen();
}

QString ListWindow::categoryOnScreen() const {
    return categoryText(m_screen.cbox[0]->currentText(), m_screen.cbox[1]->currentText());
}

// Needs the standard frame, as a window with its own conditions has no date boxes here.
QString ListWindow::rangeTextOnScreen() const {
    return rangeText(joinedDate(m_screen, FromYear), joinedDate(m_screen, ToYear));
}

void ListWindow::onF7() {
    onWholeList([this] { F7Command(); });
}

void ListWindow::onF8() {
    onWholeList([this] { ExportList(); });
}

void ListWindow::onF9() {
    onWholeList([this] { PrintList(); });
}

void ListWindow::onF6() {
    // The null test matters: without a code box and with no field focused, both sides of the
    // comparison would be null and count as equal.
    if (m_screen.ebox[CodeBox] && focusWidget() == m_screen.ebox[CodeBox])
        pickClient();
}

void ListWindow::closeEvent(QCloseEvent* event) {
    // These windows are closed before this one decides on its own close; a class with no shared
    // window open is passed over.
    for (const QString& className : m_design.closeFirst) {
        if (QWidget* window = app().windows.sharedInstance(className))
            ui::windowFrame(*window).close();
    }
    AppWindow::closeEvent(event);
    // Only an accepted close ends the fill, so a window that stays open goes on filling.
    if (event->isAccepted())
        m_fill->stop();
}

void ListWindow::onF12() {
    if (m_design.helpContextId != 0)
        AppWindow::onF12();
}

void ListWindow::pickClient() {
    pickers::pickOrRegisterClient(app(), *this, [this](const QString& code) {
        // A picked code then takes the same path as one typed and confirmed with Enter.
        m_screen.ebox[CodeBox]->setText(code);
        clientEntered();
    });
}

void ListWindow::clientEntered() {
    const std::int32_t code = keyNumber(m_screen.ebox[CodeBox]->text());
    // Code 0 looks up no name. The focus moves on to the business combo either way, also when the
    // lookup fails.
    if (code != 0)
        runStep([&] { m_screen.sNamae->setText(TorDispName(db(), code)); });
    m_screen.cbox[0]->setFocus(Qt::OtherFocusReason);
}

void ListWindow::onEnter(QWidget& field) {
    if (&field == m_screen.ebox[CodeBox]) {
        clientEntered();
    } else if (&field == m_screen.ebox[ToDay]) {
        // Enter in the last date box goes straight to the query button.
        m_screen.show->setFocus(Qt::OtherFocusReason);
    } else if (!m_combos || !m_combos->enterFrom(field, m_screen.afterContent)) {
        // Reached when there are no combos or they did not take the key. In a window with its own
        // conditions the two comparisons above never match, as those entries are null.
        AppWindow::onEnter(field);
    }
}

void ListWindow::onUp(QWidget& field) {
    // The cast gives null for other kinds of field, which go straight to the base class.
    if (auto* box = qobject_cast<QComboBox*>(&field))
        box->hidePopup();
    AppWindow::onUp(field);
}

} // namespace kadrelo::lists
