#include "platform/print/PrintableMargins.h"

#include <cmath>

namespace kadrelo::print {

namespace {

// Halves to even, the rounding of the default floating-point mode.
int wholeMillimetres(double millimetres) {
    return static_cast<int>(std::nearbyint(millimetres));
}

} // namespace

QMargins printableMarginsMm(const QPageLayout& layout) {
    QPageLayout inMillimetres = layout;
    inMillimetres.setUnits(QPageLayout::Millimeter);
    const QMarginsF margins = inMillimetres.minimumMargins();
    return {wholeMillimetres(margins.left()), wholeMillimetres(margins.top()),
            wholeMillimetres(margins.right()), wholeMillimetres(margins.bottom())};
}

} // namespace kadrelo::print
