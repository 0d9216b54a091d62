// The notes grid of the client register: the client's free note lines
// (item label and text) under the entry fields, typed through a light
// green box laid over the current cell. Enter writes the box's text into
// the cell and moves on (from the item to the text, from the text to the
// next line's item, adding a line at the end); Up and Down move without
// writing; a click on the first column strikes a line with text out ("×")
// or takes the mark away. After a clear and after a client is shown the
// grid ends with one empty line, the place for a new one.
#pragma once

#include "masters/core/ClientNotes.h"
#include "platform/db/Currency.h"

#include <QObject>

#include <vector>

namespace kadrelo::ui {
class EntryGrid;
class GridCellEditor;
} // namespace kadrelo::ui

namespace kadrelo::masters {

class TorNotesGrid : public QObject {
    Q_OBJECT

public:
    // The grid's columns follow the screen scale.
    TorNotesGrid(ui::EntryGrid& grid, Currency scale);

    ui::EntryGrid& grid() const { return m_grid; }
    ui::GridCellEditor& editor() const;

    // The header and one empty line.
    void clearLines();
    // The client's lines, then one empty line.
    void showLines(const std::vector<NoteLine>& lines);
    // Every line of the grid in its order, marks included.
    std::vector<NoteLine> lines() const;

    // The box on the first line's item.
    void StartNoteEdit();

Q_SIGNALS:
    // Enter on the text of a line left blank: the lines are done, and the
    // window moves the focus on to its save button.
    void linesDone();

private:
    ui::EntryGrid& m_grid;
};

} // namespace kadrelo::masters
