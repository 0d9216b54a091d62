// Carrying a change of an intake into the records that depend on it: the
// client chart's save hands its business, qualification, validity and
// contract amount to the intake's estimate and commission, keeps the use
// counter of the business contents, and the slip window carries an edited
// retainer back into the intake.
//
// The estimate and commission of an intake are found by their back-link
// (UDno = the intake, line 1, of the intake's client), never by number
// alone: a renewal commission can bear the intake's number while it
// belongs to another intake. OpenMitIrai and OpenJutIrai open no window:
// they write the contract amount and qualification and have the line
// recomputed and stored as its window would. Each procedure is one
// transaction, or joins the caller's.
#pragma once

#include "commission/core/LineKind.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "startup/core/Session.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace kadrelo::commission {

// Nyukin of the client's intake line 1; false when there is none.
bool PutUkeNyukin(db::Database& db, std::int32_t dno, std::int32_t torCode, Currency amount);

// A line's business content and qualification. Its advance rows are kept
// under the line's content, so they move with it: left behind they would
// belong to no line.
void storeLineBusiness(db::Database& db, LineKind kind, std::int32_t dno, std::int16_t deda,
                       std::int32_t bcode, std::int32_t code, std::int16_t kubun,
                       std::int16_t sikaku);
// Adds to a line the standard advances of the content it holds, as rows.
void addStandardAdvances(db::Database& db, LineKind kind, std::int32_t dno, std::int16_t deda);

// The business classification and qualification of the intake's
// commission, then of its estimate; each is written when it exists.
void PutGyomu(db::Database& db, std::int32_t dno, std::int32_t torCode, std::int32_t bcode,
              std::int32_t code, std::int16_t kubun, std::int16_t sikaku);

// The renewal interval and validity dates of the intake's commission, only
// when both texts are dates; false when nothing was written.
bool PutJutKosin(db::Database& db, std::int32_t dno, std::int32_t torCode, QStringView startText,
                 QStringView endText, std::int16_t kosinN, std::int16_t kosinT);

// The use counter of a business content: "+" raises it, any other sign
// lowers it while it is above 0; it never goes below 0 nor past the
// field's range. False when nothing changed.
bool BNaiyoHindo(db::Database& db, std::int32_t bcode, std::int32_t code, std::int16_t kubun,
                 QStringView sign);

// The contract amount and qualification of the intake's estimate /
// commission, then the line recomputed and stored; false when the intake
// has none.
bool OpenMitIrai(Session& session, std::int32_t dno, Currency iraiGaku, std::int32_t torCode,
                 std::int16_t sikaku);
bool OpenJutIrai(Session& session, std::int32_t dno, Currency iraiGaku, std::int32_t torCode,
                 std::int16_t sikaku);

} // namespace kadrelo::commission
