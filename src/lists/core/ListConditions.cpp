/*
 * Turns typed dates into ranges, ranges into SQL fragments with placeholders, and collects the
 * fragments into one WHERE clause. SQL and values travel in step, so the query must bind params()
 * in the order they were added.
 */
#include "lists/core/ListConditions.h"

#include "platform/text/TypedDate.h"

using namespace Qt::StringLiterals;

namespace kadrelo::lists {

DateRange readDateRange(QStringView startText, QStringView endText) {
    return {parseTypedDate(startText), parseTypedDate(endText)};
}

// With days = -1, 2015/4/1 to 2015/4/30 becomes 2015/3/31 to 2015/4/29; an open side stays open.
DateRange shiftedRange(const DateRange& range, int days) {
    DateRange shifted;
    if (range.start)
        shifted.start = range.start->addDays(days);
    if (range.end)
        shifted.end = range.end->addDays(days);
    return shifted;
}

std::optional<SqlFragment> dateRangeCondition(QStringView field, const DateRange& range) {
    SqlFragment fragment;
    QStringList parts;
    // The start goes first in both lists, so each value meets its own placeholder.
    if (range.start) {
        parts << u"%1 >= ?"_s.arg(field);
        fragment.params.emplace_back(*range.start);
    }
    if (range.end) {
        parts << u"%1 <= ?"_s.arg(field);
        fragment.params.emplace_back(*range.end);
    }
    if (parts.isEmpty())
        return std::nullopt;
    fragment.sql = parts.join(u" AND "_s);
    return fragment;
}

void ListConditions::add(const QString& sql, db::Params params) {
    m_fragments << sql;
    for (db::Value& value : params)
        m_params.push_back(std::move(value));
}

void ListConditions::add(const std::optional<SqlFragment>& fragment) {
    if (fragment)
        add(fragment->sql, fragment->params);
}

// Fragments are joined without brackets, so one containing OR must bring its own.
QString ListConditions::where() const {
    if (m_fragments.isEmpty())
        return {};
    return u" WHERE "_s + m_fragments.join(u" AND "_s);
}

} // namespace kadrelo::lists
