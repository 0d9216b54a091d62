// The checks a client passes before it is written, in the order the
// register makes them; the first that fails names its message and the box
// that takes the focus. A code must be a whole number from 1 up and the
// closing day one from 1 to 31 (31 = month end).
#pragma once

#include "masters/core/ClientEntry.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace kadrelo::masters {

// The box a refusal sends the user back to.
enum class ClientField { Code, Name, Phone, ClosingDay };

struct ClientRefusal {
    ClientField field;
    QString message;
    friend bool operator==(const ClientRefusal&, const ClientRefusal&) = default;
};

inline constexpr int MonthEndClosingDay = 31;

// The closing day a text stands for, when it is one from 1 to 31.
std::optional<std::int16_t> closingDay(QStringView typed);

std::optional<ClientRefusal> checkClient(const ClientEntry& entry);

} // namespace kadrelo::masters
