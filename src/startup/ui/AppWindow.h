// What every window of the ledger shares beyond the work window: the
// application context it runs on, the back colour and focus colours of the
// office's settings with the entry windows' design font, its help page, the
// steps that touch the database (an engine error or a value that does not
// fit ends the step and is reported once in the message window under the
// window's caption, and the program goes on), and closing through its
// frame, after which the window registry brings the menu screen back when
// no other work window is left.
#pragma once

#include "platform/ui/WorkWindow.h"

#include <QString>

#include <functional>

namespace kadrelo {

struct AppContext;

namespace db {
class Database;
}

class AppWindow : public ui::WorkWindow {
    Q_OBJECT

public:
    // The look is applied here, before the window makes its controls: the
    // layout records each control's font as designed.
    AppWindow(AppContext& app, int helpContextId, QWidget* parent = nullptr);

protected:
    AppContext& app() const { return m_app; }
    db::Database& db() const;

    // Runs one step of a command; false when an error ended it. The report
    // names the window and, when given, what it was doing.
    bool runStep(const std::function<void()>& step, const QString& doing = {});
    // Closes the window through its frame, as its close button does.
    void closeWindow();
    // The window keeps the system's face colour instead of the "他背景"
    // colour the office sets for the other work windows.
    void keepSystemBackground();

private:
    AppContext& m_app;
};

} // namespace kadrelo
