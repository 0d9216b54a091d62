/*
 * Plays one sequence on a fresh SequenceOffice and stops at the first action that throws or fails
 * a check. runRandom and replay both go through run, which draws the actions or takes them as
 * given, and records with each action the answers it drew. A replay needs those answers and the
 * same seed to meet the same state again. shrink replays shorter lists, relying on the failing
 * action being the last one recorded.
 */
#include "SequenceRun.h"

#include "PrintedDocumentCheck.h"
#include "SequenceChecks.h"
#include "SequenceOffice.h"

#include "shell/core/TaskCommands.h"
#include "shell/ui/TaskWindowTable.h"
#include "startup/ui/FormScaling.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace kadrelo::sequences {

namespace {

// Replays a shrink may take.
constexpr int ShrinkReplays = 60;

// deleteLater leaves a DeferredDelete event that processEvents alone may not deliver, so these are
// sent explicitly. Handling events can post new ones, hence more than one round.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The window as its menu command opens it: made, scaled, shown active and
// prepared with the command's entry.
QWidget* openWindow(SequenceOffice& office, const QString& windowClass) {
    QWidget* window = shell::createTaskWindow(office.app(), windowClass);
    FormScale(office.session(), *window);
    window->show();
    QApplication::setActiveWindow(window);
    std::optional<TaskEntry> entry = entries::Init{};
    // When several commands open the class, the last one decides, as the loop does not stop.
    // Without an entry the window is shown but not entered.
    for (const shell::TaskCommand& command : shell::taskCommands()) {
        if (command.windowClass == windowClass)
            entry = shell::initEntry(command.call, office.session());
    }
    if (windowClass == u"Dny_frm"_s || windowClass == u"JikenDny_frm"_s)
        entry = entries::Init{};
    if (entry)
        shell::enterTaskWindow(*window, *entry);
    settle();
    return window;
}

// A window may delete itself on closing. Settling first lets that happen, and the QPointer is then
// null, so the delete does nothing. A window still there, for instance one that refused to close,
// is deleted here.
void closeWindow(QPointer<QWidget>& window) {
    if (window)
        window->close();
    settle();
    delete window.data();
    settle();
}

QStringList documentsSince(const fixtures::TestOutput& output, std::size_t from) {
    QStringList texts;
    const auto& documents = output.documents.documents;
    for (std::size_t i = from; i < documents.size(); ++i)
        texts << QString::fromUtf8(documents[i].pdf);
    return texts;
}

std::vector<QWidget*> openOnes(const std::vector<QPointer<QWidget>>& windows) {
    std::vector<QWidget*> open;
    for (const QPointer<QWidget>& window : windows)
        open.push_back(window.data());
    return open;
}

// Plays or draws the actions; `given` empty: draws `count` of them. A
// class "A+B" opens both windows, and each action goes to one of them.
RunResult run(const QString& windowClass, std::uint64_t seed, const std::vector<Action>* given,
              int count) {
    SequenceOffice office(seed);
    RandomAnswers& answers = office.answers();
    const QStringList classes = windowClass.split(u'+');
    std::vector<QPointer<QWidget>> windows;
    for (const QString& name : classes)
        windows.emplace_back(openWindow(office, name));
    RunResult result;
    const int total = given ? static_cast<int>(given->size()) : count;
    for (int i = 0; i < total; ++i) {
        Action action;
        if (given) {
            action = (*given)[static_cast<std::size_t>(i)];
        } else {
            action.window = classes.size() > 1 ? answers.choose(int(classes.size())) : 0;
        }
        QPointer<QWidget>& window = windows[static_cast<std::size_t>(action.window)];
        // An earlier action may have closed the window. It is opened again before the snapshot, so
        // what opening it stores is not counted against this action.
        if (!window)
            window = openWindow(office, classes[action.window]);
        // The user turns to the window before acting in it.
        QApplication::setActiveWindow(window);
        if (given) {
            // Replaces whatever answers the previous action left over. Once these run out,
            // questions are answered at random again.
            answers.playBack(action.answers);
        } else {
            // nextAction returns a whole new Action, so the chosen window is put back afterwards.
            const int target = action.window;
            action = nextAction(*window, [&](int n) { return answers.choose(n); });
            action.window = target;
            answers.takeDrawn(); // the drawing of the action is not an answer
        }
        const BeforeAction before = beforeAction(office.session(), answers, openOnes(windows));
        const std::size_t documentsBefore = office.output().documents.documents.size();
        try {
            if (action.kind == ActionKind::Reopen) {
                closeWindow(window);
                window = openWindow(office, classes[action.window]);
            } else {
                play(*window, action);
            }
            settle();
        } catch (const std::exception& e) {
            // The answers are kept so that the throw can be replayed. The state checks are skipped
            // for this action.
            action.answers = answers.takeDrawn();
            result.actions.push_back(action);
            result.check = u"exception"_s;
            result.fault = QString::fromUtf8(e.what());
            break;
        }
        action.answers = answers.takeDrawn();
        action.told = failuresToldSince(answers, before.calls);
        result.actions.push_back(action);
        CheckFault fault = checkAfterAction(office.session(), answers, before, openOnes(windows));
        // Printed documents are looked at only when the other checks held, and only those this
        // action added.
        if (fault.check.isEmpty()) {
            const QString printed = printedDocumentFault(
                office.session().db(), documentsSince(office.output(), documentsBefore));
            if (!printed.isEmpty())
                fault = {u"printed document"_s, printed};
        }
        if (!fault.check.isEmpty()) {
            result.check = fault.check;
            result.fault = fault.detail;
            break;
        }
    }
    // The windows go before the office they were built on, which is destroyed when this function
    // returns.
    for (QPointer<QWidget>& window : windows)
        closeWindow(window);
    return result;
}

} // namespace

const std::vector<QString>& drivenWindows() {
    static const std::vector<QString> windows{
        u"Tor_frm"_s,
        u"BNaiyo_frm"_s,
        u"newBunrui_frm"_s,
        u"Carte_frm"_s,
        u"newJutaku_frm"_s,
        u"newMitumori_frm"_s,
        u"Dny_frm"_s,
        u"JikenDny_frm"_s,
        u"SetNinkaBi_frm"_s,
        u"SetSeikyuBi_frm"_s,
        u"SetSinseiBi_frm"_s,
        u"SetKosinBi_frm"_s,
        u"Kaisya_frm"_s,
        u"Tantou_frm"_s,
        // Two windows open at once, the user turning from one to the other.
        u"Carte_frm+newJutaku_frm"_s,
        u"newJutaku_frm+Dny_frm"_s,
    };
    return windows;
}

RunResult runRandom(const QString& windowClass, std::uint64_t seed, int count) {
    return run(windowClass, seed, nullptr, count);
}

RunResult replay(const QString& windowClass, std::uint64_t seed,
                 const std::vector<Action>& actions) {
    return run(windowClass, seed, &actions, 0);
}

RunResult shrink(const QString& windowClass, std::uint64_t seed, const RunResult& failed) {
    // Delta debugging: drop ever smaller chunks while the same check fails.
    RunResult best = failed;
    int replays = 0;
    // Eight actions start with chunks of 4: the first trial is the last four. If they fail alike
    // they become the best, and the next trial is the last action alone.
    std::size_t chunk = std::max<std::size_t>(1, best.actions.size() / 2);
    while (chunk >= 1 && replays < ShrinkReplays) {
        bool dropped = false;
        // The failing action stays last.
        for (std::size_t start = 0; start + 1 < best.actions.size() && replays < ShrinkReplays;) {
            std::vector<Action> trial;
            for (std::size_t i = 0; i < best.actions.size(); ++i) {
                if (i < start || i >= start + chunk || i + 1 == best.actions.size())
                    trial.push_back(best.actions[i]);
            }
            if (trial.size() == best.actions.size())
                break;
            ++replays;
            const RunResult again = replay(windowClass, seed, trial);
            // Only the check's name is compared. The fault text may differ, since numbers in it
            // can change when actions are dropped.
            if (again.check == failed.check) {
                // Takes the run, not the trial: it may have failed sooner and so be shorter, and
                // it carries the answers drawn this time. `start` stays, as the following actions
                // have moved into its place.
                best = again;
                dropped = true;
            } else {
                start += chunk;
            }
        }
        // The same size is tried again as long as a pass drops something, because actions needed
        // before may not be needed now. A pass of size 1 that drops nothing ends the search.
        if (!dropped) {
            if (chunk == 1)
                break;
            chunk /= 2;
        }
    }
    return best;
}

QString report(const QString& windowClass, std::uint64_t seed, const RunResult& result) {
    QStringList lines{u"window %1, seed %2: %3 — %4"_s.arg(windowClass)
                          .arg(seed)
                          .arg(result.check, result.fault)};
    for (std::size_t i = 0; i < result.actions.size(); ++i) {
        const Action& action = result.actions[i];
        lines << u"  %1. %2"_s.arg(i + 1).arg(action.describe());
        if (!action.told.isEmpty())
            lines << u"       told: "_s + action.told.join(u" / "_s);
    }
    return lines.join(u'\n');
}

} // namespace kadrelo::sequences
