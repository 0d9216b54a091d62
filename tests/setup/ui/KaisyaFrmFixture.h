// The office window on a fresh data folder, shown active and prepared by
// its init as the shell opens it, with helpers that play the user at its
// boxes.
#pragma once

#include "platform/ui/ShiftJisLineEdit.h"
#include "setup/ui/Kaisya_frm.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kadrelo::testing {

using namespace Qt::StringLiterals;

class KaisyaFrmTest : public ::testing::Test {
protected:
    // The window is opened by each test, so a test can store a record first.
    void open() {
        window = std::make_unique<Kaisya_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init();
    }

    ui::ShiftJisLineEdit& box(setup::OfficeBox index) const {
        return *window->screen().ebox[index];
    }
    QComboBox& accountType(int row) const { return *window->screen().cbox[row]; }
    QLineEdit& zeiHizuke() const { return *window->screen().zeiHizuke; }
    QLineEdit& zenZei() const { return *window->screen().zenZei; }
    QWidget* focused() const { return window->focusWidget(); }

    // The key as the user presses it in the field that has the focus.
    void press(Qt::Key key) { QTest::keyClick(window->focusWidget(), key); }
    void pressIn(QWidget& field, Qt::Key key) {
        field.setFocus();
        QTest::keyClick(&field, key);
    }

    // The boxes a save needs.
    void fillRequired() {
        box(setup::KaisyaBox).setText(u"山田行政書士事務所"_s);
        box(setup::DaihyoBox).setText(u"山田太郎"_s);
        box(setup::SyozokuBox).setText(u"東京都行政書士会"_s);
        box(setup::ZeirituBox).setText(u"10"_s);
        box(setup::TelBox).setText(u"03-1234-5678"_s);
    }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : f.services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts.first();
        return texts;
    }

    long long officeRows() { return f.db().scalar(u"SELECT COUNT(*) FROM Com"_s).toLong(); }

    fixtures::AppOnFolder f;
    std::unique_ptr<Kaisya_frm> window;
};

} // namespace kadrelo::testing
