// Where a list print's pages go on the template's one sheet: a page is the
// template's rows, its cells move down with it, and its records go out as
// one block.
#include "lists/ui/ListPrintPlacement.h"

#include "lists/core/ListPrintLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kadrelo::lists;

namespace {

TEST(ListPrintPlacementTest, APageIsItsTemplateRowsAndItsCellsMoveDownByThem) {
    EXPECT_EQ(pageRowCount(uketukeListLayout()), 43);
    EXPECT_EQ(pageRowCount(torListLayout()), 43);
    const struct {
        QString address;
        int rows;
        QString moved;
    } cases[] = {
        {u"J1"_s, 43, u"J44"_s},
        {u"A8:K43"_s, 43, u"A51:K86"_s},
        {u"AB12"_s, 0, u"AB12"_s},
        {u"H7"_s, 410, u"H417"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowsDown(c.address, c.rows), c.moved) << c.address.toStdString();
    EXPECT_EQ(listPrintArea(uketukeListLayout(), 2), u"$A$1:$K$86"_s);
    EXPECT_EQ(listPrintArea(torListLayout(), 1), u"$A$1:$I$43"_s);
}

} // namespace

namespace {

// A page goes to the sheet as its header cells and one block matrix that
// holds every record cell and empties the rest of the block.
TEST(ListPrintPlacementTest, APageIsWrittenAsItsHeaderAndOneBlock) {
    ListRows rows;
    for (int r = 1; r <= 2; ++r) {
        ListRow row(17);
        row.set(0, QString::number(100 + r));
        row.set(3, u"客%1"_s.arg(r));
        row.appendTo(rows);
    }
    const ListPrintLayout& layout = uketukeListLayout();
    const std::vector<ListPrintPage> pages =
        listPrintPages(rows, layout, {QDate(2015, 4, 1), u"建設業"_s, u"2015/4/1～"_s});
    ASSERT_EQ(pages.size(), 1u);
    const PageBlock block = pageBlock(pages[0], layout);
    EXPECT_EQ(block.topLeft, u"A8"_s);
    ASSERT_EQ(block.rows.size(), 36u);
    for (const QStringList& row : block.rows)
        EXPECT_EQ(row.size(), 11);
    EXPECT_EQ(block.rows[0][0], u"101"_s);
    EXPECT_EQ(block.rows[0][2], u"客1"_s);
    EXPECT_EQ(block.rows[2][0], u"102"_s) << "a record takes two sheet rows";
    EXPECT_EQ(block.rows[4][0], QString());
    QStringList others;
    for (const CellWrite& write : block.others)
        others << write.address;
    EXPECT_EQ(others, (QStringList{u"A1"_s, u"J1"_s, u"A3"_s, u"A4"_s}));
}

} // namespace
