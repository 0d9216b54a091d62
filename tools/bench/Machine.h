// The line naming the machine a table was measured on.
#pragma once

#include <QDate>
#include <QString>

namespace kadrelo::bench {

// "Measured on <CPU model>, <n> cores, <m> GiB RAM, <date>."
QString machineLine(QDate day);

} // namespace kadrelo::bench
