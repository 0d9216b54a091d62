// The Markdown table of the figures. The last office is the one measured
// in full; the offices before it give each figure's time and, for list
// figures, the cost per 1 000 rows beside the last one's, so one sees how
// a figure grows with the office.
#pragma once

#include "bench/Measure.h"

#include <QString>

#include <vector>

namespace kadrelo::bench {

// The median of the values; 0 for none.
double median(std::vector<double> values);

// A heading line per office, then the table, each line ended by "\n".
QString figureTable(const std::vector<OfficeFigures>& offices);

} // namespace kadrelo::bench
