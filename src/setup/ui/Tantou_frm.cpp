/*
 * Adapts the general code-master window to the qualifications table. A configuration supplies the
 * texts, guards and layout, and one extra list, the withholding category, is added to the form.
 * The overridden methods carry that category through the base window's work: reset for a new
 * record, shown from a row, required before saving and written with the name. Key handling places
 * the list between the name box and command(3).
 */
#include "setup/ui/Tantou_frm.h"

#include "platform/ui/ComboData.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "setup/core/Qualification.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Combos.h"
#include "startup/ui/Dialogs.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

masters::CodeMasterConfig qualificationsConfig() {
    masters::CodeMasterConfig config;
    config.className = u"Tantou_frm"_s;
    config.table = u"Tantou"_s;
    config.pickerKind = u"Tantou"_s;
    config.caption = u"業務資格"_s;
    config.title = u"業務資格"_s;
    config.closeCaption = u"業務資格を閉じる"_s;
    config.helpToolTip = u"業務資格のヘルプを表示します　(F12)"_s;
    config.pickerToolTip = u"登録されている業務資格を表示します。( F6 )"_s;
    config.hint = u"Ｅｎｔｅｒキーで次の項目に進む(変更削除はしないで下さい)"_s;
    config.helpContextId = Tantou_frm::HelpContextId;
    config.blankNameMessage = u"業務資格名が入力されていません。"_s;
    config.renumbersSilently = true;
    config.guards = setup::qualificationGuards();
    // The rectangles are in twips. The gap between the row at 1380 and the one at 3060 is left for
    // the category caption and list, which the constructor adds at 1860 and 1845.
    config.layout = {{7815, 4635},
                     {2700, 180, 2640, 390},
                     {900, 900, 1095, 285},
                     {2100, 885, 1335, 330},
                     {3525, 945, 210, 210},
                     {3900, 900, 1050, 300},
                     {5085, 900, 1050, 300},
                     {900, 1380, 1095, 285},
                     {2100, 1365, 3750, 330},
                     {900, 3060, 6000, 285},
                     {450, 3660, 2025, 330},
                     {2640, 3660, 1440, 330},
                     {4245, 3660, 1215, 330},
                     {5625, 3660, 1335, 330},
                     {7320, 120, 330, 330}};
    return config;
}

} // namespace

// Qt's parent ownership deletes the list and its caption with the window.
Tantou_frm::Tantou_frm(AppContext& app, QWidget* parent)
    : CodeMasterWindow(app, qualificationsConfig(), parent), m_category(new QComboBox(this)) {
    m_category->setObjectName(u"cbox"_s);
    auto* caption = new QLabel(u"源泉徴収"_s, this);
    caption->setObjectName(u"iCaption"_s);
    // The base constructor has already set up the layout, so the extra controls can join it and
    // are placed along with the rest.
    ui::FormLayout& layout = *ui::FormLayout::of(*this);
    layout.add(*caption, {900, 1860, 1095, 285});
    layout.add(*m_category, {2100, 1845, 3750, 330});
    // The whole order is given again so that the category comes directly after the name box.
    ui::setTabIndexes(
        {&codeBox(), &nameBox(), m_category, &command(3), &command(2), &command(1), &command(0)});
}

void Tantou_frm::init() {
    // The list is filled before the base starts, because showRow can select a category only among
    // entries already there. If filling fails, the base is still started.
    runStep([this] { ComboFillCodes(db(), u"GensenKubun", *m_category); });
    CodeMasterWindow::init();
}

void Tantou_frm::setNewRecordDefaults() {
    // A new record starts without a category, so the user has to choose one; refuseEntry holds
    // back an entry without it.
    ui::CboSetData(*m_category, -1);
}

void Tantou_frm::showRow(const db::Recordset& row) {
    // The base shows its own fields first, and the category is then taken from the same row.
    CodeMasterWindow::showRow(row);
    ui::CboSetData(*m_category, setup::qualificationCategory(row));
}

masters::FieldValues Tantou_frm::fieldsToSave() const {
    // The category is passed on without a test here; a missing choice is caught in refuseEntry.
    return setup::qualificationFields(nameBox().text(), ui::CboData(*m_category));
}

void Tantou_frm::nameEntered() {
    m_category->setFocus();
}

// True means refused. The focus is set after the alert so that the user returns to the list.
bool Tantou_frm::refuseEntry() {
    if (m_category->currentIndex() >= 0)
        return false;
    ShowAlert(app().ui, u"源泉徴収が選択されていません。"_s);
    m_category->setFocus();
    return true;
}

bool Tantou_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_category &&
        comboKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return CodeMasterWindow::eventFilter(watched, event);
}

bool Tantou_frm::comboKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter moves on only with a category chosen. Without one it is still used up, so the
        // focus stays in the list.
        if (m_category->currentIndex() >= 0)
            command(3).setFocus();
        return true;
    }
    // Up goes back to the name box, where a combo box would otherwise step to the previous entry
    // and change the category unnoticed.
    if (key == Qt::Key_Up) {
        ui::FocusSelect(nameBox());
        return true;
    }
    return false;
}

} // namespace kadrelo
