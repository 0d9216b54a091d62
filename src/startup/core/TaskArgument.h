// The argument a task window's preparing method `init` is called with: none,
// a 16-bit integer (a flag, a mode, the print-preview setting) or a text
// (the name of the opening window).
#pragma once

#include <QString>

#include <cstdint>
#include <variant>

namespace kadrelo {

using TaskArgument = std::variant<std::monostate, std::int16_t, QString>;

} // namespace kadrelo
