/*
 * Runs the payment slip window: it loads a slip into the boxes, lets it be corrected, and saves,
 * deletes or prints it. The number in the slip box drives loading: the arrows, a list click and
 * Exec put a number there, then loadSlip fills the boxes and fillLists the lists of the client now
 * shown. Saving goes the other way, through amountsAreNumbers, editOnScreen and saveSlip, after
 * which the line numbers held are brought up to date. Database work runs inside runStep, whose
 * false result stops a save or a deletion.
 */
#include "payments/ui/Dny_frm.h"

#include "output/core/EX.h"
#include "output/core/ExError.h"
#include "output/core/Receipts.h"
#include "output/ui/GridToExcel.h"
#include "output/ui/Prt_frm.h"
#include "payments/core/SlipLists.h"
#include "payments/core/SlipRecord.h"
#include "payments/ui/HelpNyukin_frm.h"
#include "pickers/ui/PickClient.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/FocusGuard.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/Numbering.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace payments;

namespace {

constexpr QStringView LineAmountPattern = u"###,###,###";
constexpr QStringView TotalPattern = u"#,###,###";
constexpr QStringView BalancePattern = u"###,###,##0";
const QString AmountMessage = amountRefusal(u"金額");
const QString DeleteQuestion = u"この伝票を削除します。"_s;

const std::vector<ui::GridColumn>& billingColumns() {
    // Built on the first call and shared afterwards. billingClicked reads the commission number
    // back from column 0, so that column must stay first.
    static const std::vector<ui::GridColumn> columns{
        {700, ui::GridAlignment::Right, u"受託No"_s},
        {1200, ui::GridAlignment::Centre, u"年月日"_s},
        {1000, ui::GridAlignment::Right, u"請求金額"_s},
    };
    return columns;
}

// The order matters here too: paymentClicked takes the slip number from column 0 and the
// commission number from column 3.
const std::vector<ui::GridColumn>& paymentColumns() {
    static const std::vector<ui::GridColumn> columns{
        {700, ui::GridAlignment::Right, u"入金No"_s},
        {1200, ui::GridAlignment::Centre, u"年月日"_s},
        {1000, ui::GridAlignment::Right, u"入金額"_s},
        {700, ui::GridAlignment::Right, u"受託No"_s},
    };
    return columns;
}

// The whole number a box or label shows; the boxes hold at most 8 digits.
std::int32_t numberIn(const QString& text) {
    // Even 99,999,999 is far below the 32-bit limit of 2,147,483,647, so a number from a box fits.
    return static_cast<std::int32_t>(ValNum(text));
}

template <typename Rows, typename Cells>
std::vector<QStringList> gridRows(const Rows& rows, Cells cells) {
    std::vector<QStringList> texts;
    texts.reserve(rows.size());
    for (const auto& row : rows)
        texts.push_back(cells(row));
    return texts;
}

} // namespace

Dny_frm::Dny_frm(AppContext& app, QWidget* parent) : AppWindow(app, 0, parent) {
    setWindowTitle(u"入金入力"_s);
    // The guard's rule and the connections below use these controls, so they must be built first.
    m_screen = buildDnyScreen(*this, ui::colorFromOle(app.session.gColorCarteTor));
    m_guard = new ui::FocusGuard(*this);
    setTabToEnter(true);
    connectControls();
    setAmountRule();
}

// An amount that is not a number is refused when the box is left, its text
// kept; a number is shown formatted.
void Dny_frm::setAmountRule() {
    ui::FieldRule rule;
    rule.mayLeave = [this] { return TypedNumber(m_screen.eGaku[0]->text()).has_value(); };
    rule.askToStay = [this] {
        ShowAlert(app().ui, AmountMessage);
        return true;
    };
    rule.left = [this] {
        QLineEdit& amount = *m_screen.eGaku[0];
        runStep(
            [&] { amount.setText(formatDisplay(TypedAmount(amount.text()), LineAmountPattern)); });
    };
    rule.tracksChanges = false;
    m_guard->setRule(*m_screen.eGaku[0], std::move(rule));
}

void Dny_frm::connectControls() {
    const DnyScreen& s = m_screen;
    connect(s.saveButton, &QPushButton::clicked, this, [this] {
        // A saved slip stays on screen for further changes. A deleted one is cleared away, or the
        // boxes would go on showing a slip that is gone.
        switch (save()) {
        case SaveOutcome::Saved:
            ShowAlert(app().ui, u"保存しました。"_s);
            break;
        case SaveOutcome::Deleted:
            clearScreen();
            break;
        case SaveOutcome::NotSaved:
            break;
        }
    });
    connect(s.deleteButton, &QPushButton::clicked, this, &Dny_frm::deleteSlip);
    connect(s.closeButton, &QPushButton::clicked, this, &Dny_frm::closeWindow);
    connect(s.exportButton, &QPushButton::clicked, this, &Dny_frm::exportLists);
    // The outcome is dropped here, so a saved slip stays on screen after its receipt, whereas F9
    // clears it.
    connect(s.receiptButton, &QPushButton::clicked, this, [this] { receiptRoute(); });
    connect(s.cmdLeft, &QPushButton::clicked, this, [this] { step(false); });
    connect(s.cmdRight, &QPushButton::clicked, this, [this] { step(true); });
    connect(s.clientPicker, &ui::ClickableImage::clicked, this, &Dny_frm::pickClient);
    connect(s.List, &ui::Grid::cellClicked, this, &Dny_frm::billingClicked);
    connect(s.NList, &ui::Grid::cellClicked, this, &Dny_frm::paymentClicked);
}

void Dny_frm::init() {
    resetGrids();
    // Set before clearScreen, which writes this date into the boxes.
    m_rememberedDate = app().session.today();
    clearScreen();
    ui::FocusSelect(*m_screen.eBox[YearBox]);
}

void Dny_frm::init(const TaskArgument&) {
    init();
}

void Dny_frm::Exec(std::int32_t aDno) {
    // This has to come first, because it overwrites the slip number box with the client's highest
    // number.
    init();
    m_screen.eBox[SlipNoBox]->setText(QString::number(aDno));
    slipNumberEntered();
}

void Dny_frm::enter(const TaskEntry& entry) {
    if (const auto* exec = std::get_if<entries::ExecSlip>(&entry)) {
        Exec(exec->aDno);
        return;
    }
    TaskWindow::enter(entry);
}

std::int32_t Dny_frm::slipNumber() const {
    return numberIn(m_screen.eBox[SlipNoBox]->text());
}

std::int32_t Dny_frm::clientCode() const {
    return numberIn(m_screen.eBox[ClientBox]->text());
}

void Dny_frm::resetGrids() {
    const Currency scale = app().session.gScale;
    m_screen.List->setRows(1);
    m_screen.List->setColumns(billingColumns(), scale);
    m_screen.NList->setRows(1);
    m_screen.NList->setColumns(paymentColumns(), scale);
}

void Dny_frm::clearScreen() {
    // FormClear would take the client code with it; put back, it lets the highest number below be
    // looked up for the same client.
    const QString client = m_screen.eBox[ClientBox]->text();
    ui::FormClear(*this);
    m_screen.eBox[ClientBox]->setText(client);
    for (QLabel* total : m_screen.sTotal)
        total->clear();
    m_shownEdas = {};
    m_furtherLines.clear();
    m_loadedDno = 0;
    // This is the date of the last slip loaded, or today's if none has been loaded since init.
    slipDateBoxes().show(m_rememberedDate);
    resetGrids();
    // Stays 0, and is shown as 0, when the lookup fails.
    std::int32_t highest = 0;
    runStep([&] { highest = MaxDnyDno(db(), clientCode()); });
    m_screen.eBox[SlipNoBox]->setText(QString::number(highest));
}

DateBoxes Dny_frm::slipDateBoxes() const {
    return {*m_screen.eBox[YearBox], *m_screen.eBox[MonthBox], *m_screen.eBox[DayBox]};
}

void Dny_frm::onEnter(QWidget& field) {
    if (field.objectName() == u"eBox"_s) {
        // The boxes of a control array share one object name, so only the index tells them apart.
        enterBox(static_cast<SlipBox>(ui::controlArrayIndex(field).value_or(0)));
        return;
    }
    if (&field == m_screen.eGaku[0]) {
        if (!amountsAreNumbers())
            return;
        ui::FocusSelect(*m_screen.eNaiyo[0]);
        runStep([this] { showSlipTotal(); });
        return;
    }
    if (&field == m_screen.eNaiyo[0]) {
        m_screen.saveButton->setFocus();
        return;
    }
    AppWindow::onEnter(field);
}

void Dny_frm::onUp(QWidget& field) {
    if (&field == m_screen.eBox[YearBox]) {
        // The slip number box before it takes no focus.
        ui::FocusSelect(field);
        return;
    }
    if (&field == m_screen.eGaku[0]) {
        ui::FocusSelect(*m_screen.eBox[ClientBox]);
        return;
    }
    if (&field == m_screen.eNaiyo[0]) {
        ui::FocusSelect(*m_screen.eGaku[0]);
        return;
    }
    AppWindow::onUp(field);
}

void Dny_frm::enterBox(SlipBox box) {
    QLineEdit& edit = *m_screen.eBox[box];
    switch (box) {
    case SlipNoBox:
        slipNumberEntered();
        return;
    case YearBox:
    case MonthBox:
    case DayBox:
        // A failed check has already selected the box to type again, so the shared Enter handling
        // at the end is skipped. The client check below works the same way.
        if (!slipDateBoxes().entered(edit))
            return;
        break;
    case ClientBox:
        if (!clientEntered())
            return;
        break;
    case SlipBoxCount:
        return;
    }
    AppWindow::onEnter(edit);
}

bool Dny_frm::clientEntered() {
    // Stays false when the name lookup fails, so a failed lookup and an unknown code both bring
    // the focus back to the client box.
    bool known = false;
    runStep([&] {
        const QString name = TorDispName(db(), clientCode());
        m_screen.sTorNamae->setText(name);
        known = !name.isEmpty();
        if (!known) {
            m_screen.sSime->clear();
            return;
        }
        m_screen.sSime->setText(QString::number(TorSime(db(), clientCode())));
        // loadSlip goes first: a slip it finds puts its own client code in the box, and fillLists
        // then lists whichever client stands there.
        loadSlip();
        fillLists();
    });
    if (!known)
        ui::FocusSelect(*m_screen.eBox[ClientBox]);
    return known;
}

void Dny_frm::slipNumberEntered() {
    if (slipNumber() == 0)
        return;
    runStep([this] {
        loadSlip();
        fillLists();
    });
    ui::FocusSelect(*m_screen.eBox[YearBox]);
}

void Dny_frm::loadSlip() {
    for (int i = 0; i < SlipLineCount; ++i) {
        m_screen.eGaku[i]->clear();
        m_screen.eNaiyo[i]->clear();
    }
    m_shownEdas = {};
    m_furtherLines.clear();
    // The qualifier is needed: inside the class, plain loadSlip means this member function.
    const std::optional<Slip> slip = payments::loadSlip(db(), slipNumber());
    // When no slip is found, the date and client boxes keep what they show, while the loaded
    // number and the stored total go back to zero.
    m_loadedDno = slip ? slip->dno : 0;
    m_storedTotal = slip ? slip->total() : Currency();
    if (slip) {
        m_rememberedDate = slip->hizuke();
        slipDateBoxes().show(m_rememberedDate);
        m_screen.sWeekDay->setText(m_rememberedDate.isValid() ? YoubiName(m_rememberedDate)
                                                              : QString());
        const std::int32_t client = slip->torCode();
        m_screen.eBox[ClientBox]->setText(QString::number(client));
        m_screen.sTorNamae->setText(TorDispName(db(), client));
        m_screen.sSime->setText(QString::number(TorSime(db(), client)));
        for (std::size_t i = 0; i < slip->lines.size(); ++i) {
            const SlipLine& line = slip->lines[i];
            // Of seven stored lines, the first five go to the boxes and the last two to
            // m_furtherLines, where they still count in the total.
            if (i < SlipLineCount) {
                m_shownEdas[i] = line.eda;
                m_screen.eGaku[i]->setText(formatDisplay(line.gaku, LineAmountPattern));
                m_screen.eNaiyo[i]->setText(line.naiyo);
            } else {
                m_furtherLines.push_back({line.eda, line.gaku, line.naiyo});
            }
        }
    }
    // Runs for a missing slip too, so that the total of the slip before does not linger. The
    // balance it sets still rests on the old list totals, which is why callers go on to fillLists.
    showSlipTotal();
}

void Dny_frm::fillLists() {
    const std::int32_t client = clientCode();
    // Both lists are read before the grids are reset, so a query that throws leaves the grids as
    // they were.
    const BillingList billing = billingList(db(), client);
    const PaymentList paid = paymentList(db(), client);
    resetGrids();
    m_screen.List->setDataRows(gridRows(billing.rows, billingCells));
    m_screen.NList->setDataRows(gridRows(paid.rows, paymentCells));
    m_screen.sTotal[SalesTotalLabel]->setText(formatDisplay(billing.total, TotalPattern));
    m_screen.sTotal[PaidTotalLabel]->setText(formatDisplay(paid.total, TotalPattern));
    showBalance();
}

void Dny_frm::showSlipTotal() {
    Currency total;
    for (const ui::ShiftJisLineEdit* amount : m_screen.eGaku)
        total += TypedAmount(amount->text());
    for (const SlipEditLine& line : m_furtherLines)
        total += line.amount;
    m_screen.sTotal[SlipTotalLabel]->setText(formatDisplay(total, LineAmountPattern));
    showBalance();
}

void Dny_frm::showBalance() {
    // The totals are read back from their labels, so a label has to be set before this is called.
    // The paid total and m_storedTotal both date from the last load and a save renews neither, so
    // they stay in step with each other.
    const auto shown = [this](SlipTotal label) {
        return ValNumCur(m_screen.sTotal[label]->text());
    };
    const Currency balance = slipBalance(shown(SalesTotalLabel), shown(PaidTotalLabel),
                                         m_storedTotal, shown(SlipTotalLabel));
    m_screen.sTotal[BalanceLabel]->setText(formatDisplay(balance, BalancePattern));
}

void Dny_frm::step(bool forward) {
    const std::int32_t client = clientCode();
    const std::int32_t n = slipNumber();
    // Going back from 0 gives -1 and stops here; from 1 it gives 0 and the search still runs.
    // Going forward from 0 is allowed.
    if (client <= 0 || (!forward && n - 1 < 0))
        return;
    runStep([&] {
        const std::int32_t found =
            adjacentSlip(db(), client, n, forward ? StepDirection::Next : StepDirection::Previous);
        // 0 means there is no slip in that direction, and the screen stays as it is.
        if (found == 0)
            return;
        m_screen.eBox[SlipNoBox]->setText(QString::number(found));
        loadSlip();
        fillLists();
    });
}

SlipEdit Dny_frm::editOnScreen() const {
    // The loaded number and the number in the box go side by side, as the box can name a slip that
    // was never loaded. The date goes as typed, and a bad one comes back from saveSlip as BadDate.
    SlipEdit edit{m_loadedDno,
                  slipNumber(),
                  clientCode(),
                  slipDateBoxes().typed(),
                  static_cast<std::int16_t>(ValNum(m_screen.sSime->text())),
                  {}};
    // Empty boxes are sent too, which keeps positions fixed: box i is entry i, and
    // m_furtherLines[i] is entry 5 + i. save relies on this when it takes the new line numbers
    // back.
    for (int i = 0; i < SlipLineCount; ++i) {
        edit.lines.push_back(
            {m_shownEdas[i], TypedAmount(m_screen.eGaku[i]->text()), m_screen.eNaiyo[i]->text()});
    }
    edit.lines.insert(edit.lines.end(), m_furtherLines.begin(), m_furtherLines.end());
    return edit;
}

// Letters in an amount are refused, never read as 0: a 0 drops the line,
// and a slip of nothing but 0 is deleted.
bool Dny_frm::amountsAreNumbers() {
    for (ui::ShiftJisLineEdit* amount : m_screen.eGaku) {
        if (!TypedNumber(amount->text())) {
            ShowAlert(app().ui, AmountMessage);
            if (amount->isEnabled())
                ui::FocusSelect(*amount);
            return false;
        }
    }
    return true;
}

Dny_frm::SaveOutcome Dny_frm::save() {
    if (!amountsAreNumbers())
        return SaveOutcome::NotSaved;
    // Declared outside the step because both are needed after it: the result picks the outcome,
    // and the edit gives the new line numbers.
    SlipEdit edit;
    SlipSaveResult result = SlipSaveResult::NotStored;
    if (!runStep(
            [&] {
                edit = editOnScreen();
                result = saveSlip(db(), edit);
            },
            u"保存できませんでした。"_s))
        return SaveOutcome::NotSaved;
    switch (result) {
    case SlipSaveResult::Saved:
        break;
    // The slip goes only if the user agrees. A No and a failed deletion both end as NotSaved, so
    // the callers leave the screen alone.
    case SlipSaveResult::EmptiesSlip:
        return deleteConfirmed(edit.dno, edit.torCode) ? SaveOutcome::Deleted
                                                       : SaveOutcome::NotSaved;
    case SlipSaveResult::BadDate:
    case SlipSaveResult::NotStored:
        ShowAlert(app().ui, refusalMessage(result));
        return SaveOutcome::NotSaved;
    }
    // The screen is not reloaded: its lines now name the rows as stored.
    const std::vector<std::int16_t> edas = edasAfterSave(edit);
    for (int i = 0; i < SlipLineCount; ++i)
        m_shownEdas[i] = edas[i];
    // With two further lines, edas[5] and edas[6] are theirs.
    for (std::size_t i = 0; i < m_furtherLines.size(); ++i)
        m_furtherLines[i].storedEda = edas[SlipLineCount + i];
    // This must follow the loop above, since removing an entry sooner would shift the later ones
    // off their index in edas. A line left with 0 is no longer stored and would otherwise go out
    // again at the next save.
    std::erase_if(m_furtherLines, [](const SlipEditLine& line) { return line.storedEda == 0; });
    return SaveOutcome::Saved;
}

bool Dny_frm::deleteConfirmed(std::int32_t dno, std::int32_t client) {
    if (!AskYesNo(app().ui, DeleteQuestion, u"はい"_s, u"いいえ"_s))
        return false;
    return runStep([&] { payments::deleteSlip(db(), dno, client); }, u"削除できませんでした。"_s);
}

void Dny_frm::deleteSlip() {
    const std::int32_t dno = slipNumber();
    const std::int32_t client = clientCode();
    bool stored = false;
    // After a clear the box may show 1203 while m_loadedDno is 0, and nothing is deleted. The
    // stored check uses the client code now in the box, and runStep has to stand before the test
    // of stored because it fills it.
    if (dno != m_loadedDno || !runStep([&] { stored = hasSlip(db(), dno, client); }) || !stored)
        return;
    if (deleteConfirmed(dno, client))
        clearScreen();
}

Dny_frm::SaveOutcome Dny_frm::receiptRoute() {
    {
        // The inner block ends the dialog's life before anything is saved or printed. A flag of 0
        // turns back before the save, so the slip stays as stored.
        output::Prt_frm choice(app().session, app().ui, app().output.printers, this);
        app().ui.execModal(choice);
        if (choice.flag == 0)
            return SaveOutcome::NotSaved;
    }
    const SaveOutcome outcome = save();
    // save leaves the slip number box alone, so it can still be read here. A slip that was deleted
    // gets no receipt.
    if (outcome == SaveOutcome::Saved)
        PrintOut(slipNumber());
    else if (outcome == SaveOutcome::Deleted)
        clearScreen();
    return outcome;
}

void Dny_frm::PrintOut(std::int32_t aDno) {
    output::EX ex(app().session, app().output.engine, app().output.documents, app().dataFolder);
    // An ExError can come out through runStep, so it is caught around it. ExQuit stands after the
    // handler and therefore also runs when the receipt fails with one.
    try {
        runStep([&] { output::slipWindowReceipt(app().session, ex, aDno); });
    } catch (const output::ExError& failure) {
        ShowAlert(app().ui, failure.description());
    }
    ex.ExQuit();
}

void Dny_frm::exportLists() {
    // One filled list is enough to export; the other may be empty.
    if (!m_screen.List->hasDataRows() && !m_screen.NList->hasDataRows())
        return;
    output::Grid2ToExcel(app(), u"請求入金一覧表"_s, u"請求"_s, u"入金"_s, *m_screen.List,
                         *m_screen.NList);
}

void Dny_frm::pickClient() {
    // A picked code takes the same path as a typed one with Enter, so it is checked and brings up
    // the slip and the lists. Without a choice nothing changes.
    if (const std::optional<QString> code = pickers::pickClient(app())) {
        m_screen.eBox[ClientBox]->setText(*code);
        enterBox(ClientBox);
    }
}

void Dny_frm::billingClicked(int row, int col) {
    const ui::Grid& list = *m_screen.List;
    // Row 0 is the header, and only the number column opens anything.
    if (!list.hasDataRows() || row < 1 || col != 0)
        return;
    // The carry-over row names no commission.
    const std::int32_t dno = numberIn(list.textMatrix(row, 0));
    if (dno > 0)
        openCommission(entries::EtcExec{clientCode(), dno});
}

void Dny_frm::paymentClicked(int row, int col) {
    const ui::Grid& list = *m_screen.NList;
    if (!list.hasDataRows() || row < 1)
        return;
    if (col == 0) {
        // Exec refills this same grid, so the number is read before it runs, and the return keeps
        // the code below from reading a row that has changed.
        Exec(numberIn(list.textMatrix(row, 0)));
        return;
    }
    const std::int32_t udno = numberIn(list.textMatrix(row, 3));
    const std::int32_t client = clientCode();
    // A commission or client number of 0 opens nothing, nor does a click on the date or the
    // amount.
    if (col == 3 && udno != 0 && client != 0)
        openCommission(entries::JExec{client, udno, udno, udno});
}

void Dny_frm::openCommission(const TaskEntry& entry) {
    app().windowOpener().open(u"newJutaku_frm"_s, entry);
}

void Dny_frm::onF2() {
    deleteSlip();
}

void Dny_frm::onF6() {
    // The key works only while the client box has the focus; a click on the picker image has no
    // such condition.
    if (focusWidget() == m_screen.eBox[ClientBox])
        pickClient();
}

void Dny_frm::onF8() {
    exportLists();
}

void Dny_frm::onF9() {
    // A deleted slip has already been cleared by receiptRoute, so only a saved one is left to
    // clear.
    if (receiptRoute() == SaveOutcome::Saved)
        clearScreen();
}

void Dny_frm::onF10() {
    // Unlike the button, the key clears after a plain save too. After NotSaved the typed values
    // stay for another try.
    if (save() != SaveOutcome::NotSaved)
        clearScreen();
}

QList<ui::Grid*> Dny_frm::gridsToCopy() const {
    return {m_screen.List, m_screen.NList};
}

void Dny_frm::closeEvent(QCloseEvent* event) {
    AppWindow::closeEvent(event);
    // The base class decides first whether the window may close; when it refuses, the payment list
    // has to stay open as well.
    if (event->isAccepted()) {
        if (QWidget* list = app().windows.sharedInstance(HelpNyukin_frm::windowClassName()))
            list->close();
    }
}

} // namespace kadrelo
