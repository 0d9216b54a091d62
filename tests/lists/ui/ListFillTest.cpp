// A list filled as its query is read, on the intake list: a fill stopped
// half-way leaves nothing reading the file, and whatever works on the whole
// list (a sort, an export, a print) gives the same as on the list read at
// once, however soon after 表示 it is asked for; each 表示 sees what was
// saved before it.
#include "lists/ui/UketukeList_frm.h"

#include "lists/core/IntakeList.h"
#include "output/ui/Prt_frm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/AppFixture.h"
#include "support/FileFree.h"
#include "support/XlsText.h"

#include <QApplication>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::lists;

namespace {

using Kind = ui::ScriptedUiServices::CallKind;

// More than 表示 reads before it returns.
constexpr int Lines = 2500;
// More than the read beside the window takes ahead of it, too.
constexpr int LongListLines = 30000;

class ListFillTest : public ::testing::Test {
protected:
    explicit ListFillTest(int lines = Lines) {
        // Lines over many days and clients, so a sort moves them.
        app.db().executeScript(
            u"INSERT INTO Tor (Code, Namae) VALUES (1, '一'), (2, '二'), (3, '三');"_s);
        app.db().execute(
            u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
            u" INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke)"
            u" SELECT i, 1, 1 + i % 3, date('2015-04-01', '+' || ((i * 37) % 400) || ' days')"
            u" FROM n"_s,
            {lines});
        for (UketukeList_frm* window : {&streamed, &whole}) {
            window->show();
            window->init();
        }
    }

    static void readToTheEnd(ListWindow& window) {
        while (window.filling())
            QApplication::processEvents();
    }

    static QList<QStringList> rowsOf(const ListWindow& window) {
        QList<QStringList> rows;
        for (int row = 1; row < window.list().rows(); ++row) {
            QStringList texts;
            for (int col = 0; col < window.list().cols(); ++col)
                texts << window.list().textMatrix(row, col);
            rows << texts;
        }
        return rows;
    }

    // Whether a write of another connection reaches the file: not while a
    // statement of the program still reads.
    bool fileFree() {
        auto other = db::Database::open(app.folder.databasePath());
        return kadrelo::testing::fileFree(*other, u"UPDATE Tor SET Kana = Kana WHERE Code = 1"_s);
    }

    fixtures::AppOnFolder app;
    UketukeList_frm streamed{app.app};
    UketukeList_frm whole{app.app};
};

class LongListFillTest : public ListFillTest {
protected:
    LongListFillTest() : ListFillTest(LongListLines) {}
};

TEST_F(LongListFillTest, AFillStoppedHalfWayLeavesNothingReadingTheFile) {
    const struct {
        const char* how;
        std::function<void(UketukeList_frm&)> stop;
        int rowsLeft; // -1: those shown when it stopped
    } cases[] = {
        {"画面ｸﾘｱ", [](UketukeList_frm& w) { w.screen().clear->click(); }, 0},
        {"表示 again with no rows",
         [](UketukeList_frm& w) {
             w.screen().ebox[FromYear]->setText(u"2030"_s);
             w.screen().ebox[FromMonth]->setText(u"1"_s);
             w.screen().ebox[FromDay]->setText(u"1"_s);
             w.screen().show->click();
         },
         0},
        {"closed", [](UketukeList_frm& w) { w.close(); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        streamed.show();
        streamed.ClearScreen();
        streamed.screen().show->click();
        ASSERT_TRUE(streamed.filling());
        const int shown = streamed.list().rows() - 1;
        EXPECT_GT(shown, 0);
        EXPECT_LT(shown, LongListLines) << "the first rows only";
        EXPECT_FALSE(fileFree()) << "the list's statement reads the file meanwhile";

        c.stop(streamed);
        EXPECT_FALSE(streamed.filling());
        for (int turn = 0; turn < 20; ++turn)
            QApplication::processEvents();
        EXPECT_EQ(streamed.list().rows() - 1, c.rowsLeft < 0 ? shown : c.rowsLeft)
            << "no row came after the stop";
        EXPECT_TRUE(fileFree());
    }
}

TEST_F(ListFillTest, WorkOnTheWholeListAskedDuringTheFillWaitsForItsEnd) {
    int printerChoices = 0;
    const auto answerPrinterChoice = [&] {
        ++printerChoices;
        app.services.queueModal([](QDialog& dialog) {
            static_cast<output::Prt_frm&>(dialog).cmsOK().click();
            return 1;
        });
    };
    const auto exported = [&] {
        const auto opened = app.services.callsOf(Kind::OpenUrl);
        return kadrelo::testing::xlsText(QUrl(opened.back().texts[0]).toLocalFile());
    };
    const auto printed = [&] {
        QStringList pages;
        for (const auto& document : app.output.documents.documents)
            pages << QString::fromUtf8(document.pdf);
        app.output.documents.documents.clear();
        return pages;
    };
    const struct {
        const char* what;
        std::function<QString(UketukeList_frm&)> run; // what the work gave
    } cases[] = {
        {"sort by the intake date",
         [&](UketukeList_frm& w) {
             Q_EMIT w.list().cellClicked(0, IntakeDate);
             QStringList texts;
             for (const QStringList& row : rowsOf(w))
                 texts << row.join(u'|');
             return texts.join(u'\n');
         }},
        {"F8 export",
         [&](UketukeList_frm& w) {
             w.screen().excel->click();
             return exported();
         }},
        {"F9 print",
         [&](UketukeList_frm& w) {
             answerPrinterChoice();
             w.screen().print->click();
             return printed().join(u"\n--\n"_s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        whole.ClearScreen();
        whole.screen().show->click();
        readToTheEnd(whole);
        ASSERT_EQ(whole.list().rows() - 1, Lines);
        const QString atOnce = c.run(whole);

        streamed.ClearScreen();
        streamed.screen().show->click();
        ASSERT_TRUE(streamed.filling());
        const QString duringTheFill = c.run(streamed);
        EXPECT_FALSE(streamed.filling());
        EXPECT_EQ(streamed.list().rows() - 1, Lines);
        EXPECT_FALSE(atOnce.isEmpty());
        EXPECT_EQ(duringTheFill, atOnce);
    }
    EXPECT_EQ(printerChoices, 2);
    // The list as read whole by its query, in the grid either way.
    EXPECT_EQ(intakeListRows(app.db(), {}).size(), static_cast<std::size_t>(Lines));
}

// The list is read beside the window, on a connection kept for the next
// 表示: each 表示 sees what was saved since, and what a save left open
// in the program's own connection is seen once committed, not before.
TEST_F(ListFillTest, EachShowSeesWhatWasSavedBeforeIt) {
    const auto showWhole = [&] {
        streamed.screen().show->click();
        readToTheEnd(streamed);
        return streamed.list().rows() - 1;
    };
    ASSERT_EQ(showWhole(), Lines);

    app.db().execute(u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke) VALUES (?, 1, 1, ?)"_s,
                     {Lines + 1, u"2016-01-01"_s});
    EXPECT_EQ(showWhole(), Lines + 1);

    {
        db::Transaction saving(app.db());
        app.db().execute(u"DELETE FROM Uketuke WHERE Dno = ?"_s, {Lines + 1});
        EXPECT_EQ(showWhole(), Lines + 1) << "not committed yet";
        saving.commit();
    }
    EXPECT_EQ(showWhole(), Lines);
}

} // namespace
