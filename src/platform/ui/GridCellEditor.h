// The box an entry grid is typed through: a borderless line edit laid over
// one cell of a Grid. What is typed reaches the cell only by Enter; Up and
// Down ask the window to move the box and write nothing; when the box loses
// the focus to another control, or the grid scrolls under it, it hides and
// the text not entered is dropped. The window decides where the box goes
// next: the box itself never moves on. A maximum length in Shift-JIS bytes
// (setMaxBytes) cuts the text when Enter writes it.
#pragma once

#include "platform/ui/ShiftJisLineEdit.h"

#include <functional>

namespace kadrelo::ui {

class Grid;

class GridCellEditor : public ShiftJisLineEdit {
    Q_OBJECT

public:
    // Asked on Enter whether the text may be written into the cell.
    using CommitCheck = std::function<bool(int row, int col, const QString& text)>;

    // The editor lies in the grid's viewport; it starts hidden.
    explicit GridCellEditor(Grid& grid);

    // Makes the cell the grid's current cell, scrolls it into view and lays
    // the box over it with the cell's text, all selected, and the focus.
    // False, with nothing changed, for a cell the box cannot lie over: the
    // header row, a hidden column, a cell outside the grid.
    bool place(int row, int col);
    // Hides the box and drops its text; `dismissed` tells the window.
    void dismiss();

    int row() const { return m_row; }
    int col() const { return m_col; }

    // Without a check every Enter writes the text.
    void setCommitCheck(CommitCheck check) { m_commitCheck = std::move(check); }

    // Date typing: a "/" is added at the end as digits are typed there,
    // once the year is complete and again once the month has two digits.
    // A year beginning with 19 or 20 is taken to have four digits, any
    // other year two ("20150401" shows "2015/04/01", "150401" shows
    // "15/04/01"). A "/" typed right after a "/" is swallowed, so typing
    // one where the box already added it does no harm; a two-digit year 19
    // or 20, or a one-digit month, is finished by typing "/" by hand.
    // A scroll keeps the open box's cell in view and the box on it, text
    // and all, instead of dropping the box.
    void setKeepsCellInView(bool on) { m_keepsCellInView = on; }

    void setDateTyping(bool on) { m_dateTyping = on; }
    bool dateTyping() const { return m_dateTyping; }

Q_SIGNALS:
    // Enter wrote the text (cut to the maximum length) into the cell.
    void committed(int row, int col, const QString& text);
    // Enter, but the commit check refused the text; the cell is unchanged.
    void commitDeclined(int row, int col, const QString& text);
    void moveUpRequested(int row, int col);
    void moveDownRequested(int row, int col);
    // The box was hidden over this cell (focus lost, grid scrolled or
    // dismiss()); text not entered is gone.
    void dismissed(int row, int col);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void enter();
    bool typeIntoDate(QKeyEvent* event);

    Grid& m_grid;
    CommitCheck m_commitCheck;
    int m_row = -1;
    int m_col = -1;
    bool m_placing = false;
    bool m_dismissing = false;
    bool m_dateTyping = false;
    bool m_keepsCellInView = false;
};

} // namespace kadrelo::ui
