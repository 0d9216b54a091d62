// The billing-date list on a small office: what it lists by default and
// with both states, the totals row under sorting and clicks, and its print
// and export with the date conditions.
#include "deadlines/ui/SetSeikyuBi_frm.h"

#include "DateWindowFixture.h"

#include "deadlines/core/SeikyuList.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ShiftJisLineEdit.h"
#include "support/XlsText.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo;
using namespace kadrelo::deadlines;

namespace {

using Kind = ui::ScriptedUiServices::CallKind;

class SetSeikyuBiFrmTest : public fixtures::DateWindowFixture<SetSeikyuBi_frm> {
protected:
    // The clock is fixed before the window is initialised; the print's 作成日 below comes from it.
    // The client's closing day 20 is what the closing-day column shows.
    SetSeikyuBiFrmTest() {
        app.session.setClock([] { return QDateTime(QDate(2015, 4, 1), QTime(10, 0)); });
        db().execute(u"INSERT INTO Tor (Code, Namae, Sime) VALUES (7, '七商事', 20)"_s);
        db().execute(
            u"INSERT INTO Uketuke (Dno, Eda, TorCode, Hizuke) VALUES (1, 1, 7, '2015-03-01')"_s);
        window.init();
    }

    db::Database& db() { return app.db(); }

    // An empty seikyu is bound as a default db::Value, which makes an unbilled line. With a date
    // and seiPrt 1 the row is listed as 印刷済.
    void line(int dno, int hosyuu, const QString& seikyu = {}, int seiPrt = 0) {
        db().execute(u"INSERT INTO Jutaku (Dno, DEda, UDno, UEda, TorCode, Hizuke, Hosyuu,"
                     u" SeikyuHizuke, SeiPrt) VALUES (?, 1, 1, 1, 7, '2015-04-01', ?, ?, ?)"_s,
                     {dno, Currency::fromYen(hosyuu),
                      seikyu.isEmpty() ? db::Value() : db::Value(seikyu), seiPrt});
    }
};

TEST_F(SetSeikyuBiFrmTest, ListsUnbilledLinesWithTheirTotalWhichStaysLast) {
    // The lines are stored out of order, and one amount is negative, so the list has to sort by
    // number itself and the total has to subtract: 1,000 - 200 = 800.
    line(2, 1000);
    line(1, -200);
    line(3, 5000, u"2015-04-10"_s, 1);
    EXPECT_EQ(window.screen().close->text(), u"請求日一覧を閉じる"_s);
    show();
    EXPECT_EQ(column(DnoColumn), (QStringList{u"1"_s, u"2"_s, QString()}));
    EXPECT_EQ(column(TotalColumn), (QStringList{u"-200"_s, u"1,000"_s, u"800"_s}));
    EXPECT_EQ(column(HizukeColumn), (QStringList{u"2015/04/01"_s, u"2015/04/01"_s, QString()}));
    EXPECT_EQ(column(ClosingDayColumn), (QStringList{u"20"_s, u"20"_s, QString()}));

    Q_EMIT window.list().cellClicked(0, DnoColumn);
    Q_EMIT window.list().cellClicked(0, DnoColumn);
    // The second heading click leaves the numbers descending. The totals row keeps its place
    // although its number cell is empty.
    EXPECT_EQ(column(DnoColumn), (QStringList{u"2"_s, u"1"_s, QString()}));
    // Row 3 is the totals row here, where neither the number nor the client code opens a window.
    Q_EMIT window.list().cellClicked(3, DnoColumn);
    Q_EMIT window.list().cellClicked(3, TorCodeColumn);
    EXPECT_TRUE(app.opener.calls.empty());

    window.screen().check[1]->setChecked(true);
    show();
    EXPECT_EQ(column(MarkColumn), (QStringList{u"○"_s, u"○"_s, u"印刷済"_s, u"合計"_s}));
    EXPECT_EQ(window.list().textMatrix(3, BillingSeikyuColumn), u"15/04/10"_s);
}

TEST_F(SetSeikyuBiFrmTest, PrintsThirtyFiveLinesAPageAndTheTotalsRowAfterThem) {
    // Exactly 35 lines fill the first page, so the totals row is the 36th and has to start a
    // second one.
    for (int dno = 1; dno <= 35; ++dno)
        line(dno, 1000);
    auto& commission = window.screen().ranges[1];
    // The start date equals the commission date of the lines, and all 35 are still listed, so the
    // range includes its first day.
    commission[0]->setText(u"2015"_s);
    commission[1]->setText(u"4"_s);
    commission[2]->setText(u"1"_s);
    show();
    addPrintTemplate(u"請求日一覧"_s);
    printWithOk();
    const auto& documents = app.output.documents.documents;
    // One document; its second page is the template's 41 rows copied below.
    ASSERT_EQ(documents.size(), 1u);
    const QString printed = QString::fromUtf8(documents[0].pdf);
    EXPECT_TRUE(printed.contains(u"A1 \"作成日:2015/04/01\""_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"A4 \" 受託日: 2015/4/1～  \""_s));
    // Rows 7 to 41 hold the 35 lines, so row 41 is the last of them. The second page lies 41 rows
    // lower, which puts its first data row at 7 + 41 = 48.
    EXPECT_TRUE(printed.contains(u"H41 \"2015/04/01\""_s));
    EXPECT_TRUE(printed.contains(u"A48 \"合計\""_s));
    EXPECT_TRUE(printed.contains(u"E48 35000"_s));
    EXPECT_TRUE(printed.contains(u"F48 0"_s));
    EXPECT_FALSE(printed.contains(u"A49 "_s));

    window.screen().excel->click();
    const auto opened = app.services.callsOf(Kind::OpenUrl);
    ASSERT_EQ(opened.size(), 1u);
    // The export is known only through the URL the window asked to open, so its path is taken from
    // that recorded call.
    const QString exported = QUrl(opened[0].texts[0]).toLocalFile();
    const QString dump = kadrelo::testing::xlsText(exported);
    EXPECT_TRUE(dump.contains(u"\"請求日一覧表\""_s));
    EXPECT_TRUE(dump.contains(u"A4 \"       受託日: 2015/4/1～  \""_s)) << dump.toStdString();
    // This deletes the whole folder the export was written to, not just the file, so it relies on
    // that folder holding nothing else that is needed.
    QDir(QFileInfo(exported).path()).removeRecursively();
}

} // namespace
