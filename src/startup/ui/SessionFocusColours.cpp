/*
 * Builds one set of focus colours from four of the session's OLE colour values, where position
 * decides each colour's role.
 */
#include "startup/ui/SessionFocusColours.h"

#include "platform/ui/OleColor.h"
#include "startup/core/Session.h"

namespace kadrelo {

ui::FocusColours sessionFocusColours(const Session& session) {
    return {ui::colorFromOle(session.gColorInput), ui::colorFromOle(session.gColorWhite),
            ui::colorFromOle(session.gColorButtonFocus), ui::colorFromOle(session.gColorButton)};
}

} // namespace kadrelo
