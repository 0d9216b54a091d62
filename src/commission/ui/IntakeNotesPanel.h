// The notes page of an intake line: the dated notes grid `UBList` with its
// in-cell editor `ubtbox`. A note is written the moment Enter confirms its
// text, when the editor is left, and when its deletion mark is taken off;
// setting the mark deletes it at once. A marked note takes no editor.
//
// Enter on an empty date proposes one: on the first row the date the
// window gives (its date boxes joined with "/", such as 2015/3/7), on a
// later row the date of the row above. A text that is no date keeps the
// editor on the date and shows the cell's text again.
#pragma once

#include "commission/ui/IntakePanel.h"

#include <functional>

namespace kadrelo::ui {
class Grid;
class GridCellEditor;
} // namespace kadrelo::ui

namespace kadrelo::commission {

class IntakeNotesPanel : public IntakePanel {
    Q_OBJECT

public:
    // The date text the first row proposes, read when it is needed.
    using DateProposal = std::function<QString()>;

    IntakeNotesPanel(AppContext& app, IntakeSource source, DateProposal firstDate,
                     QWidget* parent = nullptr);

    ui::Grid& grid() const { return *m_grid; }
    ui::GridCellEditor& editor() const { return *m_editor; }

    enum Column { MarkCol = 0, NumberCol = 1, DateCol = 2, TextCol = 3, DnoCol = 4, EdaCol = 5 };

protected:
    void fill() override;

private:
    void cellClicked(int row, int col);
    void placeEditor(int row, int col);
    void dateEntered(int row, const QString& text);
    void textEntered(int row);
    // Writes the row as the grid holds it; false when the window has moved
    // on and the grid was read again instead.
    bool writeRow(int row, RowWrite mode);
    bool isMarked(int row) const;
    // A row never stored whose text is blank: passing through it, or
    // marking and unmarking it, makes no note.
    bool isEmptyInputRow(int row) const;

    DateProposal m_firstDate;
    ui::Grid* m_grid = nullptr;
    ui::GridCellEditor* m_editor = nullptr;
};

} // namespace kadrelo::commission
