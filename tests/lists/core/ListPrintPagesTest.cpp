// The paging of the list prints on fixed grids: how many pages, where each
// record lands, what the page header writes, and what each cell kind
// prints from the text and the date its grid cell was filled from.
#include "lists/core/ListPrintPages.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::lists;
using kadrelo::ui::GridCell;
using kadrelo::ui::GridCells;

namespace {

// The text the page leaves in each cell it writes (the last write wins).
QHash<QString, QString> cellsOf(const ListPrintPage& page) {
    // The hash is keyed by the address exactly as written, so a range such as "A8:K43" stays one
    // entry and is not spread over its cells. A cell that is only covered by a cleared range is
    // therefore absent from the result.
    QHash<QString, QString> cells;
    for (const CellWrite& write : page.writes)
        cells[write.address] = write.text;
    return cells;
}

// Rows whose cell (r, c) reads "r-c" (r from 1).
ListRows numberedRows(int count, int cols) {
    ListRows rows;
    for (int r = 1; r <= count; ++r) {
        QStringList texts;
        // Rows count from 1 but columns from 0, so the first cell of the first row reads "1-0" and
        // the 13th reads "1-12".
        for (int c = 0; c < cols; ++c)
            texts << u"%1-%2"_s.arg(r).arg(c);
        rows.rows.emplace_back(texts);
    }
    return rows;
}

// The intake list writes the second field to A3 and the third to A4. The date goes to A1, worded
// by each layout: "作成日: " with a space on the intake list, without one on the client list.
const ListPrintHeader Header{QDate(2015, 4, 1), u"業務 内容"_s, u"2015/4/1～"_s};

TEST(ListPrintPagesTest, TheIntakeListTakesEighteenRecordsOfTwoRowsAPage) {
    struct Case {
        int rows;
        std::size_t pages;
    };
    // 18 records fill a page exactly and the 19th opens another. The first page must read the same
    // in both cases, so all checks on it run twice.
    for (const Case c : {Case{18, 1}, Case{19, 2}}) {
        SCOPED_TRACE(c.rows);
        const auto pages = listPrintPages(numberedRows(c.rows, 17), uketukeListLayout(), Header);
        ASSERT_EQ(pages.size(), c.pages);
        const auto first = cellsOf(pages[0]);
        EXPECT_EQ(first[u"A1"_s], u"作成日: 2015/04/01"_s);
        EXPECT_EQ(first[u"J1"_s], u"Page 1"_s);
        EXPECT_EQ(first[u"A3"_s], u"業務 内容"_s);
        EXPECT_EQ(first[u"A4"_s], u"2015/4/1～"_s);
        EXPECT_EQ(first[u"A8"_s], u"1-0"_s);
        EXPECT_EQ(first[u"I9"_s], u"1-12"_s) << "認可No on the record's second row";
        // Records start at row 8 and take two rows each, so the 18th starts at 8 + 17 * 2 = 42.
        EXPECT_EQ(first[u"K42"_s], u"18-14"_s);
        EXPECT_EQ(pages[0].lastRow(), 18);
    }
    const auto pages = listPrintPages(numberedRows(19, 17), uketukeListLayout(), Header);
    const ListPrintPage& second = pages[1];
    EXPECT_EQ(cellsOf(second)[u"J1"_s], u"Page 2"_s);
    // The block is emptied before the record, and only rows 8 and 9 are written.
    const auto clear =
        std::find(second.writes.begin(), second.writes.end(), CellWrite{u"A8:K43"_s, QString()});
    // The address must match exactly, so the search passes over the clearing of "A8:K43" and stops
    // at the record's own write.
    const auto record = std::find_if(second.writes.begin(), second.writes.end(),
                                     [](const CellWrite& w) { return w.address == u"A8"_s; });
    ASSERT_NE(clear, second.writes.end());
    // Both iterators point into the same list of writes, so comparing them compares the order of
    // writing. A clearing that came after the record would wipe it.
    EXPECT_LT(clear, record);
    EXPECT_EQ(record->text, u"19-0"_s);
    for (const CellWrite& write : second.writes) {
        // Dropping the column letter leaves the row number. For a range the rest, such as "8:K43",
        // is no number and gives 0, and the next line skips it along with the header rows above 8.
        const int row = write.address.mid(1).toInt();
        if (write.address.contains(u':') || row < 8)
            continue;
        EXPECT_LE(row, 9) << write.address.toStdString();
    }
}

TEST(ListPrintPagesTest, TheLedgerPrintsSeventeenAPageWithItsCountsAndAmounts) {
    // 35 rows at 17 a page make 17 + 17 + 1, so the third page holds a single record.
    ListRows rows = numberedRows(35, 18);
    rows.rows[0].set(4, GridCell::text(u"0"_s));
    rows.rows[0].set(5, GridCell::text(u"1,500"_s));
    rows.rows[1].set(4, GridCell::text(u"1234"_s));
    const ListPrintHeader header{QDate(2015, 4, 1), u" "_s, u"受託日: ～2015/4/30"_s};
    const auto pages = listPrintPages(rows, jikenListLayout(), header);
    ASSERT_EQ(pages.size(), 3u);
    std::vector<int> lastRows;
    for (const ListPrintPage& page : pages)
        lastRows.push_back(page.lastRow());
    // lastRow() counts through the whole list and does not restart on each page: 17, 34, then 35.
    EXPECT_EQ(lastRows, (std::vector<int>{17, 34, 35}));
    const auto first = cellsOf(pages[0]);
    EXPECT_EQ(first[u"B4"_s], u"受託日: ～2015/4/30"_s);
    EXPECT_EQ(first[u"K8"_s], QString()) << "a count of 0 prints empty";
    // Amounts lose their grouping (1,500 becomes 1500), while counts gain it (1234 becomes 1,234).
    EXPECT_EQ(first[u"N8"_s], u"1500"_s);
    EXPECT_EQ(first[u"K9"_s], u"1,234"_s);
    // Columns 8 and 7 print in swapped order: the later one lands in Q, the earlier one in T.
    EXPECT_EQ(first[u"Q8"_s], u"1-8"_s);
    EXPECT_EQ(first[u"T8"_s], u"1-7"_s);
    const auto third = cellsOf(pages[2]);
    EXPECT_EQ(third[u"S1"_s], u"Page 3"_s);
    EXPECT_EQ(third[u"A8"_s], u"35-0"_s);
}

TEST(ListPrintPagesTest, TheClientListPrintsMarkedRowsOnly) {
    ListRows rows = numberedRows(100, 10);
    // Two rows of every five are marked, which makes 40 of the 100. The marked indexes run 0, 1,
    // 5, 6 and so on up to 95 and 96.
    for (int r = 0; r < 100; ++r)
        rows.rows[static_cast<std::size_t>(r)].set(0,
                                                   GridCell::text(r % 5 < 2 ? u"○"_s : QString()));
    const auto pages = listPrintPages(rows, torListLayout(), Header);
    ASSERT_EQ(pages.size(), 2u);
    const auto first = cellsOf(pages[0]);
    EXPECT_EQ(first[u"A1"_s], u"作成日:2015/04/01"_s);
    EXPECT_EQ(first[u"H1"_s], u"Page 1"_s);
    // Rows 5 to 43 hold 39 records. The 39th marked index is 95, which is row 96 counted from 1;
    // column A takes data column 1, since column 0 is the mark.
    EXPECT_EQ(first[u"A43"_s], u"96-1"_s) << "the 39th marked row";
    EXPECT_FALSE(first.contains(u"A3"_s)) << "the client list prints no conditions";
    const auto second = cellsOf(pages[1]);
    EXPECT_EQ(second[u"A5"_s], u"97-1"_s) << "the 40th marked row";

    // With the mark gone from every row nothing is left to print, and the result is no page at all
    // rather than a page with only a header.
    for (GridCells& row : rows.rows)
        row.set(0, GridCell());
    EXPECT_TRUE(listPrintPages(rows, torListLayout(), Header).empty());
}

TEST(ListPrintPagesTest, TotalsRowsPrintTheirMarkAndSumsAndNoDates) {
    ListRows rows = numberedRows(35, 19);
    // The 17 other texts stay empty, so a cell kind that printed something for an empty text would
    // show up in the totals row.
    QStringList totals(19);
    totals[0] = u"合計"_s;
    totals[5] = u"1,234,567"_s;
    totals[6] = u"-800"_s;
    rows.rows.emplace_back(totals);
    const auto billing = listPrintPages(rows, seikyuListLayout(), Header);
    // The 35 records fill the first page, so the totals row, the 36th, opens the second one at row
    // 7.
    ASSERT_EQ(billing.size(), 2u);
    const auto last = cellsOf(billing[1]);
    EXPECT_EQ(last[u"A7"_s], u"合計"_s);
    EXPECT_EQ(last[u"E7"_s], u"1234567"_s);
    EXPECT_EQ(last[u"F7"_s], u"-800"_s);
    // Reading a missing address from the hash also gives an empty text, so this holds whether H7
    // was written empty or not at all. Only contains(), as in the next check, tells the two apart.
    EXPECT_EQ(last[u"H7"_s], QString());
    EXPECT_FALSE(last.contains(u"A8"_s));

    ListRows commission;
    // This list has 18 columns, one fewer than the billing list, so the last empty text is cut
    // off. The totals row is here the only record and lands on the first record row, 8.
    commission.rows.emplace_back(totals.mid(0, 18));
    const auto page = cellsOf(listPrintPages(commission, jutakuListLayout(), Header).at(0));
    EXPECT_EQ(page[u"A8"_s], u"合計"_s);
    EXPECT_EQ(page[u"D8"_s], QString());
    EXPECT_EQ(page[u"Q8"_s], QString());
    EXPECT_EQ(page[u"K8"_s], u"1234567"_s);
}

TEST(ListPrintPagesTest, CellKindsPrintTheKeptDateAndPlainNumbers) {
    using Kind = PrintCellKind;
    struct Case {
        Kind kind;
        QString text;
        QDate date;
        QString printed;
    };
    // A kept date wins over the text, which is how "30/01/05" prints as 2030. Without one the text
    // is read, so 15/4/1 gives 2015/04/01, and a text that is no date prints empty. An empty
    // number prints 0, whereas a count of 0 prints empty.
    const std::vector<Case> cases{
        {Kind::Date, u"30/01/05"_s, QDate(2030, 1, 5), u"2030/01/05"_s},
        {Kind::Date, u"2015/04/01"_s, QDate(2015, 4, 1), u"2015/04/01"_s},
        {Kind::Date, u"15/4/1"_s, QDate(), u"2015/04/01"_s},
        {Kind::Date, QString(), QDate(), QString()},
        {Kind::Date, u"合計"_s, QDate(), QString()},
        {Kind::Number, u"1,500"_s, QDate(), u"1500"_s},
        {Kind::Number, u"-200"_s, QDate(), u"-200"_s},
        {Kind::Number, QString(), QDate(), u"0"_s},
        {Kind::Count, u"0"_s, QDate(), QString()},
        {Kind::Count, u"12345"_s, QDate(), u"12,345"_s},
        {Kind::Text, u" a "_s, QDate(), u" a "_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printCellText(c.kind, c.text, c.date), c.printed) << c.text.toStdString();
}

} // namespace
