/*
 * Runs two editable grids over one set of methods, with a Side holding what differs between them:
 * column indexes, the picker's kind and the state of the box. load() fills the grids from the
 * tables and adds an input row to each. From there clicks, Enter and loss of focus lead to write()
 * or remove(), which change the stored row, and then to changed(), which reads the rows back and
 * hands their sums to the host. The editing flag links these paths: it is set when the box is
 * placed and cleared once its row is written or deleted, so a later focus loss does not write it
 * again.
 */
#include "commission/ui/LineRowGrids.h"

#include "commission/core/LineRows.h"
#include "masters/ui/HelpKeihi_frm.h"
#include "pickers/ui/PickerLoader.h"
#include "platform/text/Blanks.h"
#include "platform/ui/EntryGrid.h"
#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"
#include "startup/core/MasterLookups.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"

#include <QFocusEvent>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace kadrelo::commission {

namespace {

// The code, text and amount stand in the same columns of both grids.
constexpr int MarkCol = AdvanceMarkCol;
constexpr int CodeCol = AdvanceCodeCol;
constexpr int TextCol = AdvanceTextCol;
constexpr int AmountCol = AdvanceAmountCol;
static_assert(MarkCol == int{ExpenseMarkCol} && CodeCol == int{ExpenseCodeCol} &&
              TextCol == int{ExpenseTextCol} && AmountCol == int{ExpenseAmountCol});

// Groups by thousands and keeps a zero visible: 1234567 shows as 1,234,567 and 0 as 0.
constexpr QStringView Amount = u"#,###,##0";

// What Enter may write into a cell: no blank text, no class but 1 or 2, no
// amount that is not a number (letters are never read as 0).
bool accepts(bool advances, int col, const QString& typed) {
    if (col == TextCol)
        return !trimBlanks(typed).isEmpty();
    if (col == AmountCol)
        return TypedNumber(typed).has_value();
    // The grid kind has to be tested too, since index 4 is the class among the expenses but the
    // hidden number among the advances.
    if (!advances && col == ExpenseClassCol) {
        const double zeiFlag = ValNum(typed);
        return zeiFlag == 1 || zeiFlag == 2;
    }
    // Codes pass unchecked here; codeEntered() looks them up afterwards and clears an unknown one.
    return true;
}

// Clamps before the cast, because converting a double outside the range of T is undefined: "40000"
// read as int16_t gives 32767. T must be an integer type, as min() of a floating type is its
// smallest positive value.
template <typename T>
T numberOf(const QString& text) {
    return static_cast<T>(std::clamp<double>(ValNum(text), std::numeric_limits<T>::min(),
                                             std::numeric_limits<T>::max()));
}

} // namespace

// One grid with its column layout and the state of its box. The grid is only referenced, not
// owned.
struct LineRowGrids::Side {
    ui::EntryGrid& grid;
    bool advances;
    QString itemKind;  // the picker's kind: "Tatekae" / "Keihi"
    int lastEnterCol;  // Enter here completes the row
    int lastEditorCol; // the last column a click lays the box over
    // The key columns lie at different indexes in the two grids (dno is 4 for advances, 6 for
    // expenses), so shared code must go through these fields rather than the enums.
    int dnoCol, dedaCol, bcodeCol, contentCol, kubunCol, edaCol;
    bool editing = false; // the box was placed and its row not written since
    int row = 0;          // the row under the box

    QString cell(int r, int c) const { return grid.textMatrix(r, c); }
    // Any text in the mark cell counts as struck out; the text itself does not matter.
    bool marked(int r) const { return !cell(r, MarkCol).isEmpty(); }
};

// Enter completes an advance at its amount but an expense at its class, one column further. How
// far clicks reach among the expenses comes from the policy instead.
LineRowGrids::LineRowGrids(AppContext& app, LineKind kind, RowGridPolicy policy,
                           ui::EntryGrid& advances, ui::EntryGrid& expenses, Host host)
    : m_app(app), m_kind(kind), m_policy(policy), m_host(std::move(host)),
      m_advances(new Side{advances, true, u"Tatekae"_s, AdvanceAmountCol, AdvanceAmountCol,
                          AdvanceDnoCol, AdvanceDEdaCol, AdvanceBCodeCol, AdvanceContentCol,
                          AdvanceKubunCol, AdvanceEdaCol}),
      m_expenses(new Side{expenses, false, u"Keihi"_s, ExpenseClassCol, policy.lastExpenseEditorCol,
                          ExpenseDnoCol, ExpenseDEdaCol, ExpenseBCodeCol, ExpenseContentCol,
                          ExpenseKubunCol, ExpenseEdaCol}) {
    connectSide(*m_advances);
    connectSide(*m_expenses);
}

// Defined here, where Side is complete; the header only declares it, and unique_ptr needs the full
// type to delete it.
LineRowGrids::~LineRowGrids() = default;

// The handlers capture the Side by reference, which holds because each Side stays at one heap
// address for as long as this object lives.
void LineRowGrids::connectSide(Side& side) {
    ui::EntryGrid& grid = side.grid;
    grid.setMarkRule({MarkCol, -1, false});
    grid.setOwnerHandlesClicks(true);
    grid.setOwnerMovesBox(true);
    // A text or class refused leaves the cell as it was.
    grid.setWriteCheck(
        [&side](int, int col, const QString& typed) { return accepts(side.advances, col, typed); });
    // Brings the box's focus events to eventFilter(), where leaving the box can write its row.
    grid.editor().installEventFilter(this);
    connect(&grid, &ui::Grid::cellClicked, this,
            [this, &side](int row, int col) { clicked(side, row, col); });
    connect(
        &grid, &ui::EntryGrid::entered, this,
        [this, &side](int row, int col, const QString& typed) { entered(side, row, col, typed); });
    connect(&grid.editor(), &ui::GridCellEditor::moveUpRequested, this,
            [this, &side](int row, int col) { stepBack(side, row, col); });
}

void LineRowGrids::clear() {
    for (Side* side : {m_advances.get(), m_expenses.get()}) {
        // Reset before the lines go, so that a focus loss during the clearing finds no row to
        // write.
        side->editing = false;
        side->grid.clearLines();
    }
}

RowSums LineRowGrids::load(const RowLine& line) {
    clear();
    const LineRows rows(m_app.session, m_kind);
    std::vector<QStringList> advanceLines;
    for (const AdvanceRow& r : rows.advances(line.dno, line.deda)) {
        // Starts with every cell empty; the mark cell is left so, which marked() reads as not
        // deleted.
        QStringList cells(m_advances->grid.cols());
        cells[CodeCol] = QString::number(r.itemCode);
        cells[TextCol] = r.text;
        cells[AmountCol] = formatDisplay(r.amount, Amount);
        cells[AdvanceDnoCol] = QString::number(line.dno);
        cells[AdvanceDEdaCol] = QString::number(line.deda);
        // An advance carries its own category, content and kind, while the expense rows below take
        // these from the line.
        cells[AdvanceBCodeCol] = QString::number(r.bcode);
        cells[AdvanceContentCol] = QString::number(r.code);
        cells[AdvanceKubunCol] = QString::number(r.kubun);
        cells[AdvanceEdaCol] = QString::number(r.eda);
        advanceLines.push_back(cells);
    }
    std::vector<QStringList> expenseLines;
    for (const ExpenseRow& r : rows.expenses(line.dno, line.deda)) {
        QStringList cells(m_expenses->grid.cols());
        cells[CodeCol] = QString::number(r.itemCode);
        cells[TextCol] = r.text;
        cells[AmountCol] = formatDisplay(r.amount, Amount);
        cells[ExpenseClassCol] = QString::number(r.zeiFlag);
        cells[ExpenseTaxCol] = formatDisplay(r.tax, Amount);
        cells[ExpenseDnoCol] = QString::number(line.dno);
        cells[ExpenseDEdaCol] = QString::number(line.deda);
        cells[ExpenseBCodeCol] = QString::number(line.bcode);
        cells[ExpenseContentCol] = QString::number(line.code);
        cells[ExpenseKubunCol] = QString::number(line.kubun);
        cells[ExpenseEdaCol] = QString::number(r.eda);
        expenseLines.push_back(cells);
    }
    m_advances->grid.setLines(std::move(advanceLines));
    m_expenses->grid.setLines(std::move(expenseLines));
    // The input rows come after the stored ones, so each grid has a row to type in even when its
    // table is empty.
    appendInputRow(*m_advances, line);
    appendInputRow(*m_expenses, line);
    // Passing false leaves the sum of an empty table unset, so the caller can tell "no rows" from
    // a total of zero.
    return storedSums(line, false);
}

// Fills the hidden keys of a fresh last row. Its Eda of 0 stands for "not stored yet" until
// write() puts the real one in.
void LineRowGrids::appendInputRow(Side& side, const RowLine& line) {
    ui::EntryGrid& grid = side.grid;
    grid.addEmptyLine();
    const int row = grid.rows() - 1;
    const std::int16_t deda = m_policy.rowsLine == RowGridPolicy::RowsLine::LineOne ? 1 : line.deda;
    grid.setTextMatrix(row, side.dnoCol, QString::number(line.dno));
    grid.setTextMatrix(row, side.dedaCol, QString::number(deda));
    grid.setTextMatrix(row, side.bcodeCol, QString::number(line.bcode));
    grid.setTextMatrix(row, side.contentCol, QString::number(line.code));
    grid.setTextMatrix(row, side.kubunCol, QString::number(line.kubun));
    grid.setTextMatrix(row, side.edaCol, u"0"_s);
}

// Sums what the tables hold, not what the cells show, so text typed but not yet written does not
// count.
RowSums LineRowGrids::storedSums(const RowLine& line, bool always) const {
    const LineRows rows(m_app.session, m_kind);
    const std::vector<AdvanceRow> advances = rows.advances(line.dno, line.deda);
    const std::vector<ExpenseRow> expenses = rows.expenses(line.dno, line.deda);
    RowSums sums;
    if (always || !advances.empty())
        sums.advances = SumTatekae(advanceAmounts(advances));
    if (always || !expenses.empty())
        sums.expenses = SumKeihi(expenseValues(expenses));
    return sums;
}

void LineRowGrids::changed() {
    // Passing true reports a sum even for an empty table; otherwise deleting the last row would
    // leave the old total standing.
    m_host.rowsChanged(storedSums(m_host.shownLine(), true));
}

// The number kept in the row wins over the shown line; the latter only fills in when the cell is
// blank or 0.
std::int32_t LineRowGrids::rowsNumber(const Side& side, int row) const {
    const auto own = numberOf<std::int32_t>(side.cell(row, side.dnoCol));
    return own != 0 ? own : m_host.shownLine().dno;
}

std::int16_t LineRowGrids::rowsLine(const Side& side, int row) const {
    // Under this policy the row's own deda cell is ignored, whatever it holds.
    if (m_policy.rowsLine == RowGridPolicy::RowsLine::LineOne)
        return 1;
    const auto deda = numberOf<std::int16_t>(side.cell(row, side.dedaCol));
    return deda != 0 ? deda : m_host.shownLine().deda;
}

void LineRowGrids::clicked(Side& side, int row, int col) {
    // The change applied reloads the grids: the click has done its part.
    if (m_host.applyPending())
        return;
    ui::EntryGrid& grid = side.grid;
    // Turns away caption rows, positions past the last row, and any click while no line is shown.
    if (row < grid.fixedRows() || row >= grid.rows() || m_host.shownLine().deda == 0)
        return;
    if (col == MarkCol) {
        toggleMark(side, row);
        return;
    }
    // A row struck out is closed to editing until its mark is taken off.
    if (side.marked(row) || col > side.lastEditorCol)
        return;
    place(side, row, col);
}

void LineRowGrids::place(Side& side, int row, int col) {
    // The state changes only when the grid accepts the position; a refused one leaves the earlier
    // row and flag as they were.
    if (side.grid.place(row, col)) {
        side.editing = true;
        side.row = row;
    }
}

void LineRowGrids::toggleMark(Side& side, int row) {
    // Must be read before setMarked() changes the cell it is taken from.
    const bool marking = !side.marked(row);
    if (marking && side.grid.editor().isVisible() && side.grid.editor().row() == row) {
        // Cleared before the box is dismissed: the focus loss that follows would otherwise write
        // the very row about to be deleted.
        side.editing = false;
        side.grid.editor().dismiss();
    }
    side.grid.setMarked(row, marking);
    if (marking)
        remove(side, row);
    else
        write(side, row, true);
    changed();
}

// Decides where the box goes after Enter. Advances run code, text, amount and then complete;
// expenses add the class before completing. The test is the same one the grid uses as its write
// check, so a refused entry is held here and also kept out of the cell.
void LineRowGrids::entered(Side& side, int row, int col, const QString& typed) {
    if (!accepts(side.advances, col, typed)) {
        place(side, row, col); // the box stays, showing the cell again
        if (col == AmountCol) {
            // ...but an amount refused keeps its text, to be mended.
            side.grid.editor().setText(typed);
            ShowAlert(m_app.ui, amountRefusal(u"金額"));
        }
    } else if (col == CodeCol)
        codeEntered(side, row);
    else if (col == side.lastEnterCol)
        complete(side, row);
    else
        place(side, row, col + 1);
}

// A code of 0 or less means free text, so the box goes to the text and leaves it alone. A known
// code fills in the name and skips to the amount; an unknown one is wiped and the text is asked
// for instead.
void LineRowGrids::codeEntered(Side& side, int row) {
    ui::EntryGrid& grid = side.grid;
    const QString code = side.cell(row, CodeCol);
    if (ValNum(code) <= 0) {
        place(side, row, TextCol);
        return;
    }
    const QString name =
        trimBlanks(GetNamae(m_app.session.db(), side.itemKind, numberOf<std::int32_t>(code)));
    if (name.isEmpty()) {
        grid.setTextMatrix(row, CodeCol, QString());
        place(side, row, TextCol);
        return;
    }
    grid.setTextMatrix(row, TextCol, name);
    place(side, row, AmountCol);
}

void LineRowGrids::stepBack(Side& side, int row, int col) {
    // The code cell is the first stop, so there is nothing before it to step back to.
    if (col > CodeCol && col <= side.lastEnterCol)
        place(side, row, col - 1);
}

// The box goes on to the next row not marked deleted, a new input row
// when none is left below: a marked row never takes the box again.
void LineRowGrids::complete(Side& side, int row) {
    // The write must come first, since changed() sums the rows as stored.
    write(side, row, false);
    changed();
    ui::EntryGrid& grid = side.grid;
    // With 6 rows, completing row 3 while 4 is marked moves to 5; were 5 marked too, next would
    // reach 6 and a new row would be appended at exactly that index.
    int next = row + 1;
    while (next < grid.rows() && side.marked(next))
        ++next;
    if (next == grid.rows())
        appendInputRow(side, m_host.shownLine());
    place(side, next, CodeCol);
}

// Saves the cells of one row, or puts a struck-out row back when restore is set, then copies the
// resulting Eda and, for expenses, the stored tax into the grid.
void LineRowGrids::write(Side& side, int row, bool restore) {
    LineRows rows(m_app.session, m_kind);
    const std::int32_t dno = rowsNumber(side, row);
    const std::int16_t deda = rowsLine(side, row);
    const auto eda = numberOf<std::int16_t>(side.cell(row, side.edaCol));
    const auto itemCode = numberOf<std::int16_t>(side.cell(row, CodeCol));
    const QString text = side.cell(row, TextCol);
    const Currency amount = TypedAmount(side.cell(row, AmountCol));
    std::int16_t written = 0;
    if (side.advances) {
        const AdvanceRow r{dno,
                           deda,
                           eda,
                           numberOf<std::int32_t>(side.cell(row, side.bcodeCol)),
                           numberOf<std::int32_t>(side.cell(row, side.contentCol)),
                           numberOf<std::int16_t>(side.cell(row, side.kubunCol)),
                           itemCode,
                           text,
                           amount};
        written = restore ? rows.restoreAdvance(r) : rows.saveAdvance(r);
    } else {
        // The tax is passed empty; the value shown is read back from the stored row further down.
        const ExpenseRow r{dno,
                           deda,
                           eda,
                           itemCode,
                           text,
                           amount,
                           numberOf<std::int16_t>(side.cell(row, ExpenseClassCol)),
                           {}};
        written = restore ? rows.restoreExpense(r) : rows.saveExpense(r);
    }
    // Zero means no row was stored, as for one without text; its Eda cell and the editing flag
    // stay unchanged.
    if (written == 0)
        return;
    // Keeps the row tied to its stored record, so later writes and deletes address the same one,
    // even if a restore gave it a new Eda.
    side.grid.setTextMatrix(row, side.edaCol, QString::number(written));
    if (!side.advances) {
        // The tax the row was stored with, as its class entry shows it:
        // plain digits on a taxable row, nothing on another.
        for (const ExpenseRow& stored : rows.expenses(dno, deda)) {
            if (stored.eda == written)
                side.grid.setTextMatrix(row, ExpenseTaxCol,
                                        stored.zeiFlag == 1 ? formatDisplay(stored.tax, u"0")
                                                            : QString());
        }
    }
    side.editing = false;
}

void LineRowGrids::remove(Side& side, int row) {
    // A row without text was never stored, so striking out an untouched input row deletes nothing.
    if (trimBlanks(side.cell(row, TextCol)).isEmpty())
        return;
    const std::int32_t dno = rowsNumber(side, row);
    const auto eda = numberOf<std::int16_t>(side.cell(row, side.edaCol));
    LineRows rows(m_app.session, m_kind);
    if (side.advances)
        rows.deleteAdvance(dno, rowsLine(side, row), eda);
    else
        rows.deleteExpense(dno, rowsLine(side, row), eda);
    side.editing = false;
}

// True means the key was meant for one of these grids, even if the box is over another column or
// the picker is cancelled.
bool LineRowGrids::pickItem(const QWidget* focus) {
    Side* side = nullptr;
    for (Side* s : {m_advances.get(), m_expenses.get()}) {
        if (focus == &s->grid.editor())
            side = s;
    }
    if (!side)
        return false;
    ui::GridCellEditor& box = side->grid.editor();
    if (box.col() != CodeCol)
        return true;
    // Taken before the modal picker runs, so the choice lands in the row it was asked for even if
    // the box has moved.
    const int row = box.row();
    HelpKeihi_frm& picker = pickers::loadPicker<HelpKeihi_frm>(m_app);
    picker.init(side->itemKind);
    picker.showModal();
    if (!picker.receiveFlg())
        return true;
    side->grid.setTextMatrix(row, CodeCol, picker.receiveValue());
    side->grid.setTextMatrix(row, TextCol, picker.receiveValueSub());
    place(*side, row, AmountCol);
    return true;
}

// Writes the row when the focus leaves its box, if the policy asks for it. Returning false lets
// the editor still handle the event itself.
bool LineRowGrids::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || !m_policy.leavingWrites)
        return QObject::eventFilter(watched, event);
    // Another window or a popup taking the focus does not leave the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    for (Side* side : {m_advances.get(), m_expenses.get()}) {
        // A row marked deleted is never written.
        if (watched == &side->grid.editor() && side->editing && !side->marked(side->row)) {
            // write() clears the flag on success, so a row already completed with Enter is not
            // written a second time here.
            write(*side, side->row, false);
            changed();
        }
    }
    return false;
}

} // namespace kadrelo::commission
