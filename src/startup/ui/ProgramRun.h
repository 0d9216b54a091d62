// The program's run from the login to its end, apart from main() so that a
// test can play it whole. The single-copy lock is held for the run and
// released when it returns, however the run ended. Before the password is
// asked, the shipped files the data folder lacks (a template or help page
// newer than the folder) are copied in; the office's own files stay.
#pragma once

#include "startup/ui/AppContext.h"

#include <QString>

#include <functional>

namespace kadrelo {

// Returns the program's exit code. openMainWindow makes and shows the main
// window after a right password; the run then lasts until the event loop
// is asked to quit.
int runProgram(AppContext& app, const QString& takeoverFolder,
               const std::function<void()>& openMainWindow);

} // namespace kadrelo
