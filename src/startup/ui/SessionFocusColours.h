// The focus colours of the work windows, from the session's colour settings.
#pragma once

#include "platform/ui/FocusColours.h"

namespace kadrelo {

class Session;

ui::FocusColours sessionFocusColours(const Session& session);

} // namespace kadrelo
