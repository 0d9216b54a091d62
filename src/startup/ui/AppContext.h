// What every window of the program is given: the session, the UI services,
// the registry of loaded windows, the keyboard and screen readings, the
// data folder, the output shared by every print and export, and the opener
// through which a window opens another. One per run, made by the start-up;
// tests make their own with scripted services, fixed readings, test output
// and a fake opener.
#pragma once

#include "platform/os/KeyboardState.h"
#include "platform/os/ScreenMetrics.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/core/Session.h"
#include "startup/ui/OutputContext.h"
#include "startup/ui/WindowOpener.h"

#include <QString>

#include <stdexcept>

namespace kadrelo {

struct AppContext {
    Session& session;
    ui::UiServices& ui;
    ui::WindowRegistry& windows;
    os::KeyboardState& keyboard;
    os::ScreenMetrics& screen;
    QString dataFolder;
    OutputContext& output;
    // Laid by the main window when it is made (its launcher needs the main
    // window's area), by a test before it opens a window.
    WindowOpener* opener = nullptr;

    // Throws std::logic_error while no opener is laid.
    WindowOpener& windowOpener() const {
        if (!opener)
            throw std::logic_error("no window opener is laid");
        return *opener;
    }
};

} // namespace kadrelo
