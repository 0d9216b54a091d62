// The office's accounting period as the office window helps to type it: a
// start month of 1 to 12 and a start day of 1 to 31 (the numbers of the
// boxes' texts, an empty box reading 0), and the end the period then has
// unless the user typed one: the month before the start month and the day
// before the start day.
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo::setup {

bool isStartMonth(QStringView text);
bool isStartDay(QStringView text);

// The start month less one, 0 becoming 12 ("4" gives "3", "1" gives "12").
QString defaultEndMonth(QStringView startMonth);
// The start day less one, below 1 becoming 31 ("21" gives "20", "1" "31").
QString defaultEndDay(QStringView startDay);

} // namespace kadrelo::setup
