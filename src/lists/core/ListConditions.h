// The conditions of a list query: fixed SQL fragments joined by AND, each
// with its bound values, so no typed text ever becomes part of the SQL.
// The date-range rule lives here too, one function for every list and date
// window: a side counts only when its typed text is a date.
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace kadrelo::lists {

struct SqlFragment {
    QString sql;
    db::Params params;
};

// The start and end of a typed date range; a side whose text is no date is
// empty.
struct DateRange {
    std::optional<QDate> start;
    std::optional<QDate> end;
};

// Reads "year/month/day" texts as the boxes give them (2015/4/1).
DateRange readDateRange(QStringView startText, QStringView endText);
// Both sides moved by `days`: a range of a date one day after a stored
// field becomes a range of the field itself, which its index serves.
DateRange shiftedRange(const DateRange& range, int days);

// `field` on or after the start and on or before the end, as far as each
// side is set; nothing when neither is. `field` is a column name of the
// query, never typed text.
std::optional<SqlFragment> dateRangeCondition(QStringView field, const DateRange& range);

class ListConditions {
public:
    // A fixed fragment ("Uketuke.TorCode = ?") with its values.
    void add(const QString& sql, db::Params params = {});
    void add(const std::optional<SqlFragment>& fragment);

    // " WHERE a AND b …", or "" without conditions.
    QString where() const;
    const db::Params& params() const { return m_params; }

private:
    QStringList m_fragments;
    db::Params m_params;
};

} // namespace kadrelo::lists
