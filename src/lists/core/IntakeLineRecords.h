// What a list shows of the records made from an intake line: its first
// estimate and commission, the commission's application, approval and
// billing dates, and a slip. A list keeps their ten columns together, in
// the order below.
#pragma once

#include "lists/core/ListRows.h"
#include "platform/db/Recordset.h"

#include <QString>

namespace kadrelo::lists {

// The estimate's number and date, the commission's number and date, its
// application date, approval date and number and billing date, the slip's
// number and date.
constexpr int LineRecordColumnCount = 10;

// The select list's columns of the joined estimate `m`, commission `j` and
// slip `d`, each after a comma: one for each list column, in their order.
QString lineRecordColumns();

// Fills the ten columns from `first` from a row of a query whose select
// list ends with lineRecordColumns() (read by position: every row of a long
// list reads them). An approval number shows only with its date.
void setLineRecords(ListRow& row, int first, const db::Recordset& rs);

} // namespace kadrelo::lists
