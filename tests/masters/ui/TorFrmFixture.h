// A client register shown on a fresh data folder, with the keys and boxes
// a test plays it by.
#pragma once

#include "masters/ui/Tor_frm.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/EntryGrid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/WidgetTestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kadrelo::fixtures {

class TorFrmTest : public ::testing::Test {
protected:
    using CallKind = ui::ScriptedUiServices::CallKind;

    void SetUp() override { kadrelo::testing::widgetTestApp(); }

    // The window as the menus open it: shown, then prepared.
    Tor_frm& open(const QString& sFNamae = {}) {
        window = std::make_unique<Tor_frm>(fixture.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->init(sFNamae);
        return *window;
    }

    ui::ShiftJisLineEdit& box(masters::TorBox index) const { return *window->screen().ebox[index]; }
    QComboBox& list(masters::TorList index) const { return *window->screen().cbox[index]; }
    static QWidget* focused() { return QApplication::focusWidget(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    }
    // The user puts the focus in the box, types the text over what it held
    // and presses Enter.
    void enter(masters::TorBox index, const QString& text) {
        box(index).setFocus();
        box(index).selectAll();
        box(index).insert(text);
        QTest::keyClick(&box(index), Qt::Key_Return);
    }

    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : fixture.services.callsOf(CallKind::ShowAlert))
            texts << call.texts;
        return texts;
    }

    QString stored(const QString& sql) { return fixture.db().scalar(sql).toText(); }

    AppOnFolder fixture;
    std::unique_ptr<Tor_frm> window;
};

} // namespace kadrelo::fixtures
