// Where a grid export puts things on the new workbook's sheet: the creation
// date in A1, the title in row 2 over the middle of the columns, the
// condition line in A4 and the grid from row 6 on, its header row first.
// Only columns wider than 10 twips are exported. A column that is not right
// aligned is formatted as text before its values go in, so codes and dates
// keep their exact text; right-aligned columns take numbers as numbers.
// Rows and columns of the sheet are counted from 1 here, as in addresses.
#pragma once

#include "platform/sheet/Sheet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace kadrelo::output {

// What an export reads of a grid: its texts by grid row (row 0 the header)
// and its columns' widths and alignments.
struct ExportGrid {
    struct Column {
        int widthTwips = 0;
        bool rightAligned = false;
    };

    std::vector<Column> columns;
    std::vector<QStringList> rows;

    // The empty text outside the grid.
    QString text(int row, int column) const;
};

inline constexpr int ExportedGridFirstRow = 6;

// The grid columns that reach the sheet, in order.
std::vector<int> exportedColumns(const ExportGrid& grid);

// One grid under the heading; the two further texts make the condition line.
void writeGridSheet(sheet::Sheet& sheet, QDate today, const QString& title, const QString& text1,
                    const QString& text2, const ExportGrid& grid);

// Two grids side by side, each under its own title and with its own choice
// of columns and alignments: the first in columns 1 to n, the second from
// column n + 3 on; the shorter grid leaves its missing rows empty.
void writeGrid2Sheet(sheet::Sheet& sheet, QDate today, const QString& title,
                     const QString& caption1, const QString& caption2, const ExportGrid& grid1,
                     const ExportGrid& grid2);

} // namespace kadrelo::output
