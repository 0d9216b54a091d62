/*
 * Keeps cells and rows in two sorted maps under zero-based positions, where a missing entry stands
 * for the defaults. Setters turn an address into a range and create the entries they touch, while
 * getters look entries up without adding any, so reading leaves storedCells() and dump()
 * unchanged. Texts for setCell and setCells pass through write(), which decides between number and
 * text partly by the format the cell already has, so a format has to be set before the content it
 * should govern. Both file outputs are the text of dump(), which walks the maps in order and is
 * therefore repeatable.
 */
#include "platform/sheet/MemorySheet.h"

#include "platform/sheet/FormulaShift.h"
#include "platform/sheet/SheetError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::sheet {

namespace {

QString lineStyleName(LineStyle style) {
    switch (style) {
    case LineStyle::None:
        return u"none"_s;
    case LineStyle::Continuous:
        return u"continuous"_s;
    case LineStyle::Dash:
        return u"dash"_s;
    case LineStyle::Dot:
        return u"dot"_s;
    case LineStyle::Double:
        return u"double"_s;
    case LineStyle::DashDot:
        return u"dash-dot"_s;
    case LineStyle::DashDotDot:
        return u"dash-dot-dot"_s;
    }
    return {};
}

QString borderText(const BorderLine& line) {
    return lineStyleName(line.style) +
           (line.weight == LineWeight::Hairline ? u" hairline"_s : u" thin"_s);
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
QString number(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace

CellRange MemorySheet::range(const QString& address) {
    return CellRange::parse(address, ColumnCount);
}

// Indexing the map creates a default cell where there was none, so even formatting an empty range
// stores all its cells. Cells are visited row by row: B2, C2, B3, C3 for B2:C3.
template <typename Change>
void MemorySheet::forEachCell(const CellRange& where, Change change) {
    for (int row = where.firstRow; row <= where.lastRow; ++row)
        for (int column = where.firstColumn; column <= where.lastColumn; ++column)
            change(m_cells[{row, column}], row, column);
}

// Answers for the first cell of a range only, and with null for a cell that was never stored. The
// pointer goes into m_cells, so it is dead once copyRows erases that cell.
const MemorySheet::Cell* MemorySheet::find(const QString& address) const {
    const CellRange where = range(address);
    const auto it = m_cells.find({where.firstRow, where.firstColumn});
    return it == m_cells.end() ? nullptr : &it->second;
}

// Replaces the content only; fonts and borders stay, and so does the number format unless it is
// general and the input implies another.
void MemorySheet::write(Cell& cell, const QString& text) {
    const CellInput input = CellInput::read(text);
    cell.content = {};
    switch (input.kind) {
    case CellInput::Kind::Empty:
        break;
    case CellInput::Kind::Number:
        // A text-formatted cell keeps the characters exactly as passed in, even though they read
        // as a number.
        if (cell.numberFormat == TextFormat) {
            cell.content.kind = CellContent::Kind::Text;
            cell.content.text = text;
            break;
        }
        cell.content.kind = CellContent::Kind::Number;
        cell.content.number = input.number;
        // A format set earlier wins over the implied one. An implied format also sticks: a later
        // number implying a different one finds the cell no longer general.
        if (!input.impliedFormat.isEmpty() && cell.numberFormat == GeneralFormat)
            cell.numberFormat = input.impliedFormat;
        break;
    case CellInput::Kind::Text:
        cell.content.kind = CellContent::Kind::Text;
        cell.content.text = input.text;
        break;
    }
}

void MemorySheet::setCell(const QString& address, const QString& text) {
    forEachCell(range(address), [&](Cell& cell, int, int) { write(cell, text); });
}

void MemorySheet::setCells(const QString& topLeft, const std::vector<QStringList>& rows) {
    const CellRange start = range(topLeft);
    qsizetype width = 0;
    // Rows may differ in length, and the widest sets the block. With rows of 3 and 1 texts the
    // width is 3, yet the last two cells of the second row are left untouched, whereas a text read
    // as empty clears its cell.
    for (const QStringList& texts : rows)
        width = std::max(width, texts.size());
    const CellRange block =
        CellRange::block(start.firstRow, start.firstColumn, static_cast<int>(rows.size()),
                         static_cast<int>(width), ColumnCount);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < rows[row].size(); ++column)
            write(m_cells[{block.firstRow + static_cast<int>(row),
                           block.firstColumn + static_cast<int>(column)}],
                  rows[row][column]);
    }
}

// The formula is meant for the first cell, and the others get it shifted by their distance from
// there: over C5:D7, D7 gets a shift of 2 rows and 1 column.
void MemorySheet::setFormula(const QString& address, const QString& formula) {
    const CellRange where = range(address);
    forEachCell(where, [&](Cell& cell, int row, int column) {
        cell.content = {};
        cell.content.kind = CellContent::Kind::Formula;
        cell.content.formula =
            shiftFormula(formula, row - where.firstRow, column - where.firstColumn, ColumnCount);
    });
}

void MemorySheet::copyRows(const QString& sourceRows, const QString& destination) {
    const CellRange source = range(sourceRows);
    if (!source.wholeRows)
        throw SheetError(u"行の番地ではありません: "_s + sourceRows);
    // Copying rows 3:4 to row 10 gives source indices 2 to 3, a first target of 9 and a shift of
    // 7. Both checks come before any change, so a refused copy leaves the sheet as it was.
    const int firstTarget = range(destination).firstRow;
    const int shift = firstTarget - source.firstRow;
    if (firstTarget + source.rowCount() > MaxRows)
        throw SheetError(u"複写先がシートに収まりません: "_s + destination);

    // The copies are gathered apart before the target is cleared, because the two may overlap:
    // rows 3:4 copied to row 4 would otherwise lose row 4 before it was read.
    std::map<Position, Cell> copied;
    for (auto it = m_cells.lower_bound({source.firstRow, 0});
         it != m_cells.end() && it->first.first <= source.lastRow; ++it) {
        Cell cell = it->second;
        if (cell.content.kind == CellContent::Kind::Formula)
            cell.content.formula = shiftFormula(cell.content.formula, shift, 0, ColumnCount);
        copied.emplace(Position{it->first.first + shift, it->first.second}, std::move(cell));
    }
    std::map<int, Row> copiedRows;
    for (int row = source.firstRow; row <= source.lastRow; ++row) {
        const auto it = m_rows.find(row);
        // A source row without an entry is copied as a default one, so the target row loses its
        // own height, hiding and page start.
        copiedRows[row + shift] = it == m_rows.end() ? Row{} : it->second;
    }
    const int lastTarget = firstTarget + source.rowCount() - 1;
    // The old target cells must go first: merge() skips keys that already exist, and cells with no
    // counterpart in the source would survive. The end is exclusive, hence lastTarget + 1.
    m_cells.erase(m_cells.lower_bound({firstTarget, 0}), m_cells.lower_bound({lastTarget + 1, 0}));
    m_cells.merge(copied);
    for (auto& [row, properties] : copiedRows)
        m_rows[row] = properties;
}

// Existing content is not read again, so a number already stored stays a number under the text
// format.
void MemorySheet::setNumberFormat(const QString& address, const QString& format) {
    forEachCell(range(address), [&](Cell& cell, int, int) { cell.numberFormat = format; });
}

void MemorySheet::setFontSize(const QString& address, double points) {
    forEachCell(range(address), [&](Cell& cell, int, int) { cell.fontSizes = {points, points}; });
}

// Draws the outer edge of the range, not one in every row: for B2:D4 the top goes to B2:D2 and the
// bottom to B4:D4.
void MemorySheet::setBorder(const QString& address, Edge edge, BorderLine line) {
    CellRange where = range(address);
    if (edge == Edge::Top)
        where.lastRow = where.firstRow;
    else
        where.firstRow = where.lastRow;
    forEachCell(where,
                [&](Cell& cell, int, int) { (edge == Edge::Top ? cell.top : cell.bottom) = line; });
}

void MemorySheet::setRowHeight(const QString& address, double points) {
    const CellRange where = range(address);
    for (int row = where.firstRow; row <= where.lastRow; ++row) {
        // Hiding leaves the stored height alone, so rowHeight() still reports it for a hidden row;
        // a positive height shows the row again.
        if (points <= 0) {
            m_rows[row].hidden = true;
        } else {
            m_rows[row].height = points;
            m_rows[row].hidden = false;
        }
    }
}

void MemorySheet::hideRows(const QString& address) {
    setRowHeight(address, 0);
}

void MemorySheet::startPage(const QString& address) {
    // Just the first row of the range is marked, whatever its size.
    m_rows[range(address).firstRow].startsPage = true;
}

void MemorySheet::setPrintArea(const QString& address) {
    m_printArea = range(address);
}

void MemorySheet::centerPage() {
    m_page.centerHorizontally = true;
    m_page.centerVertically = true;
}

void MemorySheet::setLeftMargin(double points) {
    m_page.leftMarginPoints = points;
}

void MemorySheet::writeFile(const QString& path, const QString& what) const {
    QFile file(path);
    // NewOnly makes open() fail on an existing file. The flush brings out write errors, such as a
    // full disk, that buffering would otherwise hold back until the destructor, where nobody sees
    // them.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(dump().toUtf8()) < 0 ||
        !file.flush())
        throw SheetError(what + u"を書けません: "_s + path);
}

void MemorySheet::exportPdf(const QString& path) {
    // Removing the old file lets an export replace it. saveCopyAsXls does not do this, so there an
    // existing file ends in SheetError.
    QFile::remove(path);
    writeFile(path, u"PDF"_s);
}

void MemorySheet::saveCopyAsXls(const QString& path) {
    writeFile(path, u"ブックの写し"_s);
}

CellContent MemorySheet::cell(const QString& address) const {
    const Cell* found = find(address);
    return found ? found->content : CellContent{};
}

QString MemorySheet::numberFormat(const QString& address) const {
    const Cell* found = find(address);
    return found ? found->numberFormat : QString::fromUtf16(GeneralFormat);
}

FontSizes MemorySheet::fontSizes(const QString& address) const {
    const Cell* found = find(address);
    return found ? found->fontSizes : FontSizes{DefaultFontSize, DefaultFontSize};
}

BorderLine MemorySheet::border(const QString& address, Edge edge) const {
    const Cell* found = find(address);
    if (!found)
        return {};
    return edge == Edge::Top ? found->top : found->bottom;
}

// Callers count rows from 1, the map from 0. An entry made only by hiding or a page start has no
// height and yields the default.
double MemorySheet::rowHeight(int row) const {
    const auto it = m_rows.find(row - 1);
    return it != m_rows.end() && it->second.height ? *it->second.height : DefaultRowHeight;
}

bool MemorySheet::rowHidden(int row) const {
    const auto it = m_rows.find(row - 1);
    return it != m_rows.end() && it->second.hidden;
}

bool MemorySheet::startsPage(int row) const {
    const auto it = m_rows.find(row - 1);
    return it != m_rows.end() && it->second.startsPage;
}

std::optional<QString> MemorySheet::printArea() const {
    if (!m_printArea)
        return std::nullopt;
    return m_printArea->absoluteText();
}

PageLayout MemorySheet::pageLayout() const {
    return m_page;
}

QString MemorySheet::dump() const {
    QStringList lines;
    // Supplies the defaults to compare with, so a cell that was merely touched adds no line.
    const Cell empty;
    for (const auto& [position, cell] : m_cells) {
        const QString name = columnName(position.second) + QString::number(position.first + 1);
        switch (cell.content.kind) {
        case CellContent::Kind::Empty:
            break;
        case CellContent::Kind::Number:
            lines << name + u" "_s + number(cell.content.number);
            break;
        case CellContent::Kind::Text:
            lines << name + u" \""_s + cell.content.text + u"\""_s;
            break;
        case CellContent::Kind::Formula:
            lines << name + u" "_s + cell.content.formula;
            break;
        }
        if (cell.numberFormat != empty.numberFormat)
            lines << name + u" format "_s + cell.numberFormat;
        if (cell.fontSizes.western != DefaultFontSize || cell.fontSizes.asian != DefaultFontSize)
            lines << name + u" font "_s + number(cell.fontSizes.western) + u"/"_s +
                         number(cell.fontSizes.asian);
        if (cell.top != empty.top)
            lines << name + u" top "_s + borderText(cell.top);
        if (cell.bottom != empty.bottom)
            lines << name + u" bottom "_s + borderText(cell.bottom);
    }
    for (const auto& [row, properties] : m_rows) {
        // Any height that was set is printed, even one equal to the default.
        if (properties.height)
            lines << u"row "_s + QString::number(row + 1) + u" height "_s +
                         number(*properties.height);
        if (properties.hidden)
            lines << u"row "_s + QString::number(row + 1) + u" hidden"_s;
        if (properties.startsPage)
            lines << u"row "_s + QString::number(row + 1) + u" starts a page"_s;
    }
    if (m_printArea)
        lines << u"print area "_s + m_printArea->absoluteText();
    if (m_page.centerHorizontally || m_page.centerVertically)
        lines << u"page centred"_s;
    if (m_page.leftMarginPoints != DefaultLeftMargin)
        lines << u"left margin "_s + number(m_page.leftMarginPoints);
    // The text ends in a line break even when there are no lines, so an untouched sheet dumps as a
    // single line break.
    return lines.join(u'\n') + u'\n';
}

} // namespace kadrelo::sheet
