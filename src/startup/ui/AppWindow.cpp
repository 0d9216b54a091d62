/*
 * Gives a window its help page and session look on construction, and passes its guarded steps to
 * runReported and its closing to the window's frame.
 */
#include "startup/ui/AppWindow.h"

#include "platform/ui/WindowFrame.h"
#include "startup/ui/AppContext.h"
#include "startup/ui/FailureReport.h"
#include "startup/ui/SessionWindowLook.h"

#include <QApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace kadrelo {

AppWindow::AppWindow(AppContext& app, int helpContextId, QWidget* parent)
    : WorkWindow(app.ui, parent), m_app(app) {
    setHelpContextId(helpContextId);
    applySessionLook(*this, app.session);
}

db::Database& AppWindow::db() const {
    return m_app.session.db();
}

bool AppWindow::runStep(const std::function<void()>& step, const QString& doing) {
    // Read before the step runs, so the report carries the caption the user saw even if the step
    // changes it. With doing given, the report starts with two lines, caption then doing.
    const QString caption = windowTitle();
    return runReported(m_app.ui, doing.isEmpty() ? caption : caption + u"\n"_s + doing, step);
}

void AppWindow::closeWindow() {
    ui::windowFrame(*this).close();
}

void AppWindow::keepSystemBackground() {
    QPalette look = palette();
    look.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(look);
}

} // namespace kadrelo
