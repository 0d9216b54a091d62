// Opens task windows the way every menu command and menu-screen job does:
// the window is loaded (the class's shared instance, or a further numbered
// one), scaled to the screen factor, shown in the main window and brought
// forward, then prepared by its `init`. A shared instance that is open
// already is brought forward and prepared again. A database failure while
// the window loads or prepares itself is reported in the message window and
// the program goes on.
#pragma once

#include "shell/core/TaskArgument.h"

#include <QString>

#include <optional>

class QMdiArea;
class QWidget;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::db {
class DbError;
}

namespace kadrelo::shell {

class TaskLauncher {
public:
    TaskLauncher(AppContext& app, QMdiArea& area);

    enum class Scaling { FirstShow, None };

    // No argument means no `init` call. Both return the window, or nullptr
    // when it could not be loaded.
    QWidget* openShared(const QString& className, const std::optional<TaskArgument>& argument,
                        Scaling scaling = Scaling::FirstShow);
    // A new instance captioned with the title and its number.
    QWidget* openFurther(const QString& className, const QString& title,
                         const std::optional<TaskArgument>& argument);

private:
    QWidget& create(const QString& className);
    void showInFront(QWidget& window);
    void prepare(QWidget& window, const std::optional<TaskArgument>& argument);
    void reportFailure(const db::DbError& error);

    AppContext& m_app;
    QMdiArea& m_area;
};

} // namespace kadrelo::shell
