// The entry grid: the plan's columns, the box's keys and the mark clicks.
#include "platform/ui/EntryGrid.h"

#include "platform/text/Blanks.h"
#include "platform/ui/ImeModeMark.h"

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

constexpr double EditorPoints = 10;

// Outside the plan: a column nobody types into.
const GridColumn& unplannedColumn() {
    // Static, because column hands out a reference to it.
    static const GridColumn none;
    return none;
}

} // namespace

EntryGrid::EntryGrid(QWidget* parent) : Grid(parent), m_editor(new GridCellEditor(*this)) {
    setFixedRows(1);
    QFont font = m_editor->font();
    font.setFamilies({u"ＭＳ Ｐゴシック"_s, u"Noto Sans CJK JP"_s});
    font.setPointSizeF(EditorPoints);
    m_editor->setFont(font);
    // The owner's check is asked only for columns that take input; the others are declined before
    // it.
    m_editor->setCommitCheck([this](int row, int col, const QString& text) {
        return column(col).takesInput && (!m_writeCheck || m_writeCheck(row, col, text));
    });
    connect(m_editor, &GridCellEditor::committed, this, &EntryGrid::handleEnter);
    connect(m_editor, &GridCellEditor::commitDeclined, this,
            [this](int row, int col, const QString& text) {
                // A text the owner's check refused still counts as Enter, so the box moves on.
                // Enter in a column without input ends here.
                if (column(col).takesInput)
                    handleEnter(row, col, text);
            });
    connect(m_editor, &GridCellEditor::moveUpRequested, this, [this](int row, int col) {
        Q_EMIT stepped(row, col);
        // The owner has heard of the step by now and may have changed the grid; the first line
        // below the header has nowhere to go up to.
        if (!m_ownerMovesBox && row > fixedRows())
            place(row - 1, m_stepColumn);
    });
    connect(m_editor, &GridCellEditor::moveDownRequested, this, [this](int row, int col) {
        Q_EMIT stepped(row, col);
        if (!m_ownerMovesBox && row < rows() - 1)
            place(row + 1, m_stepColumn);
    });
    connect(this, &Grid::cellClicked, this, [this](int row, int col) {
        if (!m_ownerHandlesClicks)
            clickCell(row, col);
    });
}

void EntryGrid::setPlan(std::vector<GridColumn> plan, Currency scale) {
    m_plan = std::move(plan);
    // The old lines go before the columns change, and m_plan is used from here on because plan has
    // been moved from.
    clearLines();
    setColumns(m_plan, scale);
}

const GridColumn& EntryGrid::column(int col) const {
    // Covers the -1 that nextInputColumn returns when no column takes input.
    if (col < 0 || col >= static_cast<int>(m_plan.size()))
        return unplannedColumn();
    return m_plan[static_cast<std::size_t>(col)];
}

void EntryGrid::clearLines() {
    // The box lies over a cell that is about to vanish, so it goes first.
    m_editor->dismiss();
    clear();
}

void EntryGrid::setLines(std::vector<QStringList> lines) {
    m_editor->dismiss();
    setDataRows(std::move(lines));
}

void EntryGrid::addEmptyLine() {
    addRow(emptyLine());
}

std::vector<QStringList> EntryGrid::lines() const {
    std::vector<QStringList> texts;
    // The first text list is row fixedRows(), so a list index is one less than its grid row.
    for (int row = fixedRows(); row < rows(); ++row) {
        QStringList line;
        for (int col = 0; col < cols(); ++col)
            line << textMatrix(row, col);
        texts.push_back(line);
    }
    return texts;
}

void EntryGrid::setMarked(int row, bool marked) {
    if (row >= fixedRows() && row < rows())
        setTextMatrix(row, m_markRule.col, marked ? markText() : QString());
}

// Only input columns count: a line with nothing but a mark or other text in columns without input
// is still blank.
bool EntryGrid::isBlankLine(int row) const {
    for (int col = 0; col < cols(); ++col) {
        if (column(col).takesInput && !trimBlanks(textMatrix(row, col)).isEmpty())
            return false;
    }
    return true;
}

bool EntryGrid::place(int row, int col) {
    const GridColumn& planned = column(col);
    // One box serves every column, so its input method and byte limit are set anew at each
    // placing, before it opens.
    setImeMode(*m_editor, planned.inputMethod);
    m_editor->setMaxBytes(planned.maxBytes);
    return m_editor->place(row, col);
}

bool EntryGrid::startEdit() {
    return place(fixedRows(), nextInputColumn(-1));
}

void EntryGrid::clickCell(int row, int col) {
    if (row < fixedRows() || row >= rows())
        return;
    const MarkRule& mark = m_markRule;
    // When the mark needs text that is missing, the click falls through and just places the box.
    if (col == mark.col && (mark.needsTextIn < 0 || !textMatrix(row, mark.needsTextIn).isEmpty())) {
        // Anything in the cell counts as a mark, so a click clears it.
        const bool marked = textMatrix(row, col).isEmpty();
        setMarked(row, marked);
        Q_EMIT markToggled(row, marked);
        if (!mark.editorFollows)
            return;
    }
    place(row, col);
}

void EntryGrid::handleEnter(int row, int col, const QString& text) {
    // The owner's handlers run inside this call, so what follows looks at the grid as they left
    // it.
    Q_EMIT entered(row, col, text);
    // The owner may have refilled the grid or sent the focus elsewhere.
    if (m_ownerMovesBox || m_editor->isHidden() || row >= rows())
        return;
    moveOn(row, col);
}

// With input columns 1 and 3, Enter in 1 goes to 3, and Enter in 3 goes to 1 of the next line. The
// blank-line and last-line cases are reached only from the last input column.
void EntryGrid::moveOn(int row, int col) {
    if (const int next = nextInputColumn(col); next >= 0) {
        place(row, next);
        return;
    }
    // Tested before a line is added, so a blank last line ends the entry instead of opening
    // another.
    if (m_endsOnBlankLine && isBlankLine(row)) {
        m_editor->dismiss();
        Q_EMIT entryDone(row);
        return;
    }
    if (row == rows() - 1) {
        if (!m_addsLines) {
            Q_EMIT lastLineEntered(row);
            return;
        }
        // The new line must exist before the box is placed on row + 1.
        addEmptyLine();
    }
    place(row + 1, nextInputColumn(-1));
}

int EntryGrid::nextInputColumn(int after) const {
    // Starts behind the given column, so -1 searches from column 0.
    for (int col = after + 1; col < cols(); ++col) {
        if (column(col).takesInput)
            return col;
    }
    return -1;
}

QStringList EntryGrid::emptyLine() const {
    QStringList line;
    for (int col = 0; col < cols(); ++col)
        line << QString();
    return line;
}

} // namespace kadrelo::ui
