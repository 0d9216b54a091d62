// Digits grouped by threes with commas, as amounts are shown: "1234567"
// becomes "1,234,567".
#pragma once

#include <QString>
#include <QStringView>

namespace kadrelo {

QString groupedDigits(QStringView digits);

} // namespace kadrelo
