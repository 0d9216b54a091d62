// The client list on a small client table: which clients each condition
// lists, the reading folded on Enter, the marks and what F7 hands to the
// label printing.
#include "lists/ui/TorList_frm.h"

#include "lists/core/ClientList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/SchemaSetup.h"
#include "support/AppFixture.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

// Four clients are enough to tell the conditions apart. Their codes run against their readings
// (ｱｵｷ is 4, ﾔﾏﾀﾞ is 1), so a list in reading order cannot be mistaken for one in code order.
// Changing a client's data changes the expected lists of several tests.
class TorListFrmTest : public ::testing::Test {
protected:
    TorListFrmTest() {
        app.db().execute(
            u"INSERT INTO Tor (Code, Kana, Namae, Tel0, Tel1, Tel2, keitai, Sime, Rank, Yubin,"
            u" Addr1, Addr2) VALUES"
            u" (1, 'ﾔﾏﾀﾞ', '山田%商店', '03', '1111', '2222', NULL, 0, 'A', '100-0001', '東京都',"
            u" '千代田区'),"
            u" (2, 'ﾔﾏｶﾜ', '山川 太郎', '06', '3333', '1234', '090', NULL, 'B', NULL, NULL, NULL),"
            u" (3, 'ｶﾜｲ', 'O''Neil', '045', '5555', '6666', NULL, 31, 'AB', NULL, NULL, NULL),"
            u" (4, 'ｱｵｷ', '青木', NULL, NULL, NULL, NULL, 20, NULL, NULL, NULL, NULL)"_s);
        window.init();
    }

    // Setting the text sends no key event, so the folding of the reading on Enter does not happen
    // through this helper.
    void type(int box, const QString& text) { window.ebox()[box]->setText(text); }
    void show() { window.screen().show->click(); }
    // Row 0 is the header, so the codes are read from row 1 in the order shown.
    QStringList codes() const {
        QStringList texts;
        for (int row = 1; row < window.list().rows(); ++row)
            texts << window.list().textMatrix(row, ClientCode);
        return texts;
    }

    fixtures::AppOnFolder app;
    TorList_frm window{app.app};
};

TEST_F(TorListFrmTest, EachConditionListsItsClientsInReadingOrder) {
    struct Case {
        std::map<int, QString> boxes;
        QStringList codes;
    };
    // Each case maps box numbers to typed texts. Some turn on a single value: a blank in box 2
    // leaves out only client 4, whose phone parts are all NULL; rank A must not bring client 3,
    // whose rank is AB; and the 9 in box 5 is found in the mobile number 090 of client 2.
    const Case cases[] = {
        {{}, {u"4"_s, u"3"_s, u"2"_s, u"1"_s}},
        {{{0, u"ﾔﾏ"_s}}, {u"2"_s, u"1"_s}},
        // 締日: "0" and letters list 0 and none, 31 the month-end clients.
        {{{6, u"0"_s}}, {u"2"_s, u"1"_s}},
        {{{6, u"ab"_s}}, {u"2"_s, u"1"_s}},
        {{{6, u"31"_s}}, {u"3"_s}},
        // The phone boxes: either part matches.
        {{{2, u"03"_s}, {4, u"1234"_s}}, {u"2"_s, u"1"_s}},
        {{{2, u" "_s}}, {u"3"_s, u"2"_s, u"1"_s}},
        // A typed % or ' matches only itself; * keeps its meaning.
        {{{1, u"%"_s}}, {u"1"_s}},
        {{{1, u"'"_s}}, {u"3"_s}},
        {{{1, u"山*郎"_s}}, {u"2"_s}},
        // The rank matches whole.
        {{{7, u"A"_s}}, {u"1"_s}},
        {{{5, u"9"_s}}, {u"2"_s}},
    };
    for (const Case& c : cases) {
        // The boxes are cleared between cases, or the conditions of one case would narrow the
        // next.
        window.ClearScreen();
        for (const auto& [box, text] : c.boxes)
            type(box, text);
        show();
        EXPECT_EQ(codes(), c.codes) << c.boxes.begin()->second.toStdString();
    }
}

TEST_F(TorListFrmTest, ARowShowsTheClientWithItsMark) {
    type(0, u"ﾔﾏﾀﾞ"_s);
    show();
    // The mark is set as soon as the client is listed. The three phone parts are joined with
    // hyphens and the two address parts without a separator, while the missing mobile number shows
    // as an empty text.
    const QStringList expected{
        u"○"_s, u"1"_s,        u"山田%商店"_s,      u"ﾔﾏﾀﾞ"_s, u"03-1111-2222"_s,
        u""_s,  u"100-0001"_s, u"東京都千代田区"_s, u"0"_s,    u"A"_s};
    for (int col = 0; col < ClientColumnCount; ++col)
        EXPECT_EQ(window.list().textMatrix(1, col), expected[col]) << "column " << col;
    window.ClearScreen();
    type(0, u"ｱｵｷ"_s);
    show();
    // The hyphens stay even when all three phone parts are NULL.
    EXPECT_EQ(window.list().textMatrix(1, ClientTel), u"--"_s);
}

TEST_F(TorListFrmTest, TheReadingIsFoldedWhenEnterOrDownLeavesItsBox) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down}) {
        window.ClearScreen();
        type(0, u"やま"_s);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The event is delivered before the call returns, so the folded text can be checked at
        // once.
        QApplication::sendEvent(window.ebox()[0], &press);
        EXPECT_EQ(window.ebox()[0]->text(), u"ﾔﾏ"_s);
        show();
        EXPECT_EQ(codes(), (QStringList{u"2"_s, u"1"_s}));
    }
}

TEST_F(TorListFrmTest, ClicksToggleTheMarkAndOpenTheRegister) {
    Q_EMIT window.list().cellClicked(1, ClientCode);
    EXPECT_TRUE(app.opener.calls.empty()) << "a header-only grid ignores clicks";
    show();
    // A click on the header of the mark column must leave its title in place and not toggle it
    // like a mark.
    Q_EMIT window.list().cellClicked(0, ClientMark);
    EXPECT_EQ(window.list().textMatrix(0, ClientMark), u"DM"_s);
    // The rows are listed with their mark on, so the first click takes it off and the second puts
    // it back.
    Q_EMIT window.list().cellClicked(1, ClientMark);
    EXPECT_EQ(window.list().textMatrix(1, ClientMark), QString());
    Q_EMIT window.list().cellClicked(1, ClientMark);
    EXPECT_EQ(window.list().textMatrix(1, ClientMark), u"○"_s);
    // Row 2 is client 3 in reading order. The clicks on its code and its name together must give a
    // single opening of the register.
    Q_EMIT window.list().cellClicked(2, ClientCode);
    Q_EMIT window.list().cellClicked(2, ClientName);
    using Call = fixtures::RecordingOpener::Call;
    EXPECT_EQ(app.opener.calls, (std::vector<Call>{{u"Tor_frm"_s, entries::ExecClient{3}}}));
}

TEST_F(TorListFrmTest, F7SendsExactlyTheMarkedClientsToTheLabels) {
    // TempDM is a table of the window's own connection.
    db::Database& session = app.app.session.db();
    schema::createScratchTables(session);
    // A row left from an earlier run shows whether the table was touched: it must survive a call
    // with no marks and be gone after one with marks.
    session.execute(u"INSERT INTO TempDM (Code, Namae) VALUES (99, '前回')"_s);
    show();
    // Every row starts out marked, so one click on each leaves no mark at all.
    for (int row = 1; row < window.list().rows(); ++row)
        Q_EMIT window.list().cellClicked(row, ClientMark);
    window.MakeDM();
    EXPECT_EQ(fixtures::tableRows(session, u"TempDM"_s), QStringList{u"99||前回|||||"_s})
        << "no mark: TempDM unchanged";
    EXPECT_TRUE(app.opener.calls.empty()) << "no mark: no window";

    // In reading order, rows 1 and 4 are the clients with codes 4 and 1.
    Q_EMIT window.list().cellClicked(1, ClientMark); // 青木
    Q_EMIT window.list().cellClicked(4, ClientMark); // 山田
    window.screen().f7->click();
    // Row 99 is gone, so the marked clients replace the earlier contents. The address parts stay
    // in separate columns here, unlike in the list, and client 4's missing postcode and address
    // are written as a single blank instead of NULL.
    EXPECT_EQ(fixtures::tableRows(session, u"TempDM"_s),
              (QStringList{u"1||山田%商店|100-0001|東京都|千代田区| |"_s, u"4||青木| | | | |"_s}));
    using Call = fixtures::RecordingOpener::Call;
    EXPECT_EQ(app.opener.calls, (std::vector<Call>{{u"DMPublish_frm"_s, entries::Init{}}}));
}

} // namespace

namespace {

TEST_F(TorListFrmTest, ClosingTheListClosesTheRegisterAndTheLabelWindow) {
    // A QPointer turns null when its widget is destroyed, so the checks below tell a deleted
    // window from one that is merely hidden.
    QPointer<QWidget> registerWindow = new QWidget;
    QPointer<QWidget> labels = new QWidget;
    QPointer<QWidget> other = new QWidget;
    app.windows.addShared(registerWindow, u"Tor_frm"_s, ui::WindowKind::Work);
    app.windows.addShared(labels, u"DMPublish_frm"_s, ui::WindowKind::Work);
    app.windows.addShared(other, u"Carte_frm"_s, ui::WindowKind::Work);
    for (QWidget* opened : {registerWindow.data(), labels.data(), other.data()})
        opened->show();
    window.close();
    // No event loop runs in the test, so deletions put off until later are carried out here;
    // without this the two windows could still exist when they are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(registerWindow.isNull());
    EXPECT_TRUE(labels.isNull());
    ASSERT_FALSE(other.isNull());
    EXPECT_TRUE(other->isVisible());
    // The third window outlives the list, so the test deletes it itself.
    delete other;
}

} // namespace
