// The print-settings window: what it shows on each opening path with and
// without stored rows, what "設定" writes and sets in the running program,
// and that "閉じる" and F10 write nothing.
#include "output/ui/PrtStateSet_frm.h"
#include "support/AppFixture.h"
#include "support/TableRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using kadrelo::output::PrtStateSet_frm;
using CallKind = ui::ScriptedUiServices::CallKind;

namespace {

// Tests the window on a database and session of its own, following three settings kept as rows 2,
// 3 and 4 of zSysFunc. store() prepares rows, open() builds a fresh window that reads them, and
// printRows() reads back what a button wrote. Saving has a second effect, on the session's values,
// so the save and close tests check both places. For the menu bar path, init() is called after
// open() and passes the mode in.
class PrtStateSetFrmTest : public ::testing::Test {
protected:
    // From the icon menu: the load step alone.
    void open() {
        window = std::make_unique<PrtStateSet_frm>(f.app);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void store(int code, const QString& contents) {
        f.db().execute(u"INSERT INTO zSysFunc (Code, contents) VALUES (?, ?)"_s, {code, contents});
    }

    QStringList printRows() {
        QStringList rows;
        for (const QString& row : fixtures::tableRows(f.db(), u"zSysFunc"_s)) {
            // Rows come as columns joined by a bar, so code 2 with contents 1 is "2|1". Including
            // the bar in the prefix keeps out codes such as 20.
            if (row.startsWith(u"2|"_s) || row.startsWith(u"3|"_s) || row.startsWith(u"4|"_s))
                rows << row;
        }
        return rows;
    }

    // The key where the user's keys go: the control with the focus.
    void press(Qt::Key key) {
        // focusWidget() may be null when no control has the focus; the window itself then gets the
        // key.
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }

    fixtures::AppOnFolder f;
    std::unique_ptr<PrtStateSet_frm> window;
};

TEST_F(PrtStateSetFrmTest, WithoutRowsTheIconPathShowsPreviewAndBothBoxesChecked) {
    open();
    EXPECT_EQ(window->windowTitle(), u"印刷設定"_s);
    EXPECT_TRUE(window->option1().isChecked());
    EXPECT_FALSE(window->option2().isChecked());
    EXPECT_TRUE(window->check1().isChecked());
    EXPECT_TRUE(window->check2().isChecked());
}

TEST_F(PrtStateSetFrmTest, StoredRowsAreShownAsTheyReadAtLogin) {
    struct Case {
        QString preview, envelopes, kinds;
        bool option1, check1, check2;
    };
    const Case cases[] = {
        {u"2"_s, u"0"_s, u"1"_s, false, false, true},
        {u"1"_s, u"1"_s, u"0"_s, true, true, false},
        // Texts the window never writes are on only when they read as 1.
        {u"x"_s, u"1.0"_s, u"-1"_s, false, true, false},
    };
    for (const Case& c : cases) {
        // store() only inserts, so the rows of the previous case have to go first.
        f.db().execute(u"DELETE FROM zSysFunc WHERE Code IN (2, 3, 4)"_s);
        store(2, c.preview);
        store(3, c.envelopes);
        store(4, c.kinds);
        open();
        EXPECT_EQ(window->option1().isChecked(), c.option1) << c.preview.toStdString();
        // The two options exclude each other: "x" does not read as 1, so the second one is chosen.
        EXPECT_EQ(window->option2().isChecked(), !c.option1) << c.preview.toStdString();
        EXPECT_EQ(window->check1().isChecked(), c.check1) << c.envelopes.toStdString();
        EXPECT_EQ(window->check2().isChecked(), c.check2) << c.kinds.toStdString();
    }
}

TEST_F(PrtStateSetFrmTest, TheMenuBarPathShowsThePrintModeInForce) {
    store(2, u"2"_s);
    open();
    // The stored 2 would select the second option; the -1 passed in means preview and overrides
    // it. The second half checks the reverse, a stored 1 against a passed 0.
    window->init(TaskArgument{std::int16_t(-1)});
    EXPECT_TRUE(window->option1().isChecked());

    // An update this time, because the row for code 2 already exists.
    f.db().execute(u"UPDATE zSysFunc SET contents = '1' WHERE Code = 2"_s);
    open();
    window->init(TaskArgument{std::int16_t(0)});
    EXPECT_TRUE(window->option2().isChecked());
}

TEST_F(PrtStateSetFrmTest, SaveWritesTheThreeRowsAndSetsTheRunningProgram) {
    open();
    window->saveButton().click();
    // Nothing was touched before saving, so the values shown by default are written out as real
    // rows.
    EXPECT_EQ(printRows(), (QStringList{u"2|1"_s, u"3|1"_s, u"4|1"_s}));
    EXPECT_TRUE(f.session.gPreview);
    EXPECT_EQ(f.session.gMadoFutou, 1);
    EXPECT_EQ(f.session.gPrtSinki, 1);
    EXPECT_FALSE(window->isVisible());

    open();
    window->option2().click();
    window->check1().setChecked(false);
    window->saveButton().click();
    // The second option is stored as 2, while a cleared box is stored as 0. There are still just
    // three rows, so saving again replaces the old ones.
    EXPECT_EQ(printRows(), (QStringList{u"2|2"_s, u"3|0"_s, u"4|1"_s}));
    EXPECT_FALSE(f.session.gPreview);
    EXPECT_EQ(f.session.gMadoFutou, 0);
    EXPECT_EQ(f.session.gPrtSinki, 1);
}

TEST_F(PrtStateSetFrmTest, CloseAndF10WriteNothing) {
    // Without rows the box opens checked, so a close that copied it to the session would turn this
    // 0 into 1.
    f.session.gMadoFutou = 0;
    open();
    window->option2().click();
    press(Qt::Key_F10);
    // F10 must not close the window either; the close button below does that.
    EXPECT_TRUE(window->isVisible());
    window->closeButton().click();
    EXPECT_TRUE(printRows().isEmpty());
    EXPECT_FALSE(f.session.gPreview);
    EXPECT_EQ(f.session.gMadoFutou, 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PrtStateSetFrmTest, F12OpensItsHelpPage) {
    open();
    // The key goes to the focused control, and the help must open from there too.
    press(Qt::Key_F12);
    const auto help = f.services.callsOf(CallKind::ShowHelp);
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help.front().texts, QStringList{u"10060"_s});
}

} // namespace
