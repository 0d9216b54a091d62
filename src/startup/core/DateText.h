// Dates read as text. A date field read through NzStr takes the short date
// form of the Japanese locale ("2015/03/05"); the grids show "15/03/05".
#pragma once

#include "platform/db/Value.h"

#include <QDate>
#include <QString>

namespace kadrelo {

// "yyyy/mm/dd"; "" when the value holds no date.
QString dateText(const db::Value& value);
// "yy/mm/dd"; "" when the value holds no date.
QString gridDateText(const db::Value& value);
QString gridDateText(QDate date);

} // namespace kadrelo
