/*
 * Runs the office window between the stored record and the screen. Opening it clears the screen,
 * fills the account-type lists and shows the record as an OfficeEntry; saving gathers the screen
 * into another OfficeEntry and lets OfficeRecord accept or refuse it. Keys pass through
 * eventFilter to handleKey, which settles Down, the type lists and the two side boxes, while Enter
 * in a numbered box arrives through onEnter. Both routes meet in enterBox, which checks or
 * completes the box before the focus moves on.
 */
#include "setup/ui/Kaisya_frm.h"

#include "pickers/ui/ZipPick.h"
#include "platform/text/Kana.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "setup/core/AccountingPeriod.h"
#include "setup/core/OfficeAddress.h"
#include "startup/core/Conversions.h"
#include "startup/core/DateHelpers.h"
#include "startup/core/MasterSearches.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Combos.h"
#include "startup/ui/Dialogs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

using namespace setup;

namespace {

// Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
bool isEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Indexed by account row like cbox, so entry 1 is the number box beside the second type list.
constexpr OfficeBox AccountNumberBoxes[AccountCount] = {Koza1Box, Koza2Box, Koza3Box};

} // namespace

Kaisya_frm::Kaisya_frm(AppContext& app, QWidget* parent)
    : AppWindow(app, HelpContextId, parent), m_record(app.session) {
    setWindowTitle(u"事務所情報"_s);
    // The lines below use the pointers of m_screen, so the controls have to be built before them.
    m_screen = buildKaisyaScreen(*this);
    setTabToEnter(true);
    // Enter in the change date and the previous rate has rules of its own,
    // and Tab leaves them as it leaves any field.
    setEnterNavigation(*m_screen.zeiHizuke, false);
    setEnterNavigation(*m_screen.zenZei, false);
    connect(m_screen.closeButton, &QPushButton::clicked, this, &Kaisya_frm::closeWindow);
    connect(m_screen.saveButton, &QPushButton::clicked, this, &Kaisya_frm::saveAndClose);
    connect(m_screen.helpImage, &ui::ClickableImage::clicked, this, &Kaisya_frm::onF12);
}

void Kaisya_frm::init() {
    // The order matters. The lists need their entries before Display can select a stored type in
    // them, and the office name is selected last so that the selection covers the text just shown.
    KaisyaClear();
    for (QComboBox* combo : m_screen.cbox)
        ComboFillCodes(db(), u"Syubetu", *combo);
    Display();
    ui::FocusSelect(*m_screen.ebox[KaisyaBox]);
}

void Kaisya_frm::init(const TaskArgument&) {
    init();
}

void Kaisya_frm::onF10() {
    saveAndClose();
}

void Kaisya_frm::onEnter(QWidget& field) {
    // Fields without a number are ignored. The index is taken as a position in ebox, which is why
    // handleKey deals with Enter in the type lists itself.
    if (const std::optional<int> index = ui::controlArrayIndex(field))
        enterBox(*index);
}

bool Kaisya_frm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (handleKey(watched, static_cast<QKeyEvent*>(event)->key()))
            return true;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The account-type lists keep their colour.
        for (QComboBox* combo : m_screen.cbox) {
            // Returning false here skips the base filter, but the list still receives the focus
            // event.
            if (watched == combo)
                return false;
        }
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            // A right click selects the whole box first. The event then goes on, so the click
            // keeps its usual effect.
            for (ui::ShiftJisLineEdit* box : m_screen.ebox) {
                if (watched == box)
                    ui::FocusSelect(*box);
            }
        }
        break;
    default:
        break;
    }
    return WorkWindow::eventFilter(watched, event);
}

bool Kaisya_frm::handleKey(QObject* watched, int key) {
    // Qt passes an unaccepted key on to the parent widgets, so the same press can turn up at
    // another object. Only the one holding the focus counts.
    if (watched != focusWidget())
        return false;
    if (key == Qt::Key_Down) {
        // Down acts like Enter in the numbered boxes. Elsewhere false is returned, so in a type
        // list the key still moves the selection.
        for (int i = 0; i < OfficeBoxCount; ++i) {
            if (watched == m_screen.ebox[i]) {
                enterBox(i);
                return true;
            }
        }
        return false;
    }
    if (!isEnterKey(key))
        return false;
    for (int row = 0; row < AccountCount; ++row) {
        if (watched == m_screen.cbox[row]) {
            // Enter in the second list, row 1, goes straight to Koza2Box. Any selection is
            // accepted, even none.
            ui::FocusSelect(*m_screen.ebox[AccountNumberBoxes[row]]);
            return true;
        }
    }
    if (watched == m_screen.zeiHizuke) {
        zeiHizukeEntered();
        return true;
    }
    // Enter keeps the focus in the previous rate.
    return watched == m_screen.zenZei;
}

// Returning early keeps the focus in the box; reaching the end moves it on. The index must be a
// valid position in ebox.
void Kaisya_frm::enterBox(int index) {
    auto& e = m_screen.ebox;
    ui::ShiftJisLineEdit& box = *e[index];
    switch (index) {
    case KaisyaBox:
    case DaihyoBox:
        if (!HasValue(box.text())) {
            ui::FocusSelect(box);
            return;
        }
        break;
    case YubinBox:
        yubinEntered();
        break;
    case StTukiBox:
        if (!isStartMonth(box.text())) {
            ui::FocusSelect(box);
            return;
        }
        // The end month is offered only while its box is empty, so an end already typed or loaded
        // is kept. The start day below follows the same rule.
        if (e[EdTukiBox]->text().isEmpty())
            e[EdTukiBox]->setText(defaultEndMonth(box.text()));
        break;
    case StHiBox:
        if (!isStartDay(box.text())) {
            ui::FocusSelect(box);
            return;
        }
        if (e[EdHiBox]->text().isEmpty())
            e[EdHiBox]->setText(defaultEndDay(box.text()));
        break;
    default:
        break;
    }
    // The tab order leads from a branch to its row's type list and from
    // the last account number to the save button.
    WorkWindow::onEnter(box);
}

// The code is converted to half width and written back first, so the search and the screen use the
// same text. If the search fails, town stays as constructed and the method carries on.
void Kaisya_frm::yubinEntered() {
    QLineEdit& yubin = *m_screen.ebox[YubinBox];
    yubin.setText(toHalfWidth(yubin.text()));
    ZipAddress town;
    if (!yubin.text().isEmpty()) {
        runStep([&] { town = FindYubin(db(), yubin.text(), pickers::townPicker(app())); });
    }
    QLineEdit& addr1 = *m_screen.ebox[Addr1Box];
    // A filled first address line blocks both lines, so correcting the postal code does not
    // overwrite an address. The second line is changed only when the result has a value for it.
    if (!addr1.text().isEmpty())
        return;
    if (const std::optional<OfficeAddress> address = officeAddress(town)) {
        addr1.setText(address->addr1);
        if (address->addr2)
            m_screen.ebox[Addr2Box]->setText(*address->addr2);
    }
}

void Kaisya_frm::zeiHizukeEntered() {
    const QString text = m_screen.zeiHizuke->text();
    // Text that is empty or no date leaves the focus where it is, without a message.
    if (!text.isEmpty() && IsDate(text))
        ui::FocusSelect(*m_screen.zenZei);
}

void Kaisya_frm::Display() {
    // This read is not wrapped in runStep, so a database error reaches the caller.
    if (const std::optional<OfficeEntry> entry = m_record.read())
        showEntry(*entry);
}

void Kaisya_frm::KaisyaClear() {
    ui::FormClear(*this);
    for (QComboBox* combo : m_screen.cbox)
        ui::CboSetData(*combo, -1);
    m_screen.ebox[KaisyaBox]->setFocus();
}

bool Kaisya_frm::KaisyaSave() {
    std::optional<OfficeRefusal> refusal;
    // Saving can end without success in two ways: the step fails, or it runs and returns a
    // refusal. A refusal shows its own message, and the focus is set after the alert so that it
    // lands in the box to be corrected.
    if (!runStep([&] { refusal = m_record.save(entryOnScreen()); }, u"保存できませんでした。"_s))
        return false;
    if (refusal) {
        ShowAlert(app().ui, refusal->message);
        ui::FocusSelect(boxOf(refusal->box));
        return false;
    }
    return true;
}

// Texts are copied as typed, and checking them is left to OfficeRecord::save. This method and
// showEntry mirror each other, so a new field of OfficeEntry belongs in both.
OfficeEntry Kaisya_frm::entryOnScreen() const {
    OfficeEntry entry;
    for (int i = 0; i < OfficeBoxCount; ++i)
        entry.ebox[i] = m_screen.ebox[i]->text();
    entry.zeiHizuke = m_screen.zeiHizuke->text();
    entry.zenZei = m_screen.zenZei->text();
    for (int i = 0; i < AccountCount; ++i)
        entry.accountTypes[i] = ui::CboData(*m_screen.cbox[i]);
    return entry;
}

void Kaisya_frm::showEntry(const OfficeEntry& entry) {
    for (int i = 0; i < OfficeBoxCount; ++i)
        m_screen.ebox[i]->setText(entry.ebox[i]);
    m_screen.zeiHizuke->setText(entry.zeiHizuke);
    m_screen.zenZei->setText(entry.zenZei);
    for (int i = 0; i < AccountCount; ++i)
        ui::CboSetData(*m_screen.cbox[i], entry.accountTypes[i]);
}

// The change date and the previous rate have OfficeBox values but no place in ebox, so they must
// be sorted out before the array is indexed.
QWidget& Kaisya_frm::boxOf(OfficeBox box) const {
    if (box == ZeiHizukeBox)
        return *m_screen.zeiHizuke;
    if (box == ZenZeiBox)
        return *m_screen.zenZei;
    return *m_screen.ebox[box];
}

void Kaisya_frm::saveAndClose() {
    // After a failure or refusal the window stays open with everything typed still in it.
    if (KaisyaSave())
        closeWindow();
}

} // namespace kadrelo
