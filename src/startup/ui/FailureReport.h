// How a failure reaches the user: the message window's text says where it
// happened (the window, or what the program was doing), then what went
// wrong: an engine error with its number and text, a value that does not
// fit with its message, anything else as unexpected with its own text.
// Each failure is reported once, where the step it ended is abandoned.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace kadrelo {

namespace ui {
class UiServices;
}

QString failureText(const QString& context, const std::exception_ptr& error);

// Runs one step of what the user asked for. An engine error or a value that
// does not fit ends the step and is shown in the message window with the
// context; false then. Any other exception is a fault of the program and
// passes on to the program's boundary.
bool runReported(ui::UiServices& ui, const QString& context, const std::function<void()>& step);

} // namespace kadrelo
