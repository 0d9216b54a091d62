/*
 * Writes year, month and day as zero-padded fields of fixed width, with slashes between them.
 */
#include "platform/text/SlashDate.h"

namespace kadrelo {

namespace {

void appendDigits(QString& text, int value, int digits) {
    // The first divisor sets the width: 7 in two digits gives 7 / 10 = 0, then 7 / 1 = 7, so "07".
    for (int power = digits == 4 ? 1000 : 10; power > 0; power /= 10)
        text += QChar(u'0' + (value / power) % 10);
}

} // namespace

std::optional<QString> slashDate(QDate date, SlashYear year) {
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    const bool shortYear = year == SlashYear::TwoDigits;
    QString text;
    text.reserve(10);
    appendDigits(text, shortYear ? date.year() % 100 : date.year(), shortYear ? 2 : 4);
    text += u'/';
    appendDigits(text, date.month(), 2);
    text += u'/';
    appendDigits(text, date.day(), 2);
    return text;
}

} // namespace kadrelo
