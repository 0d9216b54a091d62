/*
 * Turns an existing EntryGrid into an editor for note lines and converts between NoteLine records
 * and its rows. The constructor sets the columns and editing rules before it shows the first blank
 * line. Afterwards showLines replaces the content and lines reads it back, both relying on the
 * same column order.
 */
#include "masters/ui/TorNotesGrid.h"

#include "platform/ui/EntryGrid.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

enum Column { MarkColumn = 0, KomokuColumn = 1, NamaeColumn = 2, EdaColumn = 3 };

// Items and texts are typed in Japanese and not limited here: the save cuts
// them to their fields.
std::vector<ui::GridColumn> notePlan() {
    using ui::GridAlignment;
    using ui::GridColumn;
    using ui::ImeMode;
    return {{500, GridAlignment::Centre, u"削除"_s},
            GridColumn(1000, GridAlignment::Left, u"項目"_s).typed(ImeMode::Hiragana),
            GridColumn(5500, GridAlignment::Left, u"内容"_s).typed(ImeMode::Hiragana),
            {1, GridAlignment::Left, u"Eda"_s}};
}

} // namespace

// The grid is passed in and becomes the parent of this object, which is therefore destroyed along
// with it.
TorNotesGrid::TorNotesGrid(ui::EntryGrid& grid, Currency scale) : QObject(&grid), m_grid(grid) {
    m_grid.setPlan(notePlan(), scale);
    m_grid.setMarkRule({MarkColumn, NamaeColumn, false});
    m_grid.setStepColumn(KomokuColumn);
    m_grid.setAddsLines(true);
    m_grid.setEndsOnBlankLine(true);

    ui::GridCellEditor& box = editor();
    box.setObjectName(u"TortBox"_s);
    box.setAutoFillBackground(true);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    box.setPalette(palette);
    connect(&m_grid, &ui::EntryGrid::entryDone, this, &TorNotesGrid::linesDone);
    // Comes last because the blank line needs the columns set above.
    clearLines();
}

ui::GridCellEditor& TorNotesGrid::editor() const {
    return m_grid.editor();
}

void TorNotesGrid::clearLines() {
    showLines({});
}

void TorNotesGrid::showLines(const std::vector<NoteLine>& lines) {
    std::vector<QStringList> rows;
    for (const NoteLine& line : lines)
        rows.push_back({line.mark, line.komoku, line.namae, line.eda});
    m_grid.setLines(std::move(rows));
    // Leaves a line to type in below the notes; with no notes it is the only one, which is how
    // clearLines works.
    m_grid.addEmptyLine();
}

std::vector<NoteLine> TorNotesGrid::lines() const {
    std::vector<NoteLine> notes;
    // The hidden Eda text goes out as it came in through showLines, so a note keeps it while its
    // other cells are edited.
    for (const QStringList& line : m_grid.lines())
        notes.push_back({line[MarkColumn], line[KomokuColumn], line[NamaeColumn], line[EdaColumn]});
    return notes;
}

void TorNotesGrid::StartNoteEdit() {
    m_grid.startEdit();
}

} // namespace kadrelo::masters
