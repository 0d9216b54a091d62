// What a window shows cut or hidden: a caption, label, button text or grid
// heading wider than the room its control gives it, and two controls lying
// over one another. Free texts (names, contents, notes) are not looked at:
// only the fixed texts of the design and the headings.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kadrelo::shell::testing {

// One line per fault: the control's path, its text and the pixels missing.
QStringList textsCut(const QWidget& window);
QStringList controlsOverlapping(const QWidget& window);

} // namespace kadrelo::shell::testing
