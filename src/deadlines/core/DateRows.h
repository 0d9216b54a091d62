// The rows every date window shows: the first nine columns of a line (its
// mark, client, business, amounts, number and date), the hidden key
// columns after the window's own, and the totals row of the shown
// amounts. The windows add their own columns between.
#pragma once

#include "deadlines/core/DateLines.h"
#include "lists/core/ListRows.h"
#include "lists/core/ListSource.h"

#include <QStringList>

#include <functional>

namespace kadrelo::deadlines {

enum DateColumn {
    MarkColumn,
    TorCodeColumn,
    ClientColumn,
    CategoryColumn,
    ContentColumn,
    TotalColumn,
    IraiColumn,
    DnoColumn,
    HizukeColumn,
    CommonColumnCount
};

inline const QString ChosenMark = QStringLiteral("○");
inline const QString SetMark = QStringLiteral("設定済");
inline const QString CancelMark = QStringLiteral("取消");
inline const QString TotalsMark = QStringLiteral("合計");

enum class HizukeForm { Short, Full }; // "yy/mm/dd" or "yyyy/mm/dd"

// Columns 0 to 8; the mark "○". A line without a date shows none.
void setCommonColumns(lists::ListRow& row, const DateLine& line, HizukeForm form);
// bunrui, code, kubun and deda from `first` on.
void setKeyColumns(lists::ListRow& row, int first, const DateLine& line);

enum class DateTotals { None, Last };

// The rows of the query's lines, each as `addRow` builds it, read as the
// window shows them; with DateTotals::Last and any rows, the totals row
// after them: "合計" and the sums of their shown 合計額 and 請負額.
lists::ListSource dateRowSource(const db::Database& db, const DateLineQuery& query, int cols,
                                DateTotals totals,
                                std::function<void(const DateLine&, lists::ListRows&)> addRow);

} // namespace kadrelo::deadlines
