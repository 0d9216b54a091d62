// 終了 (Ctrl+X) ends the program from any box: a text box would otherwise
// take the key as "cut" before the menu sees it. The other menu shortcuts
// leave the boxes their editing keys.
#pragma once

#include <QObject>

class QAction;

namespace kadrelo::shell {

class ExitKeyOverBoxes : public QObject {
public:
    // Watches every key of the application for `exit`'s shortcut.
    explicit ExitKeyOverBoxes(QAction& exit);
    ~ExitKeyOverBoxes() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction& m_exit;
};

} // namespace kadrelo::shell
