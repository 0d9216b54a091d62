// The dialog procedures every window calls: the message window, the
// two-choice question, and the wait window shown while a long step runs.
// They go through the UI services the caller holds, so tests answer them.
#pragma once

#include <QString>

namespace kadrelo {

namespace ui {
class UiServices;
}

// Shows the message and returns when the user has closed the window.
void ShowAlert(ui::UiServices& ui, const QString& message);
// True when the first choice is taken; closing the window is the second.
bool AskYesNo(ui::UiServices& ui, const QString& question, const QString& firstChoice,
              const QString& secondChoice);
// Shows the wait window (or replaces its text) and returns at once.
void ShowWait(ui::UiServices& ui, const QString& message);
// Closes the wait window; nothing happens when none is shown.
void HideWait(ui::UiServices& ui);

} // namespace kadrelo
