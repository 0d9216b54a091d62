// The password window: Enter in the old-password box checks it exactly as
// typed, Enter in the new one does nothing, and a save always closes the
// window, storing the hash only after a matching old password.
#include "SetupWindowFixture.h"

#include "setup/ui/PassSet_frm.h"
#include "startup/core/Login.h"
#include "startup/core/SettingsStore.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

class PassSetFrmTest : public kadrelo::testing::SetupWindowTest<PassSet_frm> {
protected:
    PassSetFrmTest() { replaceLoginPassword(f.db(), u"secret"_s); }

    QString stored() { return readSettingOr(f.db(), SettingsTable::User, LoginPasswordCode, {}); }
    void enterIn(QLineEdit& box, const QString& text) {
        box.setFocus();
        box.setText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    }
};

TEST_F(PassSetFrmTest, TheOldPasswordIsCheckedExactlyOnEnter) {
    open();
    EXPECT_EQ(window->windowTitle(), u"パスワード"_s);
    EXPECT_EQ(window->ebox(0).echoMode(), QLineEdit::Password);
    enterIn(window->ebox(0), u"secret "_s);
    EXPECT_EQ(alerts(), QStringList{u"パスワードが異なります。"_s});
    EXPECT_EQ(window->focusWidget(), &window->ebox(0));
    enterIn(window->ebox(0), u"secret"_s);
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(window->focusWidget(), &window->ebox(1));
    // Enter in the new-password box neither saves nor moves on.
    enterIn(window->ebox(1), u"new1"_s);
    EXPECT_EQ(window->focusWidget(), &window->ebox(1));
    EXPECT_EQ(stored(), u"secret"_s);
    EXPECT_FALSE(closed());
}

TEST_F(PassSetFrmTest, F10StoresTheHashAndCloses) {
    open();
    window->ebox(0).setText(u"secret"_s);
    window->ebox(1).setText(u" new1 "_s);
    window->ebox(1).setFocus();
    QTest::keyClick(&window->ebox(1), Qt::Key_F10);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(stored().startsWith(u"$argon2id$"_s));
    EXPECT_EQ(checkLogin(f.db(), u"new1"_s), LoginCheck::Match);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(PassSetFrmTest, ASaveThatStoresNothingStillCloses) {
    const struct {
        QString oldTyped;
        QString newTyped;
        QStringList alerts;
    } cases[] = {
        {u"SECRET"_s, u"new1"_s, {u"パスワードが異なります。"_s}},
        {u"secret"_s, QString(), {}},
    };
    for (const auto& c : cases) {
        open();
        window->ebox(0).setText(c.oldTyped);
        window->ebox(1).setText(c.newTyped);
        window->saveButton().click();
        EXPECT_TRUE(closed());
        EXPECT_EQ(alerts(), c.alerts);
        EXPECT_EQ(stored(), u"secret"_s);
        f.services.clearCalls();
    }
}

} // namespace
