// The line records of both kinds: the save of a line's totals (the
// SaveTotals mapping) and the deletion of a whole number with its advance
// and expense rows. Every SQL statement of the commission and estimate
// windows lives in this folder, each value bound.
//
// A deletion is a check and a deletion, so that the window can ask its
// question in between; the deletion checks again inside its transaction
// and removes the line and its rows together or not at all.
#pragma once

#include "commission/core/LineCalculator.h"
#include "commission/core/LineKind.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kadrelo::commission {

// A line as the window shows it when it saves: the date and validity
// texts as typed, the amounts and what the calculator made of them.
struct ShownLine {
    QString dateText; // year/month/day; not a date: the stored date stays
    LineAmounts amounts;
    LineTotals totals;
    // Commission only.
    std::int16_t kosinN = 0;
    std::int16_t kosinT = 0;
    QString validFromText; // not a date: the stored date stays
    QString validToText;
};

struct DeleteCheck {
    enum class Status {
        Nothing, // no number, no client or no such line: nothing to ask
        Refused, // a payment slip names the commission; `message` says which
        Ready,   // the window may ask "削除してもいいですか。"
    };
    Status status = Status::Nothing;
    QString message;
};

class LineStore {
public:
    LineStore(db::Database& db, LineKind kind);

    // Writes the shown line to its row (a commission's line 1, an
    // estimate's line `deda`); false, and no row created, when it is missing.
    bool saveTotals(std::int32_t dno, std::int16_t deda, const ShownLine& line);
    // The withholding category of the staff the stored line holds; none
    // when the line is not stored.
    std::optional<std::int16_t> withholdingCategory(std::int32_t dno, std::int16_t deda) const;

    DeleteCheck checkDeleteRecord(std::int32_t dno, std::int32_t torCode) const;
    // Deletes line 1 of the client's number with its advance and expense
    // rows, when the check still says Ready; true when deleted.
    bool deleteRecord(std::int32_t dno, std::int32_t torCode);

private:
    db::Database& m_db;
    const LineTraits& m_traits;
};

} // namespace kadrelo::commission
