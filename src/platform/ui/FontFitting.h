// A font made smaller, a quarter point at a time, until a text fits a width:
// what a grid does with a heading or a number wider than its column.
#pragma once

#include <QFont>

class QString;

namespace kadrelo::ui {

// The font itself when the text fits; never below a readable size, where
// the text is cut instead.
QFont fontFitting(const QFont& font, const QString& text, int width);

} // namespace kadrelo::ui
