// The start-up window, the program's only entry: it refuses a second running
// copy, opens the database (repairing it once), offers a backup copy for
// takeover, adds the fixed rows, and waits for the office's password. A
// wrong password ends the program; a right one loads the session settings
// and hands over to the main window.
#pragma once

#include "startup/ui/AppContext.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace kadrelo::os {
class SingleInstanceGuard;
}

namespace kadrelo::ui {
class ClickableImage;
}

namespace kadrelo {

class Pass_frm : public QWidget {
    Q_OBJECT
public:
    static constexpr int HelpContextId = 10061;

    Pass_frm(AppContext& app, os::SingleInstanceGuard& instanceGuard, QString takeoverFolder,
             std::function<void()> openMainWindow, QWidget* parent = nullptr);

    enum class LoadResult { WaitForPassword, EndProgram };
    // The load steps, before the window is shown.
    LoadResult load();
    // Enter in the password box.
    void checkPassword();

    QString prompt() const;
    QLineEdit& passwordBox() const { return *m_ebox; }

Q_SIGNALS:
    // A wrong password: the window is closed and the program is to end.
    void programEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openHelp();
    bool openDatabase();

    AppContext& m_app;
    os::SingleInstanceGuard& m_instanceGuard;
    QString m_takeoverFolder;
    std::function<void()> m_openMainWindow;
    QLabel* m_message;
    QLineEdit* m_ebox;
    ui::ClickableImage* m_helpImage;
};

} // namespace kadrelo
