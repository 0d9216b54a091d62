// What a line window shows while nothing is pending is what is stored: the
// date and every amount of the shown line, its totals frame included, equal
// the stored row, compared as values. The box being typed in is left out,
// its text not yet read by the window.
#pragma once

#include "startup/core/Session.h"

#include <QString>

#include <vector>

class QWidget;

namespace kadrelo::sequences {

// Empty when every shown line agrees; else what differs.
QString shownLineFault(Session& session, const std::vector<QWidget*>& windows);

} // namespace kadrelo::sequences
