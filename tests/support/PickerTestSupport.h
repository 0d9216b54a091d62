// Showing a window under test active, so its focus and activation steps
// run as they do for the user, and playing the code and name picker's
// modal wait.
#pragma once

#include "pickers/ui/HelpKanji_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedUiServices.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace kadrelo::testing {

inline void showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The picker's next modal wait picks the data row by a click; row < 0
// ends it with Esc instead.
inline void queuePick(ui::ScriptedUiServices& services, int row) {
    services.queueModal([row](QDialog& dialog) {
        auto& picker = static_cast<HelpKanji_frm&>(dialog);
        picker.show();
        if (row < 0) {
            QTest::keyClick(&picker, Qt::Key_Escape);
        } else {
            QTest::mouseClick(picker.list().viewport(), Qt::LeftButton, {},
                              picker.list().cellRect(row, 1).center());
        }
        return picker.result();
    });
}

// Enter in a box as the user presses it there.
inline void pressEnter(QWidget& box) {
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Return);
}

} // namespace kadrelo::testing
