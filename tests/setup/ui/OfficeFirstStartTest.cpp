// The office window in the shell: the menu command prepares it with the
// stored record, and on a first start, which sends the user to it until an
// office record exists, saving it brings the menu screen back for good.
#include "platform/ui/ShiftJisLineEdit.h"
#include "setup/ui/Kaisya_frm.h"
#include "shell/ui/ShellFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::setup;

namespace {

class OfficeFirstStartTest : public shell::testing::ShellFixture {
protected:
    Kaisya_frm* office() const { return qobject_cast<Kaisya_frm*>(shared(u"Kaisya_frm"_s)); }
};

TEST_F(OfficeFirstStartTest, MenuCommandShowsTheStoredOffice) {
    openMainWindow();
    choose(u"Com"_s);
    ASSERT_NE(office(), nullptr);
    EXPECT_EQ(office()->screen().ebox[KaisyaBox]->text(), u"事務所"_s);
    EXPECT_EQ(office()->focusWidget(), office()->screen().ebox[KaisyaBox]);
}

TEST_F(OfficeFirstStartTest, SavingTheOfficeEndsTheFirstStart) {
    data.folder.db().execute(u"DELETE FROM Com"_s);
    openMainWindow();
    ASSERT_EQ(menu(), nullptr);
    ASSERT_NE(office(), nullptr);

    const auto& e = office()->screen().ebox;
    e[KaisyaBox]->setText(u"山田行政書士事務所"_s);
    e[DaihyoBox]->setText(u"山田太郎"_s);
    e[SyozokuBox]->setText(u"東京都行政書士会"_s);
    e[ZeirituBox]->setText(u"10"_s);
    e[TelBox]->setText(u"03-1234-5678"_s);
    QTest::keyClick(office()->focusWidget(), Qt::Key_F10);
    settle();

    EXPECT_EQ(office(), nullptr);
    ASSERT_NE(menu(), nullptr) << "the menu screen instead of the office window";
    EXPECT_EQ(session().gZeiritu, Rate::fromPercent(10));
    EXPECT_EQ(data.folder.db().scalar(u"SELECT COUNT(*) FROM Com"_s).toLong(), 1);
}

} // namespace
