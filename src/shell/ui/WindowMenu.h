// The main window's menu "ウィンドウ": the child windows overlapping, one
// above the other or side by side, and below a list of the open child
// windows by caption, the active one checked, to switch between them.
#pragma once

#include <QMenu>

class QMdiArea;

namespace kadrelo::shell {

class WindowMenu : public QMenu {
    Q_OBJECT

public:
    WindowMenu(QMdiArea& area, QWidget* parent);

private:
    void listWindows();

    QMdiArea& m_area;
    QList<QAction*> m_windowActions;
};

} // namespace kadrelo::shell
