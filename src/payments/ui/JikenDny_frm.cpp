/*
 * Takes a client's billed lines from display to saved payment slips and receipts. The date and
 * client boxes feed display, which fills the grid and records whose lines it holds in
 * m_shownClient. Clicks and the cell editor then change the payment, balance and mark cells of a
 * row, and the grid's text is the only place where those entries are kept. save reads the marked
 * rows back out of the grid, writes them and puts the slip numbers in. F9 and F10 build on save
 * and clear the screen only when it succeeds.
 */
#include "payments/ui/JikenDny_frm.h"

#include "payments/core/CasePaymentLines.h"
#include "payments/core/CasePaymentSave.h"
#include "payments/ui/CaseReceipts.h"
#include "payments/ui/HelpNyukin_frm.h"
#include "pickers/ui/HelpTor_frm.h"
#include "pickers/ui/PickClient.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ImeModeMark.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/TwipsGeometry.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace payments;
namespace column = payments::case_column;

namespace {

constexpr int HelpContextId = 10020;

// The order has to agree with the case_column constants and with the cells casePaymentCells
// returns, since the rest of the window reaches a cell by those constants.
const std::vector<ui::GridColumn>& listColumns() {
    using ui::GridAlignment;
    static const std::vector<ui::GridColumn> columns{
        {1200, GridAlignment::Centre, u"請求日"_s},  {600, GridAlignment::Right, u"伝No"_s},
        {400, GridAlignment::Right, u"枝"_s},        {1200, GridAlignment::Left, u"業務分類"_s},
        {2500, GridAlignment::Left, u"業務内容"_s},  {1000, GridAlignment::Right, u"請求金額"_s},
        {1000, GridAlignment::Right, u"入金累計"_s}, {1000, GridAlignment::Right, u"請求残高"_s},
        {800, GridAlignment::Centre, u"全入金"_s},   {1000, GridAlignment::Right, u"今回入金"_s},
        {1000, GridAlignment::Right, u"今回残高"_s}, {800, GridAlignment::Right, u"入金伝No"_s},
        {1000, GridAlignment::Centre, u"領収書"_s},
    };
    return columns;
}

// The header hints: where each is shown (twips right of the grid's left
// edge) and what it says.
struct HeaderHint {
    int col;
    int offsetTwips;
    QString text;
};

// One table serves two uses: writeHeader colours the header cells listed here and headerClicked
// looks up their text, so a new entry takes effect in both. Offset plus text width stays inside
// the grid's 13455 twips; the 領収書 hint, for example, ends at 9200 + 20 * 200 = 13200.
const std::vector<HeaderHint>& headerHints() {
    static const std::vector<HeaderHint> hints{
        {column::Mark, 7000, u"請求残高が全て入金になったときクリックして下さい。"_s},
        {column::Paid, 5000, u"分割の入金を見るときクリックして下さい。"_s},
        {column::Payment, 8000, u"分割の入金を入力するとき"_s},
        {column::SlipNo, 8200, u"入金Noが表示されていればクリックして下さい。"_s},
        {column::Receipt, 9200, u"領収書を印刷するときクリックして下さい。"_s},
    };
    return hints;
}

const QColor HintHeaderColour(0, 255, 0);

std::int32_t wholeNumber(const QString& text) {
    return static_cast<std::int32_t>(ValNum(text));
}

// Expects a full row as rowCells makes it, because the cells are indexed without a check on the
// length.
PaymentCells shownPaymentCells(const QStringList& cells) {
    return {cells[column::Payment], cells[column::Left], cells[column::Mark]};
}

} // namespace

JikenDny_frm::JikenDny_frm(AppContext& app, QWidget* parent)
    : AppWindow(app, HelpContextId, parent) {
    setWindowTitle(u"入金(Kadrelo)"_s);
    // The screen has to be built first: the editor below is attached to its grid, and
    // connectControls needs both.
    m_screen = buildJikenDnyScreen(*this, ui::colorFromOle(app.session.gColorCarteTor));
    m_tbox = new ui::GridCellEditor(*m_screen.List);
    m_tbox->setObjectName(u"tbox"_s);
    ui::setImeMode(*m_tbox, ui::ImeMode::Off);
    m_tbox->setStyleSheet(u"background-color: #C0FFFF; border: none;"_s);
    QFont font = m_tbox->font();
    font.setPointSizeF(10);
    m_tbox->setFont(font);
    setTabToEnter(true);
    connectControls();
}

void JikenDny_frm::connectControls() {
    const JikenDnyScreen& s = m_screen;
    connect(s.showButton, &QPushButton::clicked, this, &JikenDny_frm::display);
    // The buttons call the same handlers as the function keys, so a change to a handler covers
    // both ways in.
    connect(s.saveButton, &QPushButton::clicked, this, [this] { onF10(); });
    connect(s.receiptButton, &QPushButton::clicked, this, [this] { onF9(); });
    connect(s.clearButton, &QPushButton::clicked, this, [this] { onF1(); });
    connect(s.closeButton, &QPushButton::clicked, this, &JikenDny_frm::closeWindow);
    connect(s.clientPicker, &ui::ClickableImage::clicked, this, &JikenDny_frm::pickClient);
    connect(s.helpImage, &ui::ClickableImage::clicked, this, [this] { onF12(); });
    connect(s.List, &ui::Grid::cellClicked, this, &JikenDny_frm::cellClicked);
    // The column is dropped because placeEditor only ever puts the editor in the payment column.
    connect(m_tbox, &ui::GridCellEditor::committed, this,
            [this](int row, int, const QString& text) { amountEntered(row, text); });
    connect(m_tbox, &ui::GridCellEditor::moveUpRequested, this, [this](int row, int) {
        // Row 0 is the header, so moving up stops at row 1: from row 3 the editor goes to row 2,
        // from row 1 it stays.
        if (row >= 2)
            placeEditor(row - 1);
    });
}

void JikenDny_frm::init() {
    // The date is kept so that F1 brings back the day the window was prepared, even when midnight
    // has passed since.
    m_preparedDate = app().session.today();
    m_screen.sWeekDay->setText(YoubiName(m_preparedDate));
    clearScreen();
}

void JikenDny_frm::init(const TaskArgument&) {
    init();
}

void JikenDny_frm::writeHeader() {
    ui::Grid& list = *m_screen.List;
    list.setRows(1);
    list.setColumns(listColumns(), app().session.gScale);
    const QColor plain = palette().color(QPalette::Button);
    // The plain colour goes on first over the whole header; after the hint colour it would wipe
    // that out.
    for (int col = 0; col < column::Count; ++col)
        list.setCellBackColor(0, col, plain);
    for (const HeaderHint& hint : headerHints())
        list.setCellBackColor(0, hint.col, HintHeaderColour);
}

void JikenDny_frm::clearScreen() {
    // The editor sits on a grid row, so it is dismissed before writeHeader removes the rows.
    m_tbox->dismiss();
    ui::FormClear(*this);
    m_screen.sTorNamae->clear();
    m_screen.sSime->clear();
    writeHeader();
    m_shownClient = 0;
    // The date is filled in after FormClear, so that the general clearing of the form cannot undo
    // it.
    paymentDateBoxes().show(m_preparedDate);
    ui::FocusSelect(*m_screen.eBox[PaymentYearBox]);
}

DateBoxes JikenDny_frm::paymentDateBoxes() const {
    return {*m_screen.eBox[PaymentYearBox], *m_screen.eBox[PaymentMonthBox],
            *m_screen.eBox[PaymentDayBox]};
}

void JikenDny_frm::onEnter(QWidget& field) {
    if (field.objectName() == u"eBox"_s) {
        // A box without an index is treated as the year box.
        enterBox(static_cast<CaseBox>(ui::controlArrayIndex(field).value_or(0)));
        return;
    }
    AppWindow::onEnter(field);
}

void JikenDny_frm::onUp(QWidget& field) {
    // The year box is the first in the tab order, so Up has nowhere to go and just selects its
    // text again.
    if (&field == m_screen.eBox[PaymentYearBox]) {
        ui::FocusSelect(field);
        return;
    }
    AppWindow::onUp(field);
}

// A date box that passes its check goes on to the base class handling at the end, while one that
// fails returns early and keeps the user there. The client box returns on its own path, as it
// sends the focus straight to 表示.
void JikenDny_frm::enterBox(CaseBox box) {
    QLineEdit& edit = *m_screen.eBox[box];
    switch (box) {
    case PaymentYearBox:
    case PaymentMonthBox:
    case PaymentDayBox:
        if (!paymentDateBoxes().entered(edit))
            return;
        if (box == PaymentDayBox)
            m_screen.sWeekDay->setText(YoubiName(*paymentDateBoxes().date()));
        break;
    case PaymentClientBox:
        if (clientEntered())
            m_screen.showButton->setFocus();
        return;
    case CaseBoxCount:
        return;
    }
    AppWindow::onEnter(edit);
}

bool JikenDny_frm::clientEntered() {
    QLineEdit& box = *m_screen.eBox[PaymentClientBox];
    // Declared outside the step so that a failed name lookup leaves it empty, which is then
    // handled like an unknown code: the labels show no name and the box is selected again.
    QString name;
    runStep([&] {
        name = TorDispName(db(), wholeNumber(box.text()));
        m_screen.sSime->setText(
            name.isEmpty() ? QString() : QString::number(TorSime(db(), wholeNumber(box.text()))));
    });
    m_screen.sTorNamae->setText(name);
    if (name.isEmpty())
        ui::FocusSelect(box);
    return !name.isEmpty();
}

void JikenDny_frm::pickClient() {
    // A cancelled pick leaves the box as it was. A chosen code goes through the same check as one
    // typed and confirmed with Enter.
    if (const std::optional<QString> code = pickers::pickClient(app())) {
        m_screen.eBox[PaymentClientBox]->setText(*code);
        enterBox(PaymentClientBox);
    }
}

void JikenDny_frm::display() {
    const std::int32_t client = wholeNumber(m_screen.eBox[PaymentClientBox]->text());
    if (client <= 0) {
        ShowAlert(app().ui, u"得意先を選択して下さい。"_s);
        return;
    }
    // The query does not use the date; asking for it here means the user corrects it before
    // entering payments, and save checks it again because the boxes can change in between.
    if (!paymentDateBoxes().date()) {
        ShowAlert(app().ui, u"入金日を確認して下さい。"_s);
        return;
    }
    m_tbox->dismiss();
    writeHeader();
    // Stays 0 until the rows are in the grid, so after a failed read the empty list belongs to no
    // client.
    m_shownClient = 0;
    const bool unpaidOnly = m_screen.Check1->isChecked();
    runStep([&] {
        std::vector<QStringList> rows;
        for (const CasePaymentLine& line : casePaymentLines(db(), client, unpaidOnly))
            rows.push_back(casePaymentCells(line));
        m_screen.List->setDataRows(std::move(rows));
        m_shownClient = client;
    });
}

QStringList JikenDny_frm::rowCells(int row) const {
    QStringList cells;
    for (int col = 0; col < column::Count; ++col)
        cells << m_screen.List->textMatrix(row, col);
    return cells;
}

// The three cells are written together because they come from one calculation; changing one alone
// would let amount, balance and mark disagree.
void JikenDny_frm::showPaymentCells(int row, const PaymentCells& cells) {
    ui::Grid& list = *m_screen.List;
    list.setTextMatrix(row, column::Payment, cells.payment);
    list.setTextMatrix(row, column::Left, cells.left);
    list.setTextMatrix(row, column::Mark, cells.mark);
}

void JikenDny_frm::cellClicked(int row, int col) {
    if (row == 0) {
        headerClicked(col);
        return;
    }
    const ui::Grid& list = *m_screen.List;
    // Guards the row access below, since an empty list has no line to act on.
    if (!list.hasDataRows())
        return;
    switch (col) {
    case column::Dno:
        if (const std::int32_t dno = wholeNumber(list.textMatrix(row, col)); dno > 0)
            app().windowOpener().open(u"newJutaku_frm"_s, entries::EtcExec{m_shownClient, dno});
        break;
    case column::Paid:
        // A line with nothing paid so far has no payments to list, so the click is ignored.
        if (!ValNumCur(list.textMatrix(row, col)).isZero())
            showPayments(row);
        break;
    case column::Mark:
        markClicked(row);
        break;
    case column::Payment:
        placeEditor(row);
        break;
    case column::Receipt:
        // The printer is chosen first, and cancelling that choice prints nothing. The callback
        // holds the row by value, as it may run after this call's variables are gone.
        if (chooseReceiptPrinter(app(), this))
            printRowReceipt(app(), windowTitle(), rowCells(row),
                            [this, row] { showPayments(row); });
        break;
    default:
        break;
    }
}

void JikenDny_frm::headerClicked(int col) {
    QLineEdit& hint = *m_screen.lHelp;
    const auto& hints = headerHints();
    const auto found = std::find_if(hints.begin(), hints.end(),
                                    [col](const HeaderHint& h) { return h.col == col; });
    // Any header click closes an open hint, whichever column it falls on. With the 全入金 hint
    // showing, a click on 入金累計 hides it and a second click there shows the other one. isHidden
    // looks at the box's own state, not at whether the window is visible.
    if (!hint.isHidden() || found == hints.end()) {
        hint.clear();
        hint.hide();
        return;
    }
    const QRect grid = m_screen.List->geometry();
    hint.setText(found->text);
    // The width allows 200 twips a character, so the 12 characters of the 今回入金 hint get 2400. The
    // top lies 300 twips below the grid's edge.
    hint.setGeometry(
        grid.left() + ui::twipsToPixels(found->offsetTwips), grid.top() + ui::twipsToPixels(300),
        ui::twipsToPixels(200.0 * static_cast<double>(found->text.size())), ui::twipsToPixels(330));
    hint.show();
    hint.raise();
}

void JikenDny_frm::markClicked(int row) {
    const QStringList cells = rowCells(row);
    // nullopt tells paymentCells that the mark was clicked and no amount typed; amountEntered
    // passes the text instead.
    showPaymentCells(row, paymentCells(rowBalance(cells), shownPaymentCells(cells), std::nullopt));
}

void JikenDny_frm::placeEditor(int row) {
    m_tbox->place(row, column::Payment);
}

void JikenDny_frm::amountEntered(int row, const QString& text) {
    const QStringList cells = rowCells(row);
    runStep([&] {
        showPaymentCells(row, paymentCells(rowBalance(cells), shownPaymentCells(cells), text));
    });
    // rows() counts the header, so with three lines it is 4: from row 2 the editor moves to row 3,
    // and from row 3 it stays there.
    placeEditor(row < m_screen.List->rows() - 1 ? row + 1 : row);
}

void JikenDny_frm::showPayments(int row) {
    const ui::Grid& list = *m_screen.List;
    // load may return a list that is already open for another line, so it is refilled before it is
    // shown and raised.
    HelpNyukin_frm& payments = HelpNyukin_frm::load(app());
    payments.sKubun().setText(u"入金リスト"_s);
    payments.init(wholeNumber(list.textMatrix(row, column::Dno)),
                  static_cast<std::int16_t>(wholeNumber(list.textMatrix(row, column::DEda))),
                  m_shownClient);
    payments.show();
    payments.raise();
}

bool JikenDny_frm::save() {
    ui::Grid& list = *m_screen.List;
    if (!list.hasDataRows())
        return false;
    if (!paymentDateBoxes().date()) {
        ShowAlert(app().ui, u"入金日付を正しく入れて下さい。"_s);
        return false;
    }
    // marked and payments grow in step, so one index finds both a payment and its grid row. With
    // rows 2 and 5 marked, marked is {2, 5} and the second payment belongs to row 5.
    std::vector<int> marked;
    std::vector<CasePayment> payments;
    for (int row = 1; row < list.rows(); ++row) {
        const QStringList cells = rowCells(row);
        if (!isMarked(cells))
            continue;
        marked.push_back(row);
        payments.push_back({wholeNumber(cells[column::Dno]),
                            static_cast<std::int16_t>(wholeNumber(cells[column::DEda])),
                            cells[column::Category], cells[column::Content],
                            ValNumCur(cells[column::Payment])});
    }
    // With no marked line nothing is written and false goes back, so F9 prints nothing and F10
    // leaves the screen alone.
    if (payments.empty())
        return false;
    CasePaymentSaveResult result;
    const QString paidOn = paymentDateBoxes().typed();
    if (!runStep([&] { result = saveCasePayments(db(), m_shownClient, paidOn, payments); },
                 u"保存できませんでした。"_s))
        return false;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        // slipNumbers must hold one entry for each payment, in the order they were passed; at()
        // throws if it is shorter.
        const std::int32_t written = result.slipNumbers.at(i);
        list.setTextMatrix(marked[i], column::SlipNo,
                           written > 0 ? QString::number(written) : u"失敗"_s);
    }
    return true;
}

void JikenDny_frm::onF1() {
    clearScreen();
}

void JikenDny_frm::onF6() {
    if (focusWidget() == m_screen.eBox[PaymentClientBox])
        pickClient();
}

void JikenDny_frm::onF9() {
    // Choosing the printer comes before save, so cancelling it leaves the database untouched.
    if (!chooseReceiptPrinter(app(), this) || !save())
        return;
    std::vector<QStringList> rows;
    // The rows are read after save because only then do they carry the new slip numbers, and
    // before clearScreen, which empties the grid. Unmarked rows are passed on too.
    for (int row = 1; row < m_screen.List->rows(); ++row)
        rows.push_back(rowCells(row));
    printReceiptRun(app(), windowTitle(), rows);
    clearScreen();
}

void JikenDny_frm::onF10() {
    if (save())
        clearScreen();
}

QList<ui::Grid*> JikenDny_frm::gridsToCopy() const {
    return {m_screen.List};
}

void JikenDny_frm::closeEvent(QCloseEvent* event) {
    AppWindow::closeEvent(event);
    // The base class decides whether the window may close; if it refuses, the picker and the
    // payment list stay open with it.
    if (event->isAccepted()) {
        pickers::unloadPicker(app(), HelpTor_frm::windowClassName());
        // The list may not have been loaded, or may already be closed. close() on it also deletes
        // it, as it is set to delete on close.
        if (QWidget* list = app().windows.sharedInstance(HelpNyukin_frm::windowClassName()))
            list->close();
    }
}

} // namespace kadrelo
