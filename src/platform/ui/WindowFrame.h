// The frame the window system moves and sizes for one of our windows: the
// MDI sub-window around a work window, or the top-level window itself. The
// layout code sizes a window's client area and places its frame through
// these helpers, so it works the same for both.
#pragma once

#include <QSize>

class QWidget;

namespace kadrelo::ui {

QWidget& windowFrame(QWidget& window);
const QWidget& windowFrame(const QWidget& window);

bool isMinimised(const QWidget& window);
bool isMaximised(const QWidget& window);

// Gives the window's client area the size, growing or shrinking its frame.
void resizeClient(QWidget& window, QSize size);

} // namespace kadrelo::ui
