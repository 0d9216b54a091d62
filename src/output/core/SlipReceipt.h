// The receipt of one payment slip on the template "領収証": the addressee,
// the date, the office and the slip's lines on the first block, in one of
// two settings. The case payment window's slip receipt captions each line
// with its payment kind and names the business only on a retainer receipt;
// the slip window's receipt captions each line "入金額" and always names the
// business of the intake line the slip pays. A slip with a retainer line
// (its text holds "着手金") prints as one line "着手金" with the slip total.
//
// The receipt amount I28 is the template's own sum of the detail rows; no
// formula, format or print area is set here. The fee block of a commission
// receipt (H18:I20, captions included) is left empty.
#pragma once

#include "payments/core/SlipRecord.h"
#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace kadrelo::output {

class EX;

enum class SlipReceiptStyle {
    KindNames,      // the case payment window's slip receipt
    PaymentAmounts, // the slip window's receipt
};

struct ReceiptCell {
    QString address;
    QString text;
    friend bool operator==(const ReceiptCell&, const ReceiptCell&) = default;
};

// The cells in the order they are written; none when the receipt prints
// nothing (its lines add up to 0). Lines stand on rows 21 to 27 by their
// place on the slip; a line of amount 0 leaves its row empty.
std::vector<ReceiptCell> slipReceiptCells(const db::Database& db, const payments::Slip& slip,
                                          SlipReceiptStyle style);

// Opens the template, writes the cells, outputs the sheet and closes it;
// the template is closed whatever fails, and the failure rises as ExError.
void writeReceipt(EX& ex, const std::vector<ReceiptCell>& cells);

} // namespace kadrelo::output
