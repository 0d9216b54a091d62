// A date range typed into a window's six boxes (from year, month, day, to
// year, month, day), as the user fills a list's conditions.
#pragma once

#include "lists/core/ListConditions.h"

#include <span>

namespace kadrelo::ui {
class ShiftJisLineEdit;
}

namespace kadrelo::bench {

void typeRange(std::span<ui::ShiftJisLineEdit* const, 6> boxes, const lists::DateRange& range);

} // namespace kadrelo::bench
