// Opens task windows the way every menu command, menu-screen job and
// window opening another does: the window is loaded (the class's shared
// instance, or a further numbered one), scaled to the screen factor, shown
// in the main window and brought forward, then entered by its `init` or
// one of its `Exec` family. A shared instance that is open already is
// brought forward and entered again. A database failure while the window
// loads or is entered is reported in the message window, naming the
// window, and the program goes on.
#pragma once

#include "startup/ui/WindowOpener.h"

#include <QString>

#include <functional>
#include <optional>

class QMdiArea;
class QWidget;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::shell {

class TaskLauncher : public WindowOpener {
public:
    TaskLauncher(AppContext& app, QMdiArea& area);

    enum class Scaling { FirstShow, None };

    // The shared instance, scaled once and entered.
    QWidget* open(const QString& className, const TaskEntry& entry) override;

    // No entry means no call. Both return the window, or nullptr when it
    // could not be loaded.
    QWidget* openShared(const QString& className, const std::optional<TaskEntry>& entry,
                        Scaling scaling = Scaling::FirstShow);
    // A new instance captioned with the title and its number.
    QWidget* openFurther(const QString& className, const QString& title,
                         const std::optional<TaskEntry>& entry);

private:
    QWidget& create(const QString& className);
    void showInFront(QWidget& window);
    void enter(QWidget& window, const std::optional<TaskEntry>& entry);
    bool runReportingAs(const QString& className, const std::function<void()>& step);

    AppContext& m_app;
    QMdiArea& m_area;
};

} // namespace kadrelo::shell
