// A set-up window on a fresh data folder, shown active and prepared by its
// `init` as the shell opens it, with what the message window was told.
#pragma once

#include "support/AppFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kadrelo::testing {

template <typename Window>
class SetupWindowTest : public ::testing::Test {
protected:
    void open() {
        window = std::make_unique<Window>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init(TaskArgument{std::int16_t{0}});
    }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts.first();
        return texts;
    }

    bool closed() const { return !window->isVisible(); }

    fixtures::AppOnFolder f;
    std::unique_ptr<Window> window;
};

} // namespace kadrelo::testing
