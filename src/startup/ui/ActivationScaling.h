// What a work window in the main window does at its activation and after
// the user has resized it, so every task window follows its frame alike.
// At each activation, a window wider or taller than the main window (the
// user made the main window smaller) gives the main window its standard
// size again and is centred in it. After the user has resized the window
// by its frame, its controls are laid out for the new size and it is
// centred again once the mouse is let go; resizes made by the program
// (the first-show scaling, tiling the windows) only lay the controls out,
// which the window's layout does by itself.
#pragma once

class QWidget;

namespace kadrelo {

class Session;

// The window must be in its MDI frame already; a window of its own is left
// alone. The following lasts as long as the frame.
void followActivation(Session& session, QWidget& window);

} // namespace kadrelo
