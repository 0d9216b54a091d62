#include "output/core/GridSheetLayout.h"

#include "platform/sheet/CellRange.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

// Narrower columns hold keys the user does not see.
constexpr int HiddenWidthTwips = 10;
constexpr double SingleTitleFontSize = 18;
constexpr double DoubleTitleFontSize = 14;
constexpr char16_t TextFormat[] = u"@";

QString cell(int row, int column) {
    return sheet::columnName(column - 1) + QString::number(row);
}

QString columnRange(int column, int firstRow, int lastRow) {
    return cell(firstRow, column) + u":"_s + cell(lastRow, column);
}

void writeDateLine(sheet::Sheet& sheet, QDate today) {
    sheet.setCell(cell(1, 1), u"作成日 : "_s + today.toString(u"yyyy/MM/dd"_s));
}

void writeTitle(sheet::Sheet& sheet, int column, const QString& title, double fontSize) {
    const QString place = cell(2, column);
    sheet.setFontSize(place, fontSize);
    sheet.setCell(place, title);
}

// A right-aligned column holds amounts and counts, read as numbers.
bool keptAsText(const ExportGrid& grid, int column) {
    return !grid.columns[static_cast<std::size_t>(column)].rightAligned;
}

// Half the exported columns, as the heading stands over the middle of the
// table; at least the first column, for a table of one column or none.
int titleColumn(int exportedCount) {
    return std::max(1, exportedCount / 2);
}

// Formats the grid's text columns as text on the sheet rows from the header
// row to lastRow; the grid's first exported column lands on firstColumn.
void formatTextColumns(sheet::Sheet& sheet, const ExportGrid& grid,
                       const std::vector<int>& exported, int firstColumn, int lastRow) {
    for (std::size_t k = 0; k < exported.size(); ++k) {
        if (keptAsText(grid, exported[k]))
            sheet.setNumberFormat(
                columnRange(firstColumn + static_cast<int>(k), ExportedGridFirstRow, lastRow),
                QString::fromUtf16(TextFormat));
    }
}

void appendRow(QStringList& texts, const ExportGrid& grid, const std::vector<int>& exported,
               int row) {
    for (const int column : exported)
        texts << grid.text(row, column);
}

} // namespace

QString ExportGrid::text(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    return rows[static_cast<std::size_t>(row)].value(column);
}

std::vector<int> exportedColumns(const ExportGrid& grid) {
    std::vector<int> exported;
    for (int column = 0; column < static_cast<int>(grid.columns.size()); ++column) {
        if (grid.columns[static_cast<std::size_t>(column)].widthTwips > HiddenWidthTwips)
            exported.push_back(column);
    }
    return exported;
}

void writeGridSheet(sheet::Sheet& sheet, QDate today, const QString& title, const QString& text1,
                    const QString& text2, const ExportGrid& grid) {
    const std::vector<int> exported = exportedColumns(grid);
    const int n = static_cast<int>(exported.size());
    writeDateLine(sheet, today);
    writeTitle(sheet, titleColumn(n), title, SingleTitleFontSize);
    sheet.setCell(cell(4, 1), text1 + u"     "_s + text2);

    const int rowCount = static_cast<int>(grid.rows.size());
    if (rowCount == 0 || n == 0)
        return;
    formatTextColumns(sheet, grid, exported, 1, ExportedGridFirstRow + rowCount - 1);
    std::vector<QStringList> block(static_cast<std::size_t>(rowCount));
    for (int row = 0; row < rowCount; ++row)
        appendRow(block[static_cast<std::size_t>(row)], grid, exported, row);
    sheet.setCells(cell(ExportedGridFirstRow, 1), block);
}

void writeGrid2Sheet(sheet::Sheet& sheet, QDate today, const QString& title,
                     const QString& caption1, const QString& caption2, const ExportGrid& grid1,
                     const ExportGrid& grid2) {
    // Each grid keeps its own columns: the two grids of a window (bills and
    // payments) have different ones.
    const std::vector<int> exported1 = exportedColumns(grid1);
    const std::vector<int> exported2 = exportedColumns(grid2);
    const int n = static_cast<int>(exported1.size());
    const int secondFirstColumn = n + 3;
    writeDateLine(sheet, today);
    writeTitle(sheet, titleColumn(n), title + u"("_s + caption1 + u")"_s, DoubleTitleFontSize);
    writeTitle(sheet, secondFirstColumn - 1 + titleColumn(static_cast<int>(exported2.size())),
               title + u"("_s + caption2 + u")"_s, DoubleTitleFontSize);

    const int rowCount = static_cast<int>(std::max(grid1.rows.size(), grid2.rows.size()));
    if (rowCount == 0 || (exported1.empty() && exported2.empty()))
        return;
    const int lastRow = ExportedGridFirstRow + rowCount - 1;
    formatTextColumns(sheet, grid1, exported1, 1, lastRow);
    formatTextColumns(sheet, grid2, exported2, secondFirstColumn, lastRow);
    // Both grids in one block, the two columns between them left empty.
    std::vector<QStringList> block(static_cast<std::size_t>(rowCount));
    for (int row = 0; row < rowCount; ++row) {
        QStringList& texts = block[static_cast<std::size_t>(row)];
        appendRow(texts, grid1, exported1, row);
        texts << QString() << QString();
        appendRow(texts, grid2, exported2, row);
    }
    sheet.setCells(cell(ExportedGridFirstRow, 1), block);
}

} // namespace kadrelo::output
