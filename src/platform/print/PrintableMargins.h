// Where a printer can print on its page: the minimum margins of the page
// layout its driver reports, in whole millimetres. The label layout counts
// its margins from the paper's edge and the printer draws from the corner
// of its printable area, so the two meet through these offsets.
#pragma once

#include <QMargins>
#include <QPageLayout>

namespace kadrelo::print {

// The layout's minimum margins in millimetres, each rounded to a whole
// millimetre, halves to even.
QMargins printableMarginsMm(const QPageLayout& layout);

} // namespace kadrelo::print
