// The backup window "BackUp": copies the database into the backup folder
// under a time-stamped name and then ends the program, telling the user
// where the copy went or that it failed. Before anything is written the
// other windows close as they do when the program ends; one that refuses
// stops the backup.
#pragma once

#include "startup/ui/AppWindow.h"
#include "startup/ui/TaskWindow.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace kadrelo {

class Backup_frm : public AppWindow, public TaskWindow {
    Q_OBJECT

public:
    explicit Backup_frm(AppContext& app, QWidget* parent = nullptr);

    static constexpr int HelpContextId = 10039;

    // The window has nothing to prepare; the opener's `init` puts the focus
    // into the folder box.
    void init(const TaskArgument& argument) override;

    // How the program ends after the backup; tests record it instead.
    void setEndProgram(std::function<void()> endProgram) { m_endProgram = std::move(endProgram); }

    QLineEdit& eBack() const { return *m_eBack; }
    QPushButton& startButton() const { return *m_start; }
    QPushButton& cancelButton() const { return *m_cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startBackup();
    bool closeOtherWindows();

    QLineEdit* m_eBack = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    std::function<void()> m_endProgram;
};

} // namespace kadrelo
