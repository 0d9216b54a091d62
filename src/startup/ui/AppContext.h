// What every window of the program is given: the session, the UI services,
// the registry of loaded windows, the keyboard and screen readings, and the
// data folder. One per run, made by the start-up; tests make their own with
// scripted services and fixed readings.
#pragma once

#include "platform/os/KeyboardState.h"
#include "platform/os/ScreenMetrics.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/core/Session.h"

#include <QString>

namespace kadrelo {

struct AppContext {
    Session& session;
    ui::UiServices& ui;
    ui::WindowRegistry& windows;
    os::KeyboardState& keyboard;
    os::ScreenMetrics& screen;
    QString dataFolder;
};

} // namespace kadrelo
