// The grid: its copy text, empty lists, sorting with a totals row, hidden
// columns, current-cell numbering, clicks and keys, rows as high as its
// font, and the speed of a large fill.
#include "platform/ui/Grid.h"

#include "platform/ui/DialogLook.h"
#include "platform/ui/TwipsGeometry.h"
#include "support/WidgetTestApp.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::ui::Grid;
using kadrelo::ui::GridCell;
using kadrelo::ui::GridCells;
using kadrelo::ui::GridSortKind;
using kadrelo::ui::GridTotalsRow;

namespace {

struct Column {
    QString header;
    int widthTwips;
};

// A grid with a header row and the given columns and data rows.
void fill(Grid& grid, const std::vector<Column>& columns, std::vector<QStringList> rows) {
    grid.setCols(static_cast<int>(columns.size()));
    for (int col = 0; col < grid.cols(); ++col) {
        grid.setTextMatrix(0, col, columns[static_cast<std::size_t>(col)].header);
        grid.setColWidthTwips(col, columns[static_cast<std::size_t>(col)].widthTwips);
    }
    grid.setDataRows(std::move(rows));
}

QStringList columnTexts(const Grid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.rows(); ++row) {
        texts << grid.textMatrix(row, col);
    }
    return texts;
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override { kadrelo::testing::widgetTestApp(); }
};

TEST_F(GridTest, CopyGivesTabSeparatedRowsWithoutHiddenColumns) {
    struct Case {
        const char* what;
        std::vector<Column> columns;
        std::vector<QStringList> rows;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"hidden key column in the middle",
         {{u"コード"_s, 1000}, {u"key"_s, 1}, {u"名称"_s, 2000}, {u"金額"_s, 1500}},
         {{u"1"_s, u"k1"_s, u"山田商事"_s, u"1,000"_s}, {u"2"_s, u"k2"_s, u""_s, u"-200"_s}},
         u"コード\t名称\t金額\r\n1\t山田商事\t1,000\r\n2\t\t-200\r\n"_s},
        {"hidden last column leaves a TAB before CR LF",
         {{u"削除"_s, 500}, {u"項目"_s, 1000}, {u"内容"_s, 5500}, {u"Eda"_s, 1}},
         {{u"×"_s, u"連絡先"_s, u"平日のみ"_s, u"1"_s}, {u""_s, u""_s, u""_s, u"2"_s}},
         u"削除\t項目\t内容\t\r\n×\t連絡先\t平日のみ\t\r\n\t\t\t\r\n"_s},
        {"width 0 is hidden, width 2 is copied, cell texts go in unchanged",
         {{u"a"_s, 0}, {u"b"_s, 2}, {u"c"_s, 300}},
         {{u"x"_s, u"tab\there"_s, u"line\r\nbreak"_s}, {u"y"_s, u""_s, u"z"_s}},
         u"b\tc\r\ntab\there\tline\r\nbreak\r\n\tz\r\n"_s},
    };
    for (const Case& c : cases) {
        Grid grid;
        fill(grid, c.columns, c.rows);
        EXPECT_EQ(grid.clipText(), c.expected) << c.what;
    }
}

TEST_F(GridTest, EmptyGridIsNotTakenForData) {
    Grid grid;
    fill(grid, {{u"コード"_s, 1000}, {u"名称"_s, 2000}, {u"key"_s, 1}}, {{u"1"_s, u"a"_s, u"k"_s}});
    grid.clear();

    EXPECT_EQ(grid.rows(), 1);
    EXPECT_FALSE(grid.hasDataRows());
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_EQ(grid.clipText(), u"コード\t名称\t\r\n"_s);

    QSignalSpy entered(&grid, &Grid::enterPressed);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 0);

    // A grid without a header row (the pickers' lists) copies nothing when
    // it holds no row.
    Grid picker;
    picker.setFixedRows(0);
    picker.setCols(2);
    picker.setRows(0);
    EXPECT_EQ(picker.rows(), 0);
    EXPECT_EQ(picker.clipText(), QString());
}

TEST_F(GridTest, SortOrdersDataRowsAndCanKeepTheTotalsRowLast) {
    struct Case {
        const char* what;
        QStringList keys;
        GridSortKind kind;
        Qt::SortOrder order;
        GridTotalsRow totals;
        QStringList expectedKeys;
    };
    const QStringList codes = {u"10"_s, u"2"_s, u"1,000"_s, u""_s, u"100"_s, u"合計"_s};
    const QStringList dates = {u"15/04/01"_s, u"2014/12/31"_s, u"99/01/01"_s,
                               u""_s,         u"15/02/30"_s,   u"合計"_s};
    const std::vector<Case> cases = {
        {"numeric ascending, totals kept last",
         codes,
         GridSortKind::Numeric,
         Qt::AscendingOrder,
         GridTotalsRow::KeptLast,
         {u""_s, u"2"_s, u"10"_s, u"100"_s, u"1,000"_s, u"合計"_s}},
        {"numeric descending, totals kept last",
         codes,
         GridSortKind::Numeric,
         Qt::DescendingOrder,
         GridTotalsRow::KeptLast,
         {u"1,000"_s, u"100"_s, u"10"_s, u"2"_s, u""_s, u"合計"_s}},
        {"text ascending, totals kept last",
         codes,
         GridSortKind::Text,
         Qt::AscendingOrder,
         GridTotalsRow::KeptLast,
         {u""_s, u"1,000"_s, u"10"_s, u"100"_s, u"2"_s, u"合計"_s}},
        {"date ascending: two-digit years 1930-2029, no date first",
         dates,
         GridSortKind::Date,
         Qt::AscendingOrder,
         GridTotalsRow::KeptLast,
         {u""_s, u"15/02/30"_s, u"99/01/01"_s, u"2014/12/31"_s, u"15/04/01"_s, u"合計"_s}},
        {"date descending",
         dates,
         GridSortKind::Date,
         Qt::DescendingOrder,
         GridTotalsRow::KeptLast,
         {u"15/04/01"_s, u"2014/12/31"_s, u"99/01/01"_s, u""_s, u"15/02/30"_s, u"合計"_s}},
        {"without a totals row every data row takes part",
         codes,
         GridSortKind::Numeric,
         Qt::AscendingOrder,
         GridTotalsRow::SortedWithData,
         {u""_s, u"合計"_s, u"2"_s, u"10"_s, u"100"_s, u"1,000"_s}},
    };
    for (const Case& c : cases) {
        Grid grid;
        std::vector<QStringList> rows;
        for (int i = 0; i < c.keys.size(); ++i) {
            rows.push_back({c.keys[i], QString::number(i)});
        }
        fill(grid, {{u"キー"_s, 1000}, {u"順"_s, 1000}}, rows);

        grid.sortRows(0, c.kind, c.order, c.totals);

        EXPECT_EQ(columnTexts(grid, 0), c.expectedKeys) << c.what;
        EXPECT_EQ(grid.textMatrix(0, 0), u"キー"_s) << c.what;
        // Whole rows move: each key still has its own second cell.
        for (int row = 1; row < grid.rows(); ++row) {
            const int original = grid.textMatrix(row, 1).toInt();
            EXPECT_EQ(grid.textMatrix(row, 0), c.keys[original]) << c.what;
        }
    }
}

TEST_F(GridTest, SortKeepsEqualKeysInOrderAndMovesColours) {
    Grid grid;
    fill(grid, {{u"コード"_s, 1000}, {u"名"_s, 1000}},
         {{u"2"_s, u"b1"_s}, {u"1"_s, u"a"_s}, {u"2"_s, u"b2"_s}, {u"2"_s, u"b3"_s}});
    grid.setCellBackColor(1, 1, Qt::yellow);
    grid.setCellForeColor(1, 1, Qt::red);

    grid.sortRows(0, GridSortKind::Numeric, Qt::DescendingOrder);

    EXPECT_EQ(columnTexts(grid, 1), (QStringList{u"b1"_s, u"b2"_s, u"b3"_s, u"a"_s}));
    EXPECT_EQ(grid.cellBackColor(1, 1), QColor(Qt::yellow));
    EXPECT_EQ(grid.cellForeColor(1, 1), QColor(Qt::red));
    EXPECT_FALSE(grid.cellBackColor(2, 1).isValid());
}

TEST_F(GridTest, DateCellsSortByTheFullDateTheyKeepUntilTheirTextIsWritten) {
    Grid grid;
    grid.setCols(2);
    const auto row = [](QDate date, const QString& text) {
        return GridCells(std::vector<GridCell>{GridCell::date(date), GridCell::text(text)});
    };
    grid.appendDataRows({row(QDate(2030, 1, 5), u"a"_s), row(QDate(1999, 12, 31), u"b"_s),
                         row(QDate(2015, 4, 1), u"c"_s)});
    EXPECT_EQ(grid.textMatrix(1, 0), u"30/01/05"_s) << "a date shows in short";

    grid.sortRows(0, GridSortKind::Date, Qt::AscendingOrder);
    EXPECT_EQ(columnTexts(grid, 1), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
    EXPECT_EQ(grid.cellDate(3, 0), QDate(2030, 1, 5)) << "the date moves with its row";

    // A written text has no kept date: "30/01/05" reads as 1930 again.
    grid.setTextMatrix(3, 0, u"30/01/05"_s);
    EXPECT_FALSE(grid.cellDate(3, 0).isValid());
    grid.sortRows(0, GridSortKind::Date, Qt::AscendingOrder);
    EXPECT_EQ(columnTexts(grid, 1), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST_F(GridTest, ColoursReachTheViewAndTheHeader) {
    Grid grid;
    fill(grid, {{u"コード"_s, 1000}, {u"名"_s, 1000}}, {{u"1"_s, u"a"_s}});
    grid.setCellBackColor(0, 0, Qt::cyan);
    grid.setCellBackColor(1, 1, Qt::yellow);

    const auto* model = grid.model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::cyan));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"コード"_s);
    EXPECT_EQ(model->data(model->index(0, 1), Qt::BackgroundRole).value<QBrush>().color(),
              QColor(Qt::yellow));
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::BackgroundRole).isValid());
}

TEST_F(GridTest, ColumnsAreLaidOutFromTheirPlanAtTheScale) {
    using kadrelo::ui::GridAlignment;
    Grid grid;
    grid.setColumns({{800, GridAlignment::Right, u"コード"_s},
                     {505, GridAlignment::Centre, u"使う"_s},
                     {1, GridAlignment::Left, u"Eda"_s}},
                    kadrelo::Currency::fromRaw(9000));

    ASSERT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.colWidthTwips(0), 720);
    EXPECT_EQ(grid.colWidthTwips(1), 455) << "454.5 twips go to the nearest whole twip";
    EXPECT_EQ(grid.colWidthTwips(2), 1) << "a hidden key column keeps its width";
    EXPECT_EQ(grid.colAlignment(0), GridAlignment::Right);
    EXPECT_EQ(grid.colAlignment(1), GridAlignment::Centre);
    EXPECT_EQ((QStringList{grid.textMatrix(0, 0), grid.textMatrix(0, 1), grid.textMatrix(0, 2)}),
              (QStringList{u"コード"_s, u"使う"_s, u"Eda"_s}));

    // A list without a header row takes the widths alone.
    Grid list;
    list.setFixedRows(0);
    list.setColumns({{505, GridAlignment::Left, u"名前"_s}}, kadrelo::Currency::fromRaw(3333));
    EXPECT_EQ(list.colWidthTwips(0), 168);
    EXPECT_EQ(list.textMatrix(0, 0), QString());
}

TEST_F(GridTest, NarrowColumnsAreHiddenAlsoAfterARefill) {
    struct Case {
        int twips;
        bool hidden;
        int pixels;
    };
    const std::vector<Case> cases = {{0, true, 0}, {1, true, 0}, {2, false, 1}, {1500, false, 100}};
    for (const Case& c : cases) {
        Grid grid;
        fill(grid, {{u"a"_s, c.twips}, {u"b"_s, 1000}}, {{u"1"_s, u"2"_s}});
        grid.setDataRows({{u"3"_s, u"4"_s}, {u"5"_s, u"6"_s}});

        EXPECT_EQ(grid.colWidthTwips(0), c.twips);
        EXPECT_EQ(grid.isColumnHidden(0), c.hidden) << c.twips;
        EXPECT_EQ(grid.cellRect(1, 0).isNull(), c.hidden) << c.twips;
        if (!c.hidden) {
            EXPECT_EQ(grid.columnWidth(0), c.pixels) << c.twips;
        }
    }
}

TEST_F(GridTest, AlignmentsReachTheViewAndTheHeader) {
    Grid grid;
    fill(grid, {{u"a"_s, 500}, {u"b"_s, 500}, {u"c"_s, 500}}, {{u"1"_s, u"2"_s, u"3"_s}});
    grid.setColAlignment(0, kadrelo::ui::GridAlignment::Centre);
    grid.setColAlignment(1, kadrelo::ui::GridAlignment::Right);

    const auto* model = grid.model();
    const auto alignment = [model](int col) {
        return model->data(model->index(0, col), Qt::TextAlignmentRole).toInt();
    };
    EXPECT_EQ(alignment(0), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(alignment(1), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(alignment(2), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

TEST_F(GridTest, RowsCountTheHeaderAndNewRowsAreEmpty) {
    Grid grid;
    fill(grid, {{u"a"_s, 500}, {u"b"_s, 500}}, {});
    grid.setRows(3);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.textMatrix(2, 1), QString());

    grid.setTextMatrix(2, 1, u"x"_s);
    grid.addRow({u"p"_s, u"q"_s, u"beyond the columns"_s});
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(3, 0), u"p"_s);
    EXPECT_EQ(grid.textMatrix(3, 2), QString());

    grid.setRows(0);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 0), u"a"_s);

    // A column taken away and given back comes back empty.
    grid.setRows(2);
    grid.setTextMatrix(1, 1, u"old"_s);
    grid.setCols(1);
    grid.setCols(2);
    EXPECT_EQ(grid.textMatrix(1, 1), QString());
    EXPECT_EQ(grid.textMatrix(0, 1), QString());
}

TEST_F(GridTest, CurrentCellIsNumberedFromTheHeaderRow) {
    Grid grid;
    fill(grid, {{u"a"_s, 500}, {u"b"_s, 500}}, {{u"1"_s, u"2"_s}, {u"3"_s, u"4"_s}});

    grid.setCurrentCell(2, 1);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(1, 1));
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(1, {}));

    // Outside the grid nothing changes; the header row can be current.
    grid.setRow(5);
    EXPECT_EQ(grid.row(), 2);
    grid.setRow(0);
    EXPECT_EQ(grid.row(), 0);
    EXPECT_FALSE(grid.currentIndex().isValid());

    // Rows taken away below the current row bring it back into the grid.
    grid.setRow(2);
    grid.setRows(2);
    EXPECT_EQ(grid.row(), 1);
}

TEST_F(GridTest, ClicksAndEnterReportGridRowsAndColumns) {
    Grid grid;
    fill(grid, {{u"a"_s, 1000}, {u"b"_s, 1000}, {u"c"_s, 1000}},
         {{u"1"_s, u"2"_s, u"3"_s}, {u"4"_s, u"5"_s, u"6"_s}});
    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    QSignalSpy clicked(&grid, &Grid::cellClicked);
    QSignalSpy doubleClicked(&grid, &Grid::cellDoubleClicked);
    QSignalSpy entered(&grid, &Grid::enterPressed);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(2, 1).center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0), (QVariantList{2, 1}));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);

    const QPoint cell12 = grid.cellRect(1, 2).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell12);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell12);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0), (QVariantList{1, 2}));

    const QPoint headerPoint(grid.horizontalHeader()->sectionViewportPosition(2) + 5, 5);
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, headerPoint);
    EXPECT_EQ(clicked.last(), (QVariantList{0, 2}));
    EXPECT_EQ(grid.row(), 1);

    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Enter);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0), (QVariantList{2, 2}));
}

TEST_F(GridTest, TopRowAndCellRectanglesFollowTheScroll) {
    Grid grid;
    std::vector<QStringList> rows;
    for (int i = 1; i <= 1000; ++i) {
        rows.push_back({QString::number(i), u"行"_s});
    }
    fill(grid, {{u"a"_s, 1000}, {u"key"_s, 1}}, rows);
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    EXPECT_EQ(grid.topRow(), 1);
    EXPECT_TRUE(grid.cellRect(0, 0).isNull());
    EXPECT_EQ(grid.cellRect(1, 0).topLeft(), QPoint(0, 0));

    QSignalSpy scrolled(&grid, &Grid::scrolled);
    grid.setTopRow(500);
    EXPECT_EQ(grid.topRow(), 500);
    EXPECT_GE(scrolled.count(), 1);
    EXPECT_EQ(grid.cellRect(500, 0).top(), 0);

    grid.ensureVisible(20, 1);
    const QRect shown = grid.cellRect(20, 0);
    EXPECT_TRUE(grid.viewport()->rect().contains(shown));
}

TEST_F(GridTest, WithoutAFixedRowRowZeroIsData) {
    Grid grid;
    grid.setFixedRows(0);
    grid.setCols(2);
    grid.setColWidthTwips(1, 1);
    grid.setDataRows({{u"1"_s, u"a"_s}, {u"2"_s, u"b"_s}});

    EXPECT_EQ(grid.rows(), 2);
    EXPECT_TRUE(grid.hasDataRows());
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 0)).toString(), u"1"_s);
    EXPECT_FALSE(grid.cellRect(0, 0).isNull());
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.clipText(), u"1\t\r\n2\t\r\n"_s);
}

// A large fill is one step for the view (one reset, no row-by-row
// inserts), which is what keeps it quick; its speed is measured by the
// benchmarks, never timed here.
TEST_F(GridTest, HundredThousandRowsFillInOneStep) {
    Grid grid;
    fill(grid,
         {{u"コード"_s, 800},
          {u"名称"_s, 3000},
          {u"日付"_s, 1000},
          {u"金額"_s, 1200},
          {u"区分"_s, 600},
          {u"key"_s, 1}},
         {});
    grid.resize(800, 600);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));

    std::vector<QStringList> rows;
    rows.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        rows.push_back({QString::number(i), u"株式会社山田商事"_s, u"15/04/01"_s,
                        QString::number(i * 100), u"1"_s, QString::number(i)});
    }
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(grid.model(), &QAbstractItemModel::modelReset);
    grid.setDataRows(std::move(rows));
    QCoreApplication::processEvents();
    grid.viewport()->repaint();

    EXPECT_EQ(grid.rows(), 100001);
    EXPECT_EQ(grid.textMatrix(100000, 0), u"99999"_s);
    EXPECT_LE(inserted.count() + reset.count(), 1);

    // Cleared at once too, the heading row kept.
    grid.setCellBackColor(0, 1, Qt::yellow);
    grid.setRows(1);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 1), u"名称"_s);
    EXPECT_EQ(grid.cellBackColor(0, 1), QColor(Qt::yellow));
}

} // namespace

// The business contents' kind grid is 1605 twips high for its header and
// five kinds at the entry windows' 9.75 pt, and its item list shows nine
// rows in 2460 twips.
TEST_F(GridTest, RowsFollowTheFontSoTheDesignHeightHoldsItsRows) {
    struct Row {
        double heightTwips;
        int rowsShown; // the header row included
    };
    for (const Row& row : {Row{1605, 6}, Row{2460, 9}}) {
        for (const double scale : {1.0, 0.9}) {
            SCOPED_TRACE(std::to_string(row.heightTwips) + " at " + std::to_string(scale));
            Grid grid;
            QFont font = kadrelo::ui::designFont(9.75 * scale);
            grid.setFont(font);
            fill(grid, {{u"A"_s, 2000}}, std::vector<QStringList>(20, QStringList{u"あ"_s}));
            grid.resize(1000, kadrelo::ui::twipsToPixels(row.heightTwips, scale));
            grid.show();
            const int rowHeight = grid.rowHeightPixels();
            EXPECT_EQ(grid.horizontalHeader()->height(), rowHeight);
            EXPECT_EQ(grid.rowHeight(0), rowHeight);
            EXPECT_GE(grid.viewport()->height() / rowHeight + 1, row.rowsShown);
            EXPECT_GE(rowHeight, QFontMetrics(font).ascent()) << "a line of text fits";
        }
    }
}
