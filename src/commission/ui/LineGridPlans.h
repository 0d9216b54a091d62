// The column plans of the line-entry windows' grids: the hidden line list
// (one row per line of the shown number), the advances and the expenses.
// Hidden columns hold the keys the window reads back.
#pragma once

#include "platform/ui/GridColumn.h"

#include <vector>

namespace kadrelo::commission {

// Columns of the line list that the window reads.
enum LineListCol { LineDEdaCol = 14 };
// Columns of the advances grid.
enum AdvanceCol { AdvanceCodeCol = 1, AdvanceTextCol = 2, AdvanceAmountCol = 3, AdvanceEdaCol = 9 };
// Columns of the expenses grid.
enum ExpenseCol {
    ExpenseCodeCol = 1,
    ExpenseTextCol = 2,
    ExpenseAmountCol = 3,
    ExpenseClassCol = 4,
    ExpenseTaxCol = 5,
    ExpenseEdaCol = 11,
};

std::vector<ui::GridColumn> lineListColumns();
std::vector<ui::GridColumn> advanceColumns();
std::vector<ui::GridColumn> expenseColumns();

} // namespace kadrelo::commission
