// The retainer slip of an intake, kept by the client chart's save: line 1
// of a slip that mirrors the intake's advance fee. Written under a new or
// the given slip number, changed (amount, text and kind; the date stays as
// first written) or deleted when the amount becomes 0. Further lines of the
// slip are never touched.
//
// Joins the caller's transaction, so the chart's save and its retainer slip
// are one unit of work; a new slip number is taken inside it. Throws on
// failure (db::DbError, or ConversionError for a new slip whose date text
// is not a date), leaving the caller to roll back.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace kadrelo::payments {

// udno: the intake; its line is not stored, the retainer always pays line 1.
// description: the business content's full name + RetainerSuffix; when it is
// longer than the field, the name is shortened, never the suffix.
// slipNo: the intake's retainer slip, "0" for none.
// Returns the slip number written; 0 when nothing was written (deleted, or
// an amount of 0 with no line to change: an amount of 0 is never stored).
std::int32_t PutChakuDny(db::Database& db, std::int32_t udno, std::int16_t ueda,
                         std::int32_t torCode, QStringView dateText, QStringView amountText,
                         QStringView kindText, const QString& description, QStringView slipNo);

} // namespace kadrelo::payments
