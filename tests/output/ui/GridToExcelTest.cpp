// Grid exports: a three-row grid with a hidden column becomes an .xls file,
// written without the office, that the UI services are asked to open and
// that LibreOffice reads back with the heading, the header on row 6, the
// values and their formats; two grids side by side; and a grid longer than
// the format holds, or a file the desktop cannot open, reported instead of
// an empty promise.
#include "output/ui/GridToExcel.h"
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/ui/AppContext.h"

#include "support/OutputFixture.h"
#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::ui::Grid;
using kadrelo::ui::GridAlignment;
using Kind = kadrelo::ui::ScriptedUiServices::CallKind;

namespace {

// One customer grid is exported in each test. The scripted UI services record the request to open
// the file, and openedFile() takes the path from there, both for reading the workbook back and for
// removing its folder afterwards.
class GridToExcelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is fixed because the creation date is written into the sheet, where cell A1 is
        // compared.
        session.setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(10, 0)); });
        // Code, a hidden key, name, amount (right-aligned); three rows.
        grid.setCols(4);
        // A width of 10 twips already counts as hidden for the export, so the name in column 2 of
        // the grid lands in column B of the sheet.
        for (const auto& [col, width] : {std::pair{0, 900}, {1, 10}, {2, 2400}, {3, 1200}})
            grid.setColWidthTwips(col, width);
        // Alignment matters to the result: the right-aligned amounts become numbers, while the
        // codes stay text.
        grid.setColAlignment(3, GridAlignment::Right);
        for (int col = 0; col < 4; ++col)
            grid.setTextMatrix(0, col,
                               QStringList{u"コード"_s, u"Key"_s, u"得意先名"_s, u"残高"_s}[col]);
        grid.setDataRows({{u"00123"_s, u"17"_s, u"山田 太郎"_s, u"12,345"_s},
                          {u"00045"_s, u"18"_s, u"佐藤商事"_s, u"0"_s},
                          {u"00200"_s, u"19"_s, u"鈴木 花子"_s, u"1,000"_s}});
    }

    // The file the export asked the desktop to open.
    QString openedFile() const {
        // Gives a path only for exactly one request. None, or more than one, gives an empty
        // string.
        const auto opened = ui.callsOf(Kind::OpenUrl);
        return opened.size() == 1 ? QUrl(opened[0].texts[0]).toLocalFile() : QString();
    }

    void TearDown() override {
        // The check for an empty path is vital: QDir would take it as the current directory and
        // remove that with all its contents.
        if (const QString file = openedFile(); !file.isEmpty())
            QDir(QFileInfo(file).path()).removeRecursively();
    }

    // Before the grid, which is a widget.
    QApplication& qtApp = kadrelo::testing::widgetTestApp();
    // The context below is built from these members, so they have to stay declared ahead of it.
    kadrelo::Session session;
    kadrelo::ui::ScriptedUiServices ui;
    kadrelo::ui::WindowRegistry windows;
    kadrelo::os::FixedKeyboardState keyboard;
    kadrelo::os::FixedScreenMetrics screen{QSize(1280, 1024)};
    kadrelo::fixtures::TestOutput output;
    kadrelo::AppContext app{session, ui, windows, keyboard, screen, QString(), output.context};
    Grid grid;
};

TEST_F(GridToExcelTest, WritesAWorkbookFileAndHandsItToTheDesktop) {
    EXPECT_TRUE(kadrelo::output::GridToExcel(app, u"得意先一覧表"_s, QString(), QString(), grid));
    const QString file = openedFile();
    ASSERT_FALSE(file.isEmpty());
    // The title becomes the file name.
    EXPECT_EQ(QFileInfo(file).fileName(), u"得意先一覧表.xls"_s);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.read(8), QByteArray::fromHex("d0cf11e0a1b11ae1")); // a compound file

    EXPECT_EQ(ui.calls().front().kind, Kind::ShowWait);
    EXPECT_EQ(ui.calls().front().texts, QStringList{u"エクセルファイルを作成しています。"_s});
    // The wait window shown first is gone again by the time the export returns.
    EXPECT_FALSE(ui.waitShown());
    // The export walks through the grid and leaves the current row on the last one.
    EXPECT_EQ(grid.row(), 3);
    // Written without the office.
    EXPECT_EQ(output.engine.openSheets(), 0);
}

TEST_F(GridToExcelTest, LibreOfficeReopensTheFileWithTheValuesAndFormats) {
    ASSERT_TRUE(kadrelo::output::GridToExcel(app, u"検索一覧表"_s, u"山田"_s,
                                             u"2024/03/01～2024/03/31"_s, grid));
    kadrelo::sheet::LibreOfficeEngine engine;
    const auto book = engine.openTemplate(openedFile());
    EXPECT_EQ(book->cell(u"A1"_s).text, u"作成日 : 2024/04/01"_s);
    EXPECT_EQ(book->cell(u"A2"_s).text, u"検索一覧表"_s);
    // The title is Japanese, so its size is read from the font for Asian text.
    EXPECT_DOUBLE_EQ(book->fontSizes(u"A2"_s).asian, 18);
    // Name and period share one cell, with five blanks between them.
    EXPECT_EQ(book->cell(u"A4"_s).text, u"山田     2024/03/01～2024/03/31"_s);
    EXPECT_EQ(book->cell(u"A6"_s).text, u"コード"_s);
    EXPECT_EQ(book->cell(u"A7"_s).text, u"00123"_s);
    // The text format "@" keeps the leading zeros, which a number would lose.
    EXPECT_EQ(book->numberFormat(u"A7"_s), u"@"_s);
    EXPECT_EQ(book->cell(u"B8"_s).text, u"佐藤商事"_s);
    // "12,345" is stored as the number 12345, and its comma comes back only through the format
    // "#,##0".
    EXPECT_DOUBLE_EQ(book->cell(u"C7"_s).number, 12345);
    EXPECT_EQ(book->numberFormat(u"C7"_s), u"#,##0"_s);
    EXPECT_EQ(book->cell(u"C6"_s).text, u"残高"_s);
    // Three of the four columns are visible, so the sheet ends at column C.
    EXPECT_EQ(book->cell(u"D7"_s).kind, kadrelo::sheet::CellContent::Kind::Empty);
    // The header is on row 6 and the three records on rows 7 to 9, so row 10 is the first empty
    // one.
    EXPECT_EQ(book->cell(u"A10"_s).kind, kadrelo::sheet::CellContent::Kind::Empty);
}

TEST_F(GridToExcelTest, LibreOfficeReadsTwoGridsSideBySide) {
    // Its own columns: the first hidden, the last an amount.
    Grid paid;
    paid.setCols(4);
    for (int col = 0; col < 4; ++col)
        paid.setTextMatrix(0, col, u"入金%1"_s.arg(col));
    // Hides the first column, so "入金0" is left out and the second block starts with "入金1".
    paid.setColWidthTwips(0, 1);
    paid.setColAlignment(3, GridAlignment::Right);
    paid.setDataRows({{u"9"_s, u"04/20"_s, u"振込"_s, u"5,000"_s}});
    EXPECT_TRUE(
        kadrelo::output::Grid2ToExcel(app, u"請求入金一覧表"_s, u"請求"_s, u"入金"_s, grid, paid));
    kadrelo::sheet::LibreOfficeEngine engine;
    const auto book = engine.openTemplate(openedFile());
    // The first grid fills columns A to C and the second starts at F, each under its own title,
    // made of the common title and the part's name in brackets. Both share the header row 6.
    const std::vector<std::pair<QString, QString>> texts{{u"A2"_s, u"請求入金一覧表(請求)"_s},
                                                         {u"F2"_s, u"請求入金一覧表(入金)"_s},
                                                         {u"F6"_s, u"入金1"_s},
                                                         {u"G6"_s, u"入金2"_s},
                                                         {u"H6"_s, u"入金3"_s},
                                                         {u"F7"_s, u"04/20"_s},
                                                         {u"A9"_s, u"00200"_s}};
    for (const auto& [address, text] : texts)
        EXPECT_EQ(book->cell(address).text, text) << address.toStdString();
    EXPECT_DOUBLE_EQ(book->cell(u"H7"_s).number, 5000);
    // Side by side the titles are set in 14 points, against 18 for a single grid.
    EXPECT_DOUBLE_EQ(book->fontSizes(u"F2"_s).asian, 14);
    EXPECT_EQ(book->cell(u"D6"_s).kind, kadrelo::sheet::CellContent::Kind::Empty);
    EXPECT_EQ(grid.row(), 3);
    // Both grids end on their own last row, 3 and 1.
    EXPECT_EQ(paid.row(), 1);
}

TEST_F(GridToExcelTest, FailuresAreReportedAndNothingIsOpened) {
    // One row more than an Excel 97 sheet holds below the heading.
    Grid tooLong;
    tooLong.setCols(2);
    tooLong.setColWidthTwips(0, 900);
    tooLong.setColWidthTwips(1, 900);
    // A sheet has 65,536 rows and the records start on row 7, so 65,530 fit and this grid is one
    // too long.
    tooLong.setDataRows(std::vector<QStringList>(65531, QStringList{u"1"_s, u"あ"_s}));
    EXPECT_FALSE(kadrelo::output::GridToExcel(app, u"受付一覧表"_s, QString(), QString(), tooLong));
    EXPECT_FALSE(ui.waitShown());
    auto alerts = ui.callsOf(Kind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].texts[0].startsWith(u"エクセルファイルを作成できませんでした。\n"_s));
    EXPECT_TRUE(alerts[0].texts[0].contains(u"65,536 行"_s)) << alerts[0].texts[0].toStdString();
    // The export gives up before the desktop is asked to open anything.
    EXPECT_TRUE(ui.callsOf(Kind::OpenUrl).empty());

    ui.clearCalls();
    // From here on the desktop refuses to open the file, although the export itself can be
    // written.
    ui.setOutsideStepsSucceed(false);
    EXPECT_FALSE(kadrelo::output::GridToExcel(app, u"得意先一覧表"_s, QString(), QString(), grid));
    // The calls were cleared before this run, so the one alert belongs to the refused file.
    EXPECT_EQ(ui.callsOf(Kind::ShowAlert).size(), 1u);
    // The path is read from the recorded request, so the folder has to be removed before the calls
    // are cleared. With them cleared, TearDown() finds no file to remove a second time.
    QDir(QFileInfo(openedFile()).path()).removeRecursively();
    ui.clearCalls();
}

} // namespace
