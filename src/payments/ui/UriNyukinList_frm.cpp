/*
 * Shows one client's billings and payments side by side in two grids, each with its total below.
 * showList() takes the client and the date range from the boxes, and a single background read
 * fetches both lists into a shared struct before either grid is filled. A click in the first
 * column of a grid opens the window for that number. The client code is needed throughout: without
 * it nothing is listed and clicks do nothing.
 */
#include "payments/ui/UriNyukinList_frm.h"

#include "output/ui/GridToExcel.h"
#include "payments/core/BillingPaymentConditions.h"
#include "payments/core/SlipLists.h"
#include "payments/ui/DateBoxes.h"
#include "payments/ui/DateClientRows.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"
#include "startup/ui/AppContext.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace payments;

namespace {

constexpr ui::TwipsSize DesignSize{10770, 7425};
constexpr double RowHeight = 330;
constexpr QStringView TotalPattern = u"#,###,###";
// The payment grid leaves out the case number the slip window shows.
constexpr int PaymentColumns = 3;

// Has to follow the order of the cells from billingCells(). The number stays in column 0, where
// billingClicked() looks for it.
const std::vector<ui::GridColumn>& billingColumns() {
    static const std::vector<ui::GridColumn> columns{
        {600, ui::GridAlignment::Right, u"伝No"_s},
        {1200, ui::GridAlignment::Centre, u"年月日"_s},
        {1000, ui::GridAlignment::Right, u"請求金額"_s},
    };
    return columns;
}

// As many columns as PaymentColumns says, since showList() cuts each payment row to that length. A
// column added here needs that constant raised too.
const std::vector<ui::GridColumn>& paymentColumns() {
    static const std::vector<ui::GridColumn> columns{
        {600, ui::GridAlignment::Right, u"伝No"_s},
        {1200, ui::GridAlignment::Centre, u"年月日"_s},
        {1000, ui::GridAlignment::Right, u"入金額"_s},
    };
    return columns;
}

std::int32_t numberIn(const QString& text) {
    return static_cast<std::int32_t>(ValNum(text));
}

} // namespace

UriNyukinList_frm::UriNyukinList_frm(AppContext& app, QWidget* parent)
    : PaymentListWindow(app, HelpContextId, parent) {
    setWindowTitle(u"請求・入金一覧"_s);
    // Creates both grids, which the two connections below need.
    buildScreen();
    setTabToEnter(true);
    connect(m_list, &ui::Grid::cellClicked, this, &UriNyukinList_frm::billingClicked);
    connect(m_nlist, &ui::Grid::cellClicked, this, &UriNyukinList_frm::paymentClicked);
}

void UriNyukinList_frm::buildScreen() {
    ui::FormBuilder b(*this, DesignSize);
    b.label(u"得意先別請求・入金一覧"_s, {240, 120, 4500, 420}, 14.25)->setObjectName(u"Title"_s);
    b.labels({
        {u"得意先"_s, {360, 720, 800, RowHeight}},
        {u"締日"_s, {6000, 720, 500, RowHeight}},
        {u"請求日"_s, {360, 1140, 800, RowHeight}},
        {u"年"_s, {1920, 1140, 250, RowHeight}},
        {u"月"_s, {2620, 1140, 250, RowHeight}},
        {u"日"_s, {3320, 1140, 250, RowHeight}},
        {u"～"_s, {3620, 1140, 300, RowHeight}},
        {u"年"_s, {4680, 1140, 250, RowHeight}},
        {u"月"_s, {5380, 1140, 250, RowHeight}},
        {u"日"_s, {6080, 1140, 250, RowHeight}},
        {u"売上合計"_s, {240, 6600, 1000, RowHeight}},
        {u"入金合計"_s, {5400, 6600, 1000, RowHeight}},
    });
    // All boxes here are right-aligned, the date parts included.
    const auto numberBox = [&](double left, double top, double width, int maxBytes) {
        return b.box({{left, top, width, RowHeight}, maxBytes, ui::ImeMode::Off, {}, true});
    };
    m_ebox[ClientBox] = numberBox(1200, 720, 700, ClientCodeBytes);
    m_ebox[FromYearBox] = numberBox(1200, 1140, 700, 4);
    m_ebox[FromMonthBox] = numberBox(2180, 1140, 420, 2);
    m_ebox[FromDayBox] = numberBox(2880, 1140, 420, 2);
    m_ebox[ToYearBox] = numberBox(3960, 1140, 700, 4);
    m_ebox[ToMonthBox] = numberBox(4940, 1140, 420, 2);
    m_ebox[ToDayBox] = numberBox(5640, 1140, 420, 2);
    // The place in this array is the index that enterBox() receives. typedDate() also counts on
    // each year being followed by its month and its day.
    ui::setControlArray(u"ebox"_s, {m_ebox.begin(), m_ebox.end()});
    ui::ClickableImage* picker =
        b.image(ui::ClickableImage::Picture::Picker, u"得意先を選択します　(F6)"_s,
                {1940, 720, 330, RowHeight});
    picker->setObjectName(u"F6"_s);
    m_sTorNamae = b.valueLabel({2320, 720, 3600, RowHeight}, Qt::AlignLeft | Qt::AlignVCenter);
    m_sTorNamae->setObjectName(u"sTorNamae"_s);
    m_sSime = b.valueLabel({6540, 720, 600, RowHeight}, Qt::AlignCenter);
    m_sSime->setObjectName(u"sSime"_s);

    m_showButton = b.button(u"表示"_s, {7400, 1080, 1200, 420}, ui::TabStop::Yes);
    QPushButton* toExcel = b.button(u"Excel出力(F8)"_s, {7400, 600, 1500, 420}, ui::TabStop::Yes);
    QPushButton* clear = b.button(u"画面ｸﾘｱ(F1)"_s, {9000, 600, 1500, 420}, ui::TabStop::Yes);
    QPushButton* close = b.button(u"閉じる"_s, {9000, 1080, 1500, 420}, ui::TabStop::Yes);
    ui::ClickableImage* help =
        b.image(ui::ClickableImage::Picture::Help,
                u"得意先別請求・入金のヘルプを表示します　(F12)"_s, {10200, 120, 330, 330});
    help->setObjectName(u"Image1"_s);

    m_list = b.add(new ui::Grid(this), {240, 1680, 4900, 4800});
    m_list->setObjectName(u"List"_s);
    m_list->setFixedRows(1);
    m_nlist = b.add(new ui::Grid(this), {5400, 1680, 4900, 4800});
    m_nlist->setObjectName(u"NList"_s);
    // The heading row of each grid is row 0; the click handlers ignore it.
    m_nlist->setFixedRows(1);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    m_salesTotal = b.valueLabel({1300, 6600, 1600, RowHeight}, right);
    m_paidTotal = b.valueLabel({6460, 6600, 1600, RowHeight}, right);
    ui::setControlArray(u"sTotal"_s, {m_salesTotal, m_paidTotal});

    QList<QWidget*> order{m_ebox.begin(), m_ebox.end()};
    order << m_showButton << toExcel << clear << close << m_list << m_nlist;
    ui::setTabIndexes(order);
    // The null stands in the place of the print button: nothing is connected for it, and F9
    // returns at once.
    useCommands({m_showButton, clear, close, toExcel, nullptr, help, picker, m_ebox[ClientBox]});
}

void UriNyukinList_frm::init() {
    // The base class's clear(), which stops a read still running before it calls clearScreen().
    // Calling clearScreen() directly would let that read fill the emptied grids later.
    clear();
}

void UriNyukinList_frm::init(const TaskArgument&) {
    init();
}

// Leaves just the headings in both grids. Used for a cleared screen and before each new read, so
// that rows of an earlier list do not stand under new conditions while the read runs.
void UriNyukinList_frm::resetGrids() {
    const Currency scale = app().session.gScale;
    m_list->setRows(1);
    m_list->setColumns(billingColumns(), scale);
    m_nlist->setRows(1);
    m_nlist->setColumns(paymentColumns(), scale);
}

void UriNyukinList_frm::clearScreen() {
    ui::FormClear(*this);
    // Name, closing day and totals are emptied here by name, so a new label that shows results has
    // to be added to this list.
    for (QLabel* label : {m_sTorNamae, m_sSime, m_salesTotal, m_paidTotal})
        label->clear();
    resetGrids();
    ui::FocusSelect(*m_ebox[ClientBox]);
}

std::int32_t UriNyukinList_frm::clientCode() const {
    return numberIn(m_ebox[ClientBox]->text());
}

// Takes the index of a year box and reads that box and the next two as year, month and day.
// Passing any other box would mix parts of different dates.
QString UriNyukinList_frm::typedDate(Box year) const {
    return DateBoxes{*m_ebox[year], *m_ebox[year + 1], *m_ebox[year + 2]}.typed();
}

// Enter in the last day box ends the conditions and moves to the show button. The boxes between go
// to AppWindow::onEnter() by its full name, because the virtual call would come straight back
// here.
void UriNyukinList_frm::enterBox(int index) {
    if (index == ClientBox)
        clientEntered();
    else if (index == ToDayBox)
        m_showButton->setFocus();
    else
        AppWindow::onEnter(*m_ebox[static_cast<std::size_t>(index)]);
}

void UriNyukinList_frm::clientEntered() {
    // Declared outside the step so that it stays empty when a lookup fails. An unknown client and
    // a failed lookup then end alike: the focus returns to the client box.
    QString name;
    runStep([&] {
        m_sSime->setText(QString::number(shownClosingDay(db(), clientCode())));
        name = GetNamae(db(), u"Tor", clientCode());
        m_sTorNamae->setText(name);
    });
    if (name.isEmpty()) {
        ui::FocusSelect(*m_ebox[ClientBox]);
        return;
    }
    AppWindow::onEnter(*m_ebox[ClientBox]);
}

// Both lists come from one read with no second stage, so the grids and totals are filled together.
void UriNyukinList_frm::showList() {
    const std::int32_t client = clientCode();
    // Returns before resetGrids(), so a list already on screen stays when no client is given.
    if (client == 0)
        return;
    // Taken from the boxes before the read starts; the read works on this copy and never on the
    // widgets.
    const ListRange range = typedListRange(typedDate(FromYearBox), typedDate(ToYearBox));
    resetGrids();
    struct Lists {
        BillingList billing;
        PaymentList paid;
    };
    // Owned jointly by the read and the show step, so it outlives this call and goes away with the
    // last of them.
    auto lists = std::make_shared<Lists>();
    readList(
        [client, range, lists](const db::Database& reader) {
            lists->billing = billingList(reader, client, range);
            lists->paid = paymentList(reader, client, range);
        },
        [this, lists] {
            std::vector<QStringList> billed;
            for (const BillingRow& row : lists->billing.rows)
                billed.push_back(billingCells(row));
            // Replaces the data rows in one go, which suits a list that arrives whole; the unpaid
            // list appends because it comes in two parts.
            m_list->setDataRows(std::move(billed));
            m_salesTotal->setText(formatDisplay(lists->billing.total, TotalPattern));

            std::vector<QStringList> payments;
            for (const PaymentRow& row : lists->paid.rows)
                payments.push_back(paymentCells(row).mid(0, PaymentColumns));
            // The rows were cut to their first three cells above, so a fourth cell, the case
            // number, does not reach the grid.
            m_nlist->setDataRows(std::move(payments));
            m_paidTotal->setText(formatDisplay(lists->paid.total, TotalPattern));
        });
}

// Rows carry no client code, so it is read from the client box as it stands at the click and
// handed over with the commission number.
void UriNyukinList_frm::billingClicked(int row, int col) {
    const std::int32_t client = clientCode();
    if (!m_list->hasDataRows() || client == 0 || row < 1 || col != 0)
        return;
    // The carry-over line names no commission.
    const std::int32_t dno = numberIn(m_list->textMatrix(row, 0));
    // The carry-over line gives 0 here and opens nothing.
    if (dno != 0)
        app().windowOpener().open(u"newJutaku_frm"_s, entries::EtcExec{client, dno});
}

void UriNyukinList_frm::paymentClicked(int row, int col) {
    // The client code is only checked, not passed on: the slip window is opened by the slip number
    // alone.
    if (!m_nlist->hasDataRows() || clientCode() == 0 || row < 1 || col != 0)
        return;
    app().windowOpener().open(u"Dny_frm"_s,
                              entries::ExecSlip{numberIn(m_nlist->textMatrix(row, 0))});
}

void UriNyukinList_frm::exportList() {
    // One filled grid is enough, so a client with billings but no payments can still be exported.
    // Both grids go out in the same call, each under its own heading.
    if (!m_list->hasDataRows() && !m_nlist->hasDataRows())
        return;
    output::Grid2ToExcel(app(), u"得意先別請求・入金一覧表"_s, u"請求"_s, u"入金"_s, *m_list,
                         *m_nlist);
}

QList<ui::Grid*> UriNyukinList_frm::gridsToCopy() const {
    return {m_list, m_nlist};
}

} // namespace kadrelo
