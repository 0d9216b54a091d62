// The screen scale factor (zSysFunc code 1): a number from 0.8 to 1, stored as typed ("0.9cm" stays
// "0.9cm") and read by ValNum.
#pragma once

#include "startup/core/Session.h"

#include <QString>

namespace kadrelo::setup {

// The stored text, "1" when there is none.
QString storedScaleText(const db::Database& db);

// Full-width digits, points and minus signs become half-width, as the box
// then shows; every other character stays.
QString scaleTextAsTyped(const QString& typed);

// The text's number lies from 0.8 to 1.
bool isScaleInRange(const QString& text);

// Stores the text and, after that, sets the session's scale to its number.
void saveScale(Session& session, const QString& text);

} // namespace kadrelo::setup
