/*
 * Runs the shared life of a picker window: it routes keys, clicks and cursor box signals to pick
 * or escape, which settle the results and then end the modal wait. Event filters on the window's
 * widgets let window-wide keys be seen before the focused control handles them. m_inModal and
 * m_unloading together decide when a window that is to be unloaded is deleted. Results must be set
 * before done() or unloadWindow(), because the caller reads them as soon as showModal returns.
 */
#include "pickers/ui/PickerDialog.h"

#include "platform/ui/HotKeys.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/UiServices.h"
#include "startup/ui/AppContext.h"

#include <QChildEvent>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::pickers {

namespace {

bool isWindowKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape)
        return true;
    return ui::isCtrlShift(event.modifiers()) &&
           (event.key() == Qt::Key_E || ui::accessoryOfKey(event.key()).has_value());
}

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

PickerSettings cursorBoxPickerSettings() {
    PickerSettings settings;
    settings.hint = u"クリック または　Enter で決定"_s;
    return settings;
}

// anchoredLeft keeps its default of true, so these lists also move to the left edge. With
// upLeavesGrid off, Up is left to the grid and moves its current row as usual.
PickerSettings referenceListSettings(CloseBoxRule closeBox) {
    PickerSettings settings;
    settings.cursorBox = false;
    settings.escape = EscapeRule::ResetFlagAndUnload;
    settings.closeBox = closeBox;
    settings.copy = GridCopy::WithWaitWindow;
    settings.enterOnGridPicks = true;
    settings.upLeavesGrid = false;
    settings.headerRows = 1;
    settings.hint = u"参照画面"_s;
    return settings;
}

// The hint is read from m_settings because the parameter has already been moved from; this depends
// on m_settings being declared before m_message.
PickerDialog::PickerDialog(AppContext& app, PickerSettings settings, QWidget* parent)
    : QDialog(parent), m_app(app), m_settings(std::move(settings)), m_list(new ui::Grid(this)),
      m_message(new QLabel(m_settings.hint, this)) {
    setFont(ui::designFont(9.75));
    m_list->setObjectName(u"List"_s);
    m_list->setFixedRows(m_settings.headerRows);
    // Starting with header rows only means hasDataRow refuses every row until a list is filled.
    m_list->setRows(m_settings.headerRows);
    m_message->setObjectName(u"message"_s);
    if (m_settings.cursorBox) {
        m_cursorBox = new ui::GridCellEditor(*m_list);
        m_cursorBox->setObjectName(u"tBox"_s);
        m_cursorBox->setAlignment(Qt::AlignRight);
        QFont font = ui::designFont(11);
        font.setFamilies({u"ＭＳ Ｐゴシック"_s, u"Noto Sans CJK JP"_s});
        m_cursorBox->setFont(font);
        // The cursor box only points at a row: Enter picks the row's code,
        // never what was typed into the box.
        m_cursorBox->setCommitCheck([](int, int, const QString&) { return false; });
        connect(m_cursorBox, &ui::GridCellEditor::commitDeclined, this,
                [this](int row, int, const QString&) { pick(row, false); });
        connect(m_cursorBox, &ui::GridCellEditor::moveDownRequested, this,
                [this](int row, int) { moveCursor(row + 1); });
        connect(m_cursorBox, &ui::GridCellEditor::moveUpRequested, this,
                [this](int row, int) { moveCursor(row - 1); });
    }
    connect(m_list, &ui::Grid::cellClicked, this, [this](int row, int) { pick(row, true); });
    connect(m_list, &ui::Grid::enterPressed, this, [this](int row, int) {
        if (m_settings.enterOnGridPicks)
            pick(row, false);
    });
    // Covers the children made so far; later ones are caught through their ChildAdded events.
    watch(*this);
}

void PickerDialog::showModal() {
    m_inModal = true;
    m_app.ui.execModal(*this);
    m_inModal = false;
    // deleteLater acts only once control is back in an event loop, so the caller can still read
    // the results right after this returns.
    if (m_unloading)
        deleteLater();
}

// During a modal wait this only ends the wait and leaves the deletion to showModal; the window
// must not be deleted while execModal is still using it.
void PickerDialog::unloadWindow() {
    m_unloading = true;
    if (m_inModal)
        done(QDialog::Rejected);
    else
        deleteLater();
}

void PickerDialog::MakeClipboard(ui::Grid& grid) {
    if (grid.rows() == 0 || grid.cols() == 0)
        return;
    const bool withWait = m_settings.copy == GridCopy::WithWaitWindow;
    if (withWait)
        m_app.ui.showWait(u"エクセルファイルを作成しています。"_s);
    QGuiApplication::clipboard()->setText(grid.clipText());
    // Moved after the text is taken, so the selection set by the caller is still in place for
    // clipText.
    grid.setCurrentCell(grid.rows() - 1, grid.cols() - 1);
    if (withWait)
        m_app.ui.hideWait();
}

void PickerDialog::resetForInit() {
    m_receiveFlg = false;
    hideCursorBox();
}

void PickerDialog::hideCursorBox() {
    if (m_cursorBox)
        m_cursorBox->dismiss();
}

// With one header row the box goes to row 1; a list without data rows leaves it where it is.
void PickerDialog::cursorToFirstRow() {
    if (m_cursorBox && hasDataRow(m_settings.headerRows))
        m_cursorBox->place(m_settings.headerRows, cursorColumn());
}

void PickerDialog::takePick(int row, bool) {
    m_receiveValue = m_list->textMatrix(row, codeColumn());
}

bool PickerDialog::event(QEvent* event) {
    if (previewEvent(*this, *event))
        return true;
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QDialog::event(event);
}

bool PickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (previewEvent(*watched, *event))
        return true;
    // Reached only for keys the preview did not take; a false from gridKey lets the grid handle
    // the key itself.
    if (event->type() == QEvent::KeyPress && watched == m_list)
        return gridKey(*static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool PickerDialog::previewEvent(QObject& receiver, QEvent& event) {
    switch (event.type()) {
    case QEvent::ChildAdded:
        // A child may still be under construction when it is announced, so only its basic widget
        // part is relied on here.
        if (QObject* child = static_cast<QChildEvent&>(event).child(); child->isWidgetType())
            watch(*child);
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return previewKey(receiver, static_cast<QKeyEvent&>(event));
    default:
        return false;
    }
}

// Installing the same filter again does not double it, so watching a widget twice is harmless.
void PickerDialog::watch(QObject& object) {
    if (&object != this)
        object.installEventFilter(this);
    for (QWidget* child : object.findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool PickerDialog::previewKey(QObject& receiver, QKeyEvent& event) {
    // A key is handled where it is first delivered, as key preview does:
    // at the focused control, or at the window when none has the focus.
    QWidget* focused = focusWidget();
    // An unhandled key travels on to the parent widgets; without this test the same press could be
    // handled once more at each of them.
    if (&receiver != (focused ? static_cast<QObject*>(focused) : this) || !isWindowKey(event))
        return false;
    // Accepting the override makes Qt send the key on as an ordinary KeyPress instead of
    // triggering a shortcut; the action itself runs on that second event.
    if (event.type() == QEvent::ShortcutOverride) {
        event.accept();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        escape();
    } else if (event.key() == Qt::Key_E) {
        // GridSelectAll, then the copy of the selection: the whole grid.
        m_list->setCurrentCell(0, 0);
        MakeClipboard(*m_list);
    } else if (const std::optional<ui::Accessory> accessory = ui::accessoryOfKey(event.key())) {
        m_app.ui.startAccessory(*accessory);
    }
    return true;
}

// With one header row, rows 0 and 1 both count as the top. Up is consumed even when there is no
// target or the row is lower down.
bool PickerDialog::gridKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Up || !m_settings.upLeavesGrid)
        return false;
    if (m_list->row() <= m_settings.headerRows) {
        if (QWidget* target = upTarget())
            ui::FocusSelect(*target);
    }
    return true;
}

void PickerDialog::keyPressEvent(QKeyEvent* event) {
    // No default button: Enter does only what the picker's own handlers
    // say, and Esc is the picker's Esc wherever it comes from.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own Esc handling would call reject(), which hides the window without resetting
        // receiveFlg or following the picker's Esc rule.
        event->accept();
        escape();
        return;
    }
    if (isEnter(*event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PickerDialog::closeEvent(QCloseEvent* event) {
    switch (m_settings.closeBox) {
    case CloseBoxRule::ClearResults:
        m_receiveValue.clear();
        m_receiveValueSub.clear();
        m_receiveFlg = false;
        break;
    case CloseBoxRule::ResetFlagOnly:
        m_receiveFlg = false;
        break;
    case CloseBoxRule::KeepResults:
        break;
    }
    event->accept();
    unloadWindow();
}

void PickerDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Before the first activation there are no margins to keep. Afterwards, a window 800 wide with
    // a grid of 780 has a margin of 20, so narrowing it to 500 gives a grid of 480.
    if (!m_margins)
        return;
    // A window made very small gives the grid no room rather than a
    // negative size.
    m_list->resize(std::max(0, width() - m_margins->width),
                   std::max(0, height() - m_margins->height));
    m_message->move(m_message->x(), std::max(0, height() - m_margins->messageTop));
}

void PickerDialog::activated() {
    if (m_settings.anchoredLeft) {
        move(0, y());
        // Measured once only; taking the margins again after a resize that was clamped to 0 would
        // lose the designed distances.
        if (!m_margins)
            m_margins = Margins{width() - m_list->width(), height() - m_list->height(),
                                height() - m_message->y()};
    }
    cursorToFirstRow();
}

// Clicks and Enter both end here. A header row or a row past the end is ignored and the window
// stays open.
void PickerDialog::pick(int row, bool byClick) {
    if (!hasDataRow(row))
        return;
    m_receiveFlg = true;
    takePick(row, byClick);
    if (m_cursorBox)
        m_cursorBox->dismiss();
    done(QDialog::Accepted);
}

void PickerDialog::escape() {
    if (m_settings.escape == EscapeRule::ResetFlagAndUnload) {
        // receiveValue keeps its old text under this rule, so callers must go by receiveFlg.
        m_receiveFlg = false;
        unloadWindow();
        return;
    }
    m_receiveValue.clear();
    m_receiveValueSub.clear();
    m_receiveFlg = false;
    if (m_cursorBox)
        m_cursorBox->dismiss();
    done(QDialog::Rejected);
}

// Called only from the cursor box's signals, so m_cursorBox is not null. Without header rows, Up
// from row 0 asks for row -1 and goes to upTarget; Down from the last row asks for a row that
// hasDataRow refuses, so the box stays.
void PickerDialog::moveCursor(int row) {
    if (row < m_settings.headerRows) {
        if (QWidget* target = upTarget())
            ui::FocusSelect(*target);
        return;
    }
    if (hasDataRow(row))
        m_cursorBox->place(row, m_cursorBox->col());
}

bool PickerDialog::hasDataRow(int row) const {
    return row >= m_settings.headerRows && row < m_list->rows();
}

} // namespace kadrelo::pickers
