/*
 * Runs the client chart window: it shows a client with the history and one intake, tracks edits,
 * and saves, deletes, copies or transfers that intake. Three values carry the state: m_shownClient
 * is the client on screen (0 for none), m_loaded the stored intake (empty for a new one), and
 * m_changeFlg marks unsaved typing. Showing a client takes a fixed order: ShowTorName checks the
 * code and sets m_shownClient, FillHistory lists the intakes and starts a new entry, and
 * LoadUketuke may then replace that entry with a stored one. Stepping, picking and history clicks
 * call AskSave first and stop when it returns false. User actions run inside runStep, and code
 * that fills the fields itself runs inside the guard's withoutChecks.
 */
#include "chart/ui/Carte_frm.h"

#include "chart/core/IntakeCopy.h"
#include "chart/core/IntakeDelete.h"
#include "chart/core/IntakeHistory.h"
#include "chart/core/IntakeLists.h"
#include "chart/core/IntakeSave.h"
#include "chart/core/IntakeStepping.h"
#include "chart/core/StagedNotes.h"
#include "chart/ui/IntakeFields.h"
#include "chart/ui/TransferPicker.h"
#include "commission/core/NumberStepping.h"
#include "commission/ui/IntakeDocumentsPanel.h"
#include "commission/ui/IntakeNotesPanel.h"
#include "pickers/ui/PickClient.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/FocusGuard.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/HeadedTabs.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/CaseLookups.h"
#include "startup/core/ClientLookups.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace chart;

namespace {

const QString SaveQuestion = u"データが更新されていません。更新しますか"_s;

// A client or intake number as a box holds it; 0 for none or one that is
// no number of the ledger.
std::int32_t numberIn(const QLineEdit& box) {
    const double value = ValNum(box.text());
    // "7.5" is read whole and names no record, as no key holds a fraction.
    if (value < 1 || value > std::numeric_limits<std::int32_t>::max() || value != std::floor(value))
        return 0;
    // The range test has to stand before this cast, because converting a double outside the int32
    // range is undefined behaviour. A typed 3000000000 therefore ends as 0, the same as an empty
    // box.
    return static_cast<std::int32_t>(value);
}

// The order of the columns matters beyond the display: historyClicked hands a row's cells to
// historyTarget by position, and copyHistoryRow reads the intake number at IntakeNoColumn. The
// last column is only 1 wide, yet its cell is handed over with the others.
std::vector<ui::GridColumn> historyColumns() {
    using ui::GridAlignment;
    const auto right = GridAlignment::Right;
    const auto centre = GridAlignment::Centre;
    const auto left = GridAlignment::Left;
    return {{700, right, u"受付No"_s},   {1200, centre, u"受付日"_s}, {1500, left, u"業務"_s},
            {3000, left, u"業務内容"_s}, {700, right, u"見積No"_s},   {1200, centre, u"見積日"_s},
            {700, right, u"受託No"_s},   {1200, centre, u"受託日"_s}, {1200, centre, u"申請日"_s},
            {1200, centre, u"認可日"_s}, {1000, left, u"認可No"_s},   {1200, centre, u"請求日"_s},
            {700, right, u"着手金"_s},   {1200, centre, u"入金日"_s}, {1, left, u"eda"_s}};
}

// A child widget shows its parent's background unless it fills its own, so the palette colour
// alone would not be seen.
void paintBack(QWidget& widget, OleColor colour) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ui::colorFromOle(colour));
    widget.setPalette(palette);
}

// The row is counted with the fixed heading rows, as textMatrix counts it, not as the view does.
void colourRow(ui::Grid& grid, int row, const QColor& colour) {
    for (int col = 0; col < grid.cols(); ++col)
        grid.setCellBackColor(row, col, colour);
}

} // namespace

// The controls come first, since the fields, the panels, the connections and the focus rules all
// refer to them.
Carte_frm::Carte_frm(AppContext& app, QWidget* parent)
    : AppWindow(app, HelpContextId, parent), m_screen(buildCarteScreen(*this)),
      m_guard(new ui::FocusGuard(*this)) {
    setObjectName(u"Carte_frm"_s);
    setWindowTitle(u"カルテ入力"_s);
    // The hooks read the window's state at the moment they are called, so the fields follow a
    // change of client or intake without being told. The abandon hook empties the chart without a
    // save question.
    IntakeFields::Hooks hooks{
        .client = [this] { return m_shownClient; },
        .stored = [this] { return m_loaded.has_value(); },
        .changed = [this] { m_changeFlg = true; },
        .abandon = [this] { runStep([this] { ClearCarte(); }); },
        .up = [this](QWidget& field) { onUp(field); },
    };
    m_fields = new IntakeFields(m_screen, app.session, app.ui, *m_guard, std::move(hooks), this);
    for (QComboBox* combo : m_screen.ucbox)
        setEnterNavigation(*combo, true);

    const Session& s = app.session;
    paintBack(*this, s.gColorCarte);
    paintBack(*m_screen.clientFrame, s.gColorCarteTor);
    // The chosen tab's caption in white on blue.
    m_screen.tabs->setLook(
        {ui::colorFromOle(s.gColorCarteUketuke), QColor(0, 0, 255), QColor(Qt::white)});
    paintBack(*m_screen.historyFrame, s.gColorCarteRireki);
    m_screen.history->setColumns(historyColumns(), s.gScale);

    // The panels must exist before the tab signal is connected, because tabChosen uses m_notes and
    // m_documents.
    mountIntakePanels();
    connectControls();
    setClientRules();
}

// The notes and documents of the stored intake on screen, line 1; with a
// new intake the tabs show nothing and take no entry.
void Carte_frm::mountIntakePanels() {
    // Handed over as a function and not as a value, so a panel that calls it gets the intake then
    // on screen. It needs both a loaded intake and a client, and gives nothing for a number that
    // is only proposed.
    const commission::IntakeSource intake = [this]() -> std::optional<commission::IntakeLine> {
        if (!m_loaded || m_shownClient == 0)
            return std::nullopt;
        return commission::IntakeLine{m_loaded->dno, 1, m_shownClient};
    };
    // A first note proposes the intake's own date, as its date boxes hold it.
    const auto intakeDateText = [this] { return m_fields->entry().dateText(); };
    const ui::TwipsSize page{14700, 2400};
    const ui::TwipsRect place{60, 60, 14580, 2280};
    ui::FormBuilder notesPage(*m_screen.pages[NotesTab], page);
    m_notes = notesPage.add(
        new commission::IntakeNotesPanel(app(), intake, intakeDateText, m_screen.pages[NotesTab]),
        place);
    ui::FormBuilder documentsPage(*m_screen.pages[DocumentsTab], page);
    m_documents = documentsPage.add(
        new commission::IntakeDocumentsPanel(app(), intake, m_screen.pages[DocumentsTab]), place);
}

void Carte_frm::connectControls() {
    const CarteScreen& s = m_screen;
    // The handler is copied into the slot, which runs long after this function has returned; a
    // captured reference to it would dangle by then.
    const auto step = [this](auto handler) {
        return [this, handler] { runStep([handler] { handler(); }); };
    };
    connect(s.helpImage, &ui::ClickableImage::clicked, this, [this] { onF12(); });
    connect(s.clientPicker, &ui::ClickableImage::clicked, this, step([this] { pickClient(); }));
    connect(s.torLeft, &QPushButton::clicked, this, step([this] { stepClient(false); }));
    connect(s.torRight, &QPushButton::clicked, this, step([this] { stepClient(true); }));
    connect(s.cmdLeft, &QPushButton::clicked, this, step([this] { stepIntake(false); }));
    connect(s.cmdRight, &QPushButton::clicked, this, step([this] { stepIntake(true); }));
    connect(s.cmdUTuika, &QPushButton::clicked, this, step([this] { cmdUTuika_Click(); }));
    connect(s.closeButton, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(s.clearButton, &QPushButton::clicked, this, step([this] { ClearCarte(); }));
    connect(s.deleteButton, &QPushButton::clicked, this, step([this] { deleteButton(); }));
    // The two buttons save pending changes without a question, while F8 and F9 reach the same
    // transfer with UnsavedChanges::Ask.
    connect(s.estimateButton, &QPushButton::clicked, this,
            step([this] { transfer(commission::LineKind::Estimate, UnsavedChanges::Save); }));
    connect(s.commissionButton, &QPushButton::clicked, this,
            step([this] { transfer(commission::LineKind::Commission, UnsavedChanges::Save); }));
    connect(s.tabs, &QTabWidget::currentChanged, this,
            [this](int tab) { runStep([this, tab] { tabChosen(tab); }); });
    connect(s.history, &ui::Grid::cellClicked, this,
            [this](int row, int col) { runStep([this, row, col] { historyClicked(row, col); }); });
    // Mouse events on the list arrive at its viewport and not at the grid itself, so the filter
    // for the right click belongs there.
    s.history->viewport()->installEventFilter(this);
}

// The code box shows the client's name when it is left, and a different
// client's code left there acts as Enter. The work-date boxes are left in
// the order year, month, day, and the day confirmed sets the work date.
void Carte_frm::setClientRules() {
    const CarteScreen& s = m_screen;
    ui::FieldRule code;
    code.left = [this] { runStep([this] { clientLeft(); }); };
    // The code box and the work-date boxes are no part of the intake entry, so typing in them is
    // not to count as an unsaved change when noteFocusedEdit asks the guard.
    code.tracksChanges = false;
    m_guard->setRule(*s.code, std::move(code));

    ui::FieldRule year;
    // An emptied year box is offered the year of the current work date again on entry; a year
    // already typed is left alone.
    year.entered = [this] {
        if (m_screen.eNen->text().trimmed().isEmpty())
            m_screen.eNen->setText(QString::number(m_workDate.year()));
    };
    // Any year from 1 up may be left. A typed 0 fails the test, and askToStay then clears it
    // before holding the user in the box.
    year.mayLeave = [this] { return ValNum(m_screen.eNen->text()) >= 1; };
    year.askToStay = [this] {
        m_screen.eNen->clear();
        return true;
    };
    year.leaveTo = s.eTuki;
    year.tracksChanges = false;
    m_guard->setRule(*s.eNen, std::move(year));

    ui::FieldRule month;
    month.mayLeave = [this] {
        const double value = ValNum(m_screen.eTuki->text());
        return value >= 1 && value <= 12;
    };
    month.askToStay = [] { return true; };
    month.leaveTo = s.eHi;
    month.tracksChanges = false;
    m_guard->setRule(*s.eTuki, std::move(month));

    ui::FieldRule day;
    day.mayLeave = [this] { return workDayConfirmed(); };
    day.askToStay = [] { return true; };
    day.leaveTo = s.code;
    day.tracksChanges = false;
    m_guard->setRule(*s.eHi, std::move(day));
}

// The work date and the staff list are set before ClearCarte, which fills the entry from
// m_workDate and chooses a staff member from that list.
void Carte_frm::init() {
    m_workDate = app().session.today();
    m_fields->useStaffList(staffListForYear(m_workDate.year()));
    m_fields->fillCategories();
    ClearCarte();
}

// Opens the chart on a given client and intake. An unknown client leaves it empty. An intake that
// is missing or belongs to another client leaves the client's history with a new entry, so one
// client's intake never appears here under another's name.
void Carte_frm::Exec(std::int32_t aTorCode, std::int32_t aDno) {
    init();
    m_screen.code->setText(QString::number(aTorCode));
    if (!ShowTorName())
        return;
    FillHistory();
    const std::optional<LoadedIntake> intake = loadIntake(db(), aDno);
    if (intake && intake->torCode == aTorCode) {
        LoadUketuke(aDno);
        m_guard->moveTo(*m_screen.uebox[YearBox]);
    }
}

void Carte_frm::init(const TaskArgument&) {
    init();
}

// Only the entry that names an intake is handled here; the others go to the base class.
void Carte_frm::enter(const TaskEntry& entry) {
    if (const auto* exec = std::get_if<entries::ExecIntake>(&entry)) {
        Exec(exec->aTorCode, exec->aDno);
        return;
    }
    TaskWindow::enter(entry);
}

// Empties the whole chart, client included, and drops unsaved typing without asking, so a caller
// that wants to keep it must run AskSave before. The checks are off because the focus moves to the
// code box, perhaps out of a box whose rule would not let it go. ClearEntry opens its own
// withoutChecks inside this one.
void Carte_frm::ClearCarte() {
    m_guard->withoutChecks([this] {
        m_screen.code->clear();
        m_screen.name->clear();
        m_shownClient = 0;
        m_screen.history->clear();
        ClearEntry();
        m_fields->chooseStaff(1);
        emptyStagedNotes(db());
        ui::FocusSelect(*m_screen.code);
    });
}

// Starts a new intake for the client on screen: m_shownClient and the history stay, while m_loaded
// is emptied, so the next save carries an empty baseline. The change mark is reset after the
// fields are filled, so a change reported during the filling does not survive.
void Carte_frm::ClearEntry() {
    m_guard->withoutChecks([this] {
        setNumber(proposedIntakeNumber(db()));
        m_fields->show(clearedEntry(m_workDate));
        m_fields->chooseFirstStaff();
        m_loaded.reset();
        m_changeFlg = false;
        showWorkDate();
        showIntakeTab();
    });
}

void Carte_frm::LoadUketuke(std::int32_t number) {
    m_guard->withoutChecks([this, number] {
        m_changeFlg = false;
        setNumber(number);
        // The fields are emptied before the read, so a number that is not found stands over empty
        // fields and not over those of the intake shown before. m_loaded is then empty too.
        m_fields->show(IntakeEntry{});
        m_loaded = loadIntake(db(), number);
        showIntakeTab();
        if (!m_loaded)
            return;
        const IntakeEntry entry = m_loaded->entry();
        // The staff list follows the year of the intake and not the work date. It has to be in
        // place before show, which fills the staff combo from the entry.
        m_fields->useStaffList(staffListForYear(intakeYear(entry.year)));
        m_fields->show(entry);
    });
}

// setCurrentIndex emits currentChanged just as a click does. m_choosingTab tells tabChosen that
// the window itself changes the tab, so no save question and no panel reload follow.
void Carte_frm::showIntakeTab() {
    m_choosingTab = true;
    m_screen.tabs->setCurrentIndex(IntakeTab);
    m_choosingTab = false;
}

// Besides filling the list this starts a new entry. Unsaved fields must therefore be settled
// before the call, and a stored intake can be loaded only after it.
void Carte_frm::FillHistory() {
    ClearEntry();
    m_screen.history->setDataRows(intakeHistory(db(), m_shownClient));
}

// The field being typed in counts as changed before a step asks or writes,
// so F9 or the close box never passes over the fee still in its box.
void Carte_frm::noteFocusedEdit() {
    if (m_guard->currentFieldChanged())
        m_changeFlg = true;
}

// True when the step that asked may go on: nothing unsaved, the changes
// saved, or dropped on "いいえ". A refused save keeps the typed fields and
// their change mark, and the step stops.
bool Carte_frm::AskSave() {
    noteFocusedEdit();
    if (!m_changeFlg)
        return true;
    if (AskYesNo(ui(), SaveQuestion, u"はい"_s, u"いいえ"_s))
        return cmdUTuika_Click();
    // Only the mark is dropped. The typed text stays in the boxes unless the step that asked
    // replaces it.
    m_changeFlg = false;
    return true;
}

// The client of the code box shown with its name; a code that names no
// client clears the chart.
bool Carte_frm::ShowTorName() {
    // An empty box or 7.5 comes out of numberIn as 0 and clears the chart like a number without a
    // client. On success the history still shows the former client until the caller runs
    // FillHistory.
    const std::int32_t code = numberIn(*m_screen.code);
    if (code == 0 || !commission::clientExists(db(), code)) {
        ClearCarte();
        return false;
    }
    m_screen.name->setText(TorDispName(db(), code));
    m_shownClient = code;
    return true;
}

// Writes the last confirmed date back, so a date half typed in the boxes is replaced.
void Carte_frm::showWorkDate() {
    m_screen.eNen->setText(QString::number(m_workDate.year()));
    m_screen.eTuki->setText(QString::number(m_workDate.month()));
    m_screen.eHi->setText(QString::number(m_workDate.day()));
}

void Carte_frm::setNumber(std::int32_t number) {
    m_screen.uebox[NumberBox]->setText(QString::number(number));
}

// Read from the box each time and not from m_loaded, so for a new intake it gives the number
// ClearEntry proposed, under which nothing may be stored yet.
std::int32_t Carte_frm::number() const {
    return numberIn(*m_screen.uebox[NumberBox]);
}

// Returns true only when the intake has been stored; AskSave and transfer go on or stop by that
// value. The checks run from the client through the three combos to the amounts, and the first one
// that fails takes the focus and leaves the typed fields and m_changeFlg as they are.
bool Carte_frm::cmdUTuika_Click() {
    const auto& c = m_screen.ucbox;
    if (m_shownClient == 0) {
        ui::FocusSelect(*m_screen.code);
        return false;
    }
    const IntakeEntry entry = m_fields->entry();
    for (const IntakeCombo combo : {StaffCombo, CategoryCombo, ContentCombo}) {
        if (c[combo]->currentIndex() < 0 || c[combo]->currentText().isEmpty()) {
            ui::FocusSelect(*c[combo]);
            return false;
        }
    }
    if (const std::optional<IntakeAmount> bad = firstBadAmount(entry)) {
        ShowAlert(ui(), amountRefusal(amountCaption(*bad)));
        // Into the box as it stands: no proposal replaces what was typed.
        m_guard->withoutChecks([&] { ui::FocusSelect(*m_fields->boxOf(*bad)); });
        return false;
    }
    // Asked after the field checks, so nobody agrees to delete a slip for an entry that those
    // checks would turn down anyway.
    if (!retainerSlipMayGo(entry))
        return false;
    const IntakeSaveRequest request{m_shownClient, number(),
                                    m_loaded ? m_loaded->baseline() : IntakeBaseline{}, entry};
    IntakeSaveResult result;
    // When runStep returns false the save did not run to its end and result may still hold its
    // default values, so it is not looked at.
    if (!runStep([&] { result = saveIntake(app().session, request); }))
        return false;
    if (!result.saved()) {
        // Nothing was written: the typed fields and their changes stay.
        ShowAlert(ui(), result.message);
        if (result.status == IntakeSaveResult::Status::NoDate)
            ui::FocusSelect(*m_screen.uebox[DayBox]);
        return false;
    }
    m_changeFlg = false;
    if (!result.message.isEmpty())
        ShowAlert(ui(), result.message);
    // From here on the number box holds the proposal for the next new intake, because FillHistory
    // starts a new entry. The windows below are therefore opened with result.number and not with
    // number().
    FillHistory();
    // The estimate and commission that took a new contract amount or staff.
    WindowOpener& opener = app().windowOpener();
    // A dno of 0 means there is no estimate to open; the commission below is tested the same way.
    if (result.estimate.dno != 0)
        opener.open(u"newMitumori_frm"_s,
                    entries::MExec{m_shownClient, result.number, result.estimate.dno});
    if (result.commission.dno != 0)
        opener.open(u"newJutaku_frm"_s, entries::JExec{m_shownClient, result.number,
                                                       result.estimate.dno, result.commission.dno});
    return true;
}

// A stored intake whose 着手金 becomes 0 deletes its retainer slip: asked
// first, as the slip window's own delete asks.
bool Carte_frm::retainerSlipMayGo(const IntakeEntry& entry) {
    if (!m_loaded || !TypedAmount(entry.retainer).isZero())
        return true;
    std::int32_t slip = 0;
    // A failed lookup stops the save just as "いいえ" does, so a slip is not put at risk without the
    // question.
    if (!runStep([&] { slip = ChakuDno(db(), number(), 1); }))
        return false;
    return slip == 0 || AskYesNo(ui(), u"着手金の入金伝票No.%1を削除します。"_s.arg(slip),
                                 u"はい"_s, u"いいえ"_s);
}

// Replaces the entry without asking, so callers run AskSave before it. The code is read from the
// box again here, and a box without a usable number only gets the focus back.
void Carte_frm::clientEntered() {
    if (numberIn(*m_screen.code) == 0) {
        ui::FocusSelect(*m_screen.code);
        return;
    }
    if (!ShowTorName())
        return;
    FillHistory();
    m_guard->moveTo(*m_screen.uebox[YearBox]);
}

// Leaving the code box with another client's code acts as Enter there, but
// asks first about unsaved changes.
void Carte_frm::clientLeft() {
    const std::int32_t code = numberIn(*m_screen.code);
    if (code == 0)
        return;
    const QString name = TorDispName(db(), code);
    // A code without a name is wiped from the box, while the chart of the client shown before
    // stays.
    if (name.isEmpty()) {
        m_screen.code->clear();
        return;
    }
    // The same client again only has its name written afresh; the history and the entry, with any
    // unsaved typing, are not touched.
    if (code == m_shownClient) {
        m_screen.name->setText(name);
        return;
    }
    // Queued so that the save question opens after the focus change is over; a dialog opened in
    // the middle of it would move the focus once more. With this window as context, the call is
    // dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            runStep([this] {
                if (AskSave())
                    clientEntered();
            });
        },
        Qt::QueuedConnection);
}

// The save question waits until a code comes back and is asked before that code goes into the box,
// so a refused save leaves the box as it was. The callback has its own runStep because it may run
// after pickClient has returned.
void Carte_frm::pickClient() {
    pickers::pickOrRegisterClient(app(), *this, [this](const QString& code) {
        runStep([this, code] {
            if (!AskSave())
                return;
            m_screen.code->setText(code);
            clientEntered();
        });
    });
}

// Goes by the code in the box, which need not be the client shown yet; without a usable number
// nothing opens.
void Carte_frm::openClientRegister() {
    if (const std::int32_t code = numberIn(*m_screen.code); code != 0)
        app().windowOpener().open(u"Tor_frm"_s, entries::ExecClient{code});
}

void Carte_frm::stepClient(bool forward) {
    if (!AskSave())
        return;
    // The search starts beside the client shown: from client 5 it gets 6 going forward and 4 going
    // back. With no client shown, forward starts at 1, and back stops here, as it does from client
    // 1.
    const std::int32_t shown = m_shownClient;
    if (!forward && shown <= 1)
        return;
    const std::optional<std::int32_t> found = commission::stepClient(
        db(), forward ? shown + 1 : shown - 1,
        forward ? commission::StepDirection::Next : commission::StepDirection::Previous);
    if (!found)
        return;
    m_screen.code->setText(QString::number(*found));
    if (!ShowTorName())
        return;
    FillHistory();
    m_guard->moveTo(*m_screen.uebox[YearBox]);
}

void Carte_frm::stepIntake(bool forward) {
    if (!AskSave())
        return;
    // Kept in a local because ClearCarte, further down, sets m_shownClient to 0 before the code is
    // put back.
    const std::int32_t client = m_shownClient;
    if (client == 0)
        return;
    const std::optional<std::int32_t> found = chart::stepIntake(
        db(), client, number(), forward ? IntakeStep::Next : IntakeStep::Previous);
    if (found) {
        LoadUketuke(*found);
        m_guard->moveTo(*m_screen.uebox[YearBox]);
        return;
    }
    // With no further intake in that direction the same client is shown again with a new, empty
    // entry.
    ClearCarte();
    m_screen.code->setText(QString::number(client));
    if (ShowTorName())
        FillHistory();
}

// The day box confirms the work date when the three boxes form a date.
bool Carte_frm::workDayConfirmed() {
    const int y = static_cast<int>(ValNum(m_screen.eNen->text()));
    const int m = static_cast<int>(ValNum(m_screen.eTuki->text()));
    const int d = static_cast<int>(ValNum(m_screen.eHi->text()));
    // The month is tested before MonthEnd is called with it. 2023, 2, 29 fails, as that February
    // ends on the 28th, and m_workDate keeps its former value; 2024, 2, 29 passes.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > MonthEnd(y, m).day())
        return false;
    m_workDate = QDate(y, m, d);
    return true;
}

// There is no save question, since the typed changes go with the intake. If the deletion is
// refused, its message is shown and the screen stays as it is; if it succeeds, the client is
// cleared as well.
void Carte_frm::deleteButton() {
    if (!canDeleteIntake(m_shownClient, number(), m_loaded.has_value())) {
        if (m_shownClient == 0)
            ui::FocusSelect(*m_screen.code);
        return;
    }
    if (!AskYesNo(ui(), u" 受付データを削除しますか。"_s, u"はい"_s, u"いいえ"_s))
        return;
    const IntakeDeletion deletion = deleteIntake(db(), number(), m_shownClient);
    if (!deletion.deleted()) {
        ShowAlert(ui(), deletion.message);
        return;
    }
    ClearCarte();
}

// The numbers of the clicked row are taken before the save question: a save
// refills the list and another row may stand there afterwards.
void Carte_frm::historyClicked(int row, int col) {
    const ui::Grid& grid = *m_screen.history;
    // A click on the heading rows or in an empty list does nothing, not even ask about unsaved
    // changes.
    if (!grid.hasDataRows() || row < grid.fixedRows())
        return;
    QStringList cells;
    for (int c = 0; c < grid.cols(); ++c)
        cells << grid.textMatrix(row, c);
    // The cells and the clicked column together decide what is opened. The save question comes
    // even when the target turns out to be None.
    const HistoryTarget target = historyTarget(cells, col);
    if (!AskSave())
        return;
    WindowOpener& opener = app().windowOpener();
    switch (target.kind) {
    case HistoryTarget::Kind::Intake:
        LoadUketuke(target.intake);
        m_guard->moveTo(*m_screen.uebox[YearBox]);
        break;
    case HistoryTarget::Kind::Estimate:
        opener.open(u"newMitumori_frm"_s,
                    entries::MExec{m_shownClient, target.intake, target.estimate});
        break;
    case HistoryTarget::Kind::Commission:
        opener.open(u"newJutaku_frm"_s, entries::JExec{m_shownClient, target.intake,
                                                       target.estimate, target.commission});
        break;
    case HistoryTarget::Kind::RetainerSlip:
        opener.open(u"Dny_frm"_s, entries::ExecSlip{target.slip});
        break;
    case HistoryTarget::Kind::None:
        break;
    }
}

// A right click copies the row's intake, with its estimate and commission,
// to a new number once the user agrees.
void Carte_frm::copyHistoryRow(int row) {
    ui::Grid& grid = *m_screen.history;
    if (row < grid.fixedRows() || row >= grid.rows())
        return;
    // Read before AskSave, because a save refills the list and the row could then hold another
    // intake.
    const auto source = static_cast<std::int32_t>(ValNum(grid.textMatrix(row, IntakeNoColumn)));
    if (source <= 0 || !AskSave())
        return;
    // The source row stays green while the copy question is open and is set back to white on
    // either answer.
    colourRow(grid, row, QColor(0, 255, 0));
    const CopyProposal proposal = proposeCopy(db(), source);
    const bool copies = AskYesNo(ui(), proposal.question, u"はい"_s, u"いいえ"_s);
    // Only once both questions are answered is the entry cleared.
    ClearEntry();
    // Must follow ClearEntry, which puts its own proposal in the box. The list is not refilled by
    // ClearEntry, so row still points at the coloured line below.
    setNumber(proposal.number);
    if (!copies) {
        colourRow(grid, row, Qt::white);
        return;
    }
    const IntakeCopyResult result = copyIntake(app().session, m_shownClient, proposal, m_workDate);
    colourRow(grid, row, Qt::white);
    if (!result.message.isEmpty())
        ShowAlert(ui(), result.message);
    // Refilled only after a copy was made, which also replaces the copy's number in the box with a
    // new proposal.
    if (result.copied())
        FillHistory();
}

void Carte_frm::transfer(commission::LineKind kind, UnsavedChanges changes) {
    if (m_shownClient == 0) {
        ui::FocusSelect(*m_screen.code);
        return;
    }
    noteFocusedEdit();
    if (m_changeFlg) {
        // Either way a false result stops the transfer, so the picker does not open over typing
        // that is still unsaved.
        const bool goesOn = changes == UnsavedChanges::Ask ? AskSave() : cmdUTuika_Click();
        if (!goesOn)
            return;
    }
    const std::int32_t intake = number();
    // A new intake has only a proposed number; with nothing stored under it, the transfer ends
    // here with the alert.
    if (!UkeExists(db(), intake)) {
        ShowAlert(ui(), u"受付を指定して下さい。"_s);
        return;
    }
    const bool estimate = kind == commission::LineKind::Estimate;
    TransferPicker picker(
        app(), estimate ? estimateTransferSettings() : commissionTransferSettings(), this);
    picker.init(m_shownClient, intake);
    picker.showModal();
    // Read after the modal picker has closed. Only when it is set does the estimate or commission
    // window open, on the same client and intake.
    if (picker.receiveFlg())
        app().windowOpener().open(estimate ? u"newMitumori_frm"_s : u"newJutaku_frm"_s,
                                  entries::ExecIntake{m_shownClient, intake});
}

void Carte_frm::tabChosen(int tab) {
    if (m_choosingTab)
        return;
    // The tab has already changed when the signal arrives, so a refused save has to switch back to
    // the intake tab, where the typed fields are.
    if (!AskSave()) {
        showIntakeTab();
        return;
    }
    if (tab == IntakeTab) {
        m_guard->moveTo(*m_screen.uebox[YearBox]);
    } else if (tab == NotesTab) {
        // Loading an intake does not refresh the panels, so they are reloaded whenever their tab
        // is chosen; otherwise they could show the rows of an intake left earlier.
        m_notes->reload();
        m_notes->grid().setFocus();
    } else {
        m_documents->reload();
        m_documents->pathBox().setFocus();
    }
}

// Like the clear button, this drops unsaved typing without a question.
void Carte_frm::onF1() {
    runStep([this] { ClearCarte(); });
}

// Works only from the code box; with the focus elsewhere the key does nothing here.
void Carte_frm::onF6() {
    if (focusWidget() == m_screen.code)
        runStep([this] { pickClient(); });
}

void Carte_frm::onF8() {
    runStep([this] { transfer(commission::LineKind::Estimate, UnsavedChanges::Ask); });
}

void Carte_frm::onF9() {
    runStep([this] { transfer(commission::LineKind::Commission, UnsavedChanges::Ask); });
}

// Enter moves the focus through year, month, day and code by the same limits as the rules in
// setClientRules: month 13 keeps the focus on the month, 12 goes on to the day.
void Carte_frm::onEnter(QWidget& field) {
    const CarteScreen& s = m_screen;
    if (&field == s.code) {
        runStep([this] {
            if (AskSave())
                clientEntered();
        });
    } else if (&field == s.name) {
        // The code box's keys do nothing in the name box.
    } else if (&field == s.eNen) {
        if (ValNum(s.eNen->text()) < 1)
            s.eNen->clear();
        ui::FocusSelect(ValNum(s.eNen->text()) < 1 ? *s.eNen : *s.eTuki);
    } else if (&field == s.eTuki) {
        const double month = ValNum(s.eTuki->text());
        ui::FocusSelect(month >= 1 && month <= 12 ? *s.eHi : *s.eTuki);
    } else if (&field == s.eHi) {
        ui::FocusSelect(workDayConfirmed() ? *s.code : *s.eHi);
    } else {
        // Stays false when the intake fields do not take the key and also when the step fails; the
        // base class then handles Enter.
        bool taken = false;
        runStep([&] { taken = m_fields->enter(field); });
        if (!taken)
            AppWindow::onEnter(field);
    }
}

void Carte_frm::onActivatedAfterAnother() {
    // Back from the window a transfer or a history click opened: the
    // history afresh and a new, empty intake, once unsaved changes are
    // saved or dropped.
    if (m_shownClient != 0)
        runStep([this] {
            if (AskSave())
                FillHistory();
        });
}

QList<ui::Grid*> Carte_frm::gridsToCopy() const {
    return {m_screen.history};
}

bool Carte_frm::eventFilter(QObject* watched, QEvent* event) {
    const CarteScreen& s = m_screen;
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // An unhandled key press is passed on to the parent widgets, so only the widget that has
        // the focus may act on it; a watched parent would otherwise handle it a second time.
        if (widget && widget == focusWidget()) {
            if (widget == s.code && key.key() == Qt::Key_Down) {
                runStep([this] {
                    if (AskSave())
                        clientEntered();
                });
                return true;
            }
            // Swallowed, so Down does not move the focus out of the locked name box.
            if (widget == s.name && key.key() == Qt::Key_Down)
                return true;
            if (m_fields->key(*widget, key))
                return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick &&
               (watched == s.code || watched == s.name)) {
        runStep([this] { openClientRegister(); });
        return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched == s.history->viewport()) {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (mouse.button() == Qt::RightButton) {
            // The position is relative to the viewport, which is what rowAt expects; below the
            // last row it returns -1.
            const int viewRow = s.history->rowAt(mouse.position().toPoint().y());
            if (viewRow >= 0) {
                // The view does not count the heading rows but the grid does: with one fixed row,
                // view row 0 is grid row 1.
                const int row = viewRow + s.history->fixedRows();
                runStep([this, row] { copyHistoryRow(row); });
            }
            // The right press is used up even below the last row, so the list itself does not
            // react to it.
            return true;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

void Carte_frm::closeEvent(QCloseEvent* event) {
    // The answer is read from m_changeFlg and not from the return value: a save or "いいえ" clears
    // the mark, while a refused or failed save leaves it set. Only then does the second question
    // follow, and "いいえ" to that one keeps the window open.
    runStep([this] { AskSave(); });
    if (m_changeFlg &&
        !AskYesNo(ui(), u"業務は選択されていますか?、保存せずに終了"_s, u"はい"_s, u"いいえ"_s)) {
        event->ignore();
        return;
    }
    AppWindow::closeEvent(event);
}

} // namespace kadrelo
