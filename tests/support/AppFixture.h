// What a widget test of a window needs: a session on a fresh data folder at
// scale 1, scripted UI services, a window registry, a fixed keyboard and a
// 1280 × 1024 screen, test output and an opener that records the windows
// asked for, joined in the AppContext every window is given.
// Windows still registered at the end (pickers kept hidden) are deleted.
#pragma once

#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/ui/AppContext.h"
#include "support/OutputFixture.h"
#include "support/SessionFixture.h"
#include "support/WidgetTestApp.h"

#include <QWidget>

#include <vector>

namespace kadrelo::fixtures {

// Opens nothing; keeps the class and entry of every window asked for.
class RecordingOpener : public WindowOpener {
public:
    struct Call {
        QString className;
        TaskEntry entry;
        bool operator==(const Call&) const = default;
    };

    QWidget* open(const QString& className, const TaskEntry& entry) override {
        calls.push_back({className, entry});
        return nullptr;
    }

    std::vector<Call> calls;
};

struct AppOnFolder : SessionOnFolder {
    AppOnFolder() {
        kadrelo::testing::widgetTestApp();
        session.gScale = Currency::fromYen(1);
    }
    ~AppOnFolder() {
        for (QWidget* window : windows.loadedWindows())
            delete window;
    }

    db::Database& db() { return folder.db(); }

    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    TestOutput output;
    RecordingOpener opener;
    AppContext app{session, services,      windows,        keyboard,
                   screen,  folder.path(), output.context, &opener};
};

} // namespace kadrelo::fixtures
