// A click that took the focus from a field refusing to be left does not act:
// the field's refusal is told once, and the clicked control's own step
// (which would refuse the same again, or act on a value that was refused)
// never runs. The focus moves on the button press; the click acts on the
// release, which is eaten.
#pragma once

namespace kadrelo::ui {

// When a mouse button is down, its coming release reaches nothing.
void cancelClickUnderWay();

} // namespace kadrelo::ui
