// 削除(F2) of the chart: the intake with its notes and documents, unless
// something hangs on it — a commission or an estimate made from it, or its
// retainer slip (deleting the intake would leave the payment without its
// intake). The checks and the deletes are one transaction, so nothing can
// come to name the intake in between.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <cstdint>

namespace kadrelo::chart {

struct IntakeDeletion {
    enum class Status {
        Deleted,
        Refused, // `message` names what holds the intake
        Missing, // the client has no such intake (any more)
    };
    Status status = Status::Deleted;
    QString message;

    bool deleted() const { return status == Status::Deleted; }
};

// Whether the chart offers the delete at all (asking " 受付データを削除しま
// すか。"): a client is shown and an intake was loaded from its row.
bool canDeleteIntake(std::int32_t torCode, std::int32_t number, bool loaded);

// After the question: deletes every row of the intake number from Uketuke,
// UketukeBiko and UketukeSiryo, when its line 1 names the client and
// nothing holds it. Refusals, in this order: "n 受託が有りますので削除出来
// ません。" (n the commission), "n 見積が有りますので削除出来ません。"
// (n the estimate), "n 着手金伝票が有りますので削除出来ません。" (n the
// intake). The use counters stay.
IntakeDeletion deleteIntake(db::Database& db, std::int32_t number, std::int32_t torCode);

} // namespace kadrelo::chart
