// The overlay cell editor of the entry grids and the pickers' cursor box.
#include "platform/ui/GridCellEditor.h"

#include "platform/text/DateSlashAid.h"
#include "platform/ui/Grid.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

bool isAsciiDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

GridCellEditor::GridCellEditor(Grid& grid) : ShiftJisLineEdit(grid.viewport()), m_grid(grid) {
    setFrame(false);
    hide();
    connect(&grid, &Grid::scrolled, this, [this] {
        if (m_placing || isHidden()) {
            return;
        }
        if (!m_keepsCellInView) {
            dismiss();
            return;
        }
        // The scroll springs back so the cell stays in view, and the box
        // stays on it with what was typed.
        m_placing = true;
        m_grid.ensureVisible(m_row, m_col);
        m_placing = false;
        setGeometry(m_grid.cellRect(m_row, m_col));
    });
    // Rows added while the box is open (a list still filling) can move the
    // view without a scroll; the box follows its cell.
    connect(&grid, &Grid::relaidOut, this, [this] {
        if (!m_placing && !isHidden())
            setGeometry(m_grid.cellRect(m_row, m_col));
    });
}

bool GridCellEditor::place(int row, int col) {
    if (m_grid.cellRect(row, col).isNull()) {
        return false;
    }
    // The scroll that brings the cell into view must not hide the box that
    // is about to lie over it.
    m_placing = true;
    m_grid.setCurrentCell(row, col);
    m_grid.ensureVisible(row, col);
    m_placing = false;

    m_row = row;
    m_col = col;
    setGeometry(m_grid.cellRect(row, col));
    setText(m_grid.textMatrix(row, col));
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return true;
}

void GridCellEditor::dismiss() {
    if (isHidden() || m_dismissing) {
        return;
    }
    m_dismissing = true;
    // A box hidden while it has the focus hands it to the grid rather than
    // to whatever control follows in the tab order.
    if (hasFocus()) {
        m_grid.setFocus(Qt::OtherFocusReason);
    }
    hide();
    clear();
    m_dismissing = false;
    Q_EMIT dismissed(m_row, m_col);
}

void GridCellEditor::enter() {
    const int row = m_row;
    const int col = m_col;
    cutToMaxBytes();
    const QString typed = text();
    if (m_commitCheck && !m_commitCheck(row, col, typed)) {
        Q_EMIT commitDeclined(row, col, typed);
        return;
    }
    m_grid.setTextMatrix(row, col, typed);
    Q_EMIT committed(row, col, typed);
}

void GridCellEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        enter();
        return;
    case Qt::Key_Up:
        event->accept();
        Q_EMIT moveUpRequested(m_row, m_col);
        return;
    case Qt::Key_Down:
        event->accept();
        Q_EMIT moveDownRequested(m_row, m_col);
        return;
    default:
        break;
    }
    if (m_dateTyping && typeIntoDate(event)) {
        return;
    }
    ShiftJisLineEdit::keyPressEvent(event);
}

bool GridCellEditor::typeIntoDate(QKeyEvent* event) {
    const QString typed = event->text();
    const bool atEnd = !hasSelectedText() && cursorPosition() == text().size();
    if (atEnd && doublesSlash(text(), typed)) {
        event->accept();
        return true;
    }
    if (atEnd && event->key() == Qt::Key_Backspace) {
        if (const std::optional<QString> shorter = backspaceOverSlash(text())) {
            setText(*shorter);
            event->accept();
            return true;
        }
        return false;
    }
    if (!isAsciiDigits(typed)) {
        return false;
    }
    // A digit replacing the selection (the whole text after placing) or
    // typed at the end may complete the year or the month.
    const bool replacesAll = selectedText() == text();
    ShiftJisLineEdit::keyPressEvent(event);
    if ((atEnd || replacesAll) && cursorPosition() == text().size()) {
        const QString aided = withDateSlashes(text());
        if (aided != text()) {
            setText(aided);
        }
    }
    return true;
}

void GridCellEditor::focusOutEvent(QFocusEvent* event) {
    ShiftJisLineEdit::focusOutEvent(event);
    // Another window taking the activation, or a popup, does not take the
    // box from its cell; the user comes back to it.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        return;
    }
    dismiss();
}

} // namespace kadrelo::ui
