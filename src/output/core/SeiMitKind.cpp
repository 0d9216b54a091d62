/*
 * Each function tests for Invoice alone, so a value that is not Invoice gets the estimate's line
 * kind and wording.
 */
#include "output/core/SeiMitKind.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

commission::LineKind lineKindOf(SeiMitKind kind) {
    return kind == SeiMitKind::Invoice ? commission::LineKind::Commission
                                       : commission::LineKind::Estimate;
}

QString documentName(SeiMitKind kind) {
    return kind == SeiMitKind::Invoice ? u"請求書"_s : u"見積書"_s;
}

// The blanks belong to the text: ideographic ones in the invoice title, pairs of ASCII ones in the
// estimate title.
QString documentTitle(SeiMitKind kind) {
    return kind == SeiMitKind::Invoice ? u"請　求　書"_s : u"見  積  書"_s;
}

QString documentGreeting(SeiMitKind kind) {
    return kind == SeiMitKind::Invoice ? u"下記の通りご請求致します。"_s
                                       : u"下記の通りお見積致します。"_s;
}

QString amountCaption(SeiMitKind kind) {
    return kind == SeiMitKind::Invoice ? u"請求金額"_s : u"見積金額"_s;
}

} // namespace kadrelo::output
