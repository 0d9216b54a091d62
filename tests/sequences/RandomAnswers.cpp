#include "RandomAnswers.h"

#include "platform/ui/Grid.h"

#include <QAbstractButton>
#include <QDialog>

namespace kadrelo::sequences {

namespace {

enum ModalWay { Leave, PressButton, ClickRow, ModalWays };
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
    // Left with Esc, a button pressed, or a row of its list clicked (a pick).
    const int way = choose(ModalWays);
    const int button =
        choose(std::max<int>(1, int(dialog.findChildren<QAbstractButton*>().size())));
    const int row = choose(RowsTried);
    queueModal([way, button, row](QDialog& shown) {
        const QList<QAbstractButton*> buttons = shown.findChildren<QAbstractButton*>();
        const QList<ui::Grid*> lists = shown.findChildren<ui::Grid*>();
        if (way == PressButton && button < buttons.size() && buttons[button]->isEnabled()) {
            // A button that does not end the window leaves it cancelled.
            buttons[button]->click();
            return shown.result();
        }
        if (way == ClickRow && !lists.isEmpty() && lists.front()->hasDataRows()) {
            ui::Grid& list = *lists.front();
            const int dataRow = list.fixedRows() + row % (list.rows() - list.fixedRows());
            Q_EMIT list.cellClicked(dataRow, 1);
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
