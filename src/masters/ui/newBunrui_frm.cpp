/*
 * Extends the shared code-master window with a category's renewal interval, display class and four
 * kind boxes. The constructor builds these controls and adds them to the shell's layout and tab
 * order, and init() fills the display list before the shell starts. A record comes in through
 * showRow() and goes out through fieldsToSave(); the conversion itself is left to
 * masters::categoryFromRow() and masters::categoryFields(). Key presses on the display combo and
 * the kind boxes pass through eventFilter(), which moves the focus and the highlight colour along
 * the Enter path.
 */
#include "masters/ui/newBunrui_frm.h"

#include "masters/core/Category.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "platform/ui/WindowControls.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Combos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo {

namespace {

masters::CodeMasterConfig categoriesConfig() {
    masters::CodeMasterConfig config;
    config.className = u"newBunrui_frm"_s;
    config.table = u"Bunrui"_s;
    config.pickerKind = u"Bunrui"_s;
    config.caption = u"業務分類"_s;
    config.title = u"業務分類"_s;
    config.closeCaption = u"業務分類を閉じる"_s;
    config.helpToolTip = u"業務分類のヘルプを表示します　(F12)"_s;
    config.pickerToolTip = u"登録されている分類を表示します。( F6 )"_s;
    config.hint = u"Ｅｎｔｅｒキーで次の項目に進む"_s;
    config.helpContextId = 10022;
    config.blankNameMessage = u"分類名が入力されていません。"_s;
    config.reportsMissingOnDelete = true;
    config.guards = masters::categoryGuards();
    // These entries are positional, so their order matters. The band between the row at 1380 and
    // the one at 3660 stays free for the controls the constructor adds, which run from 1845 down
    // to 3510.
    config.layout = {{7905, 4800},
                     {2700, 180, 2640, 390},
                     {900, 900, 1095, 285},
                     {2100, 885, 1335, 330},
                     {3525, 945, 210, 210},
                     {3900, 900, 1050, 300},
                     {5085, 900, 1050, 300},
                     {900, 1380, 1095, 285},
                     {2100, 1365, 3750, 330},
                     {900, 3660, 5220, 285},
                     {450, 4200, 2025, 330},
                     {2640, 4200, 1440, 330},
                     {4245, 4200, 1215, 330},
                     {5625, 4200, 1335, 330},
                     {7440, 120, 330, 330}};
    return config;
}

// A child widget normally shows its parent's background, so the Window colour appears only once
// autoFillBackground is on. The palette is copied, changed and set again because palette() gives
// read-only access.
void setBackColour(QWidget& widget, const QColor& colour) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

} // namespace

// The base constructor runs first, so codeBox(), nameBox() and the shell's buttons can be used in
// this body.
newBunrui_frm::newBunrui_frm(AppContext& app, QWidget* parent)
    : CodeMasterWindow(app, categoriesConfig(), parent), m_renewal(new ui::ShiftJisLineEdit(this)),
      m_display(new QComboBox(this)) {
    m_renewal->setObjectName(u"ebox"_s);
    m_renewal->setMaxLength(2);
    m_renewal->setAlignment(Qt::AlignRight);
    m_renewal->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui::setControlArray(u"ebox"_s, {&codeBox(), &nameBox(), m_renewal});
    m_display->setObjectName(u"cbox"_s);
    m_display->setEditable(true);
    // Without NoInsert, pressing Enter in this editable combo would add the typed text to the list
    // as a new item.
    m_display->setInsertPolicy(QComboBox::NoInsert);

    auto* frame = new ui::CaptionFrame(u"更新内容"_s, this);
    frame->setObjectName(u"Frame1"_s);
    const QStringList kindCaptions{u"更新有"_s, u"追加有"_s, u"移転有"_s, u"抹消有"_s};
    QList<QWidget*> kindBoxes;
    // m_kinds has no initialiser, so its pointers may not be read before this loop. The caption
    // order fixes what each index means in the Enter path, in showRow() and in fieldsToSave().
    for (int i = 0; i < 4; ++i) {
        m_kinds[static_cast<std::size_t>(i)] = new QCheckBox(kindCaptions[i], frame);
        kindBoxes << m_kinds[static_cast<std::size_t>(i)];
    }
    ui::setControlArray(u"Chk"_s, kindBoxes);
    auto* renewalCaption = new QLabel(u"更新年数"_s, this);
    auto* displayCaption = new QLabel(u"使用する"_s, this);
    auto* years = new QLabel(u"年"_s, this);
    years->setObjectName(u"Label2"_s);
    auto* note = new QLabel(u"全ての業務内容も同じ更新年数"_s, this);
    note->setObjectName(u"Label1"_s);
    note->setFrameShape(QFrame::Box);
    setBackColour(*note, QColor(0xE0, 0xE0, 0xE0));

    ui::FormLayout& layout = *ui::FormLayout::of(*this);
    layout.add(*renewalCaption, {900, 1860, 1095, 285});
    layout.add(*m_renewal, {2100, 1845, 600, 330});
    layout.add(*years, {2760, 1890, 300, 285});
    layout.add(*note, {3240, 1860, 3600, 300});
    layout.add(*displayCaption, {900, 2340, 1095, 285});
    layout.add(*m_display, {2100, 2325, 2100, 330});
    layout.add(*frame, {900, 2790, 6200, 720});
    // Positions are relative to the frame, the parent of the boxes: they start at 150, 1650, 3150
    // and 4650, and the last ends at 5950, inside the frame's 6200.
    for (int i = 0; i < 4; ++i)
        layout.add(*m_kinds[static_cast<std::size_t>(i)], {150.0 + 1500 * i, 300, 1300, 300},
                   ui::ScaleRule::PositionOnly);

    // The command buttons are listed downwards so that Tab goes from the last kind box to
    // command(3), the same button the Enter path ends on.
    ui::setTabIndexes({&codeBox(), &nameBox(), m_renewal, m_display, m_kinds[0], m_kinds[1],
                       m_kinds[2], m_kinds[3], &command(3), &command(2), &command(1), &command(0),
                       &nextButton(), &previousButton()});
}

// An index outside 0 to 3 throws std::out_of_range; a negative one becomes a huge unsigned value
// and throws too.
QCheckBox& newBunrui_frm::kindBox(int index) const {
    return *m_kinds.at(static_cast<std::size_t>(index));
}

// The list has to be filled first: the new record that follows selects display class 1 by its
// data, which needs the items to be there.
void newBunrui_frm::init() {
    runStep([this] { ComboFillCodes(db(), u"SiyouKubun", *m_display); });
    CodeMasterWindow::init();
}

// A new category starts with display class 1 and 更新有 as its one ticked kind. The other three are
// cleared explicitly because the boxes may still show the previous record.
void newBunrui_frm::setNewRecordDefaults() {
    ui::CboSetData(*m_display, 1);
    m_kinds[0]->setChecked(true);
    for (int i = 1; i < 4; ++i)
        m_kinds[static_cast<std::size_t>(i)]->setChecked(false);
}

// shown.kinds and m_kinds are matched by index, in the same order fieldsToSave() writes them; a
// change to one order must be made in both.
void newBunrui_frm::showRow(const db::Recordset& row) {
    CodeMasterWindow::showRow(row);
    const masters::CategoryShown shown = masters::categoryFromRow(row);
    m_renewal->setText(QString::number(shown.renewalYears));
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        m_kinds[i]->setChecked(shown.kinds[i]);
    ui::CboSetData(*m_display, shown.displayClass);
}

// The renewal years are handed over as typed text, so making a number of them is up to
// categoryFields(). The empty braces stand for the kinds, which the loop then fills from the
// boxes.
masters::FieldValues newBunrui_frm::fieldsToSave() const {
    masters::CategoryEntry entry{nameBox().text(), m_renewal->text(), {}, ui::CboData(*m_display)};
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        entry.kinds[i] = m_kinds[i]->isChecked();
    return masters::categoryFields(entry);
}

// The qualified call runs WorkWindow's own Enter handling and bypasses any override in the classes
// between.
void newBunrui_frm::nameEntered() {
    WorkWindow::onEnter(nameBox());
}

// Returning true keeps the key from the widget. Keys that neither helper takes, such as Space on a
// kind box, go on to the base class.
bool newBunrui_frm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_display && comboKey(key))
            return true;
        for (QCheckBox* box : m_kinds) {
            if (watched == box && kindBoxKey(*box, key))
                return true;
        }
    }
    return CodeMasterWindow::eventFilter(watched, event);
}

bool newBunrui_frm::comboKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        enterKindBox(*m_display, *m_kinds[1]);
        return true;
    }
    // Up would otherwise step through the combo's items and change the display class; here it goes
    // back to the renewal box.
    if (key == Qt::Key_Up) {
        ui::FocusSelect(*m_renewal);
        return true;
    }
    return false;
}

bool newBunrui_frm::kindBoxKey(QCheckBox& box, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // 更新有 is not on the Enter path.
    if (&box == m_kinds[1]) {
        enterKindBox(box, *m_kinds[2]);
    } else if (&box == m_kinds[2]) {
        enterKindBox(box, *m_kinds[3]);
    } else if (&box == m_kinds[3]) {
        // The last box resets its own colour because enterKindBox() would also paint the target,
        // and the save button is not highlighted.
        setBackColour(box, ui::colorFromOle(app().session.gColorButton));
        command(3).setFocus();
    }
    // Enter on 更新有 matches no branch but is still consumed, so the focus stays there.
    return true;
}

void newBunrui_frm::enterKindBox(QWidget& from, QWidget& to) {
    // The combo is not given the highlight on this path, so there is no colour to take back when
    // leaving it.
    if (&from != m_display)
        setBackColour(from, ui::colorFromOle(app().session.gColorButton));
    setBackColour(to, ui::colorFromOle(app().session.gColorInput));
    to.setFocus();
}

} // namespace kadrelo
