// Amounts of the business contents window: fees and advance amounts are
// read back from grid cells by ValNum's rule, exactly (ValNumCur: "2500",
// "2,500" and "2,500円" are the same amount), and a tab shows its advances
// total and the kind's fee plus that total.
#pragma once

#include "platform/db/Currency.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace kadrelo::masters {

// One line of an advance grid as the grid holds it.
struct AdvanceEntry {
    QString mark; // "×" for a line struck out
    QString codeText;
    QString text;
    QString amountText;

    bool struckOut() const;
};

struct TabTotals {
    Currency advances; // lines not struck out, blank texts included
    Currency total;    // fee plus advances
};

// Throws ConversionError when an amount is beyond what a currency amount
// holds.
TabTotals tabTotals(QStringView feeText, const std::vector<AdvanceEntry>& lines);

// "#,###,###": grouped digits, empty for 0.
QString totalText(Currency amount);

} // namespace kadrelo::masters
