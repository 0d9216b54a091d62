// The order a grid sort puts texts in. Lists sort a column as numbers
// (codes, amounts shown with digit grouping), as dates (shown "yy/mm/dd" or
// "yyyy/mm/dd") or as plain text; the caller chooses per sort.
#pragma once

#include <QString>
#include <Qt>

#include <vector>

namespace kadrelo::ui {

// Numeric: a number with optional digit grouping ("12,000", "-5", "1.5").
// Date: year/month/day with a year of four or two digits, a two-digit year
// read in the window 1930-2029. Text: case-sensitive, by UTF-16 code units.
// A text that is no number (numeric) or no date (date) has no value; such
// texts, the empty text among them, come before every value in ascending
// order and after them in descending order.
enum class GridSortKind { Text, Numeric, Date };

// The positions of `texts` in sorted order. Equal keys keep their order, in
// both directions.
std::vector<int> gridSortOrder(const std::vector<QString>& texts, GridSortKind kind,
                               Qt::SortOrder order);

} // namespace kadrelo::ui
