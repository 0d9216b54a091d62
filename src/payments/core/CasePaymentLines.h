// What the case payment window lists for a client: its billed commission
// lines by billing date, number and line, each with its billed amount, its
// paid-to-date and the names of its business, read in one query.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kadrelo::payments {

struct CasePaymentLine {
    QDate billedOn;
    std::int32_t dno = 0;
    std::int16_t deda = 0;
    QString category;
    QString content; // with its kind
    Currency billed;
    Currency paid;
};

// With `unpaidOnly`, lines whose paid-to-date equals their billed amount
// are left out; an overpaid line stays.
std::vector<CasePaymentLine> casePaymentLines(const db::Database& db, std::int32_t torCode,
                                              bool unpaidOnly);

// The grid row of a line: the listed columns filled, the payment columns
// empty.
QStringList casePaymentCells(const CasePaymentLine& line);

} // namespace kadrelo::payments
