// A window counts as loaded from its registration until it is destroyed, the
// moment Qt unloads it; the menu-return rule is therefore decided after the
// window's own closing steps have run and it is gone, when the event loop
// next runs. Windows shown in the main window's MDI area are closed through
// their sub-window frame, so the frame goes with them.
#include "platform/ui/WindowRegistry.h"

#include "platform/ui/WindowFrame.h"
#include "platform/ui/WorkWindow.h"

#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace kadrelo::ui {

WindowRegistry::WindowRegistry(QObject* parent) : QObject(parent) {}

QWidget* WindowRegistry::sharedInstance(const QString& className) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.shared && entry.className == className && entry.window;
    });
    return found != m_entries.end() ? found->window.data() : nullptr;
}

void WindowRegistry::addShared(QWidget* window, const QString& className, WindowKind kind) {
    if (sharedInstance(className) != nullptr) {
        throw std::logic_error("WindowRegistry: the shared instance of " + className.toStdString() +
                               " is loaded already");
    }
    add(window, className, kind, true);
}

int WindowRegistry::addFurther(QWidget* window, const QString& className, WindowKind kind,
                               const QString& title) {
    const int number = ++m_furtherCounts[className];
    window->setWindowTitle(title + QString::number(number));
    add(window, className, kind, false);
    return number;
}

std::vector<QWidget*> WindowRegistry::loadedWindows() const {
    std::vector<QWidget*> windows;
    for (const Entry& entry : m_entries) {
        if (entry.window) {
            windows.push_back(entry.window.data());
        }
    }
    return windows;
}

bool WindowRegistry::anyWorkWindowOpen() const {
    return anyOpen(WindowKind::Work);
}

void WindowRegistry::noteActivated(QWidget* window) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return window && entry.window == window;
    });
    if (found == m_entries.end() || found->kind != WindowKind::Work || window == m_activeWork)
        return;
    const bool afterAnother = m_workActivated;
    m_activeWork = window;
    m_workActivated = true;
    if (auto* work = qobject_cast<WorkWindow*>(window); work && afterAnother)
        work->activatedAfterAnother();
}

bool WindowRegistry::closeAll() {
    m_closingAll = true;
    for (QWidget* window : loadedWindows()) {
        if (!windowFrame(*window).close()) {
            m_closingAll = false;
            return false;
        }
    }
    // The flag stays set: the windows just closed are destroyed later, when
    // the event loop runs again, and must not bring the menu screen back.
    return true;
}

void WindowRegistry::add(QWidget* window, const QString& className, WindowKind kind, bool shared) {
    if (kind != WindowKind::Picker) {
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_entries.push_back({window, window, className, kind, shared});
    connect(window, &QObject::destroyed, this, &WindowRegistry::forget);
}

void WindowRegistry::forget(const QObject* window) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.identity == window; });
    if (found == m_entries.end()) {
        return;
    }
    const WindowKind kind = found->kind;
    m_entries.erase(found);
    if (kind == WindowKind::Work && !m_menuCheckPending) {
        // Decided once the window and its frame are gone: the menu screen
        // must not be added to the MDI area while a frame is still being
        // torn down in it. Windows unloaded together make one decision.
        m_menuCheckPending = true;
        QMetaObject::invokeMethod(this, &WindowRegistry::emitMenuReturnIfDue, Qt::QueuedConnection);
    }
}

void WindowRegistry::emitMenuReturnIfDue() {
    m_menuCheckPending = false;
    if (!m_closingAll && !anyOpen(WindowKind::Work) && !anyOpen(WindowKind::Menu)) {
        Q_EMIT menuReturnDue();
    }
}

bool WindowRegistry::anyOpen(WindowKind kind) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& entry) { return entry.kind == kind && entry.window; });
}

} // namespace kadrelo::ui
