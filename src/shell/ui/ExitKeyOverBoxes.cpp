#include "shell/ui/ExitKeyOverBoxes.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace kadrelo::shell {

ExitKeyOverBoxes::ExitKeyOverBoxes(QAction& exit) : QObject(&exit), m_exit(exit) {
    m_exit.setShortcutContext(Qt::ApplicationShortcut);
    qApp->installEventFilter(this);
}

ExitKeyOverBoxes::~ExitKeyOverBoxes() {
    qApp->removeEventFilter(this);
}

bool ExitKeyOverBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Left unaccepted, the override lets the shortcut run instead of
        // the box's own use of the key.
        if (QKeySequence(key->keyCombination()) == m_exit.shortcut()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kadrelo::shell
