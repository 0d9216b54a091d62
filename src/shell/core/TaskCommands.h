// The task commands of the main window's menu bar: caption, shortcut, the
// window each opens, the argument of the window's `init`, the page of the
// Edo-style menu screen it stores, and the title of a further instance
// opened with Ctrl and Shift held.
#pragma once

#include "startup/core/TaskEntry.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrelo {
class Session;
}

namespace kadrelo::shell {

// The menus of the menu bar, left to right. The first six are also the
// groups of the menu screens.
enum class BarMenu {
    Nyuryoku = 0,
    Ichiran = 1,
    Kigen = 2,
    Master = 3,
    Data = 4,
    Donyu = 5,
    Window = 6,
    Help = 7,
    Style = 8,
    Other = 9,
};

QString barMenuCaption(BarMenu menu);

// How a window is prepared after it is shown.
enum class InitCall {
    None,       // no `init` call
    NoArgument, // `init`()
    Zero,       // `init`(0)
    EmptyText,  // `init`("")
    Preview,    // `init`(gPreview)
};

// The `init` entry with the call's argument, or nothing when the window
// gets no call.
std::optional<TaskEntry> initEntry(InitCall call, const Session& session);

struct TaskCommand {
    QString name; // the menu item's control name
    BarMenu menu;
    QString caption;
    // Ctrl and this letter; 0 for none.
    char shortcutLetter;
    // The payment command's window depends on the office's payment mode.
    QString windowClass;
    InitCall call;
    // The Edo-style screen's page stored when the command runs.
    std::optional<std::int16_t> edoPage;
    // Empty when Ctrl and Shift open no further instance.
    QString furtherTitle;
    // "画面サイズ": opened beside the menu screen, unscaled, with no call.
    bool besideMenu = false;
};

const std::vector<TaskCommand>& taskCommands();
const TaskCommand* findTaskCommand(const QString& name);

// The window the command opens: for "入金入力" the slip window when the
// payment mode is 1, else the per-case payment window.
QString targetWindowClass(const TaskCommand& command, std::int16_t nyukinKubun);

} // namespace kadrelo::shell
