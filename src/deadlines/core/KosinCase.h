// The case of the next term, written when a renewal is recorded: a chart
// header, a new intake with one renewal line carrying the business's
// standard fee for the kind, its tax at the rate of the renewal date and
// its default advances, the commission line made from that intake under
// the intake's own number, and the commission's advance lines. All of it
// is one transaction, joined to the caller's when one is open: a failure
// or a refusal leaves no row.
#pragma once

#include "startup/core/Session.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace kadrelo::deadlines {

struct KosinCaseRequest {
    std::int32_t torCode = 0;
    std::int16_t bcode = 0;
    std::int16_t code = 0;
    std::int16_t kind = 0; // the fee and advances of this kind
    QDate date;            // the renewal date, start of the new term
    std::int16_t sikaku = 0;
    std::int16_t years = 0;
    std::int16_t months = 0; // used only without years
};

struct KosinCaseResult {
    std::int32_t intakeDno = 0;
    std::int32_t commissionDno = 0;
    QString refusal; // why nothing was written; empty when written

    bool created() const { return refusal.isEmpty(); }
};

// The last day of the term that starts on `start`: years, else months,
// later less one day; none with neither.
std::optional<QDate> termEnd(QDate start, std::int16_t years, std::int16_t months);

// Throws db::DbError on a database error, having written nothing.
KosinCaseResult CreateKosinCase(Session& session, const KosinCaseRequest& request);

} // namespace kadrelo::deadlines
