// The contract every Sheet keeps, run alike on the in-memory sheet and on
// LibreOffice: what a writer puts in comes back out, typed numbers become
// numbers and nothing else does, row copies move their formulas, and rows,
// print area and page set-up hold what was set. The LibreOffice run needs
// the office installed (scripts/deps); it fails, never skips, without it.
#include "WorkbookFile.h"

#include "platform/sheet/LibreOfficeEngine.h"
#include "platform/sheet/MemorySheetEngine.h"
#include "platform/sheet/SheetError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace kadrelo::sheet;

namespace {

// Runs one set of tests against both engines through the Sheet interface. The suite set-up writes
// a blank workbook into a temporary folder and builds one engine, which all tests of that engine
// type share; SetUp then opens the workbook anew, so each test starts from a freshly opened sheet.
// The tests write with the setters and read back with the getters of the same sheet, and turn to
// files only for exports, copies and templates.
template <typename Engine>
class SheetContract : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder has to exist first, because templatePath() is built from it.
        s_folder = std::make_unique<QTemporaryDir>();
        kadrelo::fixtures::writeWorkbook(templatePath(), u"Sheet1"_s);
        s_engine = std::make_unique<Engine>();
    }
    static void TearDownTestSuite() {
        // The engine goes before the folder, so it is gone by the time its template is deleted.
        // The sheets are gone already, each destroyed with its test's fixture.
        s_engine.reset();
        s_folder.reset();
    }
    void SetUp() override { sheet = s_engine->openTemplate(templatePath()); }

    static SheetEngine& engine() { return *s_engine; }
    static QString templatePath() { return s_folder->filePath(u"blank.fods"_s); }
    static QString outputPath(const QString& name) { return s_folder->filePath(name); }

    std::unique_ptr<Sheet> sheet;

private:
    // Statics of a class template exist once per Engine, so the two runs share neither folder nor
    // engine.
    static inline std::unique_ptr<QTemporaryDir> s_folder;
    static inline std::unique_ptr<SheetEngine> s_engine;
};

struct EngineNames {
    // GoogleTest puts this name into the suite's name, as in SheetContract/Memory. Every engine
    // but the in-memory one is called LibreOffice, so a third engine in the list needs a branch of
    // its own.
    template <typename Engine>
    static std::string GetName(int) {
        return std::is_same_v<Engine, MemorySheetEngine> ? "Memory" : "LibreOffice";
    }
};

using Engines = ::testing::Types<MemorySheetEngine, LibreOfficeEngine>;
TYPED_TEST_SUITE(SheetContract, Engines, EngineNames);

TYPED_TEST(SheetContract, TypedTextsAreStoredAsTheSpreadsheetTakesThem) {
    using Kind = CellContent::Kind;
    struct Case {
        const char16_t* address;
        const char16_t* typed;
        Kind kind;
        // Compared only when kind is Number; the other rows carry 0 as filler.
        double number;
        const char16_t* format;
    };
    // Each row has a cell of its own, so no format set by one text reaches the next. The decimals
    // typed go into the format: -1,234.50 gives -1234.5 with #,##0.00. A comma counts only between
    // proper groups, so 1,23 stays text, and =A1 is text too, since a formula has to come through
    // setFormula().
    const Case cases[] = {
        {u"A1", u"請求書", Kind::Text, 0, u"General"},
        {u"B2", u"12345", Kind::Number, 12345, u"General"},
        {u"C3", u"12,345", Kind::Number, 12345, u"#,##0"},
        {u"D4", u"-1,234.50", Kind::Number, -1234.5, u"#,##0.00"},
        {u"E5", u"=A1", Kind::Text, 0, u"General"},
        {u"F6", u"2024/01/05", Kind::Text, 0, u"General"},
        {u"G7", u"12%", Kind::Text, 0, u"General"},
        {u"H8", u"1,23", Kind::Text, 0, u"General"},
        {u"I9", u" 42 ", Kind::Number, 42, u"General"},
        {u"J10", u"0.5", Kind::Number, 0.5, u"General"},
        {u"K11", u"", Kind::Empty, 0, u"General"},
    };
    for (const Case& c : cases) {
        const QString address = QString::fromUtf16(c.address);
        const QString typed = QString::fromUtf16(c.typed);
        this->sheet->setCell(address, typed);
        const CellContent content = this->sheet->cell(address);
        EXPECT_EQ(content.kind, c.kind) << address.toStdString();
        if (c.kind == Kind::Number) {
            EXPECT_DOUBLE_EQ(content.number, c.number) << address.toStdString();
        }
        if (c.kind == Kind::Text) {
            EXPECT_EQ(content.text, typed) << address.toStdString();
        }
        // Checked for every kind: a text or an empty cell must leave the format at General.
        EXPECT_EQ(this->sheet->numberFormat(address), QString::fromUtf16(c.format))
            << address.toStdString();
    }
}

TYPED_TEST(SheetContract, TextFormattedCellsKeepNumbersAsTyped) {
    Sheet& s = *this->sheet;
    // The format must be there before the text, since setCell() looks at it to decide between text
    // and number. B1 is the counterpart: the same 00123 without the format becomes 123.
    s.setNumberFormat(u"A1:A2"_s, u"@"_s);
    s.setCell(u"A1"_s, u"00123"_s);
    s.setCell(u"A2"_s, u"12,345"_s);
    s.setCell(u"B1"_s, u"00123"_s);
    EXPECT_EQ(s.cell(u"A1"_s).kind, CellContent::Kind::Text);
    EXPECT_EQ(s.cell(u"A1"_s).text, u"00123"_s);
    EXPECT_EQ(s.cell(u"A2"_s).text, u"12,345"_s);
    EXPECT_EQ(s.numberFormat(u"A2"_s), u"@"_s);
    EXPECT_EQ(s.cell(u"B1"_s).kind, CellContent::Kind::Number);
    EXPECT_DOUBLE_EQ(s.cell(u"B1"_s).number, 123);
}

TYPED_TEST(SheetContract, BlockWritesStoreEachTextAsACellWriteDoes) {
    Sheet& s = *this->sheet;
    // The last row is one text short, so D14 is never written and must match D4, which the
    // cell-by-cell loop leaves alone as well.
    const std::vector<QStringList> rows = {
        {u"コード"_s, u"名称"_s, u"金額"_s, u"率"_s},
        {u"00123"_s, u"=A1"_s, u"12,345"_s, u"12%"_s},
        {u"007"_s, u""_s, u"1,000"_s, u"0.5"_s},
        {u"1,234"_s, u"2024/01/05"_s, u"500"_s},
    };
    // Rows 1 to 4 one cell at a time, rows 11 to 14 as one block, on
    // columns formatted alike: text, general, general, "0.0".
    s.setNumberFormat(u"A1:A14"_s, u"@"_s);
    s.setNumberFormat(u"D1:D14"_s, u"0.0"_s);
    // Lies under the empty text of the third row, which must clear the cell and not skip over it.
    s.setCell(u"B13"_s, u"消される"_s);
    const QString columns = u"ABCD"_s;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < rows[row].size(); ++column)
            s.setCell(columns[column] + QString::number(row + 1), rows[row][column]);
    }
    // Row n of the block lands on row n + 10, so the loop below compares A2 with A12, B3 with B13
    // and so on.
    s.setCells(u"A11"_s, rows);
    for (int row = 1; row <= 4; ++row) {
        for (QChar column : columns) {
            const QString single = column + QString::number(row);
            const QString block = column + QString::number(row + 10);
            const CellContent expected = s.cell(single);
            const CellContent written = s.cell(block);
            EXPECT_EQ(written.kind, expected.kind) << block.toStdString();
            EXPECT_EQ(written.text, expected.text) << block.toStdString();
            EXPECT_DOUBLE_EQ(written.number, expected.number) << block.toStdString();
            EXPECT_EQ(s.numberFormat(block), s.numberFormat(single)) << block.toStdString();
        }
    }
    // The comparison above would also pass if both ways of writing went wrong alike, so a few
    // results are checked against fixed values.
    EXPECT_EQ(s.cell(u"A12"_s).text, u"00123"_s);
    EXPECT_EQ(s.numberFormat(u"C12"_s), u"#,##0"_s);
    EXPECT_EQ(s.cell(u"B13"_s).kind, CellContent::Kind::Empty);
    // 1048576 is the last row of a sheet; four rows starting there would end at 1048579.
    EXPECT_THROW(s.setCells(u"A1048576"_s, rows), SheetError);

    // A long block is written whole.
    std::vector<QStringList> numbers;
    for (int row = 1; row <= 4500; ++row)
        numbers.push_back({QString::number(row)});
    // Each value equals its row number, so a stretch that is lost, repeated or shifted shows at
    // the probed rows after it.
    s.setCells(u"F1"_s, numbers);
    for (int row : {1, 2000, 2001, 4001, 4500})
        EXPECT_DOUBLE_EQ(s.cell(u"F"_s + QString::number(row)).number, row) << row;
}

TYPED_TEST(SheetContract, GroupedNumbersKeepAFormatAlreadySet) {
    // A General cell would take #,##0 from this text, as B2 of the in-memory dump does; a format
    // chosen beforehand wins.
    this->sheet->setNumberFormat(u"A1"_s, u"0.0"_s);
    this->sheet->setCell(u"A1"_s, u"12,345"_s);
    EXPECT_EQ(this->sheet->numberFormat(u"A1"_s), u"0.0"_s);

    this->sheet->setCell(u"B1"_s, u"12,345"_s);
    this->sheet->setCell(u"B1"_s, u""_s);
    EXPECT_EQ(this->sheet->cell(u"B1"_s).kind, CellContent::Kind::Empty);
}

TYPED_TEST(SheetContract, EmptyTextClearsARangeAndKeepsItsFormats) {
    Sheet& s = *this->sheet;
    s.setNumberFormat(u"A18:K28"_s, u"#,##0"_s);
    s.setBorder(u"A28:K28"_s, Edge::Bottom, {LineStyle::Continuous, LineWeight::Thin});
    s.setCell(u"A18"_s, u"報酬"_s);
    s.setCell(u"H20"_s, u"1,000"_s);
    s.setFormula(u"K28"_s, u"=SUM(H18:H27)"_s);
    // One call clears the whole range, whether a cell held a text, a number or a formula. Only
    // contents go: the format and the border set above must survive.
    s.setCell(u"A18:K28"_s, QString());
    for (const QString& cell : {u"A18"_s, u"H20"_s, u"K28"_s})
        EXPECT_EQ(s.cell(cell).kind, CellContent::Kind::Empty) << cell.toStdString();
    EXPECT_EQ(s.numberFormat(u"H20"_s), u"#,##0"_s);
    EXPECT_EQ(s.border(u"K28"_s, Edge::Bottom),
              (BorderLine{LineStyle::Continuous, LineWeight::Thin}));
}

TYPED_TEST(SheetContract, FormulasReadBackAndMoveAcrossARange) {
    this->sheet->setFormula(u"H29"_s, u"=SUM(H18:H28)"_s);
    // The comma inside the quotes is part of a string and the other two separate arguments; all
    // three must read back unchanged.
    this->sheet->setFormula(u"H30"_s, u"=IF(H29>0,H29,\"なし, 0\")"_s);
    // The formula is meant for the first cell of the range and moves for the others: two rows
    // down, in J3, A1 has become A3 while $B$1 stays fixed.
    this->sheet->setFormula(u"J1:J3"_s, u"=A1*$B$1"_s);
    EXPECT_EQ(this->sheet->cell(u"H29"_s).formula, u"=SUM(H18:H28)"_s);
    EXPECT_EQ(this->sheet->cell(u"H30"_s).formula, u"=IF(H29>0,H29,\"なし, 0\")"_s);
    EXPECT_EQ(this->sheet->cell(u"J3"_s).kind, CellContent::Kind::Formula);
    EXPECT_EQ(this->sheet->cell(u"J3"_s).formula, u"=A3*$B$1"_s);
}

TYPED_TEST(SheetContract, CopiedRowBlockCarriesItsFormulasFormatsAndRows) {
    Sheet& s = *this->sheet;
    s.setCell(u"A1"_s, u"御請求書"_s);
    s.setCell(u"H18"_s, u"1000"_s);
    s.setNumberFormat(u"H18:H43"_s, u"#,##0"_s);
    s.setFormula(u"H29"_s, u"=SUM(H18:H28)"_s);
    s.setFormula(u"H43"_s, u"=H29+$H$18"_s);
    s.setBorder(u"K18:N18"_s, Edge::Bottom, {LineStyle::Continuous, LineWeight::Hairline});
    s.setRowHeight(u"H50"_s, 15);
    s.hideRows(u"H30:H31"_s);
    // Row 60 receives a copy of row 9, whose Z cell is empty, so this text has to disappear.
    s.setCell(u"Z60"_s, u"上書きされる"_s);

    // Everything moves down 51 rows: 18 to 69, 29 to 80, 43 to 94, 50 to 101. The target address
    // spans 52 rows against 51 in the source, and the first row alone fixes where the copy lands.
    s.copyRows(u"1:51"_s, u"52:103"_s);

    EXPECT_EQ(s.cell(u"A52"_s).text, u"御請求書"_s);
    EXPECT_DOUBLE_EQ(s.cell(u"H69"_s).number, 1000);
    EXPECT_EQ(s.cell(u"H80"_s).formula, u"=SUM(H69:H79)"_s);
    // The relative H29 follows its row to H80, while $H$18 still points into the source block.
    EXPECT_EQ(s.cell(u"H94"_s).formula, u"=H80+$H$18"_s);
    EXPECT_EQ(s.numberFormat(u"H70"_s), u"#,##0"_s);
    EXPECT_EQ(s.border(u"M69"_s, Edge::Bottom),
              (BorderLine{LineStyle::Continuous, LineWeight::Hairline}));
    EXPECT_NEAR(s.rowHeight(101), 15, 0.05);
    // Rows 30 and 31 were hidden, so their copies 81 and 82 are too; 83 comes from the visible row
    // 32.
    EXPECT_TRUE(s.rowHidden(81));
    EXPECT_TRUE(s.rowHidden(82));
    EXPECT_FALSE(s.rowHidden(83));
    EXPECT_EQ(s.cell(u"Z60"_s).kind, CellContent::Kind::Empty);
    // The source block is left as it was.
    EXPECT_EQ(s.cell(u"H29"_s).formula, u"=SUM(H18:H28)"_s);
}

TYPED_TEST(SheetContract, PageBreakGoesAboveTheFirstRowOfTheAddress) {
    Sheet& s = *this->sheet;
    // A span of rows and a single cell are both accepted. The break belongs to row 52 itself, so
    // neither 51 nor 53 starts a page.
    s.startPage(u"52:103"_s);
    s.startPage(u"A154"_s);
    EXPECT_FALSE(s.startsPage(51));
    EXPECT_TRUE(s.startsPage(52));
    EXPECT_FALSE(s.startsPage(53));
    EXPECT_TRUE(s.startsPage(154));
}

TYPED_TEST(SheetContract, RowsHideAndTakeHeights) {
    Sheet& s = *this->sheet;
    // The address names cells in column H, but whole rows are hidden.
    s.hideRows(u"H29:H30"_s);
    s.setRowHeight(u"A39"_s, 46.5);
    EXPECT_FALSE(s.rowHidden(28));
    EXPECT_TRUE(s.rowHidden(29));
    EXPECT_TRUE(s.rowHidden(30));
    EXPECT_FALSE(s.rowHidden(31));
    EXPECT_NEAR(s.rowHeight(39), 46.5, 0.05);

    // A height above zero brings a hidden row back, and a height of zero hides it again. Code that
    // sets heights after hiding rows therefore undoes the hiding.
    s.setRowHeight(u"A30"_s, 15);
    EXPECT_FALSE(s.rowHidden(30));
    s.setRowHeight(u"A30"_s, 0);
    EXPECT_TRUE(s.rowHidden(30));
}

TYPED_TEST(SheetContract, PrintAreaAndPageSetUp) {
    Sheet& s = *this->sheet;
    EXPECT_FALSE(s.printArea().has_value());
    s.setPrintArea(u"$A$1:$N$102"_s);
    EXPECT_EQ(s.printArea(), u"$A$1:$N$102"_s);
    // A new area replaces the old one, and whatever the spelling it reads back in capitals with
    // dollar signs.
    s.setPrintArea(u"a1:n51"_s);
    EXPECT_EQ(s.printArea(), u"$A$1:$N$51"_s);

    s.centerPage();
    s.setLeftMargin(0);
    const PageLayout layout = s.pageLayout();
    EXPECT_TRUE(layout.centerHorizontally);
    EXPECT_TRUE(layout.centerVertically);
    EXPECT_NEAR(layout.leftMarginPoints, 0, 0.01);
}

TYPED_TEST(SheetContract, FontSizesAndBorderEdges) {
    Sheet& s = *this->sheet;
    // One call sets both the western and the Asian size.
    s.setFontSize(u"A1:B2"_s, 14);
    EXPECT_DOUBLE_EQ(s.fontSizes(u"B2"_s).western, 14);
    EXPECT_DOUBLE_EQ(s.fontSizes(u"B2"_s).asian, 14);

    // An edge means the outer edge of the whole range, not of each cell: the line runs under row
    // 19 only, and N18 keeps no bottom border. Likewise the top edge of A31:K32 leaves A32 without
    // one.
    s.setBorder(u"K18:N19"_s, Edge::Bottom, {LineStyle::Continuous, LineWeight::Hairline});
    s.setBorder(u"A31:K32"_s, Edge::Top, {LineStyle::Continuous, LineWeight::Thin});
    EXPECT_EQ(s.border(u"N19"_s, Edge::Bottom),
              (BorderLine{LineStyle::Continuous, LineWeight::Hairline}));
    EXPECT_EQ(s.border(u"N18"_s, Edge::Bottom).style, LineStyle::None);
    EXPECT_EQ(s.border(u"A31"_s, Edge::Top), (BorderLine{LineStyle::Continuous, LineWeight::Thin}));
    EXPECT_EQ(s.border(u"A32"_s, Edge::Top).style, LineStyle::None);
    // Setting the style None is the way to remove a line.
    s.setBorder(u"A31"_s, Edge::Top, {LineStyle::None, LineWeight::Thin});
    EXPECT_EQ(s.border(u"A31"_s, Edge::Top).style, LineStyle::None);
}

TYPED_TEST(SheetContract, BadAddressesAreRefused) {
    // Rows count from 1, so A0 fails, and A1048577 is one past the last row. A1:39 mixes a cell
    // with a row, and a bare 39 names no cell.
    for (const QString& address : {u""_s, u"A0"_s, u"1A"_s, u"A1:"_s, u"A1:39"_s, u"ZZZZ1"_s,
                                   u"A1048577"_s, u"39"_s, u"請求"_s}) {
        EXPECT_THROW(this->sheet->setCell(address, u"x"_s), SheetError) << address.toStdString();
    }
    // Copying takes whole rows, such as 1:51, and refuses cell ranges.
    EXPECT_THROW(this->sheet->copyRows(u"A1:B2"_s, u"A10"_s), SheetError);
}

TYPED_TEST(SheetContract, FilesAreWrittenButACopyNeverReplacesOne) {
    this->sheet->setCell(u"A1"_s, u"写し"_s);
    const QString pdf = this->outputPath(u"out.pdf"_s);
    this->sheet->exportPdf(pdf);
    // The second export to the same path must succeed: a PDF may be replaced, unlike the .xls copy
    // below.
    this->sheet->exportPdf(pdf);
    EXPECT_GT(QFile(pdf).size(), 0);

    const QString copy = this->outputPath(u"copy.xls"_s);
    // saveCopyAsXls() refuses a path that is taken, and the folder is shared by all tests of the
    // engine, so the name is freed first.
    QFile::remove(copy);
    this->sheet->saveCopyAsXls(copy);
    EXPECT_GT(QFile(copy).size(), 0);
    EXPECT_THROW(this->sheet->saveCopyAsXls(copy), SheetError);
    // A file in place of its folder: nothing can be written there.
    EXPECT_THROW(this->sheet->exportPdf(pdf + u"/inner.pdf"_s), SheetError);
}

TYPED_TEST(SheetContract, MissingTemplateIsRefused) {
    // The refusal has to come from openTemplate() itself, not from the first use of the sheet.
    EXPECT_THROW(this->engine().openTemplate(this->outputPath(u"none.xls"_s)), SheetError);
}

} // namespace
