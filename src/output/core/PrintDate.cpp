/*
 * Builds the date text in two steps: yearOf settles the era name and year number, and PbDateText
 * fits them with month and day, without leading zeros, into the chosen layout.
 */
#include "output/core/PrintDate.h"

#include "startup/core/DateHelpers.h"

#include <array>

using namespace Qt::StringLiterals;

namespace kadrelo::output {

namespace {

struct Era {
    QDate firstDay;
    const char16_t* name;
};

// Latest first. A date before the first is written with its western year.
const std::array<Era, 4>& eras() {
    static const std::array<Era, 4> table{{
        {QDate(2019, 5, 1), u"令和"},
        {QDate(1989, 1, 8), u"平成"},
        {QDate(1926, 12, 25), u"昭和"},
        {QDate(1912, 7, 30), u"大正"},
    }};
    return table;
}

struct EraYear {
    QString name; // empty for a western year
    int year;
};

EraYear yearOf(QDate date, std::int16_t gWareki) {
    if (gWareki == 1) {
        for (const Era& era : eras()) {
            // The first match wins, which relies on the table's order. 2019-04-30 misses 令和 and
            // gives 平成 with 2019 - 1989 + 1 = 31; a day later it is 令和 1. Era years turn on
            // January 1, so 2020-01-01 is already year 2.
            if (date >= era.firstDay)
                return {QString::fromUtf16(era.name), date.year() - era.firstDay.year() + 1};
        }
    }
    return {QString(), date.year()};
}

} // namespace

QString PbDateText(QDate date, int format, std::int16_t gWareki) {
    const EraYear year = yearOf(date, gWareki);
    const QString month = QString::number(date.month());
    const QString day = QString::number(date.day());
    switch (format) {
    case 1:
        // An empty era name leaves nothing before the year.
        return u"%1%2年%3月%4日 %5"_s.arg(year.name, QString::number(year.year), month, day,
                                          YoubiName(date));
    case 2:
        return u"%1.%2.%3"_s.arg(QString::number(year.year), month, day);
    case 3:
        return u"%1.%2"_s.arg(month, day);
    default:
        return {};
    }
}

} // namespace kadrelo::output
