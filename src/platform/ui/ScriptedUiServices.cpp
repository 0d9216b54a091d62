// Answers are taken first in, first out, one queue per kind of question, so
// a test lists them in the order the code under test asks.
#include "platform/ui/ScriptedUiServices.h"

#include <QDialog>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kadrelo::ui {

namespace {

// The names are used only in the error text of takeAnswer. A new CallKind needs its case here, or
// that text shows an empty name.
QString callName(ScriptedUiServices::CallKind kind) {
    using Kind = ScriptedUiServices::CallKind;
    switch (kind) {
    case Kind::ShowAlert:
        return u"showAlert"_s;
    case Kind::AskYesNo:
        return u"askYesNo"_s;
    case Kind::ShowWait:
        return u"showWait"_s;
    case Kind::HideWait:
        return u"hideWait"_s;
    case Kind::ShowProgress:
        return u"showProgress"_s;
    case Kind::HideProgress:
        return u"hideProgress"_s;
    case Kind::MessageBox:
        return u"messageBox"_s;
    case Kind::ConfirmBox:
        return u"confirmBox"_s;
    case Kind::ExecModal:
        return u"execModal"_s;
    case Kind::OpenFileName:
        return u"openFileName"_s;
    case Kind::SaveFileName:
        return u"saveFileName"_s;
    case Kind::OpenUrl:
        return u"openUrl"_s;
    case Kind::OpenLocalFile:
        return u"openLocalFile"_s;
    case Kind::StartAccessory:
        return u"startAccessory"_s;
    case Kind::ShowHelp:
        return u"showHelp"_s;
    }
    return {};
}

// These words become the third text of a recorded message or confirm box, so tests that compare
// texts depend on their exact spelling.
QString iconName(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::None:
        return u"none"_s;
    case BoxIcon::Information:
        return u"information"_s;
    case BoxIcon::Warning:
        return u"warning"_s;
    case BoxIcon::Critical:
        return u"critical"_s;
    case BoxIcon::Question:
        return u"question"_s;
    }
    return {};
}

// The single text recorded by startAccessory; tests compare against it.
QString accessoryName(Accessory accessory) {
    switch (accessory) {
    case Accessory::Calculator:
        return u"calculator"_s;
    case Accessory::TextEditor:
        return u"text editor"_s;
    case Accessory::CharacterMap:
        return u"character map"_s;
    case Accessory::Magnifier:
        return u"magnifier"_s;
    }
    return {};
}

// Takes the oldest answer off the queue. `kind` and `asked` serve only the error text, which tells
// the test's author which question was not expected. Both texts go into one arg call, so a "%1"
// inside a question is not taken for a marker.
template <typename T>
T takeAnswer(std::deque<T>& queue, ScriptedUiServices::CallKind kind, const QString& asked) {
    if (queue.empty()) {
        throw std::logic_error(u"ScriptedUiServices: %1(\"%2\") was called with no answer queued"_s
                                   .arg(callName(kind), asked)
                                   .toStdString());
    }
    // pop_front returns nothing and destroys the element, so the answer is moved out first.
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

} // namespace

// Wraps the code in a script that ignores the dialog. It joins the same queue as queueModal, so
// results and scripts are used in the order they were queued, whichever way they came in.
void ScriptedUiServices::queueModalResult(int resultCode) {
    queueModal([resultCode](QDialog&) { return resultCode; });
}

// Returns copies in the order the calls were made, so the result outlives clearCalls and later
// recording.
std::vector<ScriptedUiServices::Call> ScriptedUiServices::callsOf(CallKind kind) const {
    std::vector<Call> found;
    for (const Call& call : m_calls) {
        if (call.kind == kind) {
            found.push_back(call);
        }
    }
    return found;
}

// Adds up the four answer queues: with two yes/no answers and one file name queued and one yes/no
// question asked, the result is 2. A stop set by stopProgressAt is not counted.
std::size_t ScriptedUiServices::unusedAnswers() const {
    return m_yesNoAnswers.size() + m_confirmAnswers.size() + m_fileNames.size() +
           m_modalScripts.size();
}

void ScriptedUiServices::showAlert(const QString& message) {
    record(CallKind::ShowAlert, {message});
}

bool ScriptedUiServices::askYesNo(const QString& question, const QString& firstChoice,
                                  const QString& secondChoice) {
    // Recorded before the answer is taken, so a question that throws for want of an answer still
    // appears in calls(). The other questions keep this order too.
    record(CallKind::AskYesNo, {question, firstChoice, secondChoice});
    return takeAnswer(m_yesNoAnswers, CallKind::AskYesNo, question);
}

void ScriptedUiServices::showWait(const QString& message) {
    record(CallKind::ShowWait, {message});
    m_waitShown = true;
}

void ScriptedUiServices::hideWait() {
    record(CallKind::HideWait, {});
    m_waitShown = false;
}

// Only the call that opens the progress is recorded, without its `done` value. With
// stopProgressAt(5) and steps 2, 4 and 6, the first two return true and 6 returns false.
bool ScriptedUiServices::showProgress(const QString& caption, int done, int total) {
    if (!m_progressShown)
        record(CallKind::ShowProgress, {caption, QString::number(total)});
    m_progressShown = true;
    if (m_progressStop && done >= *m_progressStop) {
        // A stop works once: after it has been reported, later calls return true until a test sets
        // another.
        m_progressStop.reset();
        return false;
    }
    return true;
}

// Recorded only if a progress is open, so callers may call it freely in clean-up; hideWait, by
// contrast, is recorded each time.
void ScriptedUiServices::hideProgress() {
    if (m_progressShown)
        record(CallKind::HideProgress, {});
    m_progressShown = false;
}

void ScriptedUiServices::messageBox(const QString& text, const QString& title, BoxIcon icon) {
    record(CallKind::MessageBox, {text, title, iconName(icon)});
}

// The icon is recorded as "none" since the call has no icon argument. The kind is the same as for
// messageBox, so a test tells the two apart by the number of texts, four against three.
void ScriptedUiServices::messageBoxWithHelp(const QString& text, const QString& title,
                                            int helpContextId) {
    record(CallKind::MessageBox,
           {text, title, iconName(BoxIcon::None), QString::number(helpContextId)});
}

// Has its own queue, so answers queued for askYesNo are never used up here.
bool ScriptedUiServices::confirmBox(const QString& text, const QString& title, BoxIcon icon) {
    record(CallKind::ConfirmBox, {text, title, iconName(icon)});
    return takeAnswer(m_confirmAnswers, CallKind::ConfirmBox, text);
}

// The dialog is not shown and no event loop is started here; the script does the user's part
// directly. It leaves the queue before it runs, so a script that causes another modal dialog gets
// the next script and not itself again.
int ScriptedUiServices::execModal(QDialog& dialog) {
    record(CallKind::ExecModal, {dialog.objectName()});
    const ModalScript script = takeAnswer(m_modalScripts, CallKind::ExecModal, dialog.objectName());
    const int result = script(dialog);
    // Makes dialog.result() agree with the returned code, as after a real exec. The script's
    // return value wins over a result it set by accepting or rejecting the dialog.
    dialog.setResult(result);
    return result;
}

// The parent is ignored. Open and save dialogs draw on one queue, so a test must queue names in
// the order the two are asked for.
QString ScriptedUiServices::openFileName(QWidget*, const QString& caption, const QString& folder,
                                         const QString& filter) {
    record(CallKind::OpenFileName, {caption, folder, filter});
    return takeAnswer(m_fileNames, CallKind::OpenFileName, caption);
}

QString ScriptedUiServices::saveFileName(QWidget*, const QString& caption, const QString& folder,
                                         const QString& filter) {
    record(CallKind::SaveFileName, {caption, folder, filter});
    return takeAnswer(m_fileNames, CallKind::SaveFileName, caption);
}

// Nothing is opened; the result is the one flag shared with openLocalFile and startAccessory, so a
// test cannot make just one of them fail without changing it between calls.
bool ScriptedUiServices::openUrl(const QUrl& url) {
    record(CallKind::OpenUrl, {url.toString()});
    return m_outsideStepsSucceed;
}

bool ScriptedUiServices::openLocalFile(const QString& path) {
    record(CallKind::OpenLocalFile, {path});
    return m_outsideStepsSucceed;
}

bool ScriptedUiServices::startAccessory(Accessory accessory) {
    record(CallKind::StartAccessory, {accessoryName(accessory)});
    return m_outsideStepsSucceed;
}

void ScriptedUiServices::showHelp(int contextId) {
    record(CallKind::ShowHelp, {QString::number(contextId)});
}

// Adding a call may move the stored ones, so a reference to a single element of calls() must not
// be kept across further UI calls.
void ScriptedUiServices::record(CallKind kind, QStringList texts) {
    m_calls.push_back({kind, std::move(texts)});
}

} // namespace kadrelo::ui
