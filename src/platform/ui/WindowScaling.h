// Fitting windows to the screen: the rules for the program's scale factor,
// the first-show scaling of a window, centring, the list of open child
// windows in the status bar, and the sizes that follow the main window.
// The scale factor belongs to the session; it is handed in, so this layer
// knows nothing of the session.
#pragma once

#include "platform/db/Currency.h"
#include "platform/ui/TwipsGeometry.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QMdiArea;
class QStatusBar;
class QWidget;

namespace kadrelo::ui {

// A factor of 1 on a screen smaller than 1280 × 1024 pixels becomes 0.9;
// then a factor of 0 or above 1 becomes 1. The change is the caller's to
// keep for the rest of the run.
void settleScale(Currency& scale, QSize screenPixels);

// Brings a minimised window back; the first time, gives the window and its
// controls their design sizes times the scale (a window that declared no
// twips layout takes its present size as its design). False when the window
// had been scaled already.
bool scaleOnce(QWidget& window, double scale);

// A window laid out in twips that was put into its MDI frame after its
// layout had sized it: the frame takes the layout's client size.
void fitFrameToLayout(QWidget& window);

// A maximised or minimised window stays put. A child window is centred in
// the MDI area, a dialog over the window it belongs to, a window of its own
// on the screen.
void centreWindow(QWidget& window, QSize screenPixels);

// The captions of the MDI children in the order they were loaded, each
// followed by " - ".
QString childListText(const QMdiArea& area);
void showChildList(const QMdiArea& area, QStatusBar& statusBar);

// Shows the MDI children with these object names, multiplies their sizes by
// the factors and centres them again.
void rescaleChildren(QMdiArea& area, const QStringList& objectNames, double widthFactor,
                     double heightFactor);

// Brings the main window back to its normal state at the size, and shows it.
void resizeMainWindow(QWidget& mainWindow, QSize size);

} // namespace kadrelo::ui
