/*
 * Sets up the entry box laid over a grid's date cells and turns the entered text into a stored
 * date. The commit check records the cell's text and date, and writeDate compares the new text
 * with them, so the check has to run first.
 */
#include "deadlines/ui/DateCellEditor.h"

#include "platform/text/TypedDate.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ImeModeMark.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace kadrelo::deadlines {

DateCellEditor::DateCellEditor(ui::Grid& grid) : m_grid(grid), m_box(new ui::GridCellEditor(grid)) {
    ui::setImeMode(*m_box, ui::ImeMode::Off);
    m_box->setStyleSheet(u"background-color: #C0FFFF; border: none;"_s);
    m_box->setFont(QFont(u"MS PGothic"_s, 10));
    // Used only to look at the cell before it changes; it returns true and so refuses no entry.
    m_box->setCommitCheck([this](int row, int col, const QString&) {
        m_shownText = m_grid.textMatrix(row, col);
        m_shownDate = m_grid.cellDate(row, col);
        return true;
    });
}

void DateCellEditor::writeDate(int row, int col, const QString& text) const {
    // Unchanged text keeps the recorded date instead of being parsed again. Text that does not
    // parse is stored with an invalid QDate.
    const QDate date = text == m_shownText && m_shownDate.isValid()
                           ? m_shownDate
                           : parseTypedDate(text).value_or(QDate());
    m_grid.setDateCell(row, col, text, date);
}

} // namespace kadrelo::deadlines
