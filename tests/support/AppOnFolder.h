// What a window test opens its window with: an application context on a
// fresh data folder, the session's database open and its scale 1, scripted
// UI services, a window registry and fixed keyboard and screen readings.
#pragma once

#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/ui/AppContext.h"
#include "support/SessionFixture.h"

namespace kadrelo::fixtures {

struct AppOnFolder {
    AppOnFolder() { data.session.gScale = Currency::fromYen(1); }

    db::Database& db() { return data.folder.db(); }

    SessionOnFolder data;
    ui::ScriptedUiServices ui;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    AppContext app{data.session, ui, windows, keyboard, screen, data.folder.path()};
};

} // namespace kadrelo::fixtures
