/*
 * Creates, registers, scales, shows and enters task windows, in that order, inside a step that
 * reports failures. openShared first asks the window registry for the class's instance and creates
 * one only when there is none, while openFurther creates one on every call. The task window table
 * decides whether a window gets a frame in the area and which buttons that frame has.
 */
#include "shell/ui/TaskLauncher.h"

#include "platform/ui/WindowScaling.h"
#include "shell/ui/TaskWindowTable.h"
#include "startup/ui/ActivationScaling.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FailureReport.h"
#include "startup/ui/FormScaling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

Qt::WindowFlags frameFlags(FrameButtons buttons) {
    if (buttons == FrameButtons::MinimiseMaximise)
        return {};
    // With CustomizeWindowHint Qt shows only the title bar parts named here, which leaves out
    // minimise and maximise.
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

} // namespace

TaskLauncher::TaskLauncher(AppContext& app, QMdiArea& area) : m_app(app), m_area(area) {}

QWidget* TaskLauncher::open(const QString& className, const TaskEntry& entry) {
    return openShared(className, entry);
}

QWidget* TaskLauncher::openShared(const QString& className, const std::optional<TaskEntry>& entry,
                                  Scaling scaling) {
    QWidget* window = m_app.windows.sharedInstance(className);
    // The pointer is captured by reference: if create fails it stays null, while a reported
    // failure in a later step still returns the window.
    runReportingAs(className, [&] {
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
        // Entered last, so the window has already been shown when its entry runs.
        enter(*window, entry);
    });
    return window;
}

QWidget* TaskLauncher::openFurther(const QString& className, const QString& title,
                                   const std::optional<TaskEntry>& entry) {
    QWidget* window = nullptr;
    runReportingAs(className, [&] {
        window = &create(className);
        m_app.windows.addFurther(window, className, ui::WindowKind::Work, title);
        FormScale(m_app.session, *window);
        showInFront(*window);
        enter(*window, entry);
    });
    return window;
}

QWidget& TaskLauncher::create(const QString& className) {
    QWidget* window = createTaskWindow(m_app, className);
    if (taskWindowPlacement(className) == WindowPlacement::InMainWindow) {
        m_area.addSubWindow(window, frameFlags(taskWindowButtons(className)));
        ui::fitFrameToLayout(*window);
        followActivation(m_app.session, *window);
    }
    return *window;
}

void TaskLauncher::showInFront(QWidget& window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
        // Frame and content can be hidden separately, so both are shown before the frame is
        // activated.
        frame->show();
        window.show();
        m_area.setActiveSubWindow(frame);
        return;
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void TaskLauncher::enter(QWidget& window, const std::optional<TaskEntry>& entry) {
    // Without an entry the window is shown and nothing is called on it.
    if (entry)
        enterTaskWindow(window, *entry);
}

bool TaskLauncher::runReportingAs(const QString& className, const std::function<void()>& step) {
    return runReported(m_app.ui, u"画面を開けませんでした。(%1)"_s.arg(className), step);
}

} // namespace kadrelo::shell
