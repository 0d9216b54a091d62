// The background colours that show where the focus is in a work window:
// the entry box or combo box with the focus, one without it, and the same
// for command buttons. They come from the office's colour settings.
#pragma once

#include <QColor>

namespace kadrelo::ui {

struct FocusColours {
    QColor input;
    QColor white;
    QColor buttonFocus;
    QColor button;
};

} // namespace kadrelo::ui
