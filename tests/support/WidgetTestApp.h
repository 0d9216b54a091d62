// The one QApplication a widget test program needs. Every test file of a
// program calls widgetTestApp() before it makes a widget; the first call
// makes the application and later calls (from any file) reuse it, so the
// files of one program never make two.
#pragma once

#include <QApplication>

namespace kadrelo::testing {

inline QApplication& widgetTestApp() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *existing;
    }
    static int argc = 1;
    static char name[] = "kadrelo-widget-tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a static QApplication would be torn down after Qt's
    // own globals at exit and crash the program once a window was shown.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

} // namespace kadrelo::testing
