// The date the print script's key "DATE" places. With era years (gWareki 1,
// as every login sets) the year is counted in the date's own era, named in
// the long form: 2019-05-01 and later are 令和, so 2024-04-01 is 令和6年.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

namespace kadrelo::output {

// Format 1: "令和6年4月1日 月曜"; 2: "6.4.1"; 3: "4.1"; any other: "".
// Without era years the western year stands in the era year's place and
// format 1 names no era.
QString PbDateText(QDate date, int format, std::int16_t gWareki);

} // namespace kadrelo::output
