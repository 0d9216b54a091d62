// The sums over payment slips and billed commission lines that the balances
// are made of. The payment sums count a client's slip lines whose DelF is 0;
// the billed sums count commission lines whose billing date is set, DelF
// not consulted. Every sum is exact (Currency) and 0 when nothing matches.
#pragma once

#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QDate>

#include <cstdint>

namespace kadrelo::payments {

// Payments dated from `start` through `closing`, both included.
Currency ZanSumPeriod(const db::Database& db, std::int32_t torCode, QDate start, QDate closing);
// Payments dated before `date`. The closing day does not change the result;
// it is kept so every caller passes what it has.
Currency ZanSumUntil(const db::Database& db, std::int32_t torCode, QDate date, int closingDay);
// The payments of one commission line are its paid-to-date (LineAmounts).

// What the commission lines billed before a date add up to, split into the
// part without tax and the tax; their sum is the lines' billed total.
struct BilledSums {
    Currency withoutTax; // Hosyuu + Tatekae + Keihi + NZKeihi + Nebiki − Gensen
    Currency tax;        // Zei + KZei + NebikiZei
    Currency total() const { return withoutTax + tax; }
    friend bool operator==(const BilledSums&, const BilledSums&) = default;
};

// The client's commission lines billed strictly before `date`.
BilledSums SeiSumUntil(const db::Database& db, std::int32_t torCode, QDate date);

} // namespace kadrelo::payments
