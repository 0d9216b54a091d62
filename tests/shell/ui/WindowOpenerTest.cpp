// Windows opening windows through the opener of the application context:
// the main window's launcher runs the named entry with its typed arguments
// (the client register shown on a client by Exec, an entry the window does
// not offer refused as a fault of the program, a failed preparing told
// once), and the client register's F9 reaches the client
// list through whatever opener the context holds.
#include "ShellFixture.h"

#include "masters/ui/TorScreen.h"
#include "masters/ui/Tor_frm.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "shell/ui/TaskWindowTable.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace kadrelo::shell::testing {
namespace {

using CallKind = ui::ScriptedUiServices::CallKind;

class WindowOpenerTest : public ShellFixture {
protected:
    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : services.callsOf(CallKind::ShowAlert))
            texts << call.texts;
        return texts;
    }

    static QString boxText(const Tor_frm& window, masters::TorBox box) {
        return window.screen().ebox[box]->text();
    }
};

TEST_F(WindowOpenerTest, ClientRegisterExecShowsTheClient) {
    data.folder.db().execute(u"INSERT INTO Tor (Code, Namae, Tel0, Tel2, Sime) VALUES "
                             u"(5, '山田', '03', '1234', 20), (6, '鈴木', '03', '5678', 31)"_s);
    openMainWindow();

    auto* clientRegister =
        dynamic_cast<Tor_frm*>(app.windowOpener().open(u"Tor_frm"_s, entries::ExecClient{5}));
    settle();
    ASSERT_NE(clientRegister, nullptr);
    EXPECT_EQ(shared(u"Tor_frm"_s), clientRegister);
    EXPECT_EQ(main->mdiArea().activeSubWindow()->widget(), clientRegister);
    EXPECT_EQ(boxText(*clientRegister, masters::CodeBox), u"5"_s);
    EXPECT_EQ(boxText(*clientRegister, masters::NameBox), u"山田"_s);
    EXPECT_FALSE(clientRegister->isNewClient());

    // The open register is entered again on another client.
    EXPECT_EQ(app.windowOpener().open(u"Tor_frm"_s, entries::ExecClient{6}), clientRegister);
    EXPECT_EQ(boxText(*clientRegister, masters::NameBox), u"鈴木"_s);
    EXPECT_TRUE(alerts().isEmpty());
}

TEST_F(WindowOpenerTest, AnEntryTheWindowDoesNotOfferIsAFault) {
    openMainWindow();
    for (const QString& className : {u"Kaisya_frm"_s, u"Katagaki_frm"_s}) {
        SCOPED_TRACE(className.toStdString());
        EXPECT_THROW(app.windowOpener().open(className, entries::ExecClient{1}), std::logic_error);
    }
}

TEST_F(WindowOpenerTest, AFailedPreparingIsToldOnceAndShowsNoClient) {
    data.folder.db().execute(u"INSERT INTO Tor (Code, Namae) VALUES (5, '山田')"_s);
    data.folder.db().execute(u"DROP TABLE Keisyou"_s);
    openMainWindow();

    auto* clientRegister =
        dynamic_cast<Tor_frm*>(app.windowOpener().open(u"Tor_frm"_s, entries::ExecClient{5}));
    ASSERT_NE(clientRegister, nullptr);
    const QStringList told = alerts();
    ASSERT_EQ(told.size(), 1) << told.join(u" | "_s).toStdString();
    EXPECT_TRUE(told.front().startsWith(u"得意先\nエラー番号 "_s)) << told.front().toStdString();
    EXPECT_NE(boxText(*clientRegister, masters::NameBox), u"山田"_s);
}

TEST(ClientRegisterLinksTest, ClientListOpensThroughTheContextsOpener) {
    fixtures::AppOnFolder f;
    std::unique_ptr<QWidget> window(createTaskWindow(f.app, u"Tor_frm"_s));
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    enterTaskWindow(*window, entries::Init{QString()});

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    const std::vector<fixtures::RecordingOpener::Call> expected{
        {u"TorList_frm"_s, entries::Init{}}};
    EXPECT_EQ(f.opener.calls, expected);
    EXPECT_FALSE(window->isVisible()) << "the list takes the register's place";
}

} // namespace
} // namespace kadrelo::shell::testing
