// The editable grid of the ledger's windows: a Grid with its overlay cell
// editor, run by a per-column plan. The plan says which columns Enter
// writes into, with which input method and Shift-JIS limit the box lies
// over each of them.
//
// The keys of the box: Enter in a column that takes input writes the text
// (when the owner's write check allows it), reports it, and moves on to
// the next input column of the line; after the line's last one it goes to
// the first input column of the next line, and on the last line it opens a
// new empty line when the grid adds lines. A grid that ends on a blank
// line instead hides the box when Enter leaves a line whose input cells are
// all blank. Enter in a column without input does nothing. Up and Down
// move to the step column of the line above or below and write nothing.
//
// A click on the mark column toggles the line's mark "×" (when the line has
// text where the mark rule asks for it); any other click lays the box over
// the clicked cell.
#pragma once

#include "platform/db/Currency.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"

#include <vector>

namespace kadrelo::ui {

class EntryGrid : public Grid {
    Q_OBJECT

public:
    // The mark of a struck-out line or a kind not used.
    static QString markText() { return QStringLiteral("×"); }

    // Which column holds the mark, whether a click toggles it only on a
    // line with text in another column, and whether the box then lies over
    // the mark cell as well.
    struct MarkRule {
        int col = -1;
        int needsTextIn = -1; // -1: every click toggles
        bool editorFollows = false;
    };

    explicit EntryGrid(QWidget* parent = nullptr);

    // The columns with their headers; the grid keeps its header row alone.
    void setPlan(std::vector<GridColumn> plan, Currency scale);
    void setMarkRule(MarkRule rule) { m_markRule = rule; }
    // The column Up and Down go to.
    void setStepColumn(int col) { m_stepColumn = col; }
    void setAddsLines(bool adds) { m_addsLines = adds; }
    void setEndsOnBlankLine(bool ends) { m_endsOnBlankLine = ends; }
    // Asked on Enter in a column that takes input, before anything is
    // written; refused, the cell keeps its text and the box still moves on.
    void setWriteCheck(GridCellEditor::CommitCheck check) { m_writeCheck = std::move(check); }
    // The owner decides whether a click counts and calls clickCell itself.
    void setOwnerHandlesClicks(bool owner) { m_ownerHandlesClicks = owner; }
    // The owner places the box after Enter, Up and Down: the grid reports
    // them (entered, stepped) and leaves the box where it is.
    void setOwnerMovesBox(bool owner) { m_ownerMovesBox = owner; }

    GridCellEditor& editor() const { return *m_editor; }

    // The header row alone, the box hidden.
    void clearLines();
    // The lines below the header, the box hidden.
    void setLines(std::vector<QStringList> lines);
    void addEmptyLine();
    // Every line below the header, each with one text per column.
    std::vector<QStringList> lines() const;

    // Sets or clears the line's mark; nothing for a row that is no line.
    void setMarked(int row, bool marked);
    // Lays the box over the cell with the column's input method and limit.
    bool place(int row, int col);
    // The box on the first line's first input column.
    bool startEdit();
    void clickCell(int row, int col);

Q_SIGNALS:
    // Enter in a column that takes input; the text is in the cell unless
    // the write check refused it. The box moves on after this.
    void entered(int row, int col, const QString& text);
    // Up or Down in the box, before it moves.
    void stepped(int row, int col);
    void markToggled(int row, bool marked);
    // Enter left a blank line of a grid that ends on one; the box is gone.
    void entryDone(int row);
    // Enter at the end of the last line of a grid that adds no lines.
    void lastLineEntered(int row);

private:
    const GridColumn& column(int col) const;
    // Every input cell of the line is blank but for U+0020.
    bool isBlankLine(int row) const;
    void handleEnter(int row, int col, const QString& text);
    void moveOn(int row, int col);
    int nextInputColumn(int after) const;
    QStringList emptyLine() const;

    GridCellEditor* m_editor = nullptr;
    std::vector<GridColumn> m_plan;
    MarkRule m_markRule;
    GridCellEditor::CommitCheck m_writeCheck;
    int m_stepColumn = 0;
    bool m_addsLines = false;
    bool m_endsOnBlankLine = false;
    bool m_ownerHandlesClicks = false;
    bool m_ownerMovesBox = false;
};

} // namespace kadrelo::ui
