// A date written "yy/mm/dd" or "yyyy/mm/dd", the two forms lists show by the
// thousand: written digit by digit, as Qt's pattern formatting would write
// them, without parsing a pattern each time.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace kadrelo {

enum class SlashYear { TwoDigits, FourDigits };

// Nothing for an invalid date or a year outside 1 to 9999.
std::optional<QString> slashDate(QDate date, SlashYear year);

} // namespace kadrelo
