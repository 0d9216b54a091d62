// How the application-date list prints on its template "申請日一覧": 35
// lines a page from row 7, the totals row with "合計" in A, the dates in
// full and the amounts as plain numbers; 締日, 更新日 and the marks stay
// on screen.
#pragma once

#include "lists/core/ListPrintLayout.h"

namespace kadrelo::deadlines {

const lists::ListPrintLayout& sinseiListLayout();

} // namespace kadrelo::deadlines
