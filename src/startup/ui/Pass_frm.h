// The start-up window, the program's only entry: it refuses a second running
// copy, opens the database (repairing it once), offers a backup copy for
// takeover, adds the fixed rows, and waits for the office's password. A
// wrong password, or closing the window, ends the program; a right one
// loads the session settings and hands over to the main window. Any failure
// on the way is shown in the "エラー" box and ends the program: nothing
// escapes into the event loop.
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
    // A wrong password, a failure, or the window closed before the login
    // ended: the window is closed, the database too, and the program is to end.
    void programEnded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class State { Waiting, Closing, Done };

    void loadSession(bool firstCopy);
    void offerBackup();
    void logIn();
    // Closes the window, shows the message (none: nothing more to say) and
    // ends the program.
    void endProgram(const QString& message = {});
    void leaveProgram();
    // Runs a step of the start-up; a failure is shown in the "エラー" box.
    bool runStep(const std::function<void()>& step);
    void openHelp();

    AppContext& m_app;
    os::SingleInstanceGuard& m_instanceGuard;
    QString m_takeoverFolder;
    std::function<void()> m_openMainWindow;
    QLabel* m_message = nullptr;
    QLineEdit* m_ebox = nullptr;
    ui::ClickableImage* m_helpImage = nullptr;
    State m_state = State::Waiting;
};

} // namespace kadrelo
