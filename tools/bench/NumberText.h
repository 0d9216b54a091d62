// Numbers as the README writes them: digits grouped by spaces (1 819),
// milliseconds to three significant places at most.
#pragma once

#include <QString>

namespace kadrelo::bench {

QString grouped(qint64 value);
QString milliseconds(double ms);

} // namespace kadrelo::bench
