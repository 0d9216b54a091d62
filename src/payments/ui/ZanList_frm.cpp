/*
 * Reads the four number boxes into a BalanceRequest and fills one grid with what BalanceListRead
 * returns. The read goes to readList in two halves, a first screen of rows and then the full
 * passes; each half pairs a step that reads the database with one that writes the grid, and they
 * hand their results over in one shared object. Export, print and copy take their rows from the
 * grid as it stands, and the headings from the boxes. The day of preparation has to be set before
 * the screen is cleared, because clearing writes its year and month into the boxes.
 */
#include "payments/ui/ZanList_frm.h"

#include "output/ui/GridToExcel.h"
#include "payments/core/BalanceCells.h"
#include "payments/core/BalanceList.h"
#include "payments/core/ClosingPeriod.h"
#include "payments/core/ListSheetRows.h"
#include "payments/ui/ListPrint.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace payments;

namespace {

constexpr ui::TwipsSize DesignSize{13290, 8340};
constexpr double RowHeight = 330;
// Clients of the register read for the first screen: enough for a screen
// of rows, few enough to come at once.
constexpr int FirstScreenClients = 500;

// Built once, at the first call. The code is column 1 counted from 0, and listClicked tests for
// that number, so a column put in before it has to be followed there.
const std::vector<ui::GridColumn>& listColumns() {
    using ui::GridAlignment;
    static const std::vector<ui::GridColumn> columns{
        {1, GridAlignment::Left, u"ﾁｪｯｸ"_s},         {800, GridAlignment::Right, u"ｺｰﾄﾞ"_s},
        {2500, GridAlignment::Left, u"得意先名"_s},  {1300, GridAlignment::Right, u"繰越残"_s},
        {1300, GridAlignment::Right, u"入金額"_s},   {1300, GridAlignment::Right, u"売上額"_s},
        {1300, GridAlignment::Right, u"消費税額"_s}, {1300, GridAlignment::Right, u"合計額"_s},
        {1300, GridAlignment::Right, u"請求額"_s},   {600, GridAlignment::Right, u"締日"_s},
    };
    return columns;
}

} // namespace

ZanList_frm::ZanList_frm(AppContext& app, QWidget* parent)
    : PaymentListWindow(app, HelpContextId, parent) {
    setWindowTitle(u"残高一覧表"_s);
    buildScreen();
    // The progress label is tied to m_message, which exists only once buildScreen has run; the
    // connection below needs m_list for the same reason.
    m_progress.emplace(*m_message);
    connect(m_list, &ui::Grid::cellClicked, this, &ZanList_frm::listClicked);
}

void ZanList_frm::buildScreen() {
    ui::FormBuilder b(*this, DesignSize);
    b.label(u"残高一覧表"_s, {240, 120, 3000, 420}, 14.25)->setObjectName(u"Title"_s);
    b.labels({
        {u"請求年月日"_s, {240, 720, 1220, RowHeight}},
        {u"年"_s, {2240, 720, 250, RowHeight}},
        {u"月"_s, {3020, 720, 250, RowHeight}},
        {u"締日"_s, {3800, 720, 500, RowHeight}},
        {u"得意先コード"_s, {240, 1140, 1220, RowHeight}},
    });
    const auto numberBox = [&](double left, double top, double width, int maxBytes) {
        return b.box({{left, top, width, RowHeight}, maxBytes, ui::ImeMode::Off, {}, true});
    };
    m_ebox[YearBox] = numberBox(1500, 720, 700, 4);
    m_ebox[MonthBox] = numberBox(2520, 720, 480, 2);
    m_ebox[ClosingDayBox] = numberBox(3300, 720, 480, 2);
    m_ebox[ClientBox] = numberBox(1500, 1140, 700, 0);
    // A box's place in this array is its Box value, and enterBox casts an index straight back to
    // Box, so the enum and the array have to keep one order.
    ui::setControlArray(u"ebox"_s, {m_ebox.begin(), m_ebox.end()});
    m_clientPicker = b.image(ui::ClickableImage::Picture::Picker, u"得意先を選択します"_s,
                             {2240, 1140, 330, RowHeight});
    m_clientPicker->setObjectName(u"F6"_s);
    m_sNamae = b.valueLabel({2620, 1140, 3600, RowHeight}, Qt::AlignLeft | Qt::AlignVCenter);
    m_sNamae->setObjectName(u"sNamae"_s);

    m_showButton = b.button(u"表示"_s, {6600, 720, 1200, 420}, ui::TabStop::Yes);
    QPushButton* clear = b.button(u"画面ｸﾘｱ(F1)"_s, {7900, 720, 1400, 420}, ui::TabStop::Yes);
    QPushButton* toExcel = b.button(u"Excel出力(F8)"_s, {9400, 720, 1400, 420}, ui::TabStop::Yes);
    QPushButton* print = b.button(u"一覧表印刷(F9)"_s, {10900, 720, 1600, 420}, ui::TabStop::Yes);
    QPushButton* close =
        b.button(u"残高一覧を閉じる"_s, {10900, 1200, 1600, 420}, ui::TabStop::Yes);
    ui::ClickableImage* help =
        b.image(ui::ClickableImage::Picture::Help, u"残高一覧表のヘルプを表示します　(F12)"_s,
                {12720, 150, 330, 330});
    help->setObjectName(u"Image1"_s);

    m_list = b.add(new ui::Grid(this), {240, 1740, 12810, 5880});
    m_list->setObjectName(u"List"_s);
    m_list->setFixedRows(1);
    m_message = b.label(QString(), {240, 7740, 4000, RowHeight});
    m_message->setObjectName(u"message"_s);

    // Tab order: the boxes in enum order, then the buttons, the grid last.
    QList<QWidget*> order{m_ebox.begin(), m_ebox.end()};
    order << m_showButton << clear << toExcel << print << close << m_list;
    ui::setTabIndexes(order);
    // The picker opens from its image only.
    useCommands({m_showButton, clear, close, toExcel, print, help, m_clientPicker,
                 m_ebox[ClientBox], false});
}

void ZanList_frm::init() {
    // The day is kept from here on: a later clearing fills the year and month from it, and the
    // print job carries it, even when the window stays open past midnight.
    m_preparedOn = app().session.today();
    clear();
}

// The argument is ignored; an opening by task gives the same blank screen as init().
void ZanList_frm::init(const TaskArgument&) {
    init();
}

void ZanList_frm::resetGrid() {
    // One row is the fixed heading row alone, so this drops the data rows; the columns are then
    // laid out again with the session's scale.
    m_list->setRows(1);
    m_list->setColumns(listColumns(), app().session.gScale);
}

void ZanList_frm::clearScreen() {
    ui::FormClear(*this);
    // Year and month are written after the form is cleared, so that they stay in the otherwise
    // empty boxes.
    m_ebox[YearBox]->setText(QString::number(m_preparedOn.year()));
    m_ebox[MonthBox]->setText(QString::number(m_preparedOn.month()));
    m_sNamae->clear();
    m_message->clear();
    resetGrid();
    ui::FocusSelect(*m_ebox[YearBox]);
}

double ZanList_frm::boxValue(Box index) const {
    return ValNum(m_ebox[index]->text());
}

// Empties a box whose number is out of range, then lets AppWindow::onEnter go on from that box. A
// month of 12 stays and 13 is cleared; a year is cleared only when negative. The client box has no
// range and leaves through clientEntered instead, which sets the focus itself.
void ZanList_frm::enterBox(int box) {
    const auto index = static_cast<Box>(box);
    const double value = boxValue(index);
    switch (index) {
    case YearBox:
        if (value < 0)
            m_ebox[index]->clear();
        break;
    case MonthBox:
        if (value < 1 || value > 12)
            m_ebox[index]->clear();
        break;
    case ClosingDayBox:
        if (value < 1 || value > MonthEndClosingDay)
            m_ebox[index]->clear();
        break;
    case ClientBox:
        clientEntered();
        return;
    case BoxCount:
        return;
    }
    AppWindow::onEnter(*m_ebox[index]);
}

void ZanList_frm::clientEntered() {
    const auto code = static_cast<std::int32_t>(boxValue(ClientBox));
    // Code 0 names no client, so no lookup is made for it; the focus goes on to the show button
    // all the same.
    if (code != 0)
        runStep([&] { m_sNamae->setText(TorDispName(db(), code)); });
    m_showButton->setFocus();
}

void ZanList_frm::showList() {
    const BalanceRequest request{
        static_cast<int>(boxValue(YearBox)), static_cast<int>(boxValue(MonthBox)),
        static_cast<int>(boxValue(ClosingDayBox)), static_cast<std::int32_t>(boxValue(ClientBox))};
    // A refused request ends here, before the grid is touched, so the list already on the screen
    // stays behind the alert.
    if (const QString refusal = balanceRefusal(request); !refusal.isEmpty()) {
        ShowAlert(app().ui, refusal);
        return;
    }
    resetGrid();
    // The last list's count goes with it; this one's shows once its pass is read.
    m_message->clear();
    // What the four steps below hand to each other. Each holds it by shared_ptr, so it lives as
    // long as any of them does, even after showList has returned.
    struct Read {
        BalanceListRead list;
        std::vector<BalanceRow> first;
        std::vector<BalancePass> passes;
    };
    auto read = std::make_shared<Read>(Read{BalanceListRead(request), {}, {}});
    // The steps given a Database only fill the shared object, and those that capture this only
    // write the grid; keep that split when changing them. The number of first rows goes to
    // showPasses, so that they are not added twice.
    readList(
        [read](const db::Database& reader) {
            read->first = read->list.first(reader, FirstScreenClients);
        },
        [this, read] {
            for (const BalanceRow& row : read->first)
                m_list->addRow(balanceCells(row));
        },
        [read](const db::Database& reader) { read->passes = read->list.rest(reader); },
        [this, read] { showPasses(read->passes, read->first.size()); });
}

// The first `shown` rows of the first pass have to be the ones already in the grid. With shown 500
// and a first pass of 620 rows, rows 500 to 619 are added and then the totals line; later passes
// start at row 0. If the first screen held the whole pass, only its totals line is added.
void ZanList_frm::showPasses(const std::vector<BalancePass>& passes, std::size_t shown) {
    for (const BalancePass& pass : passes) {
        for (std::size_t i = shown; i < pass.rows.size(); ++i) {
            m_list->addRow(balanceCells(pass.rows[i]));
            m_progress->show(pass.rows[i].clientIndex, pass.clientCount);
        }
        shown = 0;
        // Brings the progress to the pass's full count, also when the loop above had no row left
        // to add.
        m_progress->show(pass.clientCount, pass.clientCount);
        m_list->addRow(balanceTotalsCells(pass.totals));
    }
}

void ZanList_frm::listClicked(int row, int col) {
    constexpr int CodeColumn = 1;
    // Row 0 is the heading row, and a click outside the code column does nothing.
    if (!m_list->hasDataRows() || row < 1 || col != CodeColumn)
        return;
    // A totals line reads 0.
    const auto code = static_cast<std::int32_t>(ValNum(m_list->textMatrix(row, col)));
    if (code != 0)
        app().windowOpener().open(u"Tor_frm"_s, entries::ExecClient{code});
}

QString ZanList_frm::periodHeading() const {
    return periodText(m_ebox[YearBox]->text(), m_ebox[MonthBox]->text(),
                      m_ebox[ClosingDayBox]->text());
}

QString ZanList_frm::clientHeading() const {
    // The name counts only while the client box holds a number above 0; otherwise the heading is
    // empty.
    return boxValue(ClientBox) > 0 ? m_sNamae->text() : QString();
}

void ZanList_frm::exportList() {
    if (!m_list->hasDataRows())
        return;
    output::GridToExcel(app(), u"残高一覧表"_s, periodHeading(), clientHeading(), *m_list);
}

void ZanList_frm::printList() {
    // The printed lines are made from the grid's rows by balanceSheetRow, not read from the
    // database again.
    ListPrintJob job{u"残高一覧"_s,   m_preparedOn,       periodHeading(),
                     clientHeading(), BalanceRowsPerPage, sheetLines(*m_list, balanceSheetRow)};
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // function in payments.
    payments::printList(app(), *this, job, *m_progress);
}

QList<ui::Grid*> ZanList_frm::gridsToCopy() const {
    return {m_list};
}

} // namespace kadrelo
