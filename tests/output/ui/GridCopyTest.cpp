// Grids copied to the clipboard: the whole grid with its header, columns of
// 1 twip or less left out but narrow ones kept, cell texts unchanged, the
// wait window around each copy, and several grids joined one empty line
// apart, as the windows with several grids copy them.
#include "output/ui/GridCopy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedUiServices.h"

#include "support/QtPrinters.h"
#include "support/WidgetTestApp.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::output;
using Kind = kadrelo::ui::ScriptedUiServices::CallKind;

namespace {

// The grids are widgets and need the application object, so SetUp() makes sure of it before a test
// body creates one.
class GridCopyTest : public ::testing::Test {
protected:
    void SetUp() override { kadrelo::testing::widgetTestApp(); }

    // Header and rows; widths in twips.
    static void fill(kadrelo::ui::Grid& grid, const std::vector<int>& widths,
                     std::vector<QStringList> rows) {
        // The column count comes first, as widths and header texts are set by column. The first
        // entry of the rows is the header, so the list must not be empty.
        grid.setCols(static_cast<int>(widths.size()));
        for (int col = 0; col < grid.cols(); ++col)
            grid.setColWidthTwips(col, widths[static_cast<std::size_t>(col)]);
        // Copied, because the erase below shifts the remaining rows into its place.
        const QStringList header = rows.front();
        for (int col = 0; col < grid.cols(); ++col)
            grid.setTextMatrix(0, col, header.value(col));
        rows.erase(rows.begin());
        grid.setDataRows(std::move(rows));
    }

    kadrelo::ui::ScriptedUiServices ui;
};

TEST_F(GridCopyTest, WholeGridGoesToTheClipboardWithoutHiddenColumns) {
    kadrelo::ui::Grid grid;
    // The columns of width 1 and 0 are dropped, while the one of 5 stays.
    fill(grid, {900, 1, 5, 1500, 0},
         {{u"コード"_s, u"Key"_s, u"印"_s, u"名称"_s, u"Dno"_s},
          {u"001"_s, u"17"_s, u"○"_s, u"東京\t本社"_s, u"5"_s},
          {u"002"_s, u"18"_s, QString(), u"大阪\r\n支店"_s, u"6"_s}});
    GridSelectAll(grid);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_EQ(grid.col(), 0);

    GridToClip(ui, grid);
    // A tab follows each kept cell unless it is in the grid's last column. That column is hidden
    // here, so every line ends in a tab. Tabs and line breaks inside a cell pass through as they
    // are.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"コード\t印\t名称\t\r\n001\t○\t東京\t本社\t\r\n002\t\t大阪\r\n支店\t\r\n"_s);
    // The copy leaves the current cell at the grid's last row and column, hidden or not.
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 4);
    ASSERT_EQ(ui.calls().size(), 2u);
    EXPECT_EQ(ui.calls()[0].kind, Kind::ShowWait);
    EXPECT_EQ(ui.calls()[0].texts, QStringList{u"エクセルファイルを作成しています。"_s});
    EXPECT_EQ(ui.calls()[1].kind, Kind::HideWait);
}

TEST_F(GridCopyTest, SeveralGridsStandOneEmptyLineApart) {
    kadrelo::ui::Grid first;
    kadrelo::ui::Grid second;
    kadrelo::ui::Grid third;
    fill(first, {900, 900}, {{u"内容"_s, u"報酬"_s}, {u"申請"_s, u"10,000"_s}});
    fill(second, {900}, {{u"立替"_s}});
    fill(third, {900, 900}, {{u"経費"_s, u"金額"_s}, {u"交通費"_s, u"1,200"_s}});
    // Earlier clipboard text shows that GridToText only returns its text: the clipboard changes
    // with the last call alone.
    QGuiApplication::clipboard()->setText(u"前の内容"_s);

    GridSelectAll(first);
    const QString texts = GridToText(ui, first);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"前の内容"_s);
    GridSelectAll(second);
    // Joined with a plain +, so the empty line between the grids comes from GridToText itself.
    const QString withSecond = texts + GridToText(ui, second);
    GridSelectAll(third);
    GridToClipAdd(ui, third, withSecond);

    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"内容\t報酬\r\n申請\t10,000\r\n\r\n立替\r\n\r\n経費\t金額\r\n交通費\t1,200\r\n"_s);
    EXPECT_EQ(ui.callsOf(Kind::ShowWait).size(), 3u);
    EXPECT_EQ(ui.callsOf(Kind::HideWait).size(), 3u);
}

} // namespace
