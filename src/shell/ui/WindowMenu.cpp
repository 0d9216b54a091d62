/*
 * Arranges and lists the child windows of a QMdiArea. The arranging actions are fixed, while the
 * window list is rebuilt from the area each time the menu is about to show. Nothing therefore has
 * to track windows as they open, close or change caption.
 */
#include "shell/ui/WindowMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace kadrelo::shell {

namespace {

// One above the other (Qt::Vertical) or side by side (Qt::Horizontal), each
// window the same share of the area.
void tile(QMdiArea& area, Qt::Orientation stacking) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    const QRect room = area.viewport()->rect();
    const int count = int(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows.at(i);
        // A maximised window has to leave that state before it can take a tile's geometry.
        if (window->isMaximized())
            window->showNormal();
        if (stacking == Qt::Vertical) {
            // Both edges are computed from the full height, so rounding leaves no gap: three
            // windows in a height of 100 get tops 0, 33 and 66 and heights 33, 33 and 34.
            const int top = room.height() * i / count;
            window->setGeometry(0, top, room.width(), room.height() * (i + 1) / count - top);
        } else {
            const int left = room.width() * i / count;
            window->setGeometry(left, 0, room.width() * (i + 1) / count - left, room.height());
        }
    }
}

} // namespace

WindowMenu::WindowMenu(QMdiArea& area, QWidget* parent)
    : QMenu(u"ウィンドウ"_s, parent), m_area(area) {
    setObjectName(u"mnuWindow"_s);
    QAction* cascade = addAction(u"重ねて表示"_s, &area, &QMdiArea::cascadeSubWindows);
    cascade->setObjectName(u"mnuWindowCascade"_s);
    // The object name says horizontal, but the windows end up one above the other.
    QAction* above = addAction(u"上下に並べて表示"_s, this, [&area] { tile(area, Qt::Vertical); });
    above->setObjectName(u"mnuWindowTileHorizontal"_s);
    QAction* beside =
        addAction(u"左右に並べて表示"_s, this, [&area] { tile(area, Qt::Horizontal); });
    beside->setObjectName(u"mnuWindowTileVertical"_s);
    addSeparator();
    connect(this, &QMenu::aboutToShow, this, &WindowMenu::listWindows);
}

void WindowMenu::listWindows() {
    // Deleting a QAction also takes it out of the menu, so no old entry remains beside the new
    // ones.
    qDeleteAll(m_windowActions);
    m_windowActions.clear();
    const QMdiSubWindow* active = m_area.activeSubWindow();
    for (QMdiSubWindow* window : m_area.subWindowList(QMdiArea::CreationOrder)) {
        const QString caption = window->widget() ? window->widget()->windowTitle() : QString();
        // The window may be gone when its action is triggered; the QPointer is then null and
        // nothing happens.
        QAction* action = addAction(caption, this, [this, guarded = QPointer(window)] {
            if (guarded)
                m_area.setActiveSubWindow(guarded);
        });
        action->setCheckable(true);
        action->setChecked(window == active);
        m_windowActions.append(action);
    }
}

} // namespace kadrelo::shell
