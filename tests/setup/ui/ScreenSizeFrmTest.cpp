// The screen-scale window: a factor in range stored as typed (full-width
// digits made half-width first) with the session's scale following and the
// window closing; anything else emptied with nothing stored; the box showing
// the stored factor whenever it takes the focus.
#include "SetupWindowFixture.h"

#include "setup/ui/ScreenSize_frm.h"
#include "startup/core/SettingsLoader.h"
#include "startup/core/SettingsStore.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace kadrelo;

namespace {

class ScreenSizeFrmTest : public kadrelo::testing::SetupWindowTest<ScreenSize_frm> {
protected:
    std::optional<QString> stored() { return readSetting(f.db(), SettingsTable::System, 1); }
};

TEST_F(ScreenSizeFrmTest, AFactorInRangeIsStoredAndTheWindowCloses) {
    const struct {
        QString typed;
        QString stored;
        Currency scale;
    } cases[] = {
        {u"0.85"_s, u"0.85"_s, Currency::fromRaw(8500)},
        {u"０．８５"_s, u"0.85"_s, Currency::fromRaw(8500)},
        {u"0.9cm"_s, u"0.9cm"_s, Currency::fromRaw(9000)},
    };
    for (const auto& c : cases) {
        open();
        window->ebox().setText(c.typed);
        window->setButton().click();
        EXPECT_TRUE(closed()) << c.typed.toStdString();
        EXPECT_EQ(stored(), c.stored);
        EXPECT_EQ(f.session.gScale, c.scale);
    }
    // The next login reads the number of the text.
    LoadSettings(f.session, QSize(1280, 1024));
    EXPECT_EQ(f.session.gScale, Currency::fromRaw(9000));
}

TEST_F(ScreenSizeFrmTest, AFactorOutOfRangeEmptiesTheBoxAndStoresNothing) {
    db::Database& db = f.db();
    db.execute(u"DELETE FROM zSysFunc WHERE Code = 1"_s);
    open();
    EXPECT_EQ(window->ebox().text(), u"1"_s);
    for (const QString& typed : {u"1.2"_s, u"0"_s, u"0.1"_s, u"-1"_s, u"abc"_s}) {
        window->ebox().setText(typed);
        QTest::keyClick(&window->ebox(), Qt::Key_Return);
        EXPECT_EQ(window->ebox().text(), QString()) << typed.toStdString();
        window->ebox().setText(typed);
        window->setButton().click();
        EXPECT_EQ(window->ebox().text(), QString());
    }
    EXPECT_FALSE(closed());
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(f.session.gScale, Currency::fromYen(1));
}

} // namespace
