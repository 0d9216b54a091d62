// Plays the user at a window that the code under test shows modally through
// the scripted UI services: the window is shown and active while the play
// runs, then hidden, and the wait ends with the window's result. A play
// that picks or presses Esc ends the wait through the window itself.
#pragma once

#include "platform/ui/ScriptedUiServices.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace kadrelo::testing {

template <typename Window>
void whenShownModally(ui::ScriptedUiServices& services, std::function<void(Window&)> play) {
    services.queueModal([play = std::move(play)](QDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        play(static_cast<Window&>(dialog));
        dialog.hide();
        return dialog.result();
    });
}

} // namespace kadrelo::testing
