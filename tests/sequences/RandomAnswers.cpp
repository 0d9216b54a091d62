#include "RandomAnswers.h"

#include "platform/ui/Grid.h"

#include <QAbstractButton>
#include <QDialog>

namespace kadrelo::sequences {

namespace {

// A button is pressed three times as often as the window is left or a row
// clicked, so windows asking for a few choices before their OK are passed.
enum ModalWay { Leave, ClickRow, PressButton, ModalWays = PressButton + 3 };
// Steps taken in a modal window before the user leaves it.
constexpr int StepsTried = 8;
// Rows of a picker's list a pick draws from.
constexpr int RowsTried = 8;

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
    // Left with Esc, or a few of its buttons pressed and rows of its list
    // clicked (a pick) until one of them ends it, as a user fills a window
    // in (a check box first, then 印刷).
    queueModal([this](QDialog& shown) {
        bool ended = false;
        const QMetaObject::Connection watch =
            QObject::connect(&shown, &QDialog::finished, &shown, [&ended] { ended = true; });
        for (int step = 0; step < StepsTried && !ended; ++step) {
            const QList<QAbstractButton*> buttons = shown.findChildren<QAbstractButton*>();
            const QList<ui::Grid*> lists = shown.findChildren<ui::Grid*>();
            const int way = choose(ModalWays);
            if (way == Leave) {
                break;
            } else if (way == ClickRow) {
                // The first column marks a row in the pickers that print.
                const int row = choose(RowsTried);
                const int column = choose(2);
                if (!lists.isEmpty() && lists.front()->hasDataRows()) {
                    ui::Grid& list = *lists.front();
                    Q_EMIT list.cellClicked(
                        list.fixedRows() + row % (list.rows() - list.fixedRows()), column);
                }
            } else {
                const int button = choose(std::max<int>(1, int(buttons.size())));
                if (button < buttons.size() && buttons[button]->isEnabled())
                    buttons[button]->click();
            }
        }
        QObject::disconnect(watch);
        if (ended)
            return shown.result();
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
