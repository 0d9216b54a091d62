#include "masters/ui/TorNotesGrid.h"

#include "pickers/ui/GridColumns.h"
#include "platform/text/Blanks.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridCellEditor.h"

using namespace Qt::StringLiterals;

namespace kadrelo::masters {

namespace {

enum Column { MarkColumn = 0, KomokuColumn = 1, NamaeColumn = 2, EdaColumn = 3 };

constexpr double EditorPoints = 10;

QStringList emptyLine() {
    return {QString(), QString(), QString(), QString()};
}

} // namespace

TorNotesGrid::TorNotesGrid(ui::Grid& grid, Currency scale)
    : QObject(&grid), m_grid(grid), m_editor(new ui::GridCellEditor(grid)), m_scale(scale) {
    m_grid.setFixedRows(1);
    m_editor->setObjectName(u"TortBox"_s);
    QFont font = m_editor->font();
    font.setFamilies({u"ＭＳ Ｐゴシック"_s, u"Noto Sans CJK JP"_s});
    font.setPointSizeF(EditorPoints);
    m_editor->setFont(font);
    m_editor->setAutoFillBackground(true);
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    m_editor->setPalette(palette);
    // Enter writes only into the item and the text.
    m_editor->setCommitCheck(
        [](int, int col, const QString&) { return col == KomokuColumn || col == NamaeColumn; });
    connect(m_editor, &ui::GridCellEditor::committed, this,
            [this](int row, int col, const QString&) { committed(row, col); });
    connect(m_editor, &ui::GridCellEditor::moveDownRequested, this, [this](int row, int) {
        if (row < m_grid.rows() - 1)
            PlaceNoteEditor(row + 1, KomokuColumn);
    });
    connect(m_editor, &ui::GridCellEditor::moveUpRequested, this, [this](int row, int) {
        if (row > 1)
            PlaceNoteEditor(row - 1, KomokuColumn);
    });
    connect(&m_grid, &ui::Grid::cellClicked, this, &TorNotesGrid::clicked);
    clearLines();
}

void TorNotesGrid::clearLines() {
    showLines({});
}

void TorNotesGrid::showLines(const std::vector<NoteLine>& lines) {
    m_editor->dismiss();
    SetNoteHeader();
    std::vector<QStringList> rows;
    for (const NoteLine& line : lines)
        rows.push_back({line.mark, line.komoku, line.namae, line.eda});
    rows.push_back(emptyLine());
    m_grid.setDataRows(std::move(rows));
}

std::vector<NoteLine> TorNotesGrid::lines() const {
    std::vector<NoteLine> lines;
    for (int row = 1; row < m_grid.rows(); ++row)
        lines.push_back({m_grid.textMatrix(row, MarkColumn), m_grid.textMatrix(row, KomokuColumn),
                         m_grid.textMatrix(row, NamaeColumn), m_grid.textMatrix(row, EdaColumn)});
    return lines;
}

void TorNotesGrid::StartNoteEdit() {
    PlaceNoteEditor(1, KomokuColumn);
}

void TorNotesGrid::SetNoteHeader() {
    using pickers::ColumnAlign;
    pickers::setGridColumns(m_grid,
                            {{500, ColumnAlign::Centre, u"削除"_s},
                             {1000, ColumnAlign::Left, u"項目"_s},
                             {5500, ColumnAlign::Left, u"内容"_s},
                             {1, ColumnAlign::Left, u"Eda"_s}},
                            m_scale);
}

void TorNotesGrid::PlaceNoteEditor(int row, int col) {
    m_editor->place(row, col);
}

void TorNotesGrid::clicked(int row, int col) {
    if (!m_grid.hasDataRows() || row < 1)
        return;
    if (col == MarkColumn && !m_grid.textMatrix(row, NamaeColumn).isEmpty()) {
        const bool marked = !m_grid.textMatrix(row, MarkColumn).isEmpty();
        m_grid.setTextMatrix(row, MarkColumn, marked ? QString() : QString(StruckOutMark));
        return;
    }
    PlaceNoteEditor(row, col);
}

void TorNotesGrid::committed(int row, int col) {
    if (col == KomokuColumn) {
        PlaceNoteEditor(row, NamaeColumn);
        return;
    }
    if (isBlankLine(row)) {
        m_editor->dismiss();
        Q_EMIT linesDone();
        return;
    }
    if (row == m_grid.rows() - 1)
        m_grid.addRow(emptyLine());
    PlaceNoteEditor(row + 1, KomokuColumn);
}

bool TorNotesGrid::isBlankLine(int row) const {
    return trimBlanks(m_grid.textMatrix(row, KomokuColumn)).isEmpty() &&
           trimBlanks(m_grid.textMatrix(row, NamaeColumn)).isEmpty();
}

} // namespace kadrelo::masters
