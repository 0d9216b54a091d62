/*
 * Turns the typed month and day into numbers, checks them against their ranges and steps them back
 * by one for the period's end; the defaults do not call the range checks themselves.
 */
#include "setup/core/AccountingPeriod.h"

#include "startup/core/Conversions.h"

namespace kadrelo::setup {

namespace {

bool within(QStringView text, double lowest, double highest) {
    const double value = ValNum(text);
    return value >= lowest && value <= highest;
}

} // namespace

bool isStartMonth(QStringView text) {
    return within(text, 1, 12);
}

bool isStartDay(QStringView text) {
    return within(text, 1, 31);
}

QString defaultEndMonth(QStringView startMonth) {
    const double month = ValNum(startMonth) - 1;
    return TrimStr(month == 0 ? 12 : month);
}

QString defaultEndDay(QStringView startDay) {
    const double day = ValNum(startDay) - 1;
    // An empty box reads 0, so its -1 becomes 31 as well.
    return TrimStr(day < 1 ? 31 : day);
}

} // namespace kadrelo::setup
