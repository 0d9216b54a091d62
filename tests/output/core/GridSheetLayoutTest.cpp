// The sheet a grid export makes, compared line by line with the in-memory
// sheet's text form: the heading rows, the header on row 6, only columns
// wider than 10 twips, text columns kept as typed and right-aligned columns
// read as numbers; and for two grids, the second beside the first.
#include "output/core/GridSheetLayout.h"
#include "platform/sheet/MemorySheet.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kadrelo::output::ExportGrid;
using kadrelo::sheet::MemorySheet;

namespace {

const QDate Today(2024, 4, 1);

// Code, a key column of 1 twip, name, a 2 to 10 twip column, amount.
ExportGrid clientGrid() {
    ExportGrid grid;
    grid.columns = {{900, false}, {1, false}, {2400, false}, {8, false}, {1200, true}};
    grid.rows = {
        {u"コード"_s, u"Key"_s, u"得意先名"_s, u"印"_s, u"金額"_s},
        {u"00123"_s, u"17"_s, u"山田 太郎"_s, u"○"_s, u"12,345"_s},
        {u"00045"_s, u"18"_s, u"=A1 商事"_s, u"○"_s, u"0"_s},
    };
    return grid;
}

TEST(GridSheetLayoutTest, OneGridUnderItsHeading) {
    MemorySheet sheet;
    kadrelo::output::writeGridSheet(sheet, Today, u"得意先一覧表"_s, u"締日 20日"_s, u"2024/03"_s,
                                    clientGrid());
    EXPECT_EQ(sheet.dump().toStdString(), uR"-(A1 "作成日 : 2024/04/01"
A2 "得意先一覧表"
A2 font 18/18
A4 "締日 20日     2024/03"
A6 "コード"
A6 format @
B6 "得意先名"
B6 format @
C6 "金額"
A7 "00123"
A7 format @
B7 "山田 太郎"
B7 format @
C7 12345
C7 format #,##0
A8 "00045"
A8 format @
B8 "=A1 商事"
B8 format @
C8 0
)-"_s.toStdString());
}

TEST(GridSheetLayoutTest, TitleStandsOverTheMiddleOfTheExportedColumns) {
    struct Case {
        int exported;
        const char16_t* titleCell;
    };
    const Case cases[] = {{8, u"D2"}, {7, u"C2"}, {3, u"A2"}, {2, u"A2"}, {1, u"A2"}, {0, u"A2"}};
    for (const Case& c : cases) {
        ExportGrid grid;
        grid.columns.assign(static_cast<std::size_t>(c.exported), {600, false});
        grid.columns.push_back({10, false});
        MemorySheet sheet;
        kadrelo::output::writeGridSheet(sheet, Today, u"検索一覧表"_s, QString(), QString(), grid);
        EXPECT_EQ(sheet.cell(QString::fromUtf16(c.titleCell)).text, u"検索一覧表"_s) << c.exported;
        EXPECT_EQ(sheet.cell(u"A4"_s).text, u"     "_s);
    }
}

// The bills and the payments of a window have different columns: each grid
// goes out with its own.
TEST(GridSheetLayoutTest, TwoGridsSideBySideEachWithItsOwnColumns) {
    ExportGrid billed;
    billed.columns = {{900, false}, {1, false}, {1200, true}};
    billed.rows = {{u"日付"_s, u"No"_s, u"請求額"_s},
                   {u"04/01"_s, u"1"_s, u"10,000"_s},
                   {u"04/15"_s, u"2"_s, u"5,000"_s}};
    ExportGrid paid;
    paid.columns = {{1, false}, {900, false}, {1100, true}, {700, false}};
    paid.rows = {{u"No"_s, u"日付"_s, u"入金額"_s, u"種別"_s},
                 {u"9"_s, u"04/20"_s, u"5,000"_s, u"振込"_s}};
    MemorySheet sheet;
    kadrelo::output::writeGrid2Sheet(sheet, Today, u"請求入金一覧表"_s, u"請求"_s, u"入金"_s,
                                     billed, paid);
    EXPECT_EQ(sheet.dump().toStdString(), uR"-(A1 "作成日 : 2024/04/01"
A2 "請求入金一覧表(請求)"
A2 font 14/14
E2 "請求入金一覧表(入金)"
E2 font 14/14
A6 "日付"
A6 format @
B6 "請求額"
E6 "日付"
E6 format @
F6 "入金額"
G6 "種別"
G6 format @
A7 "04/01"
A7 format @
B7 10000
B7 format #,##0
E7 "04/20"
E7 format @
F7 5000
F7 format #,##0
G7 "振込"
G7 format @
A8 "04/15"
A8 format @
B8 5000
B8 format #,##0
E8 format @
G8 format @
)-"_s.toStdString());
}

} // namespace
