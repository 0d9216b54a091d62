/*
 * Formats dates with two fixed patterns, a database value being read as a date first.
 */
#include "startup/core/DateText.h"

#include "startup/core/DisplayFormat.h"

using namespace Qt::StringLiterals;

namespace kadrelo {

QString dateText(const db::Value& value) {
    return formatDisplay(value.toDate(), u"yyyy/mm/dd");
}

QString gridDateText(const db::Value& value) {
    return gridDateText(value.toDate());
}

QString gridDateText(QDate date) {
    return formatDisplay(date, u"yy/mm/dd");
}

} // namespace kadrelo
