// How the approval-date list prints on its template "認可日一覧": 35
// lines a page from row 7, the totals row with "合計" in A, the dates in
// full and the amounts as plain numbers.
#pragma once

#include "lists/core/ListPrintLayout.h"

namespace kadrelo::deadlines {

const lists::ListPrintLayout& ninkaListLayout();

} // namespace kadrelo::deadlines
