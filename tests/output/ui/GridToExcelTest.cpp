// Grid exports: a three-row grid with a hidden column becomes a workbook
// with the heading, the header on row 6 and the title in column 1, saved
// to a file that the UI services are asked to open; the same on the real
// spreadsheet program, whose file reopens with the values; two grids side
// by side; and a failure reported instead of an empty promise.
#include "output/ui/GridToExcel.h"
#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/sheet/LibreOfficeEngine.h"
#include "platform/sheet/SheetError.h"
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

class GridToExcelTest : public ::testing::Test {
protected:
    void SetUp() override {
        session.setClock([] { return QDateTime(QDate(2024, 4, 1), QTime(10, 0)); });
        // Code, a hidden key, name, amount (right-aligned); three rows.
        grid.setCols(4);
        for (const auto& [col, width] : {std::pair{0, 900}, {1, 10}, {2, 2400}, {3, 1200}})
            grid.setColWidthTwips(col, width);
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
        const auto opened = ui.callsOf(Kind::OpenUrl);
        return opened.size() == 1 ? QUrl(opened[0].texts[0]).toLocalFile() : QString();
    }

    // The same run with another spreadsheet engine.
    kadrelo::AppContext appWith(kadrelo::OutputContext& other) {
        return {session, ui, windows, keyboard, screen, QString(), other};
    }

    void TearDown() override {
        if (const QString file = openedFile(); !file.isEmpty())
            QDir(QFileInfo(file).path()).removeRecursively();
    }

    // Before the grid, which is a widget.
    QApplication& qtApp = kadrelo::testing::widgetTestApp();
    kadrelo::Session session;
    kadrelo::ui::ScriptedUiServices ui;
    kadrelo::ui::WindowRegistry windows;
    kadrelo::os::FixedKeyboardState keyboard;
    kadrelo::os::FixedScreenMetrics screen{QSize(1280, 1024)};
    kadrelo::fixtures::TestOutput output;
    kadrelo::AppContext app{session, ui, windows, keyboard, screen, QString(), output.context};
    Grid grid;
};

TEST_F(GridToExcelTest, WritesTheLayoutAndHandsTheFileToTheDesktop) {
    EXPECT_TRUE(kadrelo::output::GridToExcel(app, u"得意先一覧表"_s, QString(), QString(), grid));
    const QString file = openedFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QFileInfo(file).fileName(), u"得意先一覧表.xls"_s);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString dump = QString::fromUtf8(saved.readAll());
    for (const QString& line :
         {u"A1 \"作成日 : 2024/04/01\""_s, u"A2 \"得意先一覧表\""_s, u"A2 font 18/18"_s,
          u"A4 \"     \""_s, u"A6 \"コード\""_s, u"B6 \"得意先名\""_s, u"C6 \"残高\""_s,
          u"A7 \"00123\""_s, u"C7 12345"_s, u"A9 \"00200\""_s, u"B9 \"鈴木 花子\""_s,
          u"C9 1000"_s}) {
        EXPECT_TRUE(dump.contains(line + u"\n"_s)) << line.toStdString() << "\n"
                                                   << dump.toStdString();
    }
    EXPECT_FALSE(dump.contains(u"Key"_s)) << dump.toStdString();
    EXPECT_FALSE(dump.contains(u"D6"_s)) << dump.toStdString();

    EXPECT_EQ(ui.calls().front().kind, Kind::ShowWait);
    EXPECT_EQ(ui.calls().front().texts, QStringList{u"エクセルファイルを作成しています。"_s});
    EXPECT_FALSE(ui.waitShown());
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(output.engine.openSheets(), 0);
}

TEST_F(GridToExcelTest, LibreOfficeWritesAFileThatReopensWithTheValues) {
    kadrelo::sheet::LibreOfficeEngine engine;
    kadrelo::OutputContext office{engine, output.printers, output.documents};
    kadrelo::AppContext officeApp = appWith(office);
    ASSERT_TRUE(kadrelo::output::GridToExcel(officeApp, u"検索一覧表"_s, u"山田"_s,
                                             u"2024/03/01～2024/03/31"_s, grid));
    const auto book = engine.openTemplate(openedFile());
    EXPECT_EQ(book->cell(u"A1"_s).text, u"作成日 : 2024/04/01"_s);
    EXPECT_EQ(book->cell(u"A2"_s).text, u"検索一覧表"_s);
    EXPECT_DOUBLE_EQ(book->fontSizes(u"A2"_s).asian, 18);
    EXPECT_EQ(book->cell(u"A4"_s).text, u"山田     2024/03/01～2024/03/31"_s);
    EXPECT_EQ(book->cell(u"A6"_s).text, u"コード"_s);
    EXPECT_EQ(book->cell(u"A7"_s).text, u"00123"_s);
    EXPECT_EQ(book->cell(u"B8"_s).text, u"佐藤商事"_s);
    EXPECT_DOUBLE_EQ(book->cell(u"C7"_s).number, 12345);
    EXPECT_EQ(book->cell(u"D7"_s).kind, kadrelo::sheet::CellContent::Kind::Empty);
}

TEST_F(GridToExcelTest, TwoGridsGoSideBySide) {
    // Its own columns: the first hidden, the last an amount.
    Grid paid;
    paid.setCols(4);
    for (int col = 0; col < 4; ++col)
        paid.setTextMatrix(0, col, u"入金%1"_s.arg(col));
    paid.setColWidthTwips(0, 1);
    paid.setColAlignment(3, GridAlignment::Right);
    paid.setDataRows({{u"9"_s, u"04/20"_s, u"振込"_s, u"5,000"_s}});
    EXPECT_TRUE(
        kadrelo::output::Grid2ToExcel(app, u"請求入金一覧表"_s, u"請求"_s, u"入金"_s, grid, paid));
    QFile saved(openedFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString dump = QString::fromUtf8(saved.readAll());
    for (const QString& line :
         {u"A2 \"請求入金一覧表(請求)\""_s, u"F2 \"請求入金一覧表(入金)\""_s, u"F6 \"入金1\""_s,
          u"G6 \"入金2\""_s, u"H6 \"入金3\""_s, u"F7 \"04/20\""_s, u"H7 5000"_s}) {
        EXPECT_TRUE(dump.contains(line + u"\n"_s)) << line.toStdString() << "\n"
                                                   << dump.toStdString();
    }
    EXPECT_FALSE(dump.contains(u"入金0"_s)) << dump.toStdString();
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(paid.row(), 1);
}

// An engine that cannot start.
class BrokenEngine : public kadrelo::sheet::SheetEngine {
public:
    std::unique_ptr<kadrelo::sheet::Sheet> openTemplate(const QString&) override { return fail(); }
    std::unique_ptr<kadrelo::sheet::Sheet> newWorkbook() override { return fail(); }

private:
    static std::unique_ptr<kadrelo::sheet::Sheet> fail() {
        throw kadrelo::sheet::SheetError(u"LibreOffice が起動できませんでした。"_s);
    }
};

TEST_F(GridToExcelTest, FailuresAreReportedAndNothingIsOpened) {
    BrokenEngine broken;
    kadrelo::OutputContext brokenOutput{broken, output.printers, output.documents};
    kadrelo::AppContext brokenApp = appWith(brokenOutput);
    EXPECT_FALSE(
        kadrelo::output::GridToExcel(brokenApp, u"得意先一覧表"_s, QString(), QString(), grid));
    EXPECT_FALSE(ui.waitShown());
    auto alerts = ui.callsOf(Kind::ShowAlert);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts[0].texts[0].contains(u"LibreOffice が起動できませんでした。"_s));
    EXPECT_TRUE(ui.callsOf(Kind::OpenUrl).empty());

    ui.clearCalls();
    ui.setOutsideStepsSucceed(false);
    EXPECT_FALSE(kadrelo::output::GridToExcel(app, u"得意先一覧表"_s, QString(), QString(), grid));
    EXPECT_EQ(ui.callsOf(Kind::ShowAlert).size(), 1u);
    QDir(QFileInfo(openedFile()).path()).removeRecursively();
    ui.clearCalls();
}

} // namespace
