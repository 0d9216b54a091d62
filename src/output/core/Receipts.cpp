#include "output/core/Receipts.h"

#include "output/core/ExError.h"
#include "output/core/SlipReceipt.h"
#include "payments/core/SlipRecord.h"
#include "startup/core/CaseLookups.h"

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

void printSlip(const Session& session, EX& ex, const payments::Slip& slip, SlipReceiptStyle style) {
    const std::vector<ReceiptCell> cells = slipReceiptCells(session.db(), slip, style);
    if (!cells.empty())
        writeReceipt(ex, cells);
}

} // namespace

void PrtRyosyuDny(const Session& session, EX& ex, std::int32_t dno) {
    if (const auto slip = payments::loadSlip(session.db(), dno))
        printSlip(session, ex, *slip, SlipReceiptStyle::KindNames);
}

void PrtRyosyuJut(const Session& /*session*/, EX& /*ex*/, std::int32_t /*dno*/) {
    throw ExError(u"準備中"_s);
}

void slipWindowReceipt(const Session& session, EX& ex, std::int32_t dno) {
    const auto slip = payments::loadSlip(session.db(), dno);
    if (!slip)
        return;
    const Currency total = slip->total();
    const std::int32_t commission = slip->lines.front().udno;
    if (!total.isZero() && commission > 0 && JutTotal(session.db(), commission) == total)
        PrtRyosyuJut(session, ex, commission);
    else
        printSlip(session, ex, *slip, SlipReceiptStyle::PaymentAmounts);
}

} // namespace kadrelo::output
