// The column plans of the line-entry windows' grids: the hidden line list
// (one row per line of the shown number), the advances and the expenses.
// Hidden columns hold the keys the window reads back.
#pragma once

#include "platform/grid/GridColumn.h"

#include <vector>

namespace kadrelo::commission {

// Columns of the line list that the window reads.
enum LineListCol { LineDEdaCol = 14 };
// Columns of the advances grid.
enum AdvanceCol {
    AdvanceMarkCol = 0,
    AdvanceCodeCol = 1,
    AdvanceTextCol = 2,
    AdvanceAmountCol = 3,
    AdvanceDnoCol = 4,
    AdvanceDEdaCol = 5,
    AdvanceBCodeCol = 6,
    AdvanceContentCol = 7,
    AdvanceKubunCol = 8,
    AdvanceEdaCol = 9,
};
// Columns of the expenses grid.
enum ExpenseCol {
    ExpenseMarkCol = 0,
    ExpenseCodeCol = 1,
    ExpenseTextCol = 2,
    ExpenseAmountCol = 3,
    ExpenseClassCol = 4,
    ExpenseTaxCol = 5,
    ExpenseDnoCol = 6,
    ExpenseDEdaCol = 7,
    ExpenseBCodeCol = 8,
    ExpenseContentCol = 9,
    ExpenseKubunCol = 10,
    ExpenseEdaCol = 11,
};

std::vector<ui::GridColumn> lineListColumns();
std::vector<ui::GridColumn> advanceColumns();
std::vector<ui::GridColumn> expenseColumns();

} // namespace kadrelo::commission
