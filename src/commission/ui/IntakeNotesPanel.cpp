/*
 * Lets the notes of one intake line be typed straight into a grid, with a single editor that moves
 * from cell to cell. Enter on a date leads to the text beside it; Enter on a text stores the note
 * and leads to the date of the next row. Leaving the editor stores the row as well, so a note can
 * be written more than once, and the number carried back into the grid by writeRow ties those
 * writes to one note. Deletion marks take effect in the store at once.
 */
#include "commission/ui/IntakeNotesPanel.h"

#include "platform/grid/GridColumn.h"
#include "platform/text/Blanks.h"
#include "platform/text/TypedDate.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ImeModeMark.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/CaseGridFill.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// Counted in bytes, not characters, so a Japanese text reaches the limit with fewer than 250
// characters.
constexpr int NoteBytes = 250;
constexpr double EditorPoints = 10;

// Same sequence as the column constants used below. The columns of width 1 hold the note's number
// and the keys of its intake line.
std::vector<ui::GridColumn> noteColumns() {
    using ui::GridAlignment;
    return {{500, GridAlignment::Centre, u"削除"_s},  {1, GridAlignment::Left, u"コード"_s},
            {1200, GridAlignment::Centre, u"日付"_s}, {9000, GridAlignment::Left, u"内容"_s},
            {1, GridAlignment::Left, u"udno"_s},      {1, GridAlignment::Left, u"ueda"_s}};
}

} // namespace

IntakeNotesPanel::IntakeNotesPanel(AppContext& app, IntakeSource source, DateProposal firstDate,
                                   QWidget* parent)
    : IntakePanel(app, std::move(source), parent), m_firstDate(std::move(firstDate)),
      m_grid(new ui::Grid(this)), m_editor(new ui::GridCellEditor(*m_grid)) {
    m_grid->setObjectName(u"UBList"_s);
    m_editor->setObjectName(u"ubtbox"_s);
    QFont font = m_editor->font();
    font.setPointSizeF(EditorPoints);
    m_editor->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);

    // Enter writes the text cell as typed; the date cell takes a text only
    // once it reads as a date.
    m_editor->setCommitCheck([](int, int col, const QString&) { return col == TextCol; });
    // By now the grid holds the entered text, so textEntered needs no more than the row and reads
    // the cell itself.
    connect(m_editor, &ui::GridCellEditor::committed, this,
            [this](int row, int col, const QString&) {
                if (col == TextCol)
                    textEntered(row);
            });
    // The commit check turns down every date, so the typed text arrives here while the cell still
    // has its old content; dateEntered decides whether it goes in.
    connect(m_editor, &ui::GridCellEditor::commitDeclined, this,
            [this](int row, int col, const QString& text) {
                if (col == DateCol)
                    dateEntered(row, text);
            });
    connect(m_editor, &ui::GridCellEditor::moveUpRequested, this, [this](int row, int col) {
        if (col == TextCol)
            placeEditor(row, DateCol);
    });
    // Leaving the editor writes the row under it; its text not entered is
    // already gone. An input row passed through without a text is no note
    // (a blank note is made by entering it).
    connect(m_editor, &ui::GridCellEditor::dismissed, this, [this](int row, int) {
        // A marked row must be left out, since saving it would write a deleted note again. While
        // the panel is refilling nothing is written either, because the editor's row belongs to a
        // list that is being replaced.
        if (!refilling() && row >= m_grid->fixedRows() && row < m_grid->rows() && !isMarked(row) &&
            !isEmptyInputRow(row))
            writeRow(row, RowWrite::Save);
    });
    connect(m_grid, &ui::Grid::cellClicked, this, &IntakeNotesPanel::cellClicked);
    fill();
}

void IntakeNotesPanel::fill() {
    // The editor goes first, before the row it stands on is removed.
    m_editor->dismiss();
    m_grid->setRows(1);
    m_grid->setColumns(noteColumns(), app().session.gScale);
    if (const auto& intake = shownIntake())
        GridBiko(app().session.db(), *m_grid, intake->dno, intake->eda);
}

void IntakeNotesPanel::cellClicked(int row, int col) {
    if (row < m_grid->fixedRows() || row >= m_grid->rows() || !intakeForEntry())
        return;
    // The mark is toggled. Taking it off writes the note again from the cells, which kept their
    // content; an input row without number and text has nothing to put back and just loses its
    // mark.
    if (col == MarkCol) {
        const bool marked = !isMarked(row);
        m_grid->setTextMatrix(row, MarkCol, marked ? ui::EntryGrid::markText() : QString());
        if (!marked) {
            if (!isEmptyInputRow(row))
                writeRow(row, RowWrite::PutBack);
            return;
        }
        // An empty number cell, as in an input row not stored yet, reads as 0.
        const auto meda = static_cast<std::int16_t>(m_grid->textMatrix(row, NumberCol).toInt());
        IntakeNotesStore(app().session.db(), *shownIntake()).deleteNote(meda);
        return;
    }
    // A marked row cannot be edited until its mark is taken off.
    if ((col == DateCol || col == TextCol) && !isMarked(row))
        placeEditor(row, col);
}

// One editor serves both cells, so input mode, byte limit and date typing are set anew before each
// placing; otherwise the settings of the cell before would carry over.
void IntakeNotesPanel::placeEditor(int row, int col) {
    const bool date = col == DateCol;
    ui::setImeMode(*m_editor, date ? ui::ImeMode::Off : ui::ImeMode::Hiragana);
    m_editor->setMaxBytes(date ? 0 : NoteBytes);
    m_editor->setDateTyping(date);
    m_editor->place(row, col);
}

void IntakeNotesPanel::dateEntered(int row, const QString& text) {
    QString date = text;
    // A blank date is filled in: from the row above, marked or not, or for the first row from the
    // proposal given to the constructor. With one heading row, row 3 takes the date of row 2, and
    // row 1 asks for the proposal.
    if (trimBlanks(date).isEmpty())
        date = row > m_grid->fixedRows() ? m_grid->textMatrix(row - 1, DateCol)
               : m_firstDate             ? m_firstDate()
                                         : QString();
    // A text that is no date, including a blank one for which nothing could be proposed, brings
    // the editor back to the date cell and leaves the grid as it was.
    if (!parseTypedDate(date)) {
        placeEditor(row, DateCol);
        return;
    }
    // Goes into the grid as text, not yet into the store; writeRow parses it again when the note
    // is written.
    m_grid->setTextMatrix(row, DateCol, date);
    placeEditor(row, TextCol);
}

// The editor goes on to the next row not marked deleted, a new input row
// when none is left below.
void IntakeNotesPanel::textEntered(int row) {
    // Without an intake line nothing was written, and the editor does not move on.
    if (!writeRow(row, RowWrite::Save))
        return;
    // With rows 3 and 4 marked, Enter on row 2 leads to row 5.
    int next = row + 1;
    while (next < m_grid->rows() && isMarked(next))
        ++next;
    // The added row has one empty cell per column; its empty number makes writeRow treat it as a
    // note not stored yet.
    if (next == m_grid->rows())
        m_grid->addRow(QStringList(m_grid->cols()));
    placeEditor(next, DateCol);
}

bool IntakeNotesPanel::writeRow(int row, RowWrite mode) {
    const std::optional<IntakeLine> intake = intakeForEntry();
    if (!intake)
        return false;
    IntakeNote note;
    // Empty or 0 means a new note. A cell that does not read as a date passes no date to the
    // store.
    note.meda = static_cast<std::int16_t>(m_grid->textMatrix(row, NumberCol).toInt());
    note.date = parseTypedDate(m_grid->textMatrix(row, DateCol));
    note.text = m_grid->textMatrix(row, TextCol);
    const std::int16_t written = IntakeNotesStore(app().session.db(), *intake).saveNote(note, mode);
    // Keeping the number makes the next write of this row, such as the one on leaving the editor,
    // address the same note instead of a new one.
    if (written != 0)
        m_grid->setTextMatrix(row, NumberCol, QString::number(written));
    // True says that there was an intake line to write to; it is returned even when the store gave
    // back 0.
    return true;
}

// A date alone does not make a note: a row with a date but neither number nor text still counts as
// empty. A stored note whose text was blanked has a number and so does not.
bool IntakeNotesPanel::isEmptyInputRow(int row) const {
    return m_grid->textMatrix(row, NumberCol).toInt() == 0 &&
           trimBlanks(m_grid->textMatrix(row, TextCol)).isEmpty();
}

bool IntakeNotesPanel::isMarked(int row) const {
    return !m_grid->textMatrix(row, MarkCol).isEmpty();
}

} // namespace kadrelo::commission
