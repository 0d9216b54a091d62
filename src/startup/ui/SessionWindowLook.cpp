/*
 * Sets the focus colours, then the design font, then the back colour, all on the window itself.
 */
#include "startup/ui/SessionWindowLook.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/WorkWindow.h"
#include "startup/core/Session.h"

#include <QPalette>

namespace kadrelo {

void applySessionLook(ui::WorkWindow& window, const Session& session) {
    window.setFocusColours(
        {ui::colorFromOle(session.gColorInput), ui::colorFromOle(session.gColorWhite),
         ui::colorFromOle(session.gColorButtonFocus), ui::colorFromOle(session.gColorButton)});
    window.setFont(ui::designFont(9.75));
    // Without this a child widget may leave its background unpainted, and the Window colour set
    // below would not show.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ui::colorFromOle(session.gColorEtc));
    window.setPalette(palette);
}

} // namespace kadrelo
