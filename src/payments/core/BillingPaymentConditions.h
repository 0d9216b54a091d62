// The conditions of the billing-and-payment list of one client, as its
// boxes hold them.
#pragma once

#include "payments/core/SlipLists.h"
#include "platform/db/Database.h"

#include <QStringView>

#include <cstdint>

namespace kadrelo::payments {

// The range from the start and end dates as typed ("year/month/day"). A side
// that the typed-date parser reads as a date bounds the billing and payment
// dates and, by that date's year and month, the balance brought forward, so
// a short year means the same year to both; any other side bounds nothing.
// Only numbered commissions and slips are listed.
ListRange typedListRange(QStringView fromText, QStringView toText);

// The closing day shown beside a client code: the client's Sime (0 when it
// has none), 31 when no client has the code.
int shownClosingDay(const db::Database& db, std::int32_t torCode);

} // namespace kadrelo::payments
