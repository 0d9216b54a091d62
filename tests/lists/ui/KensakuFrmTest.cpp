// The search window over a small office: boxes read into the search, rows
// added with "追加表示", header sorts, the windows a click opens, the
// Enter walk through the boxes and the picker from the image only.
#include "lists/ui/Kensaku_frm.h"

#include "lists/core/CaseSearch.h"
#include "platform/ui/ClickableImage.h"
#include "platform/ui/ComboData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "startup/core/SchemaSetup.h"
#include "support/AppFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

// Of the three intakes only number 20 has an estimate (7) and a commission (8) linked to it, which
// lets the click test tell each number apart. All three share one category, and their dates lie in
// two centuries.
class KensakuFrmTest : public ::testing::Test {
protected:
    KensakuFrmTest() {
        // The scratch tables are created in the session database before the window is initialised
        // and before any search runs.
        schema::createScratchTables(app.app.session.db());
        app.db().executeScript(
            u"INSERT OR REPLACE INTO Bunrui (Code, Namae, Disp) VALUES (1, '建設業', 1);"
            u"INSERT INTO Tor (Code, Namae) VALUES (2, '二'), (10, '十');"
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke, BCode) VALUES"
            u" (5, 1, 10, '2030-01-05', 1), (100, 1, 2, '1999-12-31', 1),"
            u" (20, 1, 2, '2015-04-01', 1);"
            u"INSERT INTO Mitumori (Dno, DEda, UDno, UEda) VALUES (7, 1, 20, 1);"
            u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda) VALUES (8, 1, 20, 1);"_s);
        window.init();
    }

    Kensaku_frm::Boxes boxes() const { return window.boxes(); }
    void search() { window.screen().show->click(); }
    // Starts at 1 to leave out the header, so an empty result gives an empty list.
    QStringList column(int col) const {
        QStringList texts;
        for (int row = 1; row < window.list().rows(); ++row)
            texts << window.list().textMatrix(row, col);
        return texts;
    }
    void clickHeader(int col) { Q_EMIT window.list().cellClicked(0, col); }
    std::size_t modals() const {
        return app.services.callsOf(ui::ScriptedUiServices::CallKind::ExecModal).size();
    }

    fixtures::AppOnFolder app;
    Kensaku_frm window{app.app};
};

TEST_F(KensakuFrmTest, AddedDisplayKeepsTheRowsShownAndAddsTheNewOnes) {
    // Box 0 takes the client code. Client 2 has the intakes 20 and 100.
    boxes().ebox[0]->setText(u"2"_s);
    search();
    EXPECT_EQ(column(ResultDno), (QStringList{u"20"_s, u"100"_s}));
    boxes().Check1->setChecked(true);
    search();
    // The same search is added below the first result as it is: rows already shown are not
    // filtered out.
    EXPECT_EQ(column(ResultDno), (QStringList{u"20"_s, u"100"_s, u"20"_s, u"100"_s}));
    window.ClearScreen();
    EXPECT_TRUE(boxes().Check1->isChecked()) << "the clear keeps 追加表示";
    EXPECT_EQ(window.list().rows(), 1);
}

TEST_F(KensakuFrmTest, HeadersSortByTheirOwnFlagsAndDatesByTheirCentury) {
    window.screen().cbox[0]->setCurrentIndex(0); // 全て
    search();
    // Numbers order by value; as texts, 100 would come before 20 and 5.
    ASSERT_EQ(column(ResultDno), (QStringList{u"5"_s, u"20"_s, u"100"_s}));
    // The first click on a header sorts upwards, which here changes nothing, and the second turns
    // the order round.
    clickHeader(ResultDno);
    EXPECT_EQ(column(ResultDno), (QStringList{u"5"_s, u"20"_s, u"100"_s}));
    clickHeader(ResultDno);
    EXPECT_EQ(column(ResultDno), (QStringList{u"100"_s, u"20"_s, u"5"_s}));
    // The date has a flag of its own, so it starts upwards although the number column was last
    // sorted downwards. The shown texts would put 99/12/31 last, but the order follows the full
    // years 1999, 2015 and 2030.
    clickHeader(ResultDate);
    EXPECT_EQ(column(ResultDate), (QStringList{u"99/12/31"_s, u"15/04/01"_s, u"30/01/05"_s}));
    // All rows have the same category, so sorting by it must leave them in the order they had.
    clickHeader(ResultCategory);
    EXPECT_EQ(column(ResultDate), (QStringList{u"99/12/31"_s, u"15/04/01"_s, u"30/01/05"_s}));
}

TEST_F(KensakuFrmTest, ClicksOpenTheRecordOfTheClickedNumber) {
    boxes().ebox[0]->setText(u"2"_s);
    // Boxes 8 to 10 take a year, a month and a day. Together with the client they leave only
    // intake 20.
    boxes().ebox[8]->setText(u"2015"_s);
    boxes().ebox[9]->setText(u"4"_s);
    boxes().ebox[10]->setText(u"1"_s);
    search();
    ASSERT_EQ(column(ResultDno), QStringList{u"20"_s});
    for (int col :
         {ResultDno, ResultTorCode, ResultMitDno, ResultJutDno, ResultChakuDno, ResultClient})
        Q_EMIT window.list().cellClicked(1, col);
    using Call = fixtures::RecordingOpener::Call;
    // Six clicks give five calls, as the last column, the client's name, opens nothing. The
    // estimate and the commission also pass on the numbers above them: client 2, intake 20,
    // estimate 7, commission 8. No slip belongs to the row, so its window gets 0.
    EXPECT_EQ(app.opener.calls, (std::vector<Call>{
                                    {u"Carte_frm"_s, entries::ExecIntake{2, 20}},
                                    {u"Tor_frm"_s, entries::ExecClient{2}},
                                    {u"newMitumori_frm"_s, entries::MExec{2, 20, 7}},
                                    {u"newJutaku_frm"_s, entries::JExec{2, 20, 7, 8}},
                                    {u"Dny_frm"_s, entries::ExecSlip{0}},
                                }));
}

TEST_F(KensakuFrmTest, EnterWalksEveryBoxToTheSearchButton) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The walk goes through boxes 0 to 6, the two combos, boxes 8 to 49 and the button, 52 stops
    // in all. Box 7 is not among them.
    std::vector<QWidget*> expected;
    for (int i = 0; i <= 6; ++i)
        expected.push_back(boxes().ebox[static_cast<std::size_t>(i)]);
    expected.push_back(window.screen().cbox[0]);
    expected.push_back(window.screen().cbox[1]);
    for (int i = 8; i <= 49; ++i)
        expected.push_back(boxes().ebox[static_cast<std::size_t>(i)]);
    expected.push_back(window.screen().show);

    boxes().ebox[0]->setFocus();
    for (std::size_t step = 0; step < expected.size(); ++step) {
        ASSERT_EQ(QApplication::focusWidget(), expected[step]) << "step " << step;
        if (auto* combo = qobject_cast<QComboBox*>(expected[step]))
            combo->hidePopup();
        // No Enter is sent on the button, since the walk ends with the focus on it.
        if (step + 1 < expected.size())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

TEST_F(KensakuFrmTest, OnlyTheImageOpensTheClientPicker) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    boxes().ebox[0]->setFocus();
    QTest::keyClick(boxes().ebox[0], Qt::Key_F6);
    EXPECT_EQ(modals(), 0u);
    // The answer for the modal window is queued before the click, because the window is run during
    // the click itself.
    app.services.queueModalResult(0);
    Q_EMIT boxes().pickClient->clicked();
    EXPECT_EQ(modals(), 1u);
}

} // namespace

namespace {

TEST_F(KensakuFrmTest, LeavingTheCategoryByAClickSendsTheFocusToTheContentsAndTheClickIsLost) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QComboBox& category = *window.screen().cbox[0];
    category.setFocus();
    ui::CboSetData(category, 1);
    QPushButton& searchButton = *window.screen().show;
    // Press and release are sent apart so that events can run between them. The press takes the
    // focus from the category, which then sends it on to the contents. A button that loses the
    // focus while held down is let go, so the release no longer counts as a click.
    QTest::mousePress(&searchButton, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseRelease(&searchButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), window.screen().cbox[1]);
    EXPECT_EQ(window.list().rows(), 1) << "the click on 検索 did not search";
}

} // namespace
