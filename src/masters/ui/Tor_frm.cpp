/*
 * Runs the client register: it turns keys, clicks and focus changes into lookups, saves and
 * deletes through m_store, and shows the results on m_screen and m_notes. Work mostly goes through
 * runStep, whose false result stops what would follow. ClearScreen and ShowClient are the two ways
 * to a new state, and both keep m_shown, m_pCode and the kana capture in line with the fields.
 * m_shown decides whether a save concerns a stored client or a new one, while m_pCode spares a
 * second read after a phone lookup.
 */
#include "masters/ui/Tor_frm.h"

#include "masters/core/ClientEntryAids.h"
#include "masters/core/CodeRange.h"
#include "masters/core/MailAddress.h"
#include "masters/core/MasterMessages.h"
#include "masters/ui/TorNotesGrid.h"
#include "masters/ui/TorScreenValues.h"
#include "pickers/ui/HelpTorList_frm.h"
#include "pickers/ui/HelpYubin_frm.h"
#include "pickers/ui/PhoneListPick.h"
#include "pickers/ui/PickerLoader.h"
#include "pickers/ui/ZipPick.h"
#include "platform/text/Blanks.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ImeReadingTracker.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"
#include "startup/core/MasterSearches.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Combos.h"
#include "startup/ui/Dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace masters;

namespace {

// The category whose code is 1 is chosen for a new client.
constexpr std::int32_t FirstCategory = 1;

// Focus moves caused by the window system (another window, a drop-down
// list) are not the user leaving or entering a box.
bool isFieldFocusChange(const QEvent& event) {
    // The cast holds only for focus events, so the caller has to test the event's type first, as
    // eventFilter does.
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

// Members are initialised in the order the class declares them: m_screen has to stay ahead of
// m_notes, which takes its grid from it.
Tor_frm::Tor_frm(AppContext& app, QWidget* parent)
    : MasterWindow(app, HelpContextId, parent), m_screen(masters::buildTorScreen(*this)),
      m_notes(new TorNotesGrid(*m_screen.notes, app.session.gScale)), m_store(app.session.db()) {
    setObjectName(windowClassName());
    setWindowTitle(u"得意先"_s);
    setTabToEnter(true);
    for (QComboBox* combo : m_screen.cbox)
        setEnterNavigation(*combo, true);
    ui::ImeReadingTracker::attach(box(NameBox));
    connectControls();
}

QString Tor_frm::windowClassName() {
    return u"Tor_frm"_s;
}

void Tor_frm::connectControls() {
    const TorScreen& s = m_screen;
    // Wraps a member function without parameters so that it runs inside runStep. Handlers
    // connected without it either call runStep themselves, as onF2 does, or run outside a step.
    const auto step = [this](void (Tor_frm::*handler)()) {
        return [this, handler] { runStep([this, handler] { (this->*handler)(); }); };
    };
    connect(&box(NameBox), &QLineEdit::textEdited, this, &Tor_frm::nameEdited);
    connect(s.clientPickerImage, &ui::ClickableImage::clicked, this,
            step(&Tor_frm::openClientPicker));
    connect(s.zipPickerImage, &ui::ClickableImage::clicked, this, step(&Tor_frm::openZipPicker));
    connect(s.helpImage, &ui::ClickableImage::clicked, this, [this] { onF12(); });
    connect(s.cmdLeft, &QPushButton::clicked, this, step(&Tor_frm::walkBack));
    connect(s.cmdRight, &QPushButton::clicked, this, step(&Tor_frm::walkOn));
    connect(s.cmdSinki, &QPushButton::clicked, this, step(&Tor_frm::household));
    connect(s.cmdmail, &QPushButton::clicked, this, &Tor_frm::openMail);
    connect(s.closeButton, &QPushButton::clicked, this, &Tor_frm::closeWindow);
    connect(s.clearButton, &QPushButton::clicked, this, step(&Tor_frm::ClearScreen));
    connect(s.deleteButton, &QPushButton::clicked, this, &Tor_frm::onF2);
    connect(s.saveButton, &QPushButton::clicked, this, step(&Tor_frm::saveButton));
    connect(s.listButton, &QPushButton::clicked, this, &Tor_frm::openClientList);
    connect(m_notes, &TorNotesGrid::linesDone, this, [this] { m_screen.saveButton->setFocus(); });
}

void Tor_frm::init(const QString& sFNamae) {
    prepare(sFNamae);
}

// The empty opener name makes the save button clear the screen afterwards instead of closing the
// window.
void Tor_frm::Exec(std::int32_t aTorCode) {
    if (!prepare(QString()))
        return;
    runStep([this, aTorCode] {
        // The code goes into the box first, since ShowClient reads it from there and preparing has
        // just put the next free code in it.
        setCode(aTorCode);
        ShowClient();
    });
}

// An argument that holds no string counts as an opener without a name.
void Tor_frm::init(const TaskArgument& argument) {
    const QString* opener = std::get_if<QString>(&argument);
    init(opener ? *opener : QString());
}

void Tor_frm::enter(const TaskEntry& entry) {
    if (const auto* exec = std::get_if<entries::ExecClient>(&entry)) {
        Exec(exec->aTorCode);
        return;
    }
    // The qualified call reaches the base class; entries other than ExecClient are left to it.
    TaskWindow::enter(entry);
}

bool Tor_frm::prepare(const QString& sFNamae) {
    m_sFNamae = sFNamae;
    // The lists are filled before the clear, because ClearScreen selects a category that has to be
    // in its list by then.
    return runStep([this] {
        fillLists();
        ClearScreen();
    });
}

void Tor_frm::fillLists() {
    const db::Database& db = app().session.db();
    ComboFillCodes(db, u"Kubun", list(KubunList));
    ComboFillBlank(u"Katagaki", list(KatagakiList));
    ComboFillBlank(u"Kaisya", list(KaisyaList));
    ComboFillCodes(db, u"Keisyou", list(KeisyouList));
    ComboFillCodes(db, u"Keisyou", list(TKeisyouList));
}

// Puts an empty entry with data 0 ahead of the filled ones, so index 1 is the first entry from the
// table; categoryPresets counts on that. An empty table gets no blank entry.
void Tor_frm::ComboFillBlank(QStringView table, QComboBox& combo) {
    ComboFillCodes(app().session.db(), table, combo);
    if (combo.count() == 0)
        return;
    combo.insertItem(0, QString(), 0);
    combo.setCurrentIndex(0);
}

// Brings the window to a new client. The code, category and notes are set after FormClear so that
// their values are the ones that remain. With m_shown empty the next save is for a new client, and
// with m_pCode at 0 Enter in the code box reads the client again.
void Tor_frm::ClearScreen() {
    pickers::unloadPicker(app(), HelpTorList_frm::windowClassName());
    ui::FormClear(*this);
    setCode(m_store.nextFreeCode());
    m_shown.reset();
    ui::CboSetData(list(KubunList), FirstCategory);
    m_notes->clearLines();
    m_kana.settle(QString());
    m_pCode = 0;
    ui::FocusSelect(box(Tel0Box));
}

// Shows the client whose code is in the code box, so callers set the box first. m_pCode is dropped
// at once; phoneLookup sets it again after this returns.
void Tor_frm::ShowClient() {
    m_pCode = 0;
    const std::optional<ClientEntry> found = m_store.find(box(CodeBox).text());
    if (!found) {
        // A new client under the code and phone number the user chose.
        const QString kept[] = {box(CodeBox).text(), box(Tel0Box).text(), box(Tel1Box).text(),
                                box(Tel2Box).text()};
        // ClearScreen puts the next free code into the box, so the texts copied above are written
        // back after it. m_shown stays empty, and the screen counts as a new client.
        ClearScreen();
        box(CodeBox).setText(kept[0]);
        box(Tel0Box).setText(kept[1]);
        box(Tel1Box).setText(kept[2]);
        box(Tel2Box).setText(kept[3]);
        return;
    }
    // From here on a save refers to this stored code, even if the user types another one into the
    // code box.
    m_shown = found->code.toInt();
    showEntry(m_screen, *found);
    m_kana.settle(found->kana);
    m_notes->showLines(loadNotes(app().session.db(), *m_shown));
    ui::FocusSelect(box(CodeBox));
}

// Returns true only when the client was stored. The entry carries the code now in the box and
// m_shown the one that was read, so the store gets both when the code was changed. m_shown is not
// updated afterwards; the callers go on to clear the screen or close the window.
bool Tor_frm::SaveClient() {
    ClientSaveResult result;
    if (!runStep(
            [&] { result = m_store.save(entryOnScreen(m_screen), m_shown, m_notes->lines()); }))
        return false;
    // A refusal is handled before the outcome, and the focus goes to the field that caused it.
    if (result.refusal) {
        ShowAlert(app().ui, result.refusal->message);
        // Indexed by the numeric value of the refusal's field, so the order must follow that
        // enumeration: value 2 leads to the first phone box.
        static constexpr TorBox focusOf[] = {CodeBox, NameBox, Tel0Box, SimeBox};
        ui::FocusSelect(box(focusOf[static_cast<int>(result.refusal->field)]));
        return false;
    }
    const SaveOutcome& outcome = result.outcome;
    switch (outcome.status) {
    case SaveStatus::RowGone:
        ShowAlert(app().ui, rowGoneMessage());
        return false;
    case SaveStatus::CodeTaken:
        ShowAlert(app().ui, keyExistsMessage());
        ui::FocusSelect(box(CodeBox));
        return false;
    case SaveStatus::CodeOutOfRange:
        ShowAlert(app().ui, codeRangeMessage(u"Tor"));
        return false;
    case SaveStatus::Saved:
        break;
    }
    // The callback writes the code it is given into the box, which is where saveButton later reads
    // the code to hand back.
    reportSaved(outcome, [this](std::int32_t code) { setCode(code); });
    return true;
}

// Works on the code in the box, not on m_shown. Returns true only after a deletion, and the caller
// then clears the screen.
bool Tor_frm::DeleteClient() {
    const QString codeText = box(CodeBox).text();
    // Starts as Cancelled, the one status that ends without a message.
    DeleteOutcome outcome{DeleteStatus::Cancelled, {}};
    const bool ran = runStep([&] {
        // The question is passed as a callback, so the store decides when, and whether, the user
        // is asked.
        outcome = m_store.remove(codeText, [&] {
            return app().ui.confirmBox(clientDeleteQuestion(codeText), deleteTitle(),
                                       ui::BoxIcon::Critical);
        });
    });
    if (!ran)
        return false;
    switch (outcome.status) {
    case DeleteStatus::InUse:
        app().ui.messageBox(outcome.inUseMessage, QString(), ui::BoxIcon::None);
        return false;
    case DeleteStatus::NotFound:
        ShowAlert(app().ui, notRegisteredMessage());
        return false;
    case DeleteStatus::Cancelled:
        return false;
    case DeleteStatus::Deleted:
        break;
    }
    ShowAlert(app().ui, clientDeletedMessage());
    return true;
}

void Tor_frm::onF1() {
    runStep([this] { ClearScreen(); });
}

void Tor_frm::onF2() {
    runStep([this] {
        // After a refusal, a cancel or a failure the client stays on the screen.
        if (DeleteClient())
            ClearScreen();
    });
}

// The focused box chooses the picker; with the focus anywhere else the key does nothing.
void Tor_frm::onF6() {
    QWidget* focused = focusWidget();
    if (focused == &box(CodeBox))
        runStep([this] { openClientPicker(); });
    else if (focused == &box(YubinBox))
        runStep([this] { openZipPicker(); });
}

void Tor_frm::onF9() {
    openClientList();
}

void Tor_frm::onF10() {
    // F10 clears to a new client also in a register the client picker
    // opened; only the save button hands a client back.
    runStep([this] {
        if (SaveClient())
            ClearScreen();
    });
}

void Tor_frm::onEnter(QWidget& field) {
    runStep([this, &field] { enter(field); });
}

void Tor_frm::enter(QWidget& field) {
    const std::optional<int> index = ui::controlArrayIndex(field);
    // The index alone is not enough, because lists and options have one too: KaisyaList is 2 in
    // its array, the same number as Tel2Box.
    if (!index || field.objectName() != u"ebox"_s) {
        next(field);
        return;
    }
    ui::ShiftJisLineEdit& b = box(static_cast<TorBox>(*index));
    switch (*index) {
    case Tel0Box:
    case Tel1Box:
    case NameBox:
        if (trimBlanks(b.text()).isEmpty())
            stay(b);
        else
            next(b);
        return;
    case Tel2Box:
        if (trimBlanks(b.text()).isEmpty()) {
            stay(b);
            return;
        }
        phoneLookup();
        // Set after the lookup, because ShowClient moves the focus itself. It goes to the category
        // whether or not a client was found.
        list(KubunList).setFocus();
        return;
    case CodeBox:
        codeEntered();
        return;
    case KanaBox:
        kanaEntered();
        return;
    case YubinBox:
        yubinEntered();
        return;
    case SimeBox:
        // Enter leaves this box only with a text that closingDay accepts.
        if (closingDay(b.text()))
            next(b);
        else
            stay(b);
        return;
    case RankBox:
        rankEntered();
        return;
    default:
        next(b);
    }
}

QList<ui::Grid*> Tor_frm::gridsToCopy() const {
    // The register offers no copy of its notes.
    return {};
}

// Notes input-method commits in the name box and focus changes of two fields, then passes the
// event on. The filter sees a commit before the box does, so m_nameCommitted is already set when
// textEdited reaches nameEdited.
bool Tor_frm::eventFilter(QObject* watched, QEvent* event) {
    // The kind of event first: the screen's boxes do not exist yet while
    // the screen is being built, and its children are already watched.
    if (event->type() == QEvent::InputMethod && watched == &box(NameBox))
        m_nameCommitted = !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
    const bool focusIn = event->type() == QEvent::FocusIn;
    if ((focusIn || event->type() == QEvent::FocusOut) && isFieldFocusChange(*event)) {
        if (watched == &box(KanaBox))
            kanaFocus(focusIn);
        else if (watched == &list(KubunList) && !focusIn)
            categoryPresets();
    }
    return MasterWindow::eventFilter(watched, event);
}

void Tor_frm::closeEvent(QCloseEvent* event) {
    MasterWindow::closeEvent(event);
    // The base class may refuse to close; the postal-code picker goes only once the event is
    // accepted.
    if (event->isAccepted())
        pickers::unloadPicker(app(), HelpYubin_frm::windowClassName());
}

void Tor_frm::next(QWidget& b) {
    // Calls the base class by name, since a plain onEnter would come back to this class's override
    // and from there to enter again.
    MasterWindow::onEnter(b);
}

void Tor_frm::stay(QWidget& b) {
    ui::FocusSelect(b);
}

void Tor_frm::phoneLookup() {
    const std::int32_t code =
        FindTorByTel(app().session.db(), box(Tel0Box).text(), box(Tel1Box).text(),
                     box(Tel2Box).text(), pickers::phoneListPicker(app()));
    // 0 means that no client came out of the lookup; the screen then stays as typed.
    if (code != 0) {
        setCode(code);
        ShowClient();
    }
    // Has to follow ShowClient, which resets it to 0. After a lookup gives 120, Enter on code 120
    // goes on without a second read.
    m_pCode = code;
}

// A value below 1 keeps the user in the box. As m_pCode is 0 when no lookup counts, a code that
// gets past this test can never match it by accident.
void Tor_frm::codeEntered() {
    const double code = ValNum(box(CodeBox).text());
    if (code < 1) {
        stay(box(CodeBox));
        return;
    }
    // The client the phone lookup has just shown is not read again.
    if (code != m_pCode)
        ShowClient();
    list(KubunList).setFocus();
}

void Tor_frm::kanaEntered() {
    ui::ShiftJisLineEdit& kana = box(KanaBox);
    kana.setText(typedKana(kana.text()));
    // Settled with the converted text, so the capture holds the same reading as the box.
    m_kana.settle(kana.text());
    next(kana);
}

void Tor_frm::yubinEntered() {
    ui::ShiftJisLineEdit& yubin = box(YubinBox);
    yubin.setText(formatYubin(yubin.text()));
    // Stays empty when there is no postal code; fillAddress is still called and gets this empty
    // address.
    ZipAddress found;
    if (!yubin.text().isEmpty())
        found = FindYubin(app().session.db(), yubin.text(), pickers::townPicker(app()));
    showAddress(m_screen, fillAddress(addressOnScreen(m_screen), found));
    next(yubin);
}

// The rank is the last entry field. With the name still blank the user is sent back to it instead
// of on to the notes.
void Tor_frm::rankEntered() {
    ui::ShiftJisLineEdit& rank = box(RankBox);
    rank.setText(properCase(rank.text()));
    if (trimBlanks(box(NameBox).text()).isEmpty())
        ui::FocusSelect(box(NameBox));
    else
        m_notes->StartNoteEdit();
}

void Tor_frm::nameEdited() {
    // Only a commit of the input method brings a new reading; other edits
    // would hand in the reading of an earlier composition, perhaps of
    // another client's name.
    if (!m_nameCommitted)
        return;
    // One commit serves one edit; left set, the flag would let the next plain edit pass the test
    // above.
    m_nameCommitted = false;
    if (const std::optional<QString> kana = m_kana.nameChanged(ui::ImeReading(box(NameBox))))
        box(KanaBox).setText(*kana);
}

// Entering the reading while it and the name are both empty reopens the capture; leaving it empty
// settles the capture on an empty reading.
void Tor_frm::kanaFocus(bool gained) {
    const bool kanaEmpty = box(KanaBox).text().isEmpty();
    if (gained && kanaEmpty && box(NameBox).text().isEmpty())
        m_kana.reopen();
    else if (!gained && kanaEmpty)
        m_kana.settle(QString());
}

// Runs when the focus leaves the category list, for new clients only, so a stored client's own
// words are not replaced. The test is on the list position, not the code.
void Tor_frm::categoryPresets() {
    if (m_shown)
        return;
    const bool firstCategory = list(KubunList).currentIndex() == 0;
    // The honorific lists have no blank entry in front, so 1 is their second entry. In the
    // organisation and title lists 1 is the first entry after the blank, and -1 selects nothing.
    list(KeisyouList).setCurrentIndex(firstCategory ? 1 : 0);
    list(KaisyaList).setCurrentIndex(firstCategory ? -1 : 1);
    list(KatagakiList).setCurrentIndex(firstCategory ? -1 : 1);
    list(TKeisyouList).setCurrentIndex(firstCategory ? -1 : 1);
}

void Tor_frm::openClientPicker() {
    if (!m_clientPicker)
        return;
    if (const std::optional<QString> code = m_clientPicker()) {
        box(CodeBox).setText(*code);
        // A picked code takes the same path as a typed one followed by Enter.
        codeEntered();
    }
}

void Tor_frm::openZipPicker() {
    const std::optional<pickers::ZipRow> picked = pickers::pickZip(app());
    if (!picked)
        return;
    // The code and the picked address are on the screen before yubinEntered runs, which formats
    // the code, looks it up again and moves the focus on.
    box(YubinBox).setText(picked->yubin);
    showAddress(m_screen, fillAddress(addressOnScreen(m_screen),
                                      {picked->ken, picked->kuSiGun, picked->machi}));
    yubinEntered();
}

// The walk buttons need handlers without parameters, as step in connectControls accepts no others.
void Tor_frm::walkBack() {
    walk(false);
}

void Tor_frm::walkOn() {
    walk(true);
}

// Three results are possible: the walk stays and nothing changes, it finds no row and the screen
// is cleared, or it shows the row found.
void Tor_frm::walk(bool forward) {
    pickers::unloadPicker(app(), HelpTorList_frm::windowClassName());
    const QString code = box(CodeBox).text();
    const WalkStep step = forward ? m_store.next(code) : m_store.previous(code);
    if (step.stays)
        return;
    if (!step.found()) {
        ClearScreen();
        return;
    }
    box(CodeBox).setText(NzStr(step.row.field(u"Code")));
    ShowClient();
    // Needed when the row is gone by the time it is read: ShowClient then clears the screen, which
    // leaves the focus in the phone box.
    ui::FocusSelect(box(CodeBox));
}

// Starts another client from the one on the screen. Only the name, its reading and the code
// change; address, phone and note lines stay and are saved with the new client, because m_shown is
// emptied.
void Tor_frm::household() {
    box(NameBox).clear();
    box(KanaBox).clear();
    setCode(m_store.nextFreeCode());
    m_shown.reset();
    m_pCode = 0;
    ui::FocusSelect(box(NameBox));
}

// A blank address does nothing, while a text that gives no mailto link brings a message.
void Tor_frm::openMail() {
    const QString typed = box(MailBox).text();
    if (trimBlanks(typed).isEmpty())
        return;
    if (const std::optional<QUrl> url = mailtoUrl(typed))
        app().ui.openUrl(*url);
    else
        ShowAlert(app().ui, invalidMailMessage());
}

// Without an opener the window stays open, cleared for the next client; otherwise it closes after
// the save. The code is read from the box only after saving, since reportSaved may have changed
// it.
void Tor_frm::saveButton() {
    if (!SaveClient())
        return;
    if (m_sFNamae.isEmpty()) {
        ClearScreen();
        return;
    }
    // Only this opener gets the code back, and only if the link was set.
    if (m_sFNamae == u"HelpTor_frm"_s && m_pickerHandBack)
        m_pickerHandBack(box(CodeBox).text());
    closeWindow();
}

void Tor_frm::openClientList() {
    if (!m_openClientList)
        return;
    // The list takes the register's place: the register goes first, and
    // the shell finds a work window open when it looks for the menu screen.
    const std::function<void()> open = m_openClientList;
    // From here on only the local copy of the function is used, so opening the list does not
    // depend on the window's members.
    closeWindow();
    open();
}

// Only fills the box; showing the client takes a call to ShowClient. The number is written without
// padding, so 12 becomes "12".
void Tor_frm::setCode(std::int32_t code) {
    box(CodeBox).setText(QString::number(code));
}

} // namespace kadrelo
