// The two documents of a line printed on the template "請求書": the invoice
// of a commission line and the estimate of an estimate line. What differs
// between the two on paper is named here once.
#pragma once

#include "commission/core/LineKind.h"

#include <QString>

namespace kadrelo::output {

enum class SeiMitKind { Invoice, Estimate };

commission::LineKind lineKindOf(SeiMitKind kind);

// "請求書" / "見積書", as messages name the document.
QString documentName(SeiMitKind kind);
// The page title: "請　求　書" / "見  積  書".
QString documentTitle(SeiMitKind kind);
// "下記の通りご請求致します。" / "下記の通りお見積致します。"
QString documentGreeting(SeiMitKind kind);
// "請求金額" / "見積金額"
QString amountCaption(SeiMitKind kind);

} // namespace kadrelo::output
