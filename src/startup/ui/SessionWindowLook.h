// The look an entry window takes from the office's settings: the focus
// colours of its boxes and buttons and its back colour, with the design font
// of the entry windows.
#pragma once

namespace kadrelo {

class Session;

namespace ui {
class WorkWindow;
}

// Called before the window's controls are made: the layout records each
// control's font as designed.
void applySessionLook(ui::WorkWindow& window, const Session& session);

} // namespace kadrelo
