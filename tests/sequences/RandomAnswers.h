// The user's answers to whatever a window asks while a sequence runs: each
// question, message box, picker or file dialog is answered from a list of
// choices first (a sequence played again) and then at random from the
// run's seed. Every choice drawn is kept, so the action that drew it can be
// played again with the same answers.
#pragma once

#include "platform/ui/ScriptedUiServices.h"

#include <deque>
#include <random>
#include <vector>

namespace kadrelo::sequences {

class RandomAnswers : public ui::ScriptedUiServices {
public:
    explicit RandomAnswers(std::uint64_t seed) : m_random(seed) {}

    // The answers the next questions take before any random one.
    void playBack(std::vector<int> choices);
    // The choices drawn since the last call.
    std::vector<int> takeDrawn();

    bool askYesNo(const QString& question, const QString& firstChoice,
                  const QString& secondChoice) override;
    bool confirmBox(const QString& text, const QString& title, ui::BoxIcon icon) override;
    int execModal(QDialog& dialog) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;

    // A choice among `count`, recorded.
    int choose(int count);

private:
    std::mt19937_64 m_random;
    std::deque<int> m_playBack;
    std::vector<int> m_drawn;
};

} // namespace kadrelo::sequences
