/*
 * Shows the unpaid lines in a grid and passes them on to labels, Excel, print and two detail
 * windows. showList() copies the boxes into a filter and gives the base class two reads with a
 * show step after each; the results travel from read to show step in a shared struct. Later
 * commands work on what the grid holds: a click reads its numbers back from the cells, and the
 * export and the sheet take their rows from there. init() has to run before the window is used,
 * since it sets the opening date that clearScreen() puts in the limit boxes.
 */
#include "payments/ui/Minyu_frm.h"

#include "lists/ui/ListPrint.h"
#include "output/ui/GridToExcel.h"
#include "output/ui/LabelWindowOpener.h"
#include "payments/core/ListSheetRows.h"
#include "payments/core/UnpaidList.h"
#include "payments/ui/DateClientRows.h"
#include "payments/ui/HelpNyukin_frm.h"
#include "payments/ui/ListPrint.h"
#include "pickers/ui/HelpTor_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "platform/ui/WindowFrame.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/ui/AppContext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace payments;

namespace {

// In twips, like the positions in buildScreen(). At 15 twips to a pixel (96 dpi), a row height of
// 330 comes to 22 pixels.
constexpr ui::TwipsSize DesignSize{13740, 8490};
constexpr double RowHeight = 330;
// Lines read for the first screen: more than the grid shows, few enough to
// come at once.
constexpr int FirstScreenLines = 200;

// The order has to match the cells unpaidCells() makes and the unpaid_column numbers the click
// handlers use; listClicked() also takes column 0 as the client code. The column of width 1 takes
// next to no room on screen, yet its text stays in the grid to be read.
const std::vector<ui::GridColumn>& listColumns() {
    using ui::GridAlignment;
    static const std::vector<ui::GridColumn> columns{
        {800, GridAlignment::Right, u"コード"_s},    {3000, GridAlignment::Left, u"得意先"_s},
        {1200, GridAlignment::Centre, u"請求日"_s},  {600, GridAlignment::Right, u"伝No"_s},
        {1, GridAlignment::Left, u"枝"_s},           {1200, GridAlignment::Left, u"業務分類"_s},
        {2500, GridAlignment::Left, u"業務内容"_s},  {1000, GridAlignment::Right, u"請求金額"_s},
        {1000, GridAlignment::Right, u"入金累計"_s}, {1000, GridAlignment::Right, u"請求残高"_s},
    };
    return columns;
}

// Called inside the background reads, so it works on plain data and touches no widget.
std::vector<ui::GridCells> cellsOf(const std::vector<UnpaidLine>& lines) {
    std::vector<ui::GridCells> cells;
    cells.reserve(lines.size());
    for (const UnpaidLine& line : lines)
        cells.emplace_back(unpaidCells(line));
    return cells;
}

// The windows this list may have opened; closing it closes them.
const QStringList& openedWindows() {
    static const QStringList names{HelpNyukin_frm::windowClassName(), u"newJutaku_frm"_s,
                                   u"Dny_frm"_s, u"DMPublish_frm"_s};
    return names;
}

} // namespace

// The screen is built first because the progress label keeps a reference to m_message and the
// click connection needs m_list; both are null until buildScreen() has run.
Minyu_frm::Minyu_frm(AppContext& app, QWidget* parent)
    : PaymentListWindow(app, HelpContextId, parent) {
    setWindowTitle(u"未入金Kadrelo"_s);
    buildScreen();
    setTabToEnter(true);
    m_progress.emplace(*m_message);
    connect(m_list, &ui::Grid::cellClicked, this, &Minyu_frm::listClicked);
}

void Minyu_frm::buildScreen() {
    ui::FormBuilder b(*this, DesignSize);
    b.label(u"未入金Kadrelo"_s, {240, 120, 3000, 420}, 14.25)->setObjectName(u"Title"_s);
    b.labels({
        {u"請求年月日"_s, {360, 720, 1100, RowHeight}},
        {u"年"_s, {2240, 720, 250, RowHeight}},
        {u"月"_s, {3020, 720, 250, RowHeight}},
        {u"日"_s, {3800, 720, 250, RowHeight}},
        {u"まで"_s, {5100, 720, 500, RowHeight}},
        {u"得意先"_s, {360, 1140, 1100, RowHeight}},
        {u"締日"_s, {6400, 1140, 500, RowHeight}},
    });
    // Date boxes are centred and the client box is right-aligned; rightAligned decides between the
    // two.
    const auto numberBox = [&](double left, double top, double width, int maxBytes,
                               bool rightAligned) {
        ui::ShiftJisLineEdit* box =
            b.box({{left, top, width, RowHeight}, maxBytes, ui::ImeMode::Off, {}, rightAligned});
        if (!rightAligned)
            box->setAlignment(Qt::AlignCenter);
        return box;
    };
    m_eBox[YearBox] = numberBox(1500, 720, 700, 4, false);
    m_eBox[MonthBox] = numberBox(2520, 720, 480, 2, false);
    m_eBox[DayBox] = numberBox(3300, 720, 480, 2, false);
    m_eBox[ClientBox] = numberBox(1500, 1140, 700, ClientCodeBytes, true);
    // Registered in the order of the Box enum, because the index found for a box on Enter is cast
    // straight back to Box in enterBox().
    ui::setControlArray(u"eBox"_s, {m_eBox.begin(), m_eBox.end()});
    m_sWeekDay = b.valueLabel({4100, 720, 900, RowHeight}, Qt::AlignCenter);
    m_sWeekDay->setObjectName(u"sWeekDay"_s);
    ui::ClickableImage* picker =
        b.image(ui::ClickableImage::Picture::Picker, u"得意先を選択します　(F6)"_s,
                {2240, 1140, 330, RowHeight});
    picker->setObjectName(u"F6"_s);
    m_sTorNamae = b.valueLabel({2620, 1140, 3700, RowHeight}, Qt::AlignLeft | Qt::AlignVCenter);
    m_sTorNamae->setObjectName(u"sTorNamae"_s);
    m_sSime = b.valueLabel({6960, 1140, 600, RowHeight}, Qt::AlignCenter);
    m_sSime->setObjectName(u"sSime"_s);
    m_check1 = b.check(u"未入金のKadreloのみ表示"_s, {1500, 1560, 3600, RowHeight}, 0);
    m_check1->setObjectName(u"Check1"_s);
    m_check1->setChecked(true);

    m_showButton = b.button(u"表示"_s, {7900, 720, 1200, 420}, ui::TabStop::Yes);
    QPushButton* clear = b.button(u"画面ｸﾘｱ(F1)"_s, {9200, 720, 1400, 420}, ui::TabStop::Yes);
    QPushButton* labels = b.button(u"DM(F7)"_s, {7900, 1200, 1200, 420}, ui::TabStop::Yes);
    QPushButton* toExcel = b.button(u"Excel出力(F8)"_s, {9200, 1200, 1400, 420}, ui::TabStop::Yes);
    QPushButton* print = b.button(u"印刷(F9)"_s, {10700, 1200, 1200, 420}, ui::TabStop::Yes);
    QPushButton* close =
        b.button(u"未入金Kadreloを閉じる"_s, {10700, 720, 2400, 420}, ui::TabStop::Yes);
    ui::ClickableImage* help =
        b.image(ui::ClickableImage::Picture::Help, u"未入金Kadreloのヘルプを表示します　(F12)"_s,
                {13200, 150, 330, 330});
    help->setObjectName(u"Image1"_s);
    // Connected here because Commands has no place for a labels button.
    connect(labels, &QPushButton::clicked, this, &Minyu_frm::sendToLabels);

    m_list = b.add(new ui::Grid(this), {240, 2040, 13260, 5700});
    m_list->setObjectName(u"List"_s);
    // Row 0 is the heading, which is why listClicked() turns away rows below 1.
    m_list->setFixedRows(1);
    m_message = b.label(u"Enterキーで次に進む"_s, {240, 7860, 6000, RowHeight});
    m_message->setObjectName(u"message"_s);

    QList<QWidget*> order{m_eBox.begin(), m_eBox.end()};
    order << m_showButton << clear << labels << toExcel << print << close << m_list;
    ui::setTabIndexes(order);
    // Filled by position: show, clear, close, export, print, help, picker, client box. The buttons
    // share one type, so two of them swapped would still compile and run each other's command.
    // f6Picks keeps its default of true.
    useCommands({m_showButton, clear, close, toExcel, print, help, picker, m_eBox[ClientBox]});
}

void Minyu_frm::init() {
    // Set before clear(), which by way of clearScreen() writes this date into the limit boxes.
    m_openedOn = app().session.today();
    m_sWeekDay->setText(YoubiName(m_openedOn));
    clear();
}

void Minyu_frm::init(const TaskArgument&) {
    init();
}

// Leaves the heading row alone and gives it the button colour. showList() needs this empty start
// because its show steps append rows rather than replace them.
void Minyu_frm::resetGrid() {
    m_list->setRows(1);
    m_list->setColumns(listColumns(), app().session.gScale);
    const QColor buttonFace = palette().color(QPalette::Button);
    for (int col = 0; col < m_list->cols(); ++col)
        m_list->setCellBackColor(0, col, buttonFace);
}

void Minyu_frm::clearScreen() {
    ui::FormClear(*this);
    resetGrid();
    // Comes after FormClear() so that the boxes end up holding the default limit.
    limitBoxes().show(m_openedOn);
    ui::FocusSelect(*m_eBox[YearBox]);
}

// A result of 0 stands for no single client, and clientHeading() then gives no name.
std::int32_t Minyu_frm::clientCode() const {
    return static_cast<std::int32_t>(ValNum(m_eBox[ClientBox]->text()));
}

DateBoxes Minyu_frm::limitBoxes() const {
    return {*m_eBox[YearBox], *m_eBox[MonthBox], *m_eBox[DayBox]};
}

// Empty when the three boxes make no date; showList() then lists without a limit.
std::optional<QDate> Minyu_frm::limit() const {
    return limitBoxes().date();
}

// Each box has its own rule. A date box passes the focus on only once its entry is accepted, while
// the client box leaves that to clientEntered().
void Minyu_frm::enterBox(int box) {
    const auto index = static_cast<Box>(box);
    QLineEdit& edit = *m_eBox[index];
    switch (index) {
    case YearBox:
    case MonthBox:
    case DayBox:
        if (!limitBoxes().entered(edit))
            return;
        // Only the day completes the date, so the weekday waits for it. limit() is dereferenced
        // unchecked, which relies on entered() having accepted a full date.
        if (index == DayBox)
            m_sWeekDay->setText(YoubiName(*limit()));
        break;
    case ClientBox:
        clientEntered();
        return;
    case BoxCount:
        return;
    }
    // Named with its class on purpose: the virtual onEnter() would find the box's index again and
    // call enterBox() without end.
    AppWindow::onEnter(edit);
}

// Looks up the client's name and closing day inside runStep(). The focus goes to the show button
// afterwards, whether or not a name was found.
void Minyu_frm::clientEntered() {
    runStep([&] {
        const QString name = TorDispName(db(), clientCode());
        m_sTorNamae->setText(name);
        // No name means no such client to show, so the closing day is blanked without looking it
        // up.
        if (name.isEmpty())
            m_sSime->clear();
        else
            m_sSime->setText(QString::number(TorSime(db(), clientCode())));
    });
    m_showButton->setFocus();
}

void Minyu_frm::showList() {
    // Copied before the read starts, so typing in the boxes meanwhile does not change what is
    // being listed.
    const UnpaidFilter filter{clientCode(), limit(), m_check1->isChecked()};
    // Without a valid date no limit applies, and emptying the boxes makes the screen say so.
    if (!filter.limit) {
        for (const Box date : {YearBox, MonthBox, DayBox})
            m_eBox[date]->clear();
    }
    resetGrid();
    // The first screen is read in client order, the rest sorted after it.
    struct Read {
        std::vector<ui::GridCells> first;
        std::optional<std::int32_t> restFrom;
        std::vector<ui::GridCells> rest;
    };
    // Shared by the four steps below, so the data lives on after showList() returns. The steps run
    // one after another: restFrom is written by the first read before the second looks at it.
    auto read = std::make_shared<Read>();
    readList(
        [filter, read](const db::Database& reader) {
            UnpaidStart start = firstUnpaidLines(reader, filter, FirstScreenLines);
            read->first = cellsOf(start.lines);
            read->restFrom = start.restFrom;
        },
        [this, read] { m_list->appendDataRows(std::move(read->first)); },
        [filter, read](const db::Database& reader) {
            // No client to go on from: the first read left nothing over, and the last step appends
            // an empty list.
            if (!read->restFrom)
                return;
            // A copy, because the captured filter is const in here. If restFrom is 57, the second
            // read runs with fromClient 57 and the same limit and check box setting.
            UnpaidFilter rest = filter;
            rest.fromClient = *read->restFrom;
            read->rest = cellsOf(unpaidLines(reader, rest));
        },
        [this, read] { m_list->appendDataRows(std::move(read->rest)); });
}

// Only two columns react: the commission number and the received amount. A received amount of 0
// has no payments behind it, so the click does nothing.
void Minyu_frm::listClicked(int row, int col) {
    if (!m_list->hasDataRows() || row < 1)
        return;
    if (col == unpaid_column::Dno) {
        app().windowOpener().open(
            u"newJutaku_frm"_s,
            entries::EtcExec{static_cast<std::int32_t>(ValNum(m_list->textMatrix(row, 0))),
                             static_cast<std::int32_t>(ValNum(m_list->textMatrix(row, col)))});
    } else if (col == unpaid_column::Received && ValNum(m_list->textMatrix(row, col)) != 0) {
        openPayments(row);
    }
}

// Fills the payments window from the clicked row before showing it. raise() brings it to the front
// when it is already open behind another window.
void Minyu_frm::openPayments(int row) {
    const auto cell = [&](int col) { return ValNum(m_list->textMatrix(row, col)); };
    HelpNyukin_frm& payments = HelpNyukin_frm::load(app());
    payments.sKubun().setText(u"入金リスト"_s);
    payments.init(static_cast<std::int32_t>(cell(unpaid_column::Dno)),
                  static_cast<std::int16_t>(cell(unpaid_column::DEda)),
                  static_cast<std::int32_t>(cell(unpaid_column::Code)));
    payments.show();
    payments.raise();
}

void Minyu_frm::sendToLabels() {
    // The button and F7 come here directly, not through onF8() or onF9(), so the wait for the rest
    // of the list has to be made here. Otherwise only clients of the first screen might get
    // labels.
    completeGrids();
    std::vector<output::DMLabelChoice> chosen;
    for (const LabelPick& pick : labelPicks(lists::shownTexts(*m_list)))
        chosen.push_back({QString::number(pick.code), pick.name});
    output::openLabelWindow(app(), chosen);
}

// Goes by the code and not the label, so with code 0 the heading stays empty whatever name is
// still on screen.
QString Minyu_frm::clientHeading() const {
    return clientCode() != 0 ? m_sTorNamae->text() : QString();
}

void Minyu_frm::exportList() {
    // With only the heading row there is nothing to export, and no Excel output is started.
    if (!m_list->hasDataRows())
        return;
    const QString limitText =
        limit() ? u"請求日: "_s + limitBoxes().typed() + u"まで"_s : QString();
    output::GridToExcel(app(), u"未入金Kadrelo一覧表"_s, clientHeading(), limitText, *m_list);
}

void Minyu_frm::printList() {
    ListPrintJob job{u"未入金Kadrelo一覧"_s, m_openedOn,
                     clientHeading(),        limit() ? limitBoxes().typed() + u"まで"_s : QString(),
                     UnpaidRowsPerPage,      sheetLines(*m_list, unpaidSheetRow)};
    // Qualified because this member function hides the free function of the same name. m_progress
    // can be dereferenced here since the constructor fills it.
    payments::printList(app(), *this, job, *m_progress);
}

void Minyu_frm::onF7() {
    sendToLabels();
}

QList<ui::Grid*> Minyu_frm::gridsToCopy() const {
    return {m_list};
}

void Minyu_frm::closeEvent(QCloseEvent* event) {
    pickers::unloadPicker(app(), HelpTor_frm::windowClassName());
    // Each closes through its own frame, so its own closing steps run.
    for (const QString& name : openedWindows()) {
        // A window without a shared instance was not opened, or is gone already, and is passed
        // over.
        if (QWidget* window = app().windows.sharedInstance(name))
            ui::windowFrame(*window).close();
    }
    PaymentListWindow::closeEvent(event);
}

} // namespace kadrelo
