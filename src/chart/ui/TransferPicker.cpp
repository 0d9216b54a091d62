/*
 * Shows a client's lines for transfer to the estimate or the commission in a modal picker, where
 * the user marks lines with ○, types dates into the list and sets a date below it. The settings
 * choose the kind, captions, size and tab order, so one class serves both windows. The caller runs
 * init before each showModal; OK then passes the list's cells and the date boxes to
 * writeChosenLines. m_receiveFlg tells afterwards whether lines were written.
 */
#include "chart/ui/TransferPicker.h"

#include "chart/core/TransferLines.h"
#include "platform/grid/GridColumn.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/HotKeys.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/FailureReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kadrelo::chart {

namespace {

// Shared by the date boxes and buttons, just under the list, which ends at 90 + 3210 = 3300. The
// labels sit 45 lower.
constexpr double BottomRow = 3420;

std::vector<ui::GridColumn> columnsOf(const QString& word) {
    using ui::GridAlignment;
    // The order must agree with TransferMarkColumn, TransferDateColumn and TransferColumnCount,
    // which address these columns by number. For 見積 the last two headings become 見積日 and 見積.
    return {
        {600, GridAlignment::Centre, u"転記"_s},    {600, GridAlignment::Right, u"伝No"_s},
        {600, GridAlignment::Right, u"枝No"_s},     {1300, GridAlignment::Left, u"業務名"_s},
        {3500, GridAlignment::Left, u"業務内容"_s}, {1500, GridAlignment::Centre, word + u"日"_s},
        {800, GridAlignment::Centre, word}};
}

} // namespace

TransferPickerSettings estimateTransferSettings() {
    // The closing true is okFirst: the tab order begins at OK, and init puts the focus there. The
    // commission settings pass false and begin at Cancel.
    return {u"HelpU2M_frm"_s, commission::LineKind::Estimate, u"見積"_s, {9975, 4020}, true};
}

TransferPickerSettings commissionTransferSettings() {
    return {u"HelpU2J_frm"_s, commission::LineKind::Commission, u"受託"_s, {9825, 4095}, false};
}

TransferPicker::TransferPicker(AppContext& app, TransferPickerSettings settings, QWidget* parent)
    : PlainKeysDialog(parent), m_app(app), m_settings(std::move(settings)) {
    setObjectName(m_settings.className);
    setWindowTitle(m_settings.caption + u"転記"_s);
    build();
}

void TransferPicker::build() {
    ui::FormBuilder b(*this, m_settings.size);
    m_list = b.add(new ui::Grid(this), {120, 90, 9225, 3210});
    m_list->setObjectName(u"List"_s);
    m_list->setColumns(columnsOf(m_settings.caption), m_app.session.gScale);
    // One editor serves the whole list and is moved from cell to cell by place.
    m_editor = new ui::GridCellEditor(*m_list);
    m_editor->setObjectName(u"tBox"_s);
    m_editor->setStyleSheet(u"background-color: rgb(192, 255, 255)"_s);

    b.label(m_settings.caption + u"日"_s, {240, BottomRow + 45, 700, 300});
    m_year = b.box({{1000, BottomRow, 700, 330}, 4, ui::ImeMode::Off, {}, true, 4});
    b.label(u"年"_s, {1740, BottomRow + 45, 250, 300});
    m_month = b.box({{2000, BottomRow, 450, 330}, 2, ui::ImeMode::Off, {}, true, 2});
    b.label(u"月"_s, {2490, BottomRow + 45, 250, 300});
    m_day = b.box({{2750, BottomRow, 450, 330}, 2, ui::ImeMode::Off, {}, true, 2});
    b.label(u"日"_s, {3240, BottomRow + 45, 250, 300});
    m_ok = b.button(m_settings.caption, {6600, BottomRow, 1065, 330}, ui::TabStop::Yes);
    m_cancel = b.button(u"キャンセル"_s, {7800, BottomRow, 1065, 330}, ui::TabStop::Yes);
    // Each call puts its second widget right after its first, so the pairs must run in sequence to
    // form one chain. The other branch is the exact reverse, from Cancel through day, month and
    // year to OK.
    if (m_settings.okFirst) {
        setTabOrder(m_ok, m_year);
        setTabOrder(m_year, m_month);
        setTabOrder(m_month, m_day);
        setTabOrder(m_day, m_cancel);
    } else {
        setTabOrder(m_cancel, m_day);
        setTabOrder(m_day, m_month);
        setTabOrder(m_month, m_year);
        setTabOrder(m_year, m_ok);
    }

    connect(m_list, &ui::Grid::cellClicked, this, &TransferPicker::listClicked);
    // The column is dropped because the editor is only ever placed in the date column.
    connect(m_editor, &ui::GridCellEditor::committed, this,
            [this](int row, int, const QString& text) { dateEntered(row, text); });
    connect(m_editor, &ui::GridCellEditor::moveUpRequested, this,
            [this](int row, int) { moveEditorUp(row); });
    connect(m_ok, &QPushButton::clicked, this, &TransferPicker::ok);
    connect(m_cancel, &QPushButton::clicked, this, &TransferPicker::cancel);
}

void TransferPicker::init(std::int32_t aCode, std::int32_t aDno) {
    m_aCode = aCode;
    m_aDno = aDno;
    // Reset at each opening, so closing the window in any way other than a successful OK reads as
    // nothing transferred.
    m_receiveFlg = false;
    // Must happen before the rows are replaced, or an editor left open would stand over a line of
    // the new list.
    m_editor->dismiss();
    const QDate today = m_app.session.today();
    m_year->setText(QString::number(today.year()));
    m_month->setText(QString::number(today.month()));
    m_day->setText(QString::number(today.day()));
    // Emptied before the new rows are loaded, so each opening starts without the entries of an
    // earlier one.
    emptyTempDno(m_app.session.db());
    m_list->setDataRows(transferRows(m_app.session.db(), m_settings.kind, aCode, aDno));
    (m_settings.okFirst ? m_ok : m_cancel)->setFocus();
}

void TransferPicker::showModal() {
    m_app.ui.execModal(*this);
}

void TransferPicker::keyPressEvent(QKeyEvent* event) {
    // These keys are handled before the base class sees them. A Ctrl+Shift combination that starts
    // no accessory still falls through to it.
    if (ui::isCopyListsKey(*event)) {
        m_app.ui.showWait(u"エクセルファイルを作成しています。"_s);
        QGuiApplication::clipboard()->setText(m_list->clipText());
        m_app.ui.hideWait();
        return;
    }
    if (ui::isCtrlShift(event->modifiers())) {
        if (const std::optional<ui::Accessory> accessory = ui::accessoryOfKey(event->key())) {
            m_app.ui.startAccessory(*accessory);
            return;
        }
    }
    PlainKeysDialog::keyPressEvent(event);
}

bool TransferPicker::event(QEvent* event) {
    // Every activation brings the picker to the left edge of the screen;
    // the first one records the list's margins, which it then keeps.
    if (event->type() == QEvent::WindowActivate) {
        if (x() != 0)
            move(0, y());
        if (!m_listMargins)
            m_listMargins = size() - m_list->size();
    }
    return PlainKeysDialog::event(event);
}

void TransferPicker::resizeEvent(QResizeEvent* event) {
    PlainKeysDialog::resizeEvent(event);
    // The buttons and boxes keep their places.
    if (!m_listMargins)
        return;
    // With a window of 1000 x 400 and a list of 920 x 320 the margins are 80 x 80, so widening to
    // 1200 x 500 gives a list of 1120 x 420.
    const QSize wanted = size() - *m_listMargins;
    // A window smaller than the margins would give a negative size; the list then keeps its last
    // one.
    if (wanted.isValid())
        m_list->resize(wanted);
}

void TransferPicker::listClicked(int row, int col) {
    // Clicks on the heading rows or in a list without data must not set marks or open the editor.
    if (!m_list->hasDataRows() || row < m_list->fixedRows())
        return;
    if (col == TransferMarkColumn) {
        // A second click takes the mark away again; the ○ in the cell is the only record of the
        // choice.
        const bool marked = m_list->textMatrix(row, col) == u"○"_s;
        m_list->setTextMatrix(row, col, marked ? QString() : u"○"_s);
    } else if (col == TransferDateColumn) {
        m_editor->place(row, TransferDateColumn);
    }
}

// Enter stores the text whatever it is; an empty text or a date moves on
// to the next line, a text that is no date stays on the line.
void TransferPicker::dateEntered(int row, const QString& text) {
    int next = row;
    // On the last line there is no next one, so the editor is placed on the same line again and
    // stays open.
    if ((text.isEmpty() || parseTypedDate(text)) && row < m_list->rows() - 1)
        next = row + 1;
    m_editor->place(next, TransferDateColumn);
}

void TransferPicker::moveEditorUp(int row) {
    if (row >= m_list->fixedRows() + 1)
        m_editor->place(row - 1, TransferDateColumn);
}

void TransferPicker::ok() {
    std::vector<QStringList> rows;
    // Every data row is passed on, marked or not, with its cells in column order; the choosing is
    // left to writeChosenLines.
    for (int row = m_list->fixedRows(); row < m_list->rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < TransferColumnCount; ++col)
            cells << m_list->textMatrix(row, col);
        rows.push_back(cells);
    }
    // If the writing throws, the steps after it are skipped: the flag stays false and the window
    // is not accepted.
    runReported(m_app.ui, windowTitle(), [&] {
        const TransferResult result =
            writeChosenLines(m_app.session.db(), m_settings.kind, rows, m_year->text(),
                             m_month->text(), m_day->text());
        // The picker stays open with its marks, so only the date has to be corrected.
        if (result.status == TransferResult::Status::BadDate) {
            ShowAlert(m_app.ui, result.message);
            return;
        }
        // The window closes even when no line was written; the flag is what tells the caller the
        // difference.
        m_receiveFlg = result.lines > 0;
        accept();
    });
}

void TransferPicker::cancel() {
    m_receiveFlg = false;
    reject();
}

} // namespace kadrelo::chart
