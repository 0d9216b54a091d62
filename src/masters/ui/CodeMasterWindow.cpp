/*
 * Runs a one-row editor over a master table: the code box names the row, m_store reads and writes
 * it, and m_shown remembers which stored row is on the screen. Enter, a pick or a walk leads to
 * showStored, which fills the boxes and sets m_shown, or to ClearScreen, which empties it and
 * offers the next free code. Register hands both the boxes and m_shown to the store, so the two
 * must stay in step. Store access goes through runStep, whose false result ends a save, delete or
 * pick early.
 */
#include "masters/ui/CodeMasterWindow.h"

#include "masters/core/CodeRange.h"
#include "masters/core/MasterMessages.h"
#include "pickers/ui/PickCode.h"
#include "platform/text/Blanks.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/DialogLook.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowControls.h"
#include "startup/core/Conversions.h"
#include "startup/core/EmptyValues.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

// The base reads helpContextId before config is moved from; after that everything, m_store
// included, has to read m_config, which is declared ahead of the members that use it. The screen
// is left unfilled here because virtual hooks such as setNewRecordDefaults would not reach a
// derived class from a constructor; init does that.
CodeMasterWindow::CodeMasterWindow(AppContext& app, CodeMasterConfig config, QWidget* parent)
    : MasterWindow(app, config.helpContextId, parent), m_config(std::move(config)),
      m_store(app.session.db(), m_config.table, m_config.guards),
      m_title(new QLabel(m_config.title, this)), m_codeBox(new ui::ShiftJisLineEdit(this)),
      m_nameBox(new ui::ShiftJisLineEdit(this)),
      m_picker(new ui::ClickableImage(ui::ClickableImage::Picture::Picker, m_config.pickerToolTip,
                                      this)),
      m_previous(new QPushButton(u"←　前へ"_s, this)), m_next(new QPushButton(u"次へ →"_s, this)),
      m_message(new QLabel(m_config.hint, this)),
      m_commands{new QPushButton(m_config.closeCaption, this),
                 new QPushButton(u"画面ｸﾘｱ(F1)"_s, this), new QPushButton(u"削除(F2)"_s, this),
                 new QPushButton(u"保存(F10)"_s, this)},
      m_help(
          new ui::ClickableImage(ui::ClickableImage::Picture::Help, m_config.helpToolTip, this)) {
    setObjectName(m_config.className);
    setWindowTitle(m_config.caption);
    setTabToEnter(true);
    setUnloadsPickerOnClose(m_config.unloadsPickerOnClose);

    m_title->setObjectName(u"Title"_s);
    m_title->setFont(ui::designFont(14.25));
    m_title->setStyleSheet(u"color: blue;"_s);
    m_codeBox->setObjectName(u"ebox"_s);
    m_codeBox->setAlignment(Qt::AlignRight);
    m_codeBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_nameBox->setObjectName(u"ebox"_s);
    // The limit counts bytes: a full-width character takes two in Shift_JIS, so 15 characters need
    // 30.
    m_nameBox->setMaxBytes(30);
    m_nameBox->setToolTip(u"全角で１５文字まで"_s);
    ui::setControlArray(u"ebox"_s, {m_codeBox, m_nameBox});
    m_picker->setObjectName(u"F6"_s);
    m_previous->setObjectName(u"cmdLeft"_s);
    m_next->setObjectName(u"cmdRight"_s);
    m_message->setObjectName(u"message"_s);
    m_help->setObjectName(u"Image1"_s);
    ui::setControlArray(u"Command"_s, {m_commands[0], m_commands[1], m_commands[2], m_commands[3]});
    // Click focus keeps the walk buttons out of the Tab chain; the tab order below leaves them out
    // as well.
    for (QPushButton* walkButton : {m_previous, m_next})
        walkButton->setFocusPolicy(Qt::ClickFocus);
    auto* caption0 = new QLabel(u"コード"_s, this);
    auto* caption1 = new QLabel(u"名称"_s, this);
    ui::setControlArray(u"iCaption"_s, {caption0, caption1});
    ui::setTabIndexes(
        {m_codeBox, m_nameBox, m_commands[3], m_commands[2], m_commands[1], m_commands[0]});

    const CodeMasterLayout& at = m_config.layout;
    auto* layout = new ui::FormLayout(*this, at.client);
    layout->add(*m_title, at.title);
    layout->add(*caption0, at.codeCaption);
    layout->add(*m_codeBox, at.codeBox);
    layout->add(*m_picker, at.picker, ui::ScaleRule::PositionOnly);
    layout->add(*m_previous, at.previous);
    layout->add(*m_next, at.next);
    layout->add(*caption1, at.nameCaption);
    layout->add(*m_nameBox, at.nameBox);
    layout->add(*m_message, at.message);
    layout->add(*m_commands[0], at.close);
    layout->add(*m_commands[1], at.clear);
    layout->add(*m_commands[2], at.erase);
    layout->add(*m_commands[3], at.save);
    layout->add(*m_help, at.help, ui::ScaleRule::PositionOnly);

    connect(m_picker, &ui::ClickableImage::clicked, this, &CodeMasterWindow::openPicker);
    connect(m_help, &ui::ClickableImage::clicked, this, &CodeMasterWindow::onF12);
    connect(m_previous, &QPushButton::clicked, this,
            [this] { runStep([this] { walk(m_store.previous(m_codeBox->text())); }); });
    connect(m_next, &QPushButton::clicked, this,
            [this] { runStep([this] { walk(m_store.next(m_codeBox->text())); }); });
    // The lambda still reads m_config after closeWindow, so the window object must outlive that
    // call.
    connect(m_commands[0], &QPushButton::clicked, this, [this] {
        closeWindow();
        if (!m_config.unloadsPickerOnClose)
            unloadCodePicker();
    });
    connect(m_commands[1], &QPushButton::clicked, this, &CodeMasterWindow::ClearScreen);
    connect(m_commands[2], &QPushButton::clicked, this, &CodeMasterWindow::onF2);
    connect(m_commands[3], &QPushButton::clicked, this, &CodeMasterWindow::onF10);
}

// An index outside 0 to 3 throws std::out_of_range; a negative one does too, as the cast turns it
// into a huge value.
QPushButton& CodeMasterWindow::command(int index) const {
    return *m_commands.at(static_cast<std::size_t>(index));
}

void CodeMasterWindow::init() {
    ClearScreen();
}

// The defaults are set after FormClear, which would otherwise wipe them. m_shown is emptied even
// when fetching the next code fails, so the window is in new mode either way.
void CodeMasterWindow::ClearScreen() {
    ui::FormClear(*this);
    runStep([this] { m_codeBox->setText(QString::number(m_store.nextFreeCode())); });
    m_shown.reset();
    setNewRecordDefaults();
    ui::FocusSelect(*m_codeBox);
}

// A code that reads as 0, such as an empty box, leaves the screen and the mode as they are.
void CodeMasterWindow::Display() {
    if (ValNum(m_codeBox->text()) == 0)
        return;
    runStep([this] {
        const db::Recordset row = m_store.find(m_codeBox->text());
        if (!row.eof()) {
            showStored(row);
            return;
        }
        // A code of the user's choice for a new row.
        const QString typed = m_codeBox->text();
        // ClearScreen overwrites the code box, hence the copy. With 50 typed and 12 the next free
        // code, the box goes to 12 and back to 50, now in new mode.
        ClearScreen();
        m_codeBox->setText(typed);
    });
}

// m_shown takes the code from the row, not from the box, and only once showRow has returned.
void CodeMasterWindow::showStored(const db::Recordset& row) {
    showRow(row);
    m_shown = static_cast<std::int32_t>(row.field(u"Code").toLong());
}

// The code box must be filled from the row, since the next walk starts from its text.
void CodeMasterWindow::showRow(const db::Recordset& row) {
    m_codeBox->setText(NzStr(row.field(u"Code")));
    m_nameBox->setText(NzStr(row.field(u"Namae")));
}

// Code is left out because the store receives it as a separate argument of save.
FieldValues CodeMasterWindow::fieldsToSave() const {
    return nameFields(m_config.table, m_nameBox->text());
}

bool CodeMasterWindow::refuseBlankName() {
    if (!trimBlanks(m_nameBox->text()).isEmpty())
        return false;
    if (m_config.blankNameMessage) {
        ShowAlert(app().ui, *m_config.blankNameMessage);
        ui::FocusSelect(*m_nameBox);
    }
    return true;
}

// The name is checked first, and a refusal there skips refuseEntry, so the user gets one message
// at most from the two. On success m_shown stays as it was; onF10 clears the screen afterwards.
bool CodeMasterWindow::Register() {
    if (refuseBlankName() || refuseEntry())
        return false;
    SaveOutcome outcome;
    if (!runStep([&] { outcome = m_store.save(m_codeBox->text(), m_shown, fieldsToSave()); }))
        return false;
    switch (outcome.status) {
    case SaveStatus::CodeOutOfRange:
        ShowAlert(app().ui, codeRangeMessage(m_config.table));
        ui::FocusSelect(*m_codeBox);
        return false;
    case SaveStatus::RowGone:
        ShowAlert(app().ui, rowGoneMessage());
        return false;
    case SaveStatus::CodeTaken:
        ShowAlert(app().ui, keyExistsMessage());
        ui::FocusSelect(*m_codeBox);
        return false;
    case SaveStatus::Saved:
        break;
    }
    // The flag has to be dropped before reportSaved reads the outcome.
    if (m_config.renumbersSilently)
        outcome.renumbered = false;
    reportSaved(outcome, [this](std::int32_t code) { m_codeBox->setText(TrimStr(double(code))); });
    return true;
}

// Works on the code in the box, not on m_shown, so a code typed over a shown row is the one
// deleted. The question quotes the name box as it stands, edits included.
bool CodeMasterWindow::Delete() {
    const QString code = m_codeBox->text();
    const QString name = m_nameBox->text();
    DeleteOutcome outcome{DeleteStatus::Cancelled, {}};
    const bool ran = runStep([&] {
        outcome = m_store.remove(code, [&] {
            return app().ui.confirmBox(deleteQuestion(code, name), deleteTitle(),
                                       ui::BoxIcon::Critical);
        });
    });
    if (!ran)
        return false;
    switch (outcome.status) {
    case DeleteStatus::Deleted:
        return true;
    case DeleteStatus::InUse:
        app().ui.messageBox(outcome.inUseMessage, {}, ui::BoxIcon::None);
        break;
    case DeleteStatus::NotFound:
        if (m_config.reportsMissingOnDelete)
            app().ui.messageBox(notRegisteredMessage(), {}, ui::BoxIcon::None);
        break;
    case DeleteStatus::Cancelled:
        break;
    }
    return false;
}

void CodeMasterWindow::codeEntered() {
    if (ValNum(m_codeBox->text()) < 1) {
        ui::FocusSelect(*m_codeBox);
        return;
    }
    Display();
    // The base handler is named explicitly: a plain onEnter call would come back to codeEntered
    // without end. It runs after Display, which may have put the focus back on the code box.
    WorkWindow::onEnter(*m_codeBox);
}

void CodeMasterWindow::nameEntered() {
    ui::FocusSelect(*m_commands[3]);
}

void CodeMasterWindow::onEnter(QWidget& field) {
    if (&field == m_codeBox) {
        codeEntered();
    } else if (&field == m_nameBox) {
        // With blankNameEntersSave set, nameEntered is reached with a blank name too, so an
        // override must allow for that; Register still refuses the blank name.
        if (trimBlanks(m_nameBox->text()).isEmpty() && !m_config.blankNameEntersSave)
            ui::FocusSelect(*m_nameBox);
        else
            nameEntered();
    } else {
        WorkWindow::onEnter(field);
    }
}

void CodeMasterWindow::onF1() {
    ClearScreen();
}

void CodeMasterWindow::onF2() {
    if (Delete())
        ClearScreen();
}

void CodeMasterWindow::onF6() {
    if (focusWidget() == m_codeBox)
        openPicker();
}

void CodeMasterWindow::onF10() {
    if (Register())
        ClearScreen();
}

// A failed step or a closed picker without a choice leaves the screen untouched. A picked code
// then takes the same path as one typed and confirmed with Enter.
void CodeMasterWindow::openPicker() {
    std::optional<QString> picked;
    if (!runStep([&] { picked = pickers::pickCode(app(), m_config.pickerKind); }) || !picked)
        return;
    m_codeBox->setText(*picked);
    codeEntered();
}

// Three results: the step stays and nothing changes, no row is found and a new record is offered,
// or the row is shown in edit mode.
void CodeMasterWindow::walk(const WalkStep& step) {
    if (step.stays)
        return;
    if (!step.found()) {
        ClearScreen();
        return;
    }
    showStored(step.row);
    ui::FocusSelect(*m_codeBox);
}

} // namespace kadrelo::masters
