// The main window: the frame whose MDI area holds the icon menu screen and
// every work window. Its menu bar offers every task, the window
// arrangement, the help manual and the version box, the choice of the menu
// screen's style, and the end of the program; its status bar lists the open
// child windows. When the last work window closes, the menu screen of the
// style in use comes back; closing the main window closes every window and
// ends the program, unless a window refuses to close.
#pragma once

#include "shell/core/MenuPageState.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QMdiArea;

namespace kadrelo {
struct AppContext;
}

namespace kadrelo::shell {

class MenuScreen;
class TaskLauncher;
struct TaskCommand;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(AppContext& app);
    ~frmMain() override;

    // 0 until LoadNewDoc has opened the first menu screen, then 1.
    std::int16_t pDisp = 0;
    // Opens the menu screen of the session's style, once.
    void LoadNewDoc();

    // The menu-bar commands ("江戸風", "現代風", "ﾊﾞｰｼﾞｮﾝ情報", "操作説明"
    // and the task commands); the actions carry the commands' control names.
    void switchStyle(MenuStyle style);
    void showVersionBox();
    void openHelpManual();
    void runTaskCommand(const TaskCommand& command);

    QMdiArea& mdiArea() const { return *m_area; }
    // The open menu screen, or nullptr.
    MenuScreen* menuScreen() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void openMenuScreen(bool scale);
    enum class Unload { Later, Now };
    void closeMenuScreen(Unload unload);
    void subWindowActivated();

    AppContext& m_app;
    QMdiArea* m_area = nullptr;
    std::unique_ptr<TaskLauncher> m_launcher;
    // Resizes before the first activation are the window being set up.
    bool m_activated = false;
    QSize m_previousSize;
};

} // namespace kadrelo::shell
