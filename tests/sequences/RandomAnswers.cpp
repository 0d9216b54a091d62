#include "RandomAnswers.h"

#include <QAbstractButton>
#include <QDialog>

namespace kadrelo::sequences {

namespace {

// A modal window: left with Esc, or one of its buttons pressed.
constexpr int ModalChoices = 2;

} // namespace

void RandomAnswers::playBack(std::vector<int> choices) {
    m_playBack.assign(choices.begin(), choices.end());
}

std::vector<int> RandomAnswers::takeDrawn() {
    return std::exchange(m_drawn, {});
}

int RandomAnswers::choose(int count) {
    int choice = 0;
    if (!m_playBack.empty()) {
        choice = m_playBack.front() % count;
        m_playBack.pop_front();
    } else {
        choice = static_cast<int>(std::uniform_int_distribution<int>(0, count - 1)(m_random));
    }
    m_drawn.push_back(choice);
    return choice;
}

bool RandomAnswers::askYesNo(const QString& question, const QString& firstChoice,
                             const QString& secondChoice) {
    queueYesNo(choose(2) == 0);
    return ScriptedUiServices::askYesNo(question, firstChoice, secondChoice);
}

bool RandomAnswers::confirmBox(const QString& text, const QString& title, ui::BoxIcon icon) {
    queueConfirm(choose(2) == 0);
    return ScriptedUiServices::confirmBox(text, title, icon);
}

int RandomAnswers::execModal(QDialog& dialog) {
    const bool pressButton = choose(ModalChoices) == 1;
    int button = 0;
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    if (pressButton && !buttons.isEmpty())
        button = choose(static_cast<int>(buttons.size()));
    queueModal([pressButton, button](QDialog& shown) {
        const QList<QAbstractButton*> found = shown.findChildren<QAbstractButton*>();
        // A button that does not end the window leaves it cancelled.
        if (pressButton && button < found.size() && found[button]->isEnabled()) {
            found[button]->click();
            return shown.result();
        }
        shown.reject();
        return static_cast<int>(QDialog::Rejected);
    });
    return ScriptedUiServices::execModal(dialog);
}

QString RandomAnswers::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) {
    queueFileName({});
    return ScriptedUiServices::openFileName(parent, caption, folder, filter);
}

QString RandomAnswers::saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) {
    queueFileName({});
    return ScriptedUiServices::saveFileName(parent, caption, folder, filter);
}

} // namespace kadrelo::sequences
