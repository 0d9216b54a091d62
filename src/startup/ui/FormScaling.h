// The window-scaling procedures every window calls, over the session's
// scale factor and screen size: windows are scaled once when first shown,
// laid out again in proportion when resized, centred, listed in the main
// window's status bar, and the menu screen follows the main window's size.
#pragma once

class QMainWindow;
class QWidget;

namespace kadrelo {

class Session;

// First show: settles gScale for the screen (a factor of 1 on a screen
// under 1280 × 1024 becomes 0.9 for the rest of the run), scales the window
// and its controls once and centres it. A window scaled already is only
// brought back from the minimised state.
void FormScale(Session& session, QWidget& window);
// After a resize: the controls are laid out for the new size from their
// design values and the window is centred again; nothing while minimised.
void FormResize(const Session& session, QWidget& window);
// A child window in the middle of the MDI area, a dialog over its owner,
// the main window in the middle of the screen; a maximised one stays.
void FormCenter(const Session& session, QWidget& window);
// The captions of the open child windows into the main window's status bar.
void ShowChildList(QMainWindow& mainWindow);
// The open menu screen's size times the factors, centred again.
void RescaleMenu(QMainWindow& mainWindow, double widthFactor, double heightFactor);
// The main window at its standard size (16305 × 12000 twips by gScale).
void ResetMainSize(const Session& session, QMainWindow& mainWindow);

} // namespace kadrelo
