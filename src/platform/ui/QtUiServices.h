// The UI services of the running program: the program's own message,
// question and wait windows, Qt's message boxes and file dialogs, the
// desktop's handlers for files and addresses, the accessory programs and
// the help window.
#pragma once

#include "platform/os/AccessoryLauncher.h"
#include "platform/ui/UiServices.h"

#include <QPointer>
#include <QProgressDialog>

#include <functional>

namespace kadrelo::ui {

class HelpWindow;
class Message_frm;

class QtUiServices : public UiServices {
public:
    explicit QtUiServices(const QString& dataFolder,
                          os::AccessoryLauncher accessories = os::AccessoryLauncher());
    ~QtUiServices() override;

    // The window the modal windows belong to and are centred on (the main
    // window once it exists); without one they are centred on the screen.
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }
    // How the message and question windows are scaled and centred before
    // they are shown (the session's first-show scaling); none by default.
    void setWindowScaling(std::function<void(QWidget&)> scale) { m_scale = std::move(scale); }

    void showAlert(const QString& message) override;
    bool askYesNo(const QString& question, const QString& firstChoice,
                  const QString& secondChoice) override;
    void showWait(const QString& message) override;
    void hideWait() override;
    bool showProgress(const QString& caption, int done, int total) override;
    void hideProgress() override;

    void messageBox(const QString& text, const QString& title, BoxIcon icon) override;
    void messageBoxWithHelp(const QString& text, const QString& title, int helpContextId) override;
    bool confirmBox(const QString& text, const QString& title, BoxIcon icon) override;

    int execModal(QDialog& dialog) override;

    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;

    bool openUrl(const QUrl& url) override;
    bool openLocalFile(const QString& path) override;
    bool startAccessory(Accessory accessory) override;
    void showHelp(int contextId) override;

private:
    QWidget* ownerOr(QWidget* parent) const {
        return parent != nullptr ? parent : m_dialogParent.data();
    }

    QString m_dataFolder;
    os::AccessoryLauncher m_accessories;
    QPointer<QWidget> m_dialogParent;
    std::function<void(QWidget&)> m_scale;
    // Owned here, but children of the dialog parent so they stay above the
    // main window; the guards notice when that window takes them along.
    QPointer<Message_frm> m_wait;
    QPointer<QProgressDialog> m_progress;
    QPointer<HelpWindow> m_help;
};

} // namespace kadrelo::ui
