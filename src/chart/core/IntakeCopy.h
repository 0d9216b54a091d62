// The copy of an intake from the history list (right click): a new intake
// of the client with the same business and amounts, dated the chart's work
// date, and with it a copy of the intake's own estimate and commission,
// linked to each other under the new number. The contract amount, the
// retainer and the validity period of the intake, the commission's
// contract amount and everything hanging on the lines (advances, expenses,
// notes, documents, slips) start empty.
//
// One transaction: the new number is taken inside it (the next free one
// when the number proposed was taken meanwhile), and the copy is refused
// whole when the new estimate or commission key is held by another row.
#pragma once

#include "startup/core/Session.h"

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace kadrelo::chart {

struct CopyProposal {
    std::int32_t source = 0;
    std::int32_t number = 0; // the new number proposed
    QString question;        // "受付No.{source}を{number}へコピーしますか"
};

CopyProposal proposeCopy(const db::Database& db, std::int32_t source);

struct IntakeCopyResult {
    enum class Status { Copied, Refused };
    Status status = Status::Copied;
    std::int32_t number = 0; // the new intake
    // Refused: why. Copied: the notice that the number moved, or "".
    QString message;

    bool copied() const { return status == Status::Copied; }
};

// The copied estimate and commission are recomputed inside the copy, so
// their stored totals (withholding, and the discount of a commission whose
// contract is agreed anew) are what the line calculator gives.
IntakeCopyResult copyIntake(Session& session, std::int32_t torCode, const CopyProposal& proposal,
                            QDate workDate);

} // namespace kadrelo::chart
