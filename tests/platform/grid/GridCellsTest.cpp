// A row's cells in one block read back as they were filled: texts as
// written, numbers and dates written out when read, a date kept beside the
// text it shows; writes afterwards and cuts keep the rest, and a row longer
// than the block can say keeps what fits.
#include "platform/grid/GridCells.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using namespace kadrelo::ui;

namespace {

// The count may go beyond the row's size; columns past the end read as empty text.
QStringList texts(const GridCells& row, int count) {
    QStringList read;
    for (int col = 0; col < count; ++col)
        read << row.text(col);
    return read;
}

TEST(GridCellsTest, EachKindReadsBackAsItShows) {
    // The large negative number is one beyond 2 to the 53rd, which a double cannot hold, so it
    // reads back exactly only if it is kept as an integer. A date without a text shows as
    // yy/MM/dd, and an invalid one shows nothing unless it was given a text.
    const std::vector<GridCell> cells{
        GridCell::number(12),
        GridCell(),
        GridCell::text(u"山田"_s),
        GridCell::date(QDate(2024, 4, 1)),
        GridCell::date(QDate(1999, 12, 31), u"1999/12/31"_s),
        GridCell::number(-9007199254740993),
        GridCell::date(QDate()),
        GridCell::date(QDate(), u"不明"_s),
        GridCell::date(QDate(2100, 1, 2)),
    };
    const GridCells row(cells);
    EXPECT_EQ(row.size(), 9);
    EXPECT_EQ(texts(row, 10), (QStringList{u"12"_s,
                                           {},
                                           u"山田"_s,
                                           u"24/04/01"_s,
                                           u"1999/12/31"_s,
                                           u"-9007199254740993"_s,
                                           {},
                                           u"不明"_s,
                                           u"00/01/02"_s,
                                           {}}));
    EXPECT_EQ(row.date(3), QDate(2024, 4, 1));
    EXPECT_EQ(row.date(4), QDate(1999, 12, 31));
    EXPECT_EQ(row.date(8), QDate(2100, 1, 2)) << "the century is kept, not the short text's";
    // None of these has a valid date: numbers, empty cells, plain texts, invalid dates, and
    // columns 9 and 14 past the end.
    for (int col : {0, 1, 2, 5, 6, 7, 9, 14})
        EXPECT_FALSE(row.date(col).isValid()) << "column " << col;
}

TEST(GridCellsTest, WritesAndCutsKeepTheOtherCells) {
    GridCells row(QStringList{u"12"_s, QString(), u"山田"_s, u""_s, u"24/04/01"_s}, 4);
    EXPECT_EQ(row.size(), 4) << "cut to the columns";
    EXPECT_EQ(texts(row, 6), (QStringList{u"12"_s, {}, u"山田"_s, {}, {}, {}}));

    // The date goes in first, then a text is put into the empty cell before it and a number beyond
    // the end, so the date must survive changes on both sides. Columns 4 and 5, skipped by the
    // last write, read as empty.
    row.set(3, GridCell::date(QDate(2030, 1, 5)));
    row.set(1, GridCell::text(u"第一"_s));
    row.set(6, GridCell::number(7));
    EXPECT_EQ(row.size(), 7) << "a write beyond the end grows the row";
    EXPECT_EQ(texts(row, 7),
              (QStringList{u"12"_s, u"第一"_s, u"山田"_s, u"30/01/05"_s, {}, {}, u"7"_s}));
    EXPECT_EQ(row.date(3), QDate(2030, 1, 5)) << "kept through the writes beside it";

    // This is the very text the date was showing, so only date() can tell that the cell has
    // changed.
    row.set(3, GridCell::text(u"30/01/05"_s));
    EXPECT_FALSE(row.date(3).isValid()) << "a text written drops the date";
    // A negative column is ignored and the row stays as it is.
    row.set(-1, GridCell::text(u"nowhere"_s));
    EXPECT_EQ(texts(row, 3), (QStringList{u"12"_s, u"第一"_s, u"山田"_s}));

    row.truncate(2);
    EXPECT_EQ(row.size(), 2);
    EXPECT_EQ(row.text(2), QString());
    EXPECT_EQ(GridCells().text(0), QString());
    // The column limit only cuts; it does not pad a shorter list.
    EXPECT_EQ(GridCells(QStringList{}, 3).size(), 0);
}

TEST(GridCellsTest, ARowLongerThanItsBlockCanSayKeepsWhatFits) {
    // Either text fits alone, but their 80000 characters together exceed the 65535 limit.
    const QString long1(40000, u'a');
    const QString long2(40000, u'b');
    const std::vector<GridCell> cells{GridCell::number(1), GridCell::text(long1),
                                      GridCell::text(long2), GridCell::text(u"4"_s),
                                      GridCell::number(5)};
    const GridCells row(cells);
    EXPECT_EQ(row.text(0), u"1"_s);
    EXPECT_EQ(row.text(1), long1);
    // That leaves 25531 of the 40000 characters: a text is cut where the room ends, and the cells
    // after it come out empty.
    EXPECT_EQ(row.text(2).size(), 65535 - 4 - 40000);
    EXPECT_TRUE(row.text(2).startsWith(u'b'));
    EXPECT_EQ(row.text(3), QString());
    EXPECT_EQ(row.text(4), QString()) << "a number that no longer fits is left out whole";
}

} // namespace
