#include "shell/ui/TaskLauncher.h"

#include "platform/db/DbError.h"
#include "platform/ui/WindowScaling.h"
#include "shell/core/TaskWindow.h"
#include "shell/ui/TaskWindowTable.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/Dialogs.h"
#include "startup/ui/FormScaling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

Qt::WindowFlags frameFlags(FrameButtons buttons) {
    if (buttons == FrameButtons::MinimiseMaximise)
        return {};
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

} // namespace

TaskLauncher::TaskLauncher(AppContext& app, QMdiArea& area) : m_app(app), m_area(area) {}

QWidget* TaskLauncher::openShared(const QString& className,
                                  const std::optional<TaskArgument>& argument, Scaling scaling) {
    QWidget* window = m_app.windows.sharedInstance(className);
    try {
        if (!window) {
            window = &create(className);
            m_app.windows.addShared(window, className, ui::WindowKind::Work);
            // A window opened unscaled still opens in the middle of the
            // main window, not wherever the area finds room.
            if (scaling == Scaling::None)
                FormCenter(m_app.session, *window);
        }
        if (scaling == Scaling::FirstShow)
            FormScale(m_app.session, *window);
        showInFront(*window);
        prepare(*window, argument);
    } catch (const db::DbError& error) {
        reportFailure(error);
    }
    return window;
}

QWidget* TaskLauncher::openFurther(const QString& className, const QString& title,
                                   const std::optional<TaskArgument>& argument) {
    QWidget* window = nullptr;
    try {
        window = &create(className);
        m_app.windows.addFurther(window, className, ui::WindowKind::Work, title);
        FormScale(m_app.session, *window);
        showInFront(*window);
        prepare(*window, argument);
    } catch (const db::DbError& error) {
        reportFailure(error);
    }
    return window;
}

QWidget& TaskLauncher::create(const QString& className) {
    QWidget* window = createTaskWindow(m_app, *this, className);
    if (taskWindowPlacement(className) == WindowPlacement::InMainWindow) {
        m_area.addSubWindow(window, frameFlags(taskWindowButtons(className)));
        ui::fitFrameToLayout(*window);
    }
    return *window;
}

void TaskLauncher::showInFront(QWidget& window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        frame->show();
        window.show();
        m_area.setActiveSubWindow(frame);
        return;
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void TaskLauncher::prepare(QWidget& window, const std::optional<TaskArgument>& argument) {
    if (!argument)
        return;
    initTaskWindow(window, *argument);
}

void TaskLauncher::reportFailure(const db::DbError& error) {
    ShowAlert(
        m_app.ui,
        u"画面を開けませんでした。\n%1 %2"_s.arg(error.numberValue()).arg(error.description()));
}

} // namespace kadrelo::shell
