// UI services for tests. Every question is answered from a queue the test
// fills beforehand, and every call is recorded with its texts so the test
// can check what the user would have been told or asked. A question with no
// answer queued throws std::logic_error at once instead of waiting for a
// user who is not there.
#pragma once

#include "platform/ui/UiServices.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace kadrelo::ui {

class ScriptedUiServices : public UiServices {
public:
    enum class CallKind {
        ShowAlert,
        AskYesNo,
        ShowWait,
        HideWait,
        MessageBox,
        ConfirmBox,
        ExecModal,
        OpenFileName,
        SaveFileName,
        OpenUrl,
        OpenLocalFile,
        StartAccessory,
        ShowHelp,
        ShowProgress,
        HideProgress,
    };

    struct Call {
        CallKind kind;
        // The texts of the call in the order of its arguments; for a modal
        // dialog its object name, for help the context number.
        QStringList texts;
    };

    // Plays the user at a modal dialog: may fill in the dialog's boxes or
    // press its buttons, and returns the dialog's result code.
    using ModalScript = std::function<int(QDialog&)>;

    void queueYesNo(bool firstChoice) { m_yesNoAnswers.push_back(firstChoice); }
    void queueConfirm(bool ok) { m_confirmAnswers.push_back(ok); }
    // For the open and the save dialog alike; an empty text is a cancel.
    void queueFileName(const QString& fileName) { m_fileNames.push_back(fileName); }
    void queueModalResult(int resultCode);
    void queueModal(ModalScript script) { m_modalScripts.push_back(std::move(script)); }
    // The user stops the next progress once it shows `done` or more.
    void stopProgressAt(int done) { m_progressStop = done; }

    // What openUrl, openLocalFile and startAccessory report (true unless a
    // test says not).
    void setOutsideStepsSucceed(bool succeed) { m_outsideStepsSucceed = succeed; }

    const std::vector<Call>& calls() const { return m_calls; }
    std::vector<Call> callsOf(CallKind kind) const;
    void clearCalls() { m_calls.clear(); }
    // Answers queued but never asked for: a test that leaves some behind
    // expected a question that did not come.
    std::size_t unusedAnswers() const;
    bool waitShown() const { return m_waitShown; }

    void showAlert(const QString& message) override;
    bool askYesNo(const QString& question, const QString& firstChoice,
                  const QString& secondChoice) override;
    void showWait(const QString& message) override;
    void hideWait() override;
    // Recorded once a progress window opens (caption and total) and when it
    // closes, not at every step.
    bool showProgress(const QString& caption, int done, int total) override;
    void hideProgress() override;

    void messageBox(const QString& text, const QString& title, BoxIcon icon) override;
    // Recorded as a message box whose fourth text is the help context.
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
    void record(CallKind kind, QStringList texts);

    std::deque<bool> m_yesNoAnswers;
    std::deque<bool> m_confirmAnswers;
    std::deque<QString> m_fileNames;
    std::deque<ModalScript> m_modalScripts;
    bool m_outsideStepsSucceed = true;
    bool m_waitShown = false;
    bool m_progressShown = false;
    std::optional<int> m_progressStop;
    std::vector<Call> m_calls;
};

} // namespace kadrelo::ui
