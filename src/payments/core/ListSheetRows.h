// The printed money lists' sheet rows, columns A to I from the first line
// row on, made from a grid row as the screen shows it: what is printed is
// what was shown.
#pragma once

#include <QStringList>

namespace kadrelo::payments {

// The cells of a printed line, A to I.
inline constexpr int ListSheetColumns = 9;

// The receivable-balance list: A the code (or "合計"), B the name, C to H
// the six amounts as plain whole numbers, I the closing day. The hidden
// mark column is not printed.
QStringList balanceSheetRow(const QStringList& gridCells);

// The unpaid list: A the client code, B its name, C the billing date, D the
// commission number, E the category, F the content, G to I the billed,
// received and open amounts as "###,###,##0". The hidden line number is
// not printed.
QStringList unpaidSheetRow(const QStringList& gridCells);

} // namespace kadrelo::payments
