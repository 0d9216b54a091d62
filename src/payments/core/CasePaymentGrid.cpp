/*
 * Keeps no state: each function gets the texts of one row and returns new texts, an amount or a
 * decision. paymentCells sends a click to markClicked and typed text to amountTyped, and the
 * caller is expected to pass the row's balance, which rowBalance works out from the billed and
 * paid texts. After a save, receiptOf reads the same cells together with the slip number.
 */
#include "payments/core/CasePaymentGrid.h"

#include "startup/core/Conversions.h"
#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo::payments {

namespace {

constexpr QStringView AmountPattern = u"##,###,##0";

Currency shownAmount(const QStringList& cells, int column) {
    return ValNumCur(cells.value(column));
}

QString shown(Currency amount) {
    return formatDisplay(amount, AmountPattern);
}

PaymentCells markClicked(Currency balance, const PaymentCells& cells) {
    if (balance <= Currency())
        return cells;
    if (cells.mark.isEmpty())
        return {shown(balance), u"0"_s, PaidInFullMark.toString()};
    // Only the full mark toggles. A part payment falls through unchanged, so a stray click cannot
    // wipe an amount typed by hand.
    if (cells.mark == PaidInFullMark)
        return {u"0"_s, u"0"_s, QString()};
    return cells;
}

PaymentCells amountTyped(Currency balance, PaymentCells cells, const QString& typed) {
    cells.payment = typed;
    // The amount is the typed text as the cell will show it.
    const Currency amount = ValNumCur(shown(ValNumCur(typed)));
    // With a balance of 10,000, typing 4000 leaves 6,000 and gives "△"; typing 12000 leaves -2,000
    // and still gives "△", because only an exact match earns "○".
    if (amount > Currency()) {
        cells.payment = shown(amount);
        cells.left = shown(balance - amount);
    } else if (amount.isZero()) {
        cells = {u"0"_s, u"0"_s, QString()};
    }
    if (balance == amount)
        cells.mark = PaidInFullMark.toString();
    else if (amount > Currency())
        cells.mark = PartPaymentMark.toString();
    return cells;
}

} // namespace

PaymentCells paymentCells(Currency balance, const PaymentCells& shownCells,
                          const std::optional<QString>& typed) {
    return typed ? amountTyped(balance, shownCells, *typed) : markClicked(balance, shownCells);
}

Currency rowBalance(const QStringList& cells) {
    return shownAmount(cells, case_column::BilledAmount) - shownAmount(cells, case_column::Paid);
}

bool isMarked(const QStringList& cells) {
    const QString mark = cells.value(case_column::Mark);
    return mark == PaidInFullMark || mark == PartPaymentMark;
}

RowReceipt receiptOf(const QStringList& cells) {
    const Currency paid = shownAmount(cells, case_column::Paid);
    // Left also reads as 0 on an untouched row, hence the test for a payment above 0. An earlier
    // part payment rules this case out: with 3,000 paid before and 7,000 now, the row goes on to
    // the slip number test.
    const bool paysInFullNow = paid.isZero() && shownAmount(cells, case_column::Left).isZero() &&
                               shownAmount(cells, case_column::Payment) > Currency();
    if (shownAmount(cells, case_column::Balance).isZero() || paysInFullNow)
        return RowReceipt::Commission;
    if (ValNum(cells.value(case_column::SlipNo)) > 0)
        return RowReceipt::Slip;
    return paid.isZero() ? RowReceipt::NothingPaid : RowReceipt::PartPaid;
}

} // namespace kadrelo::payments
