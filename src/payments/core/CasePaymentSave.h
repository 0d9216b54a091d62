// The save of the case payment window: one new slip of one line for every
// marked commission line whose amount is not 0, all in one transaction, so
// a failure leaves no slip of the save behind. Each slip takes the next
// free number when it is written, so the slips of one save are consecutive
// from the largest number at that moment, and a number another copy of the
// program took meanwhile is passed over.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace kadrelo::payments {

// A marked line as the grid shows it.
struct CasePayment {
    std::int32_t dno = 0; // the commission; the slip's case
    std::int16_t deda = 0;
    QString category;
    QString content;
    Currency amount; // 0 writes nothing
};

struct CasePaymentSaveResult {
    bool badDate = false; // the date text is no date; nothing written
    // Per line in the given order, the slip number written or 0.
    std::vector<std::int32_t> slipNumbers;
};

// `torCode` is the client whose lines were listed; its closing day is
// copied into the slips. Payment kind 1; the description is the category
// and content names joined by a blank.
CasePaymentSaveResult saveCasePayments(db::Database& db, std::int32_t torCode, QStringView dateText,
                                       const std::vector<CasePayment>& payments);

} // namespace kadrelo::payments
