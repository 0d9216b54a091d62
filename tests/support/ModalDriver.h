// Plays the user at a modal window that the code under test is about to
// open with exec(): the action runs inside that window's event loop, once
// the window is up. Should the action leave the window open, a guard closes
// it after a few seconds and fails the test, so no test ever hangs.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace kadrelo::testing {

inline void whenModalOpens(std::function<void(QWidget&)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal window was open";
            return;
        }
        action(*modal);
        QTimer::singleShot(5000, modal, [modal] {
            ADD_FAILURE() << "the modal window was left open";
            modal->close();
        });
    });
}

} // namespace kadrelo::testing
