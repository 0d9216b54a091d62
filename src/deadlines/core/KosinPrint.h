// How the renewal-date list prints on its template "更新日一覧": 35 lines
// a page from row 7, no totals row, the dates in full; the amounts, the
// application date, the marks and the new numbers stay on screen.
#pragma once

#include "lists/core/ListPrintLayout.h"

namespace kadrelo::deadlines {

const lists::ListPrintLayout& kosinListLayout();

} // namespace kadrelo::deadlines
